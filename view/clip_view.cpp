#include "view/clip_view.h"

// Placeholder definitions, replaced as the operations are built.
bool ClipViewCreate(Engine&, const RECT&) {
    return false;
}

void ClipViewPaint(Engine&, HGLOBAL) {}

void ClipViewSize(Engine&, HGLOBAL) {}

void ClipViewDestroy(EngineView&) {}

LRESULT ScrollMirrorCommand(Engine&, WORD, HWND) {
    return 0;
}
