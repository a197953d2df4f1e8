#include "tools/splitter.h"

#include <algorithm>
#include <utility>

#include "base/drawing.h"
#include "base/module.h"
#include "base/user.h"
#include "base/window_instance.h"
#include "include/tool_messages.h"

namespace {

struct SplitterResources {
    HCURSOR HorizontalCursor = nullptr;
    HCURSOR VerticalCursor = nullptr;
    HCURSOR CrossCursor = nullptr;
    int GripWidth = 0;  // lines up with the scroll bars of the windows above and below
};

SplitterResources resources;

class Splitter {
public:
    explicit Splitter(HWND window) : window_(window) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case PNM_GETPOS: return LOWORD(position_);
        case WM_PAINT: Paint(); break;
        case WM_LBUTTONDOWN: BeginDrag(MousePoint(lParam)); break;
        case WM_MOUSEMOVE: Track(MousePoint(lParam)); break;
        case WM_LBUTTONUP: Drop(); break;
        case WM_CAPTURECHANGED: EndDrag(); break;
        default: return DefWindowProcW(window_, message, wParam, lParam);
        }
        return 0;
    }

private:
    void Paint() const {
        PAINTSTRUCT paint;
        const PaintingDC dc = BeginPainting(window_, paint);
        RECT grip = ClientRectOf(window_);
        grip.left = grip.right - resources.GripWidth;
        FillSolid(dc.Get(), grip, kBlack);
    }

    void BeginDrag(POINT pointer) {
        if (dragging_) return;
        SetCapture(window_);
        dragging_ = true;
        InvertTrackLine();
        Track(pointer);
    }

    void Track(POINT pointer) {
        if (resources.VerticalCursor) SetCursor(resources.VerticalCursor);
        if (!dragging_) return;
        MapWindowPoints(window_, GetParent(window_), &pointer, 1);
        InvertTrackLine();
        position_ = pointer.y;
        InvertTrackLine();
    }

    void Drop() {
        if (!dragging_) return;
        EndDrag();
        ReleaseCapture();
        SendCommandToParent(window_, PNN_MOVED);
    }

    void EndDrag() {
        if (std::exchange(dragging_, false)) InvertTrackLine();
    }

    // Drawn on the screen, so that it shows over the neighbouring windows.
    void InvertTrackLine() const {
        RECT own{};
        RECT parent{};
        GetWindowRect(window_, &own);
        GetWindowRect(GetParent(window_), &parent);
        const int y = std::min(std::max(parent.top + position_, parent.top + 1), parent.bottom - 1);
        const WindowDC screen = ClientDC(nullptr);
        const GdiSelection brush = SelectInto(screen.Get(), GetStockObject(GRAY_BRUSH));
        PatBlt(screen.Get(), own.left, y, WidthOf(own), 1, PATINVERT);
    }

    HWND window_;
    int position_ = 0;  // a y in the parent's client area
    bool dragging_ = false;
};

}  // namespace

void LoadSplitterResources() {
    resources.HorizontalCursor = LoadCursorW(ThisModule(), L"SPLITH_CURSOR");
    resources.VerticalCursor = LoadCursorW(ThisModule(), L"SPLITV_CURSOR");
    resources.CrossCursor = LoadCursorW(ThisModule(), L"SPLITX_CURSOR");
    resources.GripWidth = GetSystemMetrics(SM_CXVSCROLL) - 1;
}

void FreeSplitterResources() {
    for (const HCURSOR cursor : {resources.HorizontalCursor, resources.VerticalCursor, resources.CrossCursor}) {
        if (cursor) DestroyCursor(cursor);
    }
    resources = {};
}

LRESULT CALLBACK PaneWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToInstance<Splitter>(window, message, wParam, lParam);
}
