// Scoped owners for windows, menus, painting, the cursor and the clipboard, and what every child window needs.
#pragma once

#include <windows.h>

#include <array>

#include "base/scoped.h"

struct WindowCloser {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueWindow = Scoped<HWND, WindowCloser>;

struct MenuCloser {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using UniqueMenu = Scoped<HMENU, MenuCloser>;

struct PaintCloser {
    HWND Window = nullptr;
    const PAINTSTRUCT* Paint = nullptr;
    void operator()(HDC) const { EndPaint(Window, Paint); }
};
using PaintingDC = Scoped<HDC, PaintCloser>;

// `paint` must outlive the result.
inline PaintingDC BeginPainting(HWND window, PAINTSTRUCT& paint) {
    return PaintingDC(BeginPaint(window, &paint), {window, &paint});
}

// Shows the hourglass until the end of the scope, and then the cursor before it, which may have been none. A scope
// inside another leaves the cursor alone: an import that inserts its text piece by piece sets it once, not each time.
class WaitCursor {
public:
    // Nothing at all when `shown` is false.
    explicit WaitCursor(bool shown = true) : counted_(shown), outermost_(shown && depth_++ == 0) {
        if (outermost_) previous_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    }
    ~WaitCursor() { End(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // The cursor back before the scope ends, so that a parent told of a failure shows its message with its own.
    void End() {
        if (counted_) --depth_;
        if (outermost_) SetCursor(previous_);
        counted_ = false;
        outermost_ = false;
    }

private:
    static inline thread_local int depth_ = 0;
    bool counted_;
    bool outermost_;
    HCURSOR previous_ = nullptr;
};

inline WaitCursor ShowWaitCursor() {
    return WaitCursor();
}

struct ClipboardCloser {
    void operator()(bool) const { CloseClipboard(); }
};
using OpenedClipboard = Scoped<bool, ClipboardCloser>;

// False while another window holds the clipboard.
inline OpenedClipboard HoldClipboard(HWND window) {
    return OpenedClipboard(OpenClipboard(window) != FALSE);
}

inline RECT ClientRectOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

// The point that a mouse message carries; under capture it may be negative.
inline POINT MousePoint(LPARAM lParam) {
    return {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
}

// Whether the window is one of that class, named regardless of case; false for a window that has gone.
inline bool IsWindowOfClass(HWND window, const wchar_t* className) {
    // Longer than any class this library names.
    constexpr int kClassNameSize = 32;
    std::array<wchar_t, kClassNameSize> name{};
    return GetClassNameW(window, name.data(), kClassNameSize) > 0 && _wcsicmp(name.data(), className) == 0;
}

// A child's notification. The parent may send messages back, or destroy the child.
inline LRESULT SendCommandToParent(HWND child, WORD code) {
    const WPARAM command = MAKEWPARAM(GetDlgCtrlID(child), code);
    return SendMessageW(GetParent(child), WM_COMMAND, command, reinterpret_cast<LPARAM>(child));
}

// Erases and paints an area before returning; the whole client area when it is null.
inline void RepaintNow(HWND window, const RECT* area = nullptr) {
    InvalidateRect(window, area, TRUE);
    UpdateWindow(window);
}

// As of the message being handled.
inline bool IsKeyDown(int key) {
    return GetKeyState(key) < 0;
}
