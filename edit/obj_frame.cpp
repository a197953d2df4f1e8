#include "edit/obj_frame.h"

// Placeholder definitions, replaced as the operations are built.

bool ObjFrameShow(Engine&) {
    return false;
}
void ObjFrameSetCursor(HWND, EngineView&, bool) {}
bool ObjFrameCompute(Engine&) {
    return false;
}
void ObjFrameDraw(HDC, const EngineView&) {}
void ObjFrameInvert(HDC, const EngineView&) {}
FrameHit ObjFrameHitTest(const EngineView&, int, int, POINT&) {
    return FrameHit::Outside;
}
bool ObjFramePtIn(const EngineView&, int, int) {
    return false;
}
bool ObjResizeApply(Engine&, bool) {
    return false;
}
