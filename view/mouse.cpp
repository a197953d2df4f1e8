// Placeholder definitions, replaced as the operations are built.
#include "view/mouse.h"

void MouseButtonDown(Engine&, int, int) {}
void MouseMove(Engine&, WPARAM, int, int) {}
void MouseButtonUp(Engine&) {}
void MouseDoubleClick(Engine&, int, int) {}
