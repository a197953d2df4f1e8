// The control's own requests on lines, undo, the edit target, the selection and the character format, sent to a
// control window as a host sends them.
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "include/control_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/undo_messages.h"
#include "include/font_param.h"
#include "include/window_classes.h"
#include "tests/host/control/destroy_on_notice.h"
#include "tests/host/control/request_control.h"
#include "tests/support/scratch_folder.h"

namespace {

// Three lines of 5, 6 and 5 characters.
constexpr wchar_t kThreeLines[] = L"first\rsecond\rthird";

}  // namespace

TEST_CASE("line lengths count lines from 1, and the line count includes the last line") {
    const RequestControl control;
    control.Type(kThreeLines);
    CHECK(control.Send(RCM_LINECOUNT) == 3);
    struct Case {
        LPARAM Line;
        LRESULT Length;
    };
    constexpr Case kCases[] = {{1, 5}, {2, 6}, {3, 5}};
    for (const Case& row : kCases) {
        CAPTURE(row.Line);
        CHECK(control.Send(RCM_LINELENGTH, 0, row.Line) == row.Length);
    }
}

TEST_CASE("the undo type answers 0 for an empty undo list and the newest record's type + 1 after an edit") {
    const RequestControl control;
    CHECK(control.Send(RCM_CANUNDO) == 0);
    CHECK(control.Send(RCM_3040) == 0);
    control.Type(L"typed");
    CHECK(control.Send(RCM_CANUNDO) == 1);
    CHECK(control.Send(RCM_3040) == control.SendEngine(WLM_GETUNDOTYPE, 0) + 1);
    CHECK(control.Send(RCM_3040) >= 1);
    CHECK(control.Send(RCM_UNDO) == 0);
    CHECK(control.Send(RCM_LINELENGTH, 0, 1) == 0);
}

TEST_CASE("the edit target is set through the part requests and read back counted from 1 and from 0") {
    const RequestControl control(TRUE);
    struct Case {
        UINT Request;
        LRESULT Previous, Part, Raw;
    };
    constexpr Case kCases[] = {
        {RCM_PARTHEADER, 0, 2, 1}, {RCM_PARTFOOTER, 1, 3, 2}, {RCM_PARTBODY, 2, 1, 0},
        {RCM_PARTFOOTER, 0, 3, 2}, {RCM_PARTHEADER, 2, 2, 1},
    };
    CHECK(control.Send(RCM_GETPART) == 1);
    CHECK(control.Send(RCM_GETPARTRAW) == 0);
    for (const Case& row : kCases) {
        CAPTURE(row.Request);
        CHECK(control.Send(row.Request) == row.Previous);
        CHECK(control.Send(RCM_GETPART) == row.Part);
        CHECK(control.Send(RCM_GETPARTRAW) == row.Raw);
    }
    // Text typed now goes to the header, not to the body.
    const LRESULT bodyLength = control.SendEngine(WM_GETTEXTLENGTH);
    control.Type(L"head");
    CHECK(control.Send(RCM_PARTBODY) == 1);
    CHECK(control.SendEngine(WM_GETTEXTLENGTH) == bodyLength);
}

TEST_CASE("the selection moves select from and to the document's ends, along a line, or nothing") {
    struct Case {
        const char* Name;
        UINT Request;
        EnginePos CaretBefore;
        WPARAM WParam;
        LPARAM LParam;
        const wchar_t* Selected;
    };
    constexpr Case kCases[] = {
        {"from the start into a later line", RCM_SELECT_3107, {3, 2}, 2, 1, L"first\r\nse"},
        {"from the start along the first line", RCM_SELECT_3107, {3, 2}, 4, 0, L"firs"},
        {"to the end from an earlier line", RCM_SELECT_3108, {0, 0}, 2, 1, L"cond\r\nthird"},
        {"to the end from the first column of the last line", RCM_SELECT_3108, {0, 0}, 0, 2, L"third"},
        {"to the end from inside the last line", RCM_SELECT_3108, {0, 0}, 2, 2, L"ird"},
        {"to the end from its own end", RCM_SELECT_3108, {0, 0}, 5, 2, L""},
        {"to the end from past the last line", RCM_SELECT_3108, {0, 0}, 1, 9, L"hird"},
        {"the caret line less some characters", RCM_SELECT_3109, {0, 1}, 2, 0, L"seco"},
        {"the start of a line", RCM_SELECT_3110, {4, 0}, 3, 2, L"thi"},
        {"the whole document", RCM_SELECTTEXTALL, {1, 1}, 0, 0, L"first\r\nsecond\r\nthird"},
        {"the word at the caret", RCM_SELECTTEXTWORD, {2, 1}, 0, 0, L"second"},
        {"the caret line", RCM_SELECTTEXTLINE, {2, 1}, 0, 0, L"second"},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        const RequestControl control;
        control.Type(kThreeLines);
        control.PlaceCaret(row.CaretBefore);
        CHECK(control.Send(row.Request, row.WParam, row.LParam) == 0);
        CHECK(control.Selected() == row.Selected);
        CHECK(control.Send(RCM_HASSELECTION) == (*row.Selected ? 1 : 0));
        CHECK(control.Send(RCM_3121) == 0);
        CHECK(control.Selected().empty());
    }
}

TEST_CASE("the caret request places the caret at the engine's column and line") {
    const RequestControl control;
    control.Type(kThreeLines);
    CHECK(control.Send(RCM_SETCARET, 4, 1) == 0);
    CHECK(control.Caret() == EnginePos{4, 1});
}

TEST_CASE("the selection request selects from the caret and answers the selection's length") {
    const RequestControl control;
    control.Type(kThreeLines);
    control.PlaceCaret({1, 1});
    CHECK(control.Send(RCM_SETSEL, 3, 0) == 3);
    CHECK(control.Selected() == L"eco");
    CHECK(GetFocus() == control.Engine());
}

TEST_CASE("the position request gives the start pair alone, or both pairs when more than two are asked for") {
    const RequestControl control;
    control.Type(kThreeLines);
    // The caret stays at column 1 of the first line, the anchor goes to column 3 of the second.
    control.PlaceCaret({1, 0});
    REQUIRE(control.SendEngine(WLM_SELECTFROMCARET, 3, 1));
    constexpr i32 kUnset = -7;
    struct Case {
        i32 Count;
        RtcPositionQuery Expected;
    };
    constexpr Case kCases[] = {
        {2, {1, 2, kUnset, kUnset, 2}},
        {4, {2, 3, 1, 2, 4}},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Count);
        RtcPositionQuery query{kUnset, kUnset, kUnset, kUnset, row.Count};
        CHECK(control.Send(RCM_POSITION, 0, &query) == 0);
        CHECK(query.StartLine == row.Expected.StartLine);
        CHECK(query.StartColumn == row.Expected.StartColumn);
        CHECK(query.EndLine == row.Expected.EndLine);
        CHECK(query.EndColumn == row.Expected.EndColumn);
    }
    CHECK(control.Send(RCM_POSITION) == 0);
}

TEST_CASE("the selection request answers -1 for a window of the class that holds no control") {
    const RequestControl control;
    const HANDLE record = RemovePropW(control.Window(), kControlProperty);
    REQUIRE(record);
    const LRESULT answer = control.Send(RCM_SETSEL, 1, 0);
    REQUIRE(SetPropW(control.Window(), kControlProperty, record));
    CHECK(answer == -1);
}

TEST_CASE("the font query fills a record of at least 86 bytes with the current format and refuses a smaller one") {
    const RequestControl control;
    LOGFONTW font{.lfHeight = -14, .lfCharSet = ANSI_CHARSET};
    std::ranges::copy(std::wstring_view(L"Courier New"), font.lfFaceName);
    CHECK(control.Send(RCM_SETFONT, 0, &font) == 0);
    CHECK(control.Send(RCM_SETTEXTSTYLE, 1 | 4, static_cast<LPARAM>(RGB(255, 0, 0))) == 0);
    CHECK(control.Send(RCM_GETTEXTSTYLE) == (1 | 4));
    FontParam current{};
    REQUIRE(control.SendEngine(WLM_GETCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&current)) == 1);
    CHECK(current.Size == 14 * kQuartersPerPoint);
    CHECK(std::wstring(current.Font.lfFaceName) == L"Courier New");
    CHECK(current.Color == RGB(255, 0, 0));

    constexpr u32 kUntouched = 0xA5A5A5A5;
    for (const u32 size : {0u, 85u}) {
        CAPTURE(size);
        RtcFontQuery query{.Size = size, .Spare = kUntouched, .Style = kUntouched};
        CHECK(control.Send(RCM_GETFONTNAME, 0, &query) == -1);
        CHECK(query.Style == kUntouched);
        CHECK(query.FaceName[0] == L'\0');
    }
    CHECK(control.Send(RCM_GETFONTNAME) == -1);

    RtcFontQuery query{.Size = kRtcFontQueryMinimum, .Spare = kUntouched};
    CHECK(control.Send(RCM_GETFONTNAME, 0, &query) == 1);
    CHECK(query.Spare == kUntouched);
    CHECK(query.Style == (1 | 4));
    CHECK(query.Height == current.Font.lfHeight);
    CHECK(query.Color == RGB(255, 0, 0));
    CHECK(query.CharSet == current.Font.lfCharSet);
    CHECK(query.PitchAndFamily == current.Font.lfPitchAndFamily);
    CHECK(std::wstring(query.FaceName) == L"Courier New");
}

TEST_CASE("the alignment request sets the caret paragraph's alignment") {
    const RequestControl control;
    control.Type(kThreeLines);
    for (const WPARAM alignment : {2, 3, 1, 0}) {
        CAPTURE(alignment);
        CHECK(control.Send(RCM_SETALIGNMENT, alignment) == 0);
        CHECK(control.SendEngine(WLM_GETALIGNMENT) == static_cast<LRESULT>(alignment));
    }
}

TEST_CASE("a document inserted by request goes in at the caret, and only as text or RTF") {
    const ScratchFolder folder;
    const std::wstring rtf = folder.Write(L"part.rtf", "{\\rtf1 RT}");
    struct Case {
        WPARAM Type;
        const wchar_t* Text;
    };
    // Type 2 is a text format that only saving knows.
    constexpr Case kCases[] = {{3, L"abRTcd"}, {2, L"abcd"}, {0, L"abcd"}};
    for (const Case& row : kCases) {
        CAPTURE(row.Type);
        const RequestControl control;
        control.Type(L"abcd");
        control.PlaceCaret({2, 0});
        CHECK(control.Send(RCM_INSERTDOCUMENT, row.Type, rtf.c_str()) == 0);
        REQUIRE(control.SendEngine(WLM_SELECTALL));
        CHECK(control.Selected() == row.Text);
    }
}

TEST_CASE("RTF pasted by request goes into the part that wParam names, 0 and 1 both the body") {
    struct Case {
        WPARAM Part;
        int Pane;  // -1 the body, 0 the header, 1 the footer
    };
    constexpr Case kCases[] = {{0, -1}, {1, -1}, {2, 0}, {3, 1}};
    for (const Case& row : kCases) {
        CAPTURE(row.Part);
        const RequestControl control(TRUE);
        std::array<HWND, 2> panes{};
        REQUIRE(control.SendEngine(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes.data())));
        REQUIRE((panes[0] && panes[1]));
        const HWND target = row.Pane < 0 ? control.Engine() : panes[static_cast<size_t>(row.Pane)];
        const std::array parts{control.Engine(), panes[0], panes[1]};
        std::array<LRESULT, 3> before{};
        std::ranges::transform(parts, before.begin(),
                               [](HWND part) { return SendMessageW(part, WM_GETTEXTLENGTH, 0, 0); });
        CHECK(control.Send(RCM_PASTERTF, row.Part, L"{\\rtf1 pasted}") == 6);
        for (size_t index = 0; index < parts.size(); ++index) {
            const LRESULT grown = parts[index] == target ? 6 : 0;
            CHECK(SendMessageW(parts[index], WM_GETTEXTLENGTH, 0, 0) == before[index] + grown);
        }
        CHECK(control.Send(RCM_GETPART) == 1);
    }
}

namespace {

// Counts the messages that the control's engine is sent.
HWND countedEngine = nullptr;
int engineMessages = 0;

LRESULT CALLBACK CountEngineMessages(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.hwnd == countedEngine) ++engineMessages;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

TEST_CASE("the numbers of the control's range that name no request are left to the default procedure") {
    const RequestControl control;
    control.Type(kThreeLines);
    REQUIRE(control.SendEngine(WLM_SELECTALL));
    std::vector<UINT> unnamed = {3005, 3015, 3026, 3039, 3042, 3099, 3118, 3120};
    for (const auto& [first, last] :
         {std::pair{3017u, 3021u}, {3029u, 3037u}, {3061u, 3063u}, {3066u, 3069u}, {3072u, 3089u}}) {
        for (UINT number = first; number <= last; ++number) unnamed.push_back(number);
    }
    countedEngine = control.Engine();
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, CountEngineMessages, nullptr, GetCurrentThreadId());
    REQUIRE(hook);
    for (const UINT number : unnamed) {
        CAPTURE(number);
        engineMessages = 0;
        CHECK(control.Send(number, 1, 1) == 0);
        CHECK(engineMessages == 0);
    }
    UnhookWindowsHookEx(hook);
    CHECK(control.Selected() == L"first\r\nsecond\r\nthird");
}

TEST_CASE("a host that destroys the control inside any notification of a request ends the request without a crash") {
    struct Case {
        UINT Request;
        WPARAM WParam;
        LPARAM LParam;
    };
    constexpr Case kCases[] = {
        {RCM_SELECT_3107, 2, 1}, {RCM_SELECT_3108, 2, 1}, {RCM_SELECT_3109, 1, 0}, {RCM_SELECT_3110, 1, 1},
        {RCM_COPYRTFSIZE, 0, 0}, {RCM_GETSELRTF, 0, 0},   {RCM_DELETE, 0, 0},
    };
    constexpr int kMostNotices = 20;
    for (const Case& row : kCases) {
        for (destroyAt = 1; destroyAt <= kMostNotices; ++destroyAt) {
            CAPTURE(row.Request);
            CAPTURE(destroyAt);
            const RequestControl control;
            control.Type(kThreeLines);
            control.PlaceCaret({1, 1});
            std::wstring rtf(64, L'x');
            RtcRtfBuffer buffer{rtf.data(), static_cast<i32>(rtf.size())};
            watchedControl = control.Window();
            noticesSeen = 0;
            const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, DestroyOnEngineNotice, nullptr, GetCurrentThreadId());
            REQUIRE(hook);
            control.Send(row.Request, row.WParam,
                         row.Request == RCM_GETSELRTF ? reinterpret_cast<LPARAM>(&buffer) : row.LParam);
            UnhookWindowsHookEx(hook);
            if (noticesSeen < destroyAt) break;
            CHECK_FALSE(IsWindow(control.Window()));
        }
    }
}
