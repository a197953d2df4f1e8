/*
 * Keeps one font in step with a name box and a size box. Messages from outside enter through
 * Handle, which reads or shows that font; the boxes' own notifications enter through OnNameBox and
 * OnSizeBox, which take the user's choice into font_ and report a choice from a list to the bar's
 * parent. Both paths share list_, whose sizes are listed anew for a face, and device_, which must
 * be set before ListSizes runs. Create has to come first, because Handle answers only
 * WM_MEASUREITEM until both boxes exist.
 */
#include "tools/icon_bar/font_boxes.h"

#include "base/module.h"
#include "base/text.h"
#include "base/user.h"
#include "include/control_ids.h"
#include "include/tool_messages.h"
#include "tools/dialogs/default_printer.h"
#include "tools/dialogs/dialog_frame.h"
#include "tools/dialogs/measure_text.h"
#include "tools/fonts/font_combos.h"
#include "tools/fonts/font_sizes.h"
#include "tools/icon_bar/box_parts.h"

namespace {

constexpr int kGap = 6;
constexpr int kNameWidth = 120;
constexpr int kSizeWidth = 60;
constexpr int kCenterY = 16;
constexpr SIZE kNameListSize = {160, 100};
// A drop-down box is created with a height that includes its list, so this is not the height of
// the closed field.
constexpr int kDroppedHeight = 124;
constexpr int kBoxFontHeight = -10;
constexpr int kSizeLimit = 128 * kQuartersPerPoint;

// In the bar a minus sign is skipped like any other character that is no digit.
int ParseSize(BoxText text) {
    std::ranges::replace(text, L'-', L' ');
    return FontSizeParse(TextIn(text));
}

void MeasureName(HWND bar, MEASUREITEMSTRUCT& item) {
    DlgMeasureItem(bar, item);
    item.itemWidth = kNameListSize.cx;
}

UINT KeyIn(LPARAM lParam) {
    return lParam ? reinterpret_cast<const IconBarEditKey*>(lParam)->Key : 0;
}

}  // namespace

int FontBoxes::Create() {
    constexpr int kSizeLeft = kGap + kNameWidth + kGap;
    boxFont_.Reset(CreateFontW(kBoxFontHeight, 0, 0, 0, FW_THIN, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Tahoma"));
    printer_ = PrinterCreateIC();
    names_ = CreateBox(IDC_BAR_FONTNAME, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, kGap, kNameWidth);
    sizes_ = CreateBox(IDC_BAR_FONTSIZE, 0, kSizeLeft, kSizeWidth);
    if (names_.Window() && sizes_.Window()) {
        SendMessageW(names_.Window(), CB_SETDROPPEDWIDTH, kNameListSize.cx, 0);
        SubclassBoxParts(names_.Window(), sizes_.Window(), list_);
        RefreshLists();
    }
    return kSizeLeft + kSizeWidth;
}

ComboBox FontBoxes::CreateBox(WORD id, DWORD style, int left, int width) const {
    style |= WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
    const HWND box = CreateWindowExW(0, L"ComboBox", L"", style, left, 0, width, kDroppedHeight, bar_,
                                     reinterpret_cast<HMENU>(UINT_PTR{id}), ThisModule(), nullptr);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(boxFont_.Get()), FALSE);
    // The font decides how high the closed field is, so centring waits until WM_SETFONT is done. A
    // field 20 high gets its top at 16 - 20 / 2 = 6.
    SetWindowPos(box, nullptr, left, kCenterY - ClientRectOf(box).bottom / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return ComboBox(box);
}

std::optional<LRESULT> FontBoxes::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // An owner-drawn box asks for its item height while it is being created, when names_ is not
    // yet assigned, so this comes before the check for both windows.
    if (message == WM_MEASUREITEM) {
        MeasureName(bar_, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    }
    if (!names_.Window() || !sizes_.Window()) return std::nullopt;

    auto* font = reinterpret_cast<FontParam*>(lParam);
    switch (message) {
    case IBM_GETFONT:
        if (font) *font = font_;
        return 0;
    case IBM_SETFONT:
        if (font) ShowFont(*font, wParam ? FontDevice::Reference : FontDevice::Screen);
        return 0;
    case IBM_CLOSEDROPDOWNS:
        names_.CloseList();
        sizes_.CloseList();
        return 0;
    case IBM_GETFONTFLAG: return device_ == FontDevice::Screen;
    case IBM_SETSIZETEXT: sizes_.SetText(SizeText(LOWORD(wParam)).data()); return 0;
    case IBM_SETSCREENFONTS: RefreshLists(); return 0;
    case IBM_NAMEEDITKEY: OnNameKey(KeyIn(lParam)); return 0;
    case IBM_SIZEEDITKEY: OnSizeKey(KeyIn(lParam)); return 0;
    case WM_WININICHANGE: OnSettingChange(reinterpret_cast<const wchar_t*>(lParam)); return 0;
    case WM_DRAWITEM: DrawName(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    default: return std::nullopt;
    }
}

void FontBoxes::OnSettingChange(const wchar_t* section) {
    if (!section || lstrcmpiW(section, L"windows") != 0) return;
    printer_ = PrinterCreateIC();
    RefreshLists();
}

void FontBoxes::RefreshLists() {
    // Read before the refill and put back after it, so that a name being typed survives.
    const BoxText face = names_.Text();
    FontListEnumNames(list_, printer_.Get(), FaceSources::PrinterAndScreen);
    DlgFillNameCombo(names_, list_);
    names_.SetText(face.data());
    ListSizes(TextIn(face));
    names_.LimitText(kFaceTextLimit);
}

void FontBoxes::ShowFont(const FontParam& font, FontDevice heightDevice) {
    font_ = font;
    // With a size of 0 the height in lfHeight decides, converted with the density of the device it
    // was given for.
    if (font_.Size == 0) font_.Size = FontSizeToQuarterPoints(font_.Font.lfHeight, list_.Density(heightDevice));

    FaceName face;
    CopyTruncated(face, TextIn(font_.Font.lfFaceName));
    // This lasts only for a face that the list lacks; MakeCurrent replaces it with the device of a
    // listed one. The name is set after Select, so that an unlisted one is still shown, and the
    // size after ListSizes, which puts the old size text back.
    device_ = heightDevice;
    MakeCurrent(FontListFindName(list_, TextIn(face)));
    names_.Select(list_.CurrentName);
    names_.SetText(face.data());
    ListSizes(TextIn(face));
    sizes_.Show(SizeText(font_.Size).data());
}

void FontBoxes::DrawName(const DRAWITEMSTRUCT& item) {
    const FontNameEntry* face = list_.NameAt(static_cast<int>(item.itemID));
    if (!face) return;
    // Drawing a highlighted item also changes device_, which IBM_GETFONTFLAG and the next
    // ListSizes use.
    if (item.itemState & ODS_SELECTED) device_ = face->Device;
    DrawFaceItem(item, *face);
}

void FontBoxes::OnNameBox(WORD code) {
    if (code == CBN_DROPDOWN) {
        // The list is not yet visible at this notification, so it is resized without a repaint.
        MoveWindow(PartsOf(names_.Window()).hwndList, 0, 0, kNameListSize.cx, kNameListSize.cy, FALSE);
    } else if (code == CBN_SELCHANGE) {
        MakeCurrent(names_.Selection());
        // At CBN_SELCHANGE the field still holds the old text, so the chosen name is written there
        // before TakeFace reads it.
        if (const FontNameEntry* face = list_.NameAt(list_.CurrentName)) names_.SetText(face->Name.data());
        TakeFace(TextIn(names_.Text()));
        ReportSelection(IBN_FONTNAME);
    } else if (code == CBN_EDITCHANGE) {
        TakeFace(TextIn(names_.Text()));
    }
}

void FontBoxes::OnSizeBox(WORD code) {
    if (code == CBN_KILLFOCUS) {
        sizes_.SetText(SizeText(ParseSize(sizes_.Text())).data());
    } else if (code == CBN_SELCHANGE) {
        const BoxText text = sizes_.ItemText(sizes_.Selection());
        sizes_.SetText(text.data());
        TakeSize(ParseSize(text));
        ReportSelection(IBN_FONTSIZE);
    } else if (code == CBN_EDITCHANGE) {
        TakeSize(ParseSize(sizes_.Text()));
    }
}

// Any key passed here ends list navigation, even Escape or the 0 that KeyIn gives for a null
// pointer. Tab and Enter accept the typed name, and Tab moves the focus only after the command to
// the parent.
void FontBoxes::OnNameKey(UINT key) {
    navigating_ = false;
    if (key != VK_TAB && key != VK_RETURN) return;
    const BoxText face = names_.Text();
    MakeCurrent(FontListFindName(list_, TextIn(face)));
    names_.Select(list_.CurrentName);
    names_.SetText(face.data());
    TakeFace(TextIn(face));
    SendCommandToParent(bar_, IBN_FONTNAME);
    if (key == VK_TAB) SetFocus(sizes_.Window());
}

void FontBoxes::OnSizeKey(UINT key) {
    navigating_ = false;
    if (key == VK_TAB) SetFocus(names_.Window());
    if (key == VK_RETURN) AcceptTypedSize();
}

void FontBoxes::AcceptTypedSize() {
    const int size = ParseSize(sizes_.Text());
    if (!TakeSize(size)) {
        MessageBeep(MB_OK);
        SetFocus(sizes_.Window());
        return;
    }
    sizes_.SetText(SizeText(size).data());
    SendCommandToParent(bar_, IBN_FONTSIZE);
}

void FontBoxes::MakeCurrent(int name) {
    list_.CurrentName = name;
    if (const FontNameEntry* face = list_.NameAt(name)) device_ = face->Device;
}

void FontBoxes::ListSizes(std::wstring_view face) {
    const BoxText shown = sizes_.Text();
    FontListEnumSizes(list_, printer_.Get(), device_, face);
    DlgFillSizeCombo(sizes_, list_);
    sizes_.Show(shown.data());
}

void FontBoxes::TakeFace(std::wstring_view face) {
    // The sizes of the new face are listed first, because the selection is an index into them.
    ListSizes(face);
    FontSizeSelect(list_, sizes_.Selection(), font_);
}

// False for a size that is neither offered nor in the range that can be typed.
bool FontBoxes::TakeSize(int size) {
    // Offered sizes are tried first and skip the range check, so a listed 200 points is taken,
    // while a typed 128 is refused unless it is listed too.
    const int offered = sizes_.ComboFindString(SizeText(size).data());
    if (offered != kNoItem) {
        FontSizeSelect(list_, offered, font_);
        return true;
    }
    if (size <= 0 || size >= kSizeLimit) return false;
    FontSizeSelectTyped(list_, static_cast<u16>(size), font_);
    return true;
}

void FontBoxes::ReportSelection(WORD code) const {
    if (!navigating_) SendCommandToParent(bar_, code);
}
