// Drives a modal dialog: the actions run inside its message loop, once it is open.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <functional>
#include <string>

class ModalDialog {
public:
    using Actions = std::function<void(const ModalDialog&)>;

    // Answers the result of `open`. A dialog that the actions leave open ends with kLeftOpen.
    static constexpr INT_PTR kLeftOpen = -100;
    static INT_PTR Run(const std::function<INT_PTR()>& open, const Actions& actions) {
        static const Actions* pending;
        pending = &actions;
        const UINT_PTR timer = SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR fired, DWORD) CALLBACK {
            KillTimer(nullptr, fired);
            const ModalDialog dialog(FindWindowW(WC_DIALOG, nullptr));
            (*pending)(dialog);
            if (IsWindowVisible(dialog.Handle())) EndDialog(dialog.Handle(), kLeftOpen);
        });
        const INT_PTR result = open();
        KillTimer(nullptr, timer);
        return result;
    }

    HWND Handle() const { return dialog_; }
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }
    bool IsEnabled(int id) const { return IsWindowEnabled(Item(id)); }
    void Click(int id) const { SendMessageW(Item(id), BM_CLICK, 0, 0); }

    // Replaces the text of an edit control, or of a combo box's field, as typing would.
    void Type(int id, const std::wstring& text) const {
        const HWND field = FindWindowExW(Item(id), nullptr, L"Edit", nullptr);
        const HWND edit = field ? field : Item(id);
        SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        for (const wchar_t character : text) SendMessageW(edit, WM_CHAR, character, 0);
    }

    std::wstring Text(int id) const {
        wchar_t text[MAX_PATH]{};
        GetDlgItemTextW(dialog_, id, text, MAX_PATH);
        return text;
    }

private:
    explicit ModalDialog(HWND dialog) : dialog_(dialog) {}

    HWND dialog_;
};
