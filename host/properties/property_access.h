// What the property routines share: the control of a window, held while a routine runs.
#pragma once

#include <windows.h>

#include "host/control/control.h"

// Runs `body` on the window's control and answers 0, or answers -1 and does nothing for a window without one.
template <typename Body>
int WithControl(HWND window, Body body) {
    const ControlHold control(window);
    if (!control) return -1;
    body(*control);
    return 0;
}

// A boolean as the engine's setters read it: some of them look at bit 0 alone.
inline WPARAM AsSwitch(LPARAM value) {
    return value != 0 ? TRUE : FALSE;
}
