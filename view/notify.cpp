// Sends the engine window's notifications to its parent.
#include "base/user.h"
#include "core/engine/engine.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

void NotifyFromHeap(HWND owner, WORD code) {
    SendCommandToParent(owner, code);
}

LRESULT NotifyParent(Engine& engine, WORD code) {
    return SendCommandToParent(engine.Window, code);
}

void NotifyRulerTabs(Engine& engine) {
    NotifyParent(engine, WLN_RULERTABS);
}
