// The sheets of what is at the caret in the report designer: the values come
// from the designer, Apply goes back through its entries, and the Compute page
// checks a computed column's name and expression with it.
#include <doctest/doctest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/gdi.h"
#include "include/control_messages.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/text_messages.h"
#include "resources/control_menu_ids.h"
#include "resources/object_page_ids.h"
#include "standin/designer/testing.h"
#include "standin/shared/page_ids.h"
#include "standin/shared/testing.h"
#include "tests/host/sheets/object_sheet.h"
#include "tests/support/designer_control.h"

namespace {

using Strings = std::vector<std::wstring>;

// A control in the designer with "ab", a field at column 2 and "cd"; the
// designer starts with no calls recorded.
struct DesignerDocument {
    explicit DesignerDocument(const DesignerRecord& record = {}) : control(record) {
        DesignerStandin().Reset();
        Type(L"ab");
        Send(RCM_INSERTFIELD, kEnabled, reinterpret_cast<LPARAM>(L"amount"));
        Type(L"cd");
        SendMessageW(control.Engine(), WLM_SETCARETPOS, 2, 0);
        REQUIRE(SendMessageW(control.Engine(), WLM_GETRUNTYPE, 0, 0) == 10);
        DesignerStandin().ClearCalls();
    }
    ~DesignerDocument() { DesignerStandin().Reset(); }

    void Type(const wchar_t* text) const {
        REQUIRE(SendMessageW(control.Engine(), WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text)) == 1);
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(control.Window(), message, wParam, lParam);
    }
    void Caret(WPARAM column) const { SendMessageW(control.Engine(), WLM_SETCARETPOS, column, 0); }
    void Select(WPARAM from, WPARAM count) const {
        Caret(from);
        SendMessageW(control.Engine(), WLM_SELECTFROMCARET, count, 0);
    }
    // A picture of 32 by 16 pixels before "ab", with the caret on it.
    void InsertPicture() const {
        const WindowDC screen = ClientDC(nullptr);
        const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 32, 16));
        Caret(0);
        REQUIRE(SendMessageW(control.Engine(), WLM_INSERTBITMAP, reinterpret_cast<WPARAM>(bitmap.Get()), 0) == 1);
        Caret(0);
    }
    void MakeComputed() const {
        const RtcComputeBlock record{.Name = L"amount", .Expression = L"1", .Spare = {}, .Extra = nullptr};
        Send(RCM_SETFIELDRECORD, 0, reinterpret_cast<LPARAM>(&record));
        SendMessageW(control.Engine(), WLM_SETCARETPOS, 2, 0);
    }
    template <typename Steps>
    SheetSeen Open(UINT request, Steps steps, LRESULT* result = nullptr) const {
        return WorkSheet(steps, [&] {
            const LRESULT answer = Send(request);
            if (result) *result = answer;
        });
    }

    DesignerControl control;
};

bool Called(const std::wstring& call) {
    const Strings calls = DesignerCalls();
    return std::ranges::find(calls, call) != calls.end();
}

bool CalledLike(const std::wstring& start) {
    const Strings calls = DesignerCalls();
    return std::ranges::any_of(calls, [&](const std::wstring& call) { return call.starts_with(start); });
}

// The message box that the timer below closes, and the text it showed.
struct MessageWatch {
    const wchar_t* Caption = nullptr;
    std::wstring Text;
};
MessageWatch watch;

void CALLBACK CloseMessageBox(HWND, UINT, UINT_PTR, DWORD) {
    const HWND box = FindWindowW(L"#32770", watch.Caption);
    if (!box) return;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t found[256]{};
        wchar_t kind[32]{};
        GetClassNameW(child, kind, ARRAYSIZE(kind));
        GetWindowTextW(child, found, ARRAYSIZE(found));
        if (std::wstring(kind) == L"Static" && found[0]) watch.Text = found;
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// Answers the text of the message box with that caption that `action` shows, and closes it; "<none>" without one.
template <typename Action>
std::wstring MessageDuring(const wchar_t* caption, Action action) {
    watch = {caption, L"<none>"};
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, CloseMessageBox);
    action();
    KillTimer(nullptr, timer);
    return watch.Text;
}

}  // namespace

TEST_CASE(
    "in the designer the input-field sheet shows the column's values, "
    "adds its pages, and applies to it") {
    DesignerDocument document;
    DesignerStandin().PresetColumn(L"amount", kEnabled | kFixedWidth, 1500);
    struct Opened {
        std::wstring Width, Name;
        bool DataEnabled = true;
    } opened;
    LRESULT result = -1;
    const SheetSeen seen = document.Open(
        RCM_PROPERTIES,
        [&](HWND sheet, HWND page) {
            opened = {ItemText(page, IDC_FIELD_WIDTH), ItemText(page, IDC_FIELD_NAME), Enabled(page, IDC_FIELD_DATA)};
            Click(page, IDC_FIELD_MULTILINE);
            PropSheet_PressButton(sheet, PSBTN_OK);
        },
        &result);
    CHECK(seen.Tabs == Strings{L"Input Field", L"Font", L"Format", L"Validation"});
    CHECK(opened.Width == L"1.500");
    CHECK(opened.Name == L"amount");
    CHECK_FALSE(opened.DataEnabled);
    CHECK(result == 1);
    CHECK(Called(L"QTS_RTE_FormatPropSheet(7, \"amount\", 1)"));
    CHECK(Called(L"QTS_RTE_ValidationPropSheet(7, \"amount\")"));
    CHECK(Called(L"QTS_RTE_ModifyColumn(7, \"amount\", " + std::to_wstring(kEnabled | kFixedWidth | kMultiLine) +
                 L", 1500)"));
    // The designer describes the field without data of its own.
    const auto* data =
        reinterpret_cast<const wchar_t*>(SendMessageW(document.control.Engine(), WLM_LOCKFIELDTEXT, 10, 0));
    CHECK(std::wstring(data ? data : L"<none>") == L"??");
    SendMessageW(document.control.Engine(), WLM_UNLOCKFIELDTEXT, 10, 0);
}

TEST_CASE("a designer record with its flag set leaves out the Validation page") {
    DesignerRecord record;
    record.NoValidationPage = true;
    DesignerDocument document(record);
    const SheetSeen seen = document.Open(RCM_PROPERTIES, [](HWND, HWND) {});
    CHECK(seen.Tabs == Strings{L"Input Field", L"Font", L"Format"});
    CHECK_FALSE(CalledLike(L"QTS_RTE_ValidationPropSheet"));
}

TEST_CASE(
    "a new computed column needs a name: a blank one is refused with its "
    "message and the sheet stays") {
    DesignerDocument document;
    DesignerStandin().PresetExpressionType(L"price * 2", 3);
    struct Seen {
        std::wstring Blank, Taken;
        bool NameEnabled = false, WidthShown = true;
    } seen;
    LRESULT result = -1;
    const SheetSeen sheetSeen = document.Open(
        RCM_COMPUTEPROPERTIES,
        [&](HWND sheet, HWND page) {
            seen.NameEnabled = Enabled(page, IDC_FIELD_NAME);
            seen.WidthShown = Shown(page, IDC_FIELD_WIDTH);
            SetItemText(page, IDC_FIELD_NAME, L" \t ");
            SetItemText(page, IDC_COMPUTE_EXPRESSION, L"price * 2");
            seen.Blank = MessageDuring(L"Report Designer", [&] { PressNow(sheet, PSBTN_OK); });
            REQUIRE(IsWindow(sheet));
            DesignerStandin().PresetNameFree(L"amount", false);
            SetItemText(page, IDC_FIELD_NAME, L"Amount");
            seen.Taken = MessageDuring(L"Report Designer", [&] { PressNow(sheet, PSBTN_OK); });
            REQUIRE(IsWindow(sheet));
            SetItemText(page, IDC_FIELD_NAME, L"Total");
            PropSheet_PressButton(sheet, PSBTN_OK);
        },
        &result);
    CHECK(sheetSeen.Caption == L"Rich Text - Input Field Computed Column Object");
    CHECK(seen.NameEnabled);
    CHECK_FALSE(seen.WidthShown);
    CHECK(seen.Blank == L"No name has been entered.");
    CHECK(seen.Taken ==
          L"Name chosen is a duplicate of existing column/computed "
          L"column name -or- it's not a valid name.");
    CHECK(result == 1);
    CHECK(Called(L"QTS_RTE_AddCompute(7, \"total\", \"price * 2\", 36, 0, 3)"));
    CHECK(Called(L"QTS_RTE_SetNeedSave(7)"));
    const DesignerFormatPage* format = DesignerStandin().FormatPage();
    REQUIRE(format);
    CHECK(std::wstring(format->Name) == L"total");
    CHECK(std::wstring(format->Expression) == L"price * 2");
    CHECK(format->ExpressionType == 3);
    // The new field stands before the caret, with the column's record in the
    // control's table.
    CHECK(document.Send(RCM_FIELDNAME) != 0);
}

TEST_CASE(
    "an existing computed column keeps its name though the designer "
    "reports it taken, and is modified") {
    DesignerDocument document;
    document.MakeComputed();
    // The page has no boxes for these bits, so they go back as they came.
    constexpr u16 kKept = kTyped | kEnabled | kHidesLine;
    DesignerStandin().PresetCompute(L"amount", L"price + 1", kKept, 0);
    DesignerStandin().PresetExpressionType(L"price + 2", 5);
    DesignerStandin().PresetEditedExpression(L"amount", L"price + 2");
    struct Seen {
        std::wstring Expression, Edited;
        bool NameEnabled = true;
    } seen;
    document.Open(RCM_PROPERTIES, [&](HWND sheet, HWND page) {
        seen.Expression = ItemText(page, IDC_COMPUTE_EXPRESSION);
        seen.NameEnabled = Enabled(page, IDC_FIELD_NAME);
        Click(page, IDC_COMPUTE_MORE);
        seen.Edited = ItemText(page, IDC_COMPUTE_EXPRESSION);
        Click(page, IDC_COMPUTE_VERIFY);
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    CHECK(seen.Expression == L"price + 1");
    CHECK_FALSE(seen.NameEnabled);
    CHECK(seen.Edited == L"price + 2");
    CHECK(Called(L"QTS_RTE_VerifyExpr(7, \"price + 2\", 1)"));
    CHECK(Called(L"QTS_RTE_ModifyCompute(7, \"amount\", \"price + 2\", " + std::to_wstring(kKept) + L", 0, 5)"));
    CHECK_FALSE(CalledLike(L"QTS_RTE_AddCompute"));
}

TEST_CASE(
    "an expression the designer refuses keeps the sheet open without a "
    "message of the control's own") {
    DesignerDocument document;
    document.MakeComputed();
    DesignerStandin().PresetCompute(L"amount", L"bad (", kEnabled, 0);
    std::wstring message;
    bool open = false;
    document.Open(RCM_PROPERTIES, [&](HWND sheet, HWND) {
        message = MessageDuring(L"Report Designer", [&] { PressNow(sheet, PSBTN_OK); });
        open = IsWindow(sheet) && PropSheet_GetCurrentPageHwnd(sheet);
    });
    CHECK(message == L"<none>");
    CHECK(open);
    CHECK_FALSE(CalledLike(L"QTS_RTE_ModifyCompute"));
}

TEST_CASE(
    "in the designer the Selected Text and Font pages write back the "
    "document changed through the designer") {
    DesignerDocument document;
    SendMessageW(document.control.Engine(), WLM_SETCARETPOS, 0, 0);
    SendMessageW(document.control.Engine(), WLM_SELECTFROMCARET, 2, 0);
    document.Open(RCM_PROPERTIES, [](HWND sheet, HWND page) {
        ChooseEntry(page, IDC_FIELD_ALIGNMENT, L"Justify");
        const HWND font = ShowSheetPage(sheet, 1);
        REQUIRE(font);
        PickColor(font, IDC_HOST_FONT_BACK_COLOR, RGB(0, 0, 255));
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    CHECK(SendMessageW(document.control.Engine(), WLM_GETALIGNMENT, 0, 0) == 3);
    CHECK(Called(L"QTS_RTE_SetNeedSave(7)"));
    CHECK(Called(L"QTS_RTE_BackColorUpdate(7, " + std::to_wstring(RGB(0, 0, 255)) + L")"));
    DesignerStandin().ClearCalls();
    SendMessageW(document.control.Engine(), WLM_SETCARETPOS, 2, 0);
    document.Open(RCM_PROPERTIES, [](HWND sheet, HWND) {
        const HWND font = ShowSheetPage(sheet, 1);
        REQUIRE(font);
        PickColor(font, IDC_HOST_FONT_BACK_COLOR, RGB(255, 0, 0));
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    CHECK(Called(L"QTS_RTE_IFBackColorUpdate(7, " + std::to_wstring(RGB(255, 0, 0)) + L")"));
}

TEST_CASE("in the designer the Bitmap page shows the picture and applies to it; the menu's command then redraws") {
    DesignerDocument document;
    document.InsertPicture();
    const auto engineSize = static_cast<DWORD>(SendMessageW(document.control.Engine(), WLM_GETPICTSIZE, 0, 0));
    UINT width = 0;
    LRESULT result = -1;
    const SheetSeen seen = WorkSheet(
        [&](HWND sheet, HWND page) {
            width = GetDlgItemInt(page, IDC_PICTURE_WIDTH, nullptr, FALSE);
            Click(page, IDC_PICTURE_KEEP_RATIO);
            PropSheet_PressButton(sheet, PSBTN_OK);
        },
        [&] { result = document.Send(WM_COMMAND, IDM_CONTROL_PROPERTIES); });
    CHECK(seen.Tabs == Strings{L"Bitmap"});
    CHECK(width == LOWORD(engineSize));
    CHECK(result == 1);
    document.Caret(0);
    CHECK(SendMessageW(document.control.Engine(), WLM_GETPICTMODE, 0, 0) == 2);
    CHECK(DesignerCalls() == Strings{L"QTS_RTE_SetNeedSave(7)", L"QTS_RTE_RedoView(7)"});
}

TEST_CASE("without the designer's library every sheet opens, applies and closes, and calls nothing of it") {
    SharedStandin().HideLibrary(L"qxtsp100.dll");
    struct Case {
        const char* Name;
        std::function<void(const DesignerDocument&)> Arrange;
        UINT Request;
        std::function<void(HWND sheet, HWND page)> Steps;
    };
    const auto pressOk = [](HWND sheet, HWND) { PressNow(sheet, PSBTN_OK); };
    const Case kCases[] = {
        {"input field", [](const DesignerDocument&) {}, RCM_PROPERTIES,
         [](HWND sheet, HWND page) {
             Click(page, IDC_FIELD_MULTILINE);
             Click(page, IDC_FIELD_FIXED_SIZE);
             Apply(sheet);
             const HWND font = ShowSheetPage(sheet, 1);
             REQUIRE(font);
             PickColor(font, IDC_HOST_FONT_BACK_COLOR, RGB(0, 0, 255));
             PressNow(sheet, PSBTN_OK);
         }},
        {"computed field", [](const DesignerDocument& document) { document.MakeComputed(); }, RCM_PROPERTIES, pressOk},
        {"new computed field", [](const DesignerDocument&) {}, RCM_COMPUTEPROPERTIES,
         [](HWND sheet, HWND page) {
             SetItemText(page, IDC_FIELD_NAME, L"Total");
             SetItemText(page, IDC_COMPUTE_EXPRESSION, L"price * 2");
             Click(page, IDC_COMPUTE_MORE);
             Click(page, IDC_COMPUTE_VERIFY);
             MessageDuring(L"Report Designer", [&] { PressNow(sheet, PSBTN_OK); });
         }},
        {"selected text", [](const DesignerDocument& document) { document.Select(0, 2); }, RCM_PROPERTIES,
         [](HWND sheet, HWND page) {
             ChooseEntry(page, IDC_FIELD_ALIGNMENT, L"Justify");
             PressNow(sheet, PSBTN_OK);
         }},
        {"picture", [](const DesignerDocument& document) { document.InsertPicture(); }, RCM_PROPERTIES, pressOk},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        DesignerDocument document;
        row.Arrange(document);
        bool shown = false;
        document.Open(row.Request, [&](HWND sheet, HWND page) {
            shown = true;
            row.Steps(sheet, page);
        });
        CHECK(shown);
        CHECK(IsWindow(document.control.Window()));
        CHECK(DesignerStandin().CallCount() == 0);
    }
    SharedStandin().Reset();
}
