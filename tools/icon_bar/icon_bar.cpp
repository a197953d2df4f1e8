/*
 * Receives the messages of the bar's window and offers each one to the formats, then to the fonts,
 * before handling it itself. Commands from the children go through OnCommand, which passes them by
 * child id to the same two objects, and these notify the bar's parent.
 */
#include "tools/icon_bar/icon_bar.h"

#include "base/drawing.h"
#include "base/user.h"
#include "base/window_instance.h"
#include "include/control_ids.h"
#include "include/tool_messages.h"

namespace {

constexpr LRESULT kCursorHandled = 2;

void PaintEdges(HWND bar) {
    PAINTSTRUCT paint;
    const PaintingDC dc = BeginPainting(bar, paint);
    const RECT client = ClientRectOf(bar);
    const auto rule = [&](int y, COLORREF color) { DrawRow(dc.Get(), y, 0, client.right, color); };
    rule(0, kWhite);
    // In a client area 40 high, the three lower lines are rows 37, 38 and 39.
    rule(client.bottom - 3, kEdgeGrey);
    rule(client.bottom - 2, kBlack);
    rule(client.bottom - 1, kWhite);
}

LRESULT WhiteBackground(HDC dc) {
    SetBkColor(dc, kWhite);
    return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

WPARAM HeldButton() {
    if (IsKeyDown(VK_MBUTTON)) return MK_MBUTTON;
    return IsKeyDown(VK_RBUTTON) ? MK_RBUTTON : MK_LBUTTON;
}

// Gives the bar a copy of a mouse message that is meant for it or for one of its children.
void EchoMouse(HWND bar, UINT message) {
    POINT point = {};
    GetCursorPos(&point);
    ScreenToClient(bar, &point);
    MSG queued;
    // Double clicks already waiting are removed before the copy is posted, or the copy itself
    // could be among them.
    for (const UINT doubleClick : {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK}) {
        while (PeekMessageW(&queued, bar, doubleClick, doubleClick, PM_REMOVE) && queued.message == doubleClick) {
        }
    }
    PostMessageW(bar, message, HeldButton(), MAKELPARAM(point.x, point.y));
}

}  // namespace

LRESULT IconBar::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // The test is whether there is an answer, not what it is, so an answer of 0 also ends the
    // routing.
    if (const auto result = formats_.Handle(message, wParam, lParam)) return *result;
    if (const auto result = fonts_.Handle(message, wParam, lParam)) return *result;
    switch (message) {
    // The argument is evaluated first, so the boxes are created before the buttons. They end at
    // 192, and the gap of 6 puts the first group at 198.
    case WM_CREATE: buttons_.Create(window_, fonts_.Create()); return 0;
    case WM_PAINT: PaintEdges(window_); return 0;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_CTLCOLORLISTBOX: return WhiteBackground(reinterpret_cast<HDC>(wParam));
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: SendCommandToParent(window_, IBN_FONTDIALOG); return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == GetActiveWindow()) break;
        // The high word holds the mouse message that caused this one, so a double click over a
        // child also reaches the bar and sends IBN_FONTDIALOG.
        if (LOWORD(lParam) == HTCLIENT) EchoMouse(window_, HIWORD(lParam));
        return kCursorHandled;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void IconBar::OnCommand(WORD child, WORD code) {
    if (child == IDC_BAR_FONTNAME) return fonts_.OnNameBox(code);
    if (child == IDC_BAR_FONTSIZE) return fonts_.OnSizeBox(code);
    formats_.OnClick(child);
}

LRESULT CALLBACK WLIconBarWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToInstance<IconBar>(window, message, wParam, lParam);
}
