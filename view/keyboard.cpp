// Placeholder definitions, replaced as the operations are built.
#include "view/keyboard.h"

KeyResult KeyDownHandle(Engine&, UINT) {
    return KeyResult::Unknown;
}
void KeyDown(Engine&, UINT) {}
LRESULT CharInput(Engine&, wchar_t) {
    return 0;
}
LRESULT SysKeyDown(Engine&, WPARAM, LPARAM) {
    return 0;
}
