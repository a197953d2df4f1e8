// Placeholder definitions, replaced as the operations are built.
#include "core/upcalls.h"
#include "edit/selection_highlight.h"
#include "edit/upcalls.h"

void ViewScrollBy(Engine&, const RECT*, i32, ScrollMove, i32, i32) {}
void ViewCaretToScrollPos(Engine&) {}
void ViewScrollCaretDown(Engine&, CaretSnapshot&, u16, u16, bool) {}
void ViewScrollCaretUp(Engine&, CaretSnapshot&, u16, bool) {}

#include "view/scrolling.h"

void ViewScrollVert(Engine&, int, int) {}
void ViewFreeScrollVert(Engine&, int, int) {}
void ViewScrollHorz(Engine&, int, int) {}
void ViewFreeScrollHorz(Engine&, int, int) {}
void ViewSetHScroll(Engine&, i32) {}
void ViewSetFreeScroll(Engine&, bool) {}
