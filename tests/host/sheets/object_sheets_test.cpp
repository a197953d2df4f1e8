// The sheets of what is at the caret, at run time: which sheet opens, what its pages show and what Apply writes back
// through the control and its engine.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "base/gdi.h"
#include "include/control_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "resources/control_menu_ids.h"
#include "resources/object_page_ids.h"
#include "standin/shared/page_ids.h"
#include "tests/host/control/request_control.h"
#include "tests/host/sheets/object_sheet.h"

namespace {

using Strings = std::vector<std::wstring>;

constexpr u16 kRightAligned = 0x0001;
constexpr u16 kTyped = 0x0004;
constexpr u16 kEnabled = 0x0020;
constexpr u16 kHidesLine = 0x0040;
constexpr u16 kFixedWidth = 0x0080;
constexpr u16 kMultiLine = 0x0100;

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
            control, [&](HWND sheet, HWND page) {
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
            opened = {ItemText(page, IDC_FIELD_NAME),      ItemText(page, IDC_FIELD_DATA),
                      Enabled(page, IDC_FIELD_NAME),       Enabled(page, IDC_FIELD_DATA),
                      Shown(page, IDC_FIELD_WIDTH),        Checked(page, IDC_FIELD_FIXED_SIZE)};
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
    CHECK(opened.Name == L"AMOUNT");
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
