// The icon bar's font-name box and font-size box, and the font they show.
#pragma once

#include <optional>

#include "base/gdi.h"
#include "tools/fonts/combo_box.h"
#include "tools/fonts/font_list.h"

class FontBoxes {
public:
    explicit FontBoxes(HWND bar) : bar_(bar) {}

    // Answers the x at which the boxes end.
    int Create();

    // Nothing for a message that is not about the font.
    std::optional<LRESULT> Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void OnNameBox(WORD code);
    void OnSizeBox(WORD code);

    // While an arrow key steps through a list, the choice is shown but not reported.
    void SetNavigating(bool navigating) { navigating_ = navigating; }

private:
    ComboBox CreateBox(WORD id, DWORD style, int left, int width) const;
    void OnSettingChange(const wchar_t* section);
    void RefreshLists();
    void ShowFont(const FontParam& font, FontDevice heightDevice);
    void DrawName(const DRAWITEMSTRUCT& item);

    void OnNameKey(UINT key);
    void OnSizeKey(UINT key);
    void AcceptTypedSize();

    void MakeCurrent(int name);
    void ListSizes(std::wstring_view face);
    void TakeFace(std::wstring_view face);
    bool TakeSize(int size);
    void ReportSelection(WORD code) const;

    HWND bar_;
    ComboBox names_;
    ComboBox sizes_;
    UniqueFont boxFont_;
    UniqueDC printer_;
    FontListCtx list_;
    FontParam font_ = {};
    FontDevice device_ = FontDevice::Reference;  // of the current face
    bool navigating_ = false;
};
