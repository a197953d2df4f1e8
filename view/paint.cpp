// Placeholder definitions, replaced as the operations are built.
#include "core/upcalls.h"

void ViewRedrawLines(Engine&, const RECT*, LineAddr, i32, u32, LineRedraw) {}
