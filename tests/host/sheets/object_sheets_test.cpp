// The sheets of what is at the caret, at run time: which sheet opens, what its pages show and what Apply writes back
// through the control and its engine.
#include <doctest/doctest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/gdi.h"
#include "include/control_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/font_param.h"
#include "resources/control_menu_ids.h"
#include "resources/object_page_ids.h"
#include "standin/shared/page_ids.h"
#include "tests/host/control/request_control.h"
#include "tests/host/sheets/object_sheet.h"

namespace {

using Strings = std::vector<std::wstring>;

// "ab", the field AMOUNT with the caret in it, "cd".
constexpr EnginePos kInField{2, 0};

void TextAroundField(const RequestControl& control, u16 attributes, const wchar_t* data = L"12.50") {
    control.Type(L"ab");
    control.Send(RCM_INSERTFIELD, attributes, L"amount");
    control.Type(L"cd");
    REQUIRE(control.SendEngine(WLM_SETFIELDDATA, 10, reinterpret_cast<LPARAM>(data)) == 1);
    control.PlaceCaret(kInField);
    REQUIRE(control.SendEngine(WLM_GETRUNTYPE) == 10);
}

template <typename Steps>
SheetSeen AtCaret(const RequestControl& control, Steps steps, LRESULT* result = nullptr) {
    return WorkSheet(steps, [&] {
        const LRESULT answer = control.Send(RCM_PROPERTIES);
        if (result) *result = answer;
    });
}

std::wstring FieldData(const RequestControl& control) {
    const auto* text = reinterpret_cast<const wchar_t*>(control.SendEngine(WLM_LOCKFIELDTEXT, 10, 0));
    std::wstring copy = text ? text : L"<none>";
    control.SendEngine(WLM_UNLOCKFIELDTEXT, 10);
    return copy;
}

void SelectFromStart(const RequestControl& control, WPARAM count) {
    control.PlaceCaret({0, 0});
    control.SendEngine(WLM_SELECTFROMCARET, count, 0);
}

u16 FieldAttributes(const RequestControl& control) {
    control.PlaceCaret(kInField);
    return static_cast<u16>(control.SendEngine(WLM_GETOBJECTFLAGS));
}

}  // namespace

TEST_CASE("a right-aligned paragraph opens on Right; Center and Apply centre it, and Cancel still answers 1") {
    const RequestControl control;
    control.Type(L"one two three");
    control.SendEngine(WLM_SETALIGNMENT, 1);
    SelectFromStart(control, 3);
    REQUIRE(control.SendEngine(WLM_GETSELEXTENT) != 0);
    Strings entries;
    std::wstring opened;
    LRESULT result = -1;
    const SheetSeen seen = AtCaret(
        control,
        [&](HWND sheet, HWND page) {
            CHECK(Enabled(page, IDC_FIELD_ALIGNMENT));
            entries = Entries(page, IDC_FIELD_ALIGNMENT);
            opened = ChosenEntry(page, IDC_FIELD_ALIGNMENT);
            ChooseEntry(page, IDC_FIELD_ALIGNMENT, L"Center");
            Apply(sheet);
            PropSheet_PressButton(sheet, PSBTN_CANCEL);
        },
        &result);
    CHECK(seen.Caption == L"Rich Text - Selected Text Object");
    CHECK(seen.Tabs == Strings{L"Selected Text", L"Font"});
    CHECK(entries == Strings{L"Center", L"Justify", L"Left", L"Right"});
    CHECK(opened == L"Right");
    CHECK(control.SendEngine(WLM_GETALIGNMENT) == 2);
    CHECK(result == 1);
}

TEST_CASE("each alignment opens on its own entry, and a sheet closed unchanged answers 0") {
    const RequestControl control;
    control.Type(L"text");
    struct Case {
        WPARAM Alignment;
        const wchar_t* Entry;
    };
    constexpr Case kCases[] = {{0, L"Left"}, {1, L"Right"}, {2, L"Center"}, {3, L"Justify"}};
    for (const Case& row : kCases) {
        CAPTURE(row.Alignment);
        control.SendEngine(WLM_SETALIGNMENT, row.Alignment);
        SelectFromStart(control, 2);
        std::wstring opened;
        LRESULT result = -1;
        AtCaret(
            control,
            [&](HWND sheet, HWND page) {
                opened = ChosenEntry(page, IDC_FIELD_ALIGNMENT);
                PropSheet_PressButton(sheet, PSBTN_CANCEL);
            },
            &result);
        CHECK(opened == row.Entry);
        CHECK(result == 0);
        CHECK(control.SendEngine(WLM_GETALIGNMENT) == static_cast<LRESULT>(row.Alignment));
    }
}

TEST_CASE("the Input Field page shows the field, and Apply stores its data, layout and width, keeping its other bits") {
    const RequestControl control;
    const u16 kept = kTyped | kEnabled | kHidesLine;
    TextAroundField(control, kept);
    const u16 before = FieldAttributes(control);
    REQUIRE((before & (kFixedWidth | kMultiLine | kRightAligned)) == 0);
    struct Opened {
        std::wstring Name, Data;
        bool NameEnabled = true, DataEnabled = false, WidthShown = true, FixedSize = true;
    } opened;
    Strings entries;
    LRESULT result = -1;
    const SheetSeen seen = AtCaret(
        control,
        [&](HWND sheet, HWND page) {
            opened = {ItemText(page, IDC_FIELD_NAME), ItemText(page, IDC_FIELD_DATA),
                      Enabled(page, IDC_FIELD_NAME),  Enabled(page, IDC_FIELD_DATA),
                      Shown(page, IDC_FIELD_WIDTH),   Checked(page, IDC_FIELD_FIXED_SIZE)};
            // Switching the width off and on again refills nothing.
            for (int round = 0; round < 3; ++round) {
                Click(page, IDC_FIELD_FIXED_SIZE);
                Click(page, IDC_FIELD_FIXED_SIZE);
            }
            Click(page, IDC_FIELD_FIXED_SIZE);
            entries = Entries(page, IDC_FIELD_ALIGNMENT);
            CHECK(Shown(page, IDC_FIELD_WIDTH));
            CHECK(Shown(page, IDC_FIELD_ALIGNMENT));
            ChooseEntry(page, IDC_FIELD_ALIGNMENT, L"Right");
            SetItemText(page, IDC_FIELD_WIDTH, L"1.500");
            Click(page, IDC_FIELD_MULTILINE);
            SetItemText(page, IDC_FIELD_DATA, L"99.00");
            Apply(sheet);
            PropSheet_PressButton(sheet, PSBTN_CANCEL);
        },
        &result);
    CHECK(seen.Caption == L"Rich Text - Input Field Object");
    CHECK(seen.Tabs == Strings{L"Input Field", L"Font"});
    CHECK(opened.Name == L"amount");
    CHECK(opened.Data == L"12.50");
    CHECK_FALSE(opened.NameEnabled);
    CHECK(opened.DataEnabled);
    CHECK_FALSE(opened.WidthShown);
    CHECK_FALSE(opened.FixedSize);
    CHECK(entries == Strings{L"Right", L"Left"});
    CHECK(result == 1);
    CHECK(FieldData(control) == L"99.00");
    CHECK(FieldAttributes(control) == (before | kFixedWidth | kMultiLine | kRightAligned));
    CHECK(control.SendEngine(WLM_GETFIELDWIDTH) == 1500);
}

TEST_CASE("a field of fixed width shows its width and alignment; data that may not be typed is shown disabled") {
    const RequestControl control;
    TextAroundField(control, kEnabled | kFixedWidth);
    REQUIRE(control.SendEngine(WLM_SETFIELDWIDTH, 2250) != 0);
    control.PlaceCaret(kInField);
    std::wstring width, alignment, data;
    bool dataEnabled = true, fixedSize = false;
    AtCaret(control, [&](HWND, HWND page) {
        width = ItemText(page, IDC_FIELD_WIDTH);
        alignment = ChosenEntry(page, IDC_FIELD_ALIGNMENT);
        data = ItemText(page, IDC_FIELD_DATA);
        dataEnabled = Enabled(page, IDC_FIELD_DATA);
        fixedSize = Checked(page, IDC_FIELD_FIXED_SIZE);
    });
    CHECK(width == L"2.250");
    CHECK(alignment == L"Left");
    CHECK(data == L"12.50");
    CHECK_FALSE(dataEnabled);
    CHECK(fixedSize);
}

TEST_CASE("a field whose width follows its text shows no width when fixed, and Apply sets none") {
    const RequestControl control;
    TextAroundField(control, kEnabled);
    REQUIRE(control.SendEngine(WLM_GETFIELDWIDTH) == -1);
    std::wstring shown;
    AtCaret(control, [&](HWND sheet, HWND page) {
        Click(page, IDC_FIELD_FIXED_SIZE);
        shown = ItemText(page, IDC_FIELD_WIDTH);
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    CHECK(shown == L"0.000");
    CHECK((FieldAttributes(control) & kFixedWidth) != 0);
    // The engine now measures the field's text; what the sheet sent would have been 65535.
    const LRESULT width = control.SendEngine(WLM_GETFIELDWIDTH);
    CHECK(width > 0);
    CHECK(width < 0xFFFF);
}

TEST_CASE("the Font page edits the selection's format, with the control's background or the input fields'") {
    struct Case {
        bool InField;
        UINT Shown;  // the property whose colour the page shows and sets
        UINT Other;
    };
    constexpr Case kCases[] = {{false, RCP_BACKCOLOR, RCP_INPUTFIELDBACKCOLOR},
                               {true, RCP_INPUTFIELDBACKCOLOR, RCP_BACKCOLOR}};
    for (const Case& row : kCases) {
        CAPTURE(row.InField);
        const RequestControl control;
        if (row.InField) {
            TextAroundField(control, kEnabled);
        } else {
            control.Type(L"some text");
            SelectFromStart(control, 4);
        }
        control.Send(RCM_SETPROPERTY, row.Shown, RGB(255, 0, 0));
        control.Send(RCM_SETPROPERTY, row.Other, RGB(0, 255, 0));
        COLORREF shown = 0;
        UINT size = 0;
        AtCaret(control, [&](HWND sheet, HWND) {
            const HWND page = ShowSheetPage(sheet, 1);
            REQUIRE(page);
            const HWND colors = GetDlgItem(page, IDC_HOST_FONT_BACK_COLOR);
            shown = static_cast<COLORREF>(
                SendMessageW(colors, CB_GETITEMDATA, SendMessageW(colors, CB_GETCURSEL, 0, 0), 0));
            size = GetDlgItemInt(page, IDC_HOST_FONT_SIZE, nullptr, FALSE);
            PickColor(page, IDC_HOST_FONT_BACK_COLOR, RGB(0, 0, 255));
            SetDlgItemInt(page, IDC_HOST_FONT_SIZE, 18, FALSE);
            Click(page, IDC_HOST_FONT_BOLD);
            PropSheet_PressButton(sheet, PSBTN_OK);
        });
        CHECK(shown == RGB(255, 0, 0));
        CHECK(size > 0);
        CHECK(control.Send(RCM_GETPROPERTY, row.Shown) == RGB(0, 0, 255));
        CHECK(control.Send(RCM_GETPROPERTY, row.Other) == RGB(0, 255, 0));
        if (row.InField) continue;
        SelectFromStart(control, 4);
        CHECK((control.SendEngine(WLM_GETCHARSTYLE) & 0x01) != 0);
        FontParam format{};
        control.SendEngine(WLM_GETDISPLAYCHARFORMAT, 0xFFFF, reinterpret_cast<LPARAM>(&format));
        CHECK(format.Size == 18 * 4);
    }
}

TEST_CASE("the Bitmap page shows the picture's mode, size and offsets, and Apply keeps 16 bits of each") {
    const RequestControl control;
    control.Type(L"ab");
    const WindowDC screen = ClientDC(nullptr);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 32, 16));
    REQUIRE(control.SendEngine(WLM_INSERTBITMAP, reinterpret_cast<WPARAM>(bitmap.Get())) == 1);
    control.PlaceCaret({2, 0});
    REQUIRE(control.SendEngine(WLM_GETPICTMODE) == 0);
    const auto size = static_cast<DWORD>(control.SendEngine(WLM_GETPICTSIZE));
    struct Opened {
        bool Original = false, WidthEnabled = true, XEnabled = false;
        UINT Width = 0, Height = 0;
    } opened;
    bool resizedEnables = false;
    LRESULT result = -1;
    const SheetSeen seen = AtCaret(
        control,
        [&](HWND sheet, HWND page) {
            opened = {Checked(page, IDC_PICTURE_ORIGINAL), Enabled(page, IDC_PICTURE_WIDTH),
                      Enabled(page, IDC_PICTURE_X), GetDlgItemInt(page, IDC_PICTURE_WIDTH, nullptr, FALSE),
                      GetDlgItemInt(page, IDC_PICTURE_HEIGHT, nullptr, FALSE)};
            Click(page, IDC_PICTURE_RESIZABLE);
            resizedEnables = Enabled(page, IDC_PICTURE_WIDTH) && !Enabled(page, IDC_PICTURE_X);
            SetItemText(page, IDC_PICTURE_WIDTH, L"70000");
            SetItemText(page, IDC_PICTURE_HEIGHT, L"500");
            PropSheet_PressButton(sheet, PSBTN_OK);
        },
        &result);
    CHECK(seen.Caption == L"Rich Text - Bitmap Object");
    CHECK(seen.Tabs == Strings{L"Bitmap"});
    CHECK(opened.Original);
    CHECK_FALSE(opened.WidthEnabled);
    CHECK(opened.XEnabled);
    CHECK(opened.Width == LOWORD(size));
    CHECK(opened.Height == HIWORD(size));
    CHECK(resizedEnables);
    CHECK(result == 1);
    control.PlaceCaret({2, 0});
    CHECK(control.SendEngine(WLM_GETPICTMODE) == 1);
    // The engine keeps sizes in whole pixels of its reference device.
    const auto applied = static_cast<DWORD>(control.SendEngine(WLM_GETPICTSIZE));
    CHECK(std::abs(static_cast<int>(LOWORD(applied)) - (70000 & 0xFFFF)) < 20);
    CHECK(std::abs(static_cast<int>(HIWORD(applied)) - 500) < 20);
}

TEST_CASE("a picture of natural size takes its offsets, and keeps its size when that is unchanged") {
    const RequestControl control;
    const WindowDC screen = ClientDC(nullptr);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 32, 16));
    REQUIRE(control.SendEngine(WLM_INSERTBITMAP, reinterpret_cast<WPARAM>(bitmap.Get())) == 1);
    control.PlaceCaret({0, 0});
    const LRESULT size = control.SendEngine(WLM_GETPICTSIZE);
    AtCaret(control, [&](HWND sheet, HWND page) {
        SetItemText(page, IDC_PICTURE_X, L"100");
        SetItemText(page, IDC_PICTURE_Y, L"50");
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    control.PlaceCaret({0, 0});
    CHECK(control.SendEngine(WLM_GETPICTMODE) == 0);
    CHECK(control.SendEngine(WLM_GETPICTSIZE) == size);
    const auto offset = static_cast<DWORD>(control.SendEngine(WLM_GETPICTOFFSET));
    CHECK(std::abs(static_cast<int>(LOWORD(offset)) - 100) < 20);
    CHECK(std::abs(static_cast<int>(HIWORD(offset)) - 50) < 20);
}

TEST_CASE("a computed field at run time lets only its layout change, and keeps the bits its page does not show") {
    const RequestControl control;
    TextAroundField(control, kTyped | kEnabled | kHidesLine);
    const RtcComputeBlock record{.Name = L"amount", .Expression = L"price * 2", .Spare = {}, .Extra = nullptr};
    control.Send(RCM_SETFIELDRECORD, 0, &record);
    control.PlaceCaret(kInField);
    const u16 before = FieldAttributes(control);
    struct Opened {
        std::wstring Data;
        bool Locked = false;
    } opened;
    const SheetSeen seen = AtCaret(control, [&](HWND sheet, HWND page) {
        opened.Data = ItemText(page, IDC_FIELD_DATA);
        opened.Locked = !Enabled(page, IDC_FIELD_NAME) && !Enabled(page, IDC_FIELD_DATA) &&
                        !Enabled(page, IDC_COMPUTE_EXPRESSION) && !Enabled(page, IDC_COMPUTE_MORE) &&
                        !Enabled(page, IDC_COMPUTE_VERIFY);
        Click(page, IDC_FIELD_MULTILINE);
        Click(page, IDC_FIELD_FIXED_SIZE);
        SetItemText(page, IDC_FIELD_WIDTH, L"0.750");
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    CHECK(seen.Caption == L"Rich Text - Input Field Computed Column Object");
    CHECK(seen.Tabs == Strings{L"Compute", L"Font"});
    CHECK(opened.Data == L"12.50");
    CHECK(opened.Locked);
    CHECK(FieldAttributes(control) == (before | kMultiLine | kFixedWidth));
    CHECK(control.SendEngine(WLM_GETFIELDWIDTH) == 750);
}

TEST_CASE("at run time the request for a new computed field opens the computed field at the caret, or nothing") {
    const RequestControl control;
    TextAroundField(control, kEnabled);
    bool shown = false;
    auto count = [&](HWND, HWND) { shown = true; };
    // A plain input field is not a computed one.
    WorkSheet(count, [&] { CHECK(control.Send(RCM_COMPUTEPROPERTIES) == 0); });
    CHECK_FALSE(shown);
    SharedStandin().Reset();
    const RtcComputeBlock record{.Name = L"amount", .Expression = L"1", .Spare = {}, .Extra = nullptr};
    control.Send(RCM_SETFIELDRECORD, 0, &record);
    control.PlaceCaret(kInField);
    const SheetSeen seen = WorkSheet(count, [&] { control.Send(RCM_COMPUTEPROPERTIES); });
    CHECK(shown);
    CHECK(seen.Tabs == Strings{L"Compute", L"Font"});
}

TEST_CASE("the menu's Properties opens the sheet of what is at the caret, and the control's own elsewhere") {
    const RequestControl control;
    TextAroundField(control, kEnabled);
    control.PlaceCaret({0, 0});
    auto none = [](HWND, HWND) {};
    const auto command = [&] { control.Send(WM_COMMAND, IDM_CONTROL_PROPERTIES); };
    CHECK(WorkSheet(none, command).Caption == L"Rich Text Object");
    control.PlaceCaret(kInField);
    CHECK(WorkSheet(none, command).Caption == L"Rich Text - Input Field Object");
}

TEST_CASE("a width typed as 0 or below sets none: the field keeps the width it has") {
    for (const wchar_t* typed : {L"0.000", L"-1.000", L"-65.536"}) {
        CAPTURE(std::wstring(typed));
        const RequestControl control;
        TextAroundField(control, kEnabled | kFixedWidth);
        REQUIRE(control.SendEngine(WLM_SETFIELDWIDTH, 2250) != 0);
        control.PlaceCaret(kInField);
        AtCaret(control, [&](HWND sheet, HWND page) {
            SetItemText(page, IDC_FIELD_WIDTH, typed);
            PropSheet_PressButton(sheet, PSBTN_OK);
        });
        control.PlaceCaret(kInField);
        CHECK(control.SendEngine(WLM_GETFIELDWIDTH) == 2250);
    }
}
