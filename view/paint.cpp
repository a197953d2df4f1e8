// Placeholder definitions, replaced as the operations are built.
#include "core/upcalls.h"

void ViewRedrawLines(Engine&, const RECT*, LineAddr, i32, u32, LineRedraw) {}

#include "view/paint.h"

void PaintWindow(Engine&) {}
void PaintHeldDC(Engine&) {}
void PaintToDC(Engine&, HDC) {}
void EngineSize(Engine&, UINT, int, int) {}
void ViewRedrawAll(Engine&, const RECT*) {}
