// A hook for a host that destroys the control from inside whatever message is being sent, as soon as a child window
// of the chosen id is made below it. Install DestroyOnNotice as a WH_CALLWNDPROC hook of the thread.
#pragma once

#include <windows.h>

#include <string>

#include "include/window_classes.h"

inline WORD destroyOnChild = 0;

inline HWND ControlAbove(HWND window) {
    wchar_t className[64]{};
    for (; window; window = GetParent(window)) {
        GetClassNameW(window, className, 64);
        if (std::wstring(className) == kControlClass) return window;
    }
    return nullptr;
}

inline LRESULT CALLBACK DestroyOnNotice(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    const bool notice = sent.message == WM_PARENTNOTIFY && LOWORD(sent.wParam) == WM_CREATE;
    if (code == HC_ACTION && notice && HIWORD(sent.wParam) == destroyOnChild) {
        if (const HWND control = ControlAbove(reinterpret_cast<HWND>(sent.lParam))) DestroyWindow(control);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
