// Sends the engine window's notifications to its parent.
#include "core/upcalls.h"

void NotifyFromHeap(HWND owner, WORD code) {
    SendMessageW(GetParent(owner), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(owner), code), reinterpret_cast<LPARAM>(owner));
}
