// A visible tool window in a parent of its own, worked by mouse messages and read by its pixels.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/gdi.h"
#include "include/tool_messages.h"
#include "include/window_classes.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

using Codes = std::vector<WORD>;

class ToolWindow {
public:
    ToolWindow(const wchar_t* className, DWORD style, SIZE size, void* parameter = nullptr)
        : window_(parent_.CreateChild(className, kId, {0, 0, size.cx, size.cy}, style, parameter)) {
        REQUIRE(window_);
        parent_.Answer([this](Notification notification) { return Receive(notification); });
    }

    HWND Window() const { return window_; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(window_, message, wParam, lParam);
    }

    void Mouse(UINT message, POINT point) const { Send(message, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }

    void Click(POINT point) const { Drag(point, point); }

    void Drag(POINT from, POINT to) const {
        Mouse(WM_LBUTTONDOWN, from);
        Mouse(WM_MOUSEMOVE, to);
        Mouse(WM_LBUTTONUP, to);
    }

    // Paints only what the window itself invalidated, so that a stale picture shows.
    COLORREF Pixel(POINT point) const {
        UpdateWindow(window_);
        return GetPixel(ClientDC(window_).Get(), point.x, point.y);
    }

    // The notification codes since the last call.
    Codes TakeCodes() { return std::exchange(codes_, {}); }

    std::function<void(WORD code)> OnCode;

private:
    static constexpr int kId = 7;

    LRESULT Receive(Notification notification) {
        CHECK(notification.Id == kId);
        codes_.push_back(static_cast<WORD>(notification.Code));
        if (OnCode) OnCode(codes_.back());
        return 0;
    }

    Codes codes_;
    ParentWindow parent_;
    HWND window_;
};
