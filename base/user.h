// Scoped owners for windows, menus, painting, the cursor and the clipboard.
#pragma once

#include <windows.h>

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

// Shows the hourglass until the end of the scope. The cursor before it may have been none.
inline auto ShowWaitCursor() {
    return Finally([previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT))] { SetCursor(previous); });
}

struct ClipboardCloser {
    void operator()(bool) const { CloseClipboard(); }
};
using OpenedClipboard = Scoped<bool, ClipboardCloser>;

// False while another window holds the clipboard.
inline OpenedClipboard HoldClipboard(HWND window) {
    return OpenedClipboard(OpenClipboard(window) != FALSE);
}
