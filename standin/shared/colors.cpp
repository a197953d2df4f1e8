// The owner-drawn colour lists of the property pages.
#include <array>

#include "include/host_shared.h"

namespace {

struct NamedColor {
    COLORREF Color;
    const wchar_t* Name;
};

constexpr std::array<NamedColor, 16> kStandardColors{{
    {RGB(0, 0, 0), L"Black"},
    {RGB(128, 0, 0), L"Maroon"},
    {RGB(0, 128, 0), L"Green"},
    {RGB(128, 128, 0), L"Olive"},
    {RGB(0, 0, 128), L"Navy"},
    {RGB(128, 0, 128), L"Purple"},
    {RGB(0, 128, 128), L"Teal"},
    {RGB(128, 128, 128), L"Gray"},
    {RGB(192, 192, 192), L"Silver"},
    {RGB(255, 0, 0), L"Red"},
    {RGB(0, 255, 0), L"Lime"},
    {RGB(255, 255, 0), L"Yellow"},
    {RGB(0, 0, 255), L"Blue"},
    {RGB(255, 0, 255), L"Fuchsia"},
    {RGB(0, 255, 255), L"Aqua"},
    {RGB(255, 255, 255), L"White"},
}};

// A list that keeps texts gets a name for each colour; an owner-drawn one without texts keeps the colour itself.
int AddColor(HWND list, COLORREF color, const wchar_t* name) {
    const auto style = GetWindowLongW(list, GWL_STYLE);
    const bool ownerDrawn = (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
    const bool named = !ownerDrawn || (style & CBS_HASSTRINGS) != 0;
    const LPARAM item = named ? reinterpret_cast<LPARAM>(name) : static_cast<LPARAM>(color);
    const auto index = static_cast<int>(SendMessageW(list, CB_INSERTSTRING, static_cast<WPARAM>(-1), item));
    if (index >= 0) SendMessageW(list, CB_SETITEMDATA, index, static_cast<LPARAM>(color));
    return index;
}

void Frame(HDC dc, RECT bounds, COLORREF color, int width) {
    const HBRUSH brush = CreateSolidBrush(color);
    for (int ring = 0; ring < width; ++ring) {
        FrameRect(dc, &bounds, brush);
        InflateRect(&bounds, -1, -1);
    }
    DeleteObject(brush);
}

}  // namespace

extern "C" {

void WINAPI HostShrColorComboFill(u32, HWND list, COLORREF color, u32) {
    if (!list) return;
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    int selected = -1;
    for (const NamedColor& entry : kStandardColors) {
        const int index = AddColor(list, entry.Color, entry.Name);
        if (entry.Color == color) selected = index;
    }
    if (selected < 0) selected = AddColor(list, color, L"Custom");
    SendMessageW(list, CB_SETCURSEL, selected, 0);
}

void WINAPI HostShrColorComboMeasure(HWND page, MEASUREITEMSTRUCT* item) {
    if (!item) return;
    int height = 16;
    if (const HDC dc = GetDC(page)) {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(page, WM_GETFONT, 0, 0));
        const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
        TEXTMETRICW metrics{};
        if (GetTextMetricsW(dc, &metrics)) height = metrics.tmHeight + 4;
        if (old) SelectObject(dc, old);
        ReleaseDC(page, dc);
    }
    item->itemHeight = static_cast<UINT>(height);
}

// A swatch inside the item, framed in grey; the focused or selected item framed in the highlight colour around it.
void WINAPI HostShrColorComboDraw(DRAWITEMSTRUCT* item) {
    if (!item || !item->hDC) return;
    RECT bounds = item->rcItem;
    FillRect(item->hDC, &bounds, GetSysColorBrush(COLOR_WINDOW));
    if (item->itemID != static_cast<UINT>(-1)) {
        RECT swatch = bounds;
        InflateRect(&swatch, -3, -3);
        const HBRUSH fill = CreateSolidBrush(static_cast<COLORREF>(item->itemData));
        FillRect(item->hDC, &swatch, fill);
        DeleteObject(fill);
        Frame(item->hDC, swatch, GetSysColor(COLOR_GRAYTEXT), 1);
    }
    if (item->itemState & (ODS_FOCUS | ODS_SELECTED)) Frame(item->hDC, bounds, GetSysColor(COLOR_HIGHLIGHT), 2);
}
}
