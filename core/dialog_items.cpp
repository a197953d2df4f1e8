#include "core/dialog_items.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "base/user.h"
#include "core/number_text.h"

namespace {

constexpr int kDecimalsShown = 2;
constexpr int kDecimalsRead = 3;
constexpr int kItemTextSize = 60;

template <typename Visit>
void ForEachChildOfClass(HWND dialog, const wchar_t* className, Visit visit) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowOfClass(child, className)) visit(child);
    }
}

UniqueFont NormalWeightFontOf(HWND window) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (!font || !GetObjectW(font, sizeof description, &description)) return {};
    description.lfWeight = FW_NORMAL;
    return UniqueFont(CreateFontIndirectW(&description));
}

RECT AreaToCenterOn(HWND owner) {
    RECT area{};
    if (GetWindowRect(owner, &area) && !IsRectEmpty(&area)) return area;
    const WindowDC screen = ClientDC(nullptr);
    return {0, 0, GetDeviceCaps(screen.Get(), HORZRES), GetDeviceCaps(screen.Get(), VERTRES)};
}

int CenteredStart(int areaStart, int areaEnd, int extent) {
    return std::max(0, areaStart + (areaEnd - areaStart - extent) / 2);
}

}  // namespace

void DlgSetItemFixed(HWND dialog, int item, int thousandths) {
    std::array<wchar_t, kNumberTextSize> text{};
    FixedToText(text, thousandths / kThousandths, thousandths % kThousandths, kDecimalsShown);
    SetDlgItemTextW(dialog, item, text.data());
}

int DlgGetItemFixed(HWND dialog, int item) {
    std::array<wchar_t, kItemTextSize> text{};
    GetDlgItemTextW(dialog, item, text.data(), kItemTextSize);
    const FixedNumber number = TextToFixed(TextIn(text), kDecimalsRead);
    return number.Whole * kThousandths + number.Fraction;
}

UniqueFont DlgSetChildFontsNormal(HWND dialog) {
    UniqueFont font = NormalWeightFontOf(GetWindow(dialog, GW_CHILD));
    if (!font) return {};
    for (const wchar_t* className : {L"Edit", L"Listbox", L"Combobox"}) {
        ForEachChildOfClass(dialog, className, [&](HWND child) {
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
        });
    }
    return font;
}

WNDPROC DlgSubclassEdits(HWND dialog, WNDPROC procedure) {
    LONG_PTR replaced = 0;
    ForEachChildOfClass(dialog, L"Edit", [&](HWND edit) {
        replaced = SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    });
    return reinterpret_cast<WNDPROC>(replaced);
}

void DlgCenterOnOwner(HWND owner, HWND window) {
    const RECT area = AreaToCenterOn(owner);
    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    MoveWindow(window, CenteredStart(area.left, area.right, width), CenteredStart(area.top, area.bottom, height), width,
               height, FALSE);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
}
