// A combo box with an edit field, by the few messages that the font and size boxes need.
#pragma once

#include <windows.h>

#include <array>
#include <utility>

#include "base/scoped.h"

using BoxText = std::array<wchar_t, 256>;

class ComboBox {
public:
    ComboBox() = default;
    explicit ComboBox(HWND window) : window_(window) {}

    HWND Window() const { return window_; }

    BoxText Text() const {
        BoxText text = {};
        GetWindowTextW(window_, text.data(), static_cast<int>(text.size()));
        return text;
    }
    void SetText(const wchar_t* text) const { SetWindowTextW(window_, text); }
    void LimitText(int length) const { Send(CB_LIMITTEXT, length); }

    int Selection() const { return Send(CB_GETCURSEL); }
    void Select(int index) const { Send(CB_SETCURSEL, index); }

    // Shows any text, and selects the item that equals it, if there is one.
    void Show(const wchar_t* text) const {
        Select(ComboFindString(text));
        SetText(text);
    }

    int Count() const { return Send(CB_GETCOUNT); }
    void Add(const wchar_t* text) const { Send(CB_ADDSTRING, 0, text); }
    void CloseList() const { Send(CB_SHOWDROPDOWN, FALSE); }

    // Empty for an item that is not there.
    BoxText ItemText(int index) const {
        BoxText text = {};
        const int length = Send(CB_GETLBTEXTLEN, index);
        if (length > 0 && length < std::ssize(text)) Send(CB_GETLBTEXT, index, text.data());
        return text;
    }

    // Unlike CB_FINDSTRINGEXACT this tells upper case from lower. CB_ERR when there is no such item.
    int ComboFindString(const wchar_t* text) const {
        for (int index = 0, count = Count(); index < count; ++index) {
            if (wcscmp(ItemText(index).data(), text) == 0) return index;
        }
        return CB_ERR;
    }

    // Empties the box, which is drawn again at the end of the scope.
    auto Refill() const {
        Send(WM_SETREDRAW, FALSE);
        Send(CB_RESETCONTENT);
        return Finally([this] {
            Send(WM_SETREDRAW, TRUE);
            RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        });
    }

private:
    int Send(UINT message, int wParam = 0, const void* lParam = nullptr) const {
        return static_cast<int>(
            SendMessageW(window_, message, static_cast<WPARAM>(wParam), reinterpret_cast<LPARAM>(lParam)));
    }

    HWND window_ = nullptr;
};
