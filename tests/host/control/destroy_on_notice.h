// A hook for a host that destroys the control when its engine sends it the notification counted by `destroyAt`, from
// 1. Set `watchedControl`, clear `noticesSeen`, and install DestroyOnEngineNotice as a WH_CALLWNDPROC hook of the
// thread.
#pragma once

#include <windows.h>

inline HWND watchedControl = nullptr;
inline int destroyAt = 0;
inline int noticesSeen = 0;

inline LRESULT CALLBACK DestroyOnEngineNotice(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.hwnd == watchedControl && sent.message == WM_COMMAND && ++noticesSeen == destroyAt) {
        DestroyWindow(watchedControl);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
