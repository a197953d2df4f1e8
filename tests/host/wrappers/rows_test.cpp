// Pages and rows of a document bound to a report's rows: each row shows the whole document, so Page Down at its end
// goes on to the next row and Page Up at its start back to the one before.
#include <doctest/doctest.h>

#include <string>

#include "include/engine/caret_messages.h"
#include "include/engine/text_messages.h"
#include "tests/host/fields/bound_fields.h"
#include "tests/host/print/printing_control.h"

namespace {

// The caret's line, from 1.
int CaretLine(HostControl& control) {
    return control.Call(Export::rtcSelectedLine).Number;
}

// Many more lines than the control's window shows, so that Page Down takes several steps to the end.
constexpr int kLongLines = 60;

void MakeLines(HWND engine, int count) {
    std::wstring text;
    for (int line = 1; line <= count; ++line) text += L"line " + std::to_wstring(line) + (line < count ? L"\r" : L"");
    REQUIRE(SendMessageW(engine, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    REQUIRE(SendMessageW(engine, WLM_GETLINECOUNT, 0, 0) == count);
}

// The small report beside a control whose document has `lines` lines, bound to the report by the host.
struct LinesReportControl : FilledReport, PlainReportControl {
    explicit LinesReportControl(int lines) {
        MakeLines(Engine(), lines);
        REQUIRE(ShareData().Number == 1);
        SendMessageW(Engine(), WLM_SETCARETPOS, 0, 0);
    }
};

}  // namespace

TEST_CASE("a page on at a row's end goes to the next row's start, and a page back at its start to the row before") {
    for (const int lines : {1, kLongLines}) {
        CAPTURE(lines);
        LinesReportControl control(lines);
        int steps = 0;
        for (; steps < lines && control.Send(RCM_GETROW) == 1; ++steps) {
            const int answer = control.Call(Export::rtcScrollNextPage).Number;
            CHECK(answer == control.Send(RCM_GETROW));
        }
        CHECK(control.Send(RCM_GETROW) == 2);
        CHECK(CaretLine(control) == 1);
        if (lines > 1) CHECK(steps > 1);
        CHECK(control.Call(Export::rtcScrollPriorPage).Number == 1);
        // A page before the end of the row before.
        if (lines > 1) CHECK(CaretLine(control) > 1);
        // The first row has none before it.
        SendMessageW(control.Engine(), WLM_SETCARETPOS, 0, 0);
        CHECK(control.Call(Export::rtcScrollPriorPage).Number == 1);
        CHECK(control.Send(RCM_GETROW) == 1);
        GridStandin().Reset();
    }
}

TEST_CASE("a Page Down of the user's at the end of a row leaves the next page request in that row") {
    LinesReportControl control(kLongLines);
    SendMessageW(control.Engine(), WLM_SETCARETPOS, 0, kLongLines - 2);
    SendMessageW(control.Engine(), WM_KEYDOWN, VK_NEXT, 0);
    SendMessageW(control.Engine(), WM_KEYUP, VK_NEXT, 0);
    REQUIRE(CaretLine(control) == kLongLines);
    SendMessageW(control.Engine(), WLM_SETCARETPOS, 0, 0);
    CHECK(control.Call(Export::rtcScrollNextPage).Number == 1);
    CHECK(CaretLine(control) > 1);
}

TEST_CASE("a document without bound rows pages within itself") {
    PrintingControl control;
    control.MakePages(2);
    SendMessageW(control.Engine(), WLM_SETCARETPOS, 0, 0);
    CHECK(control.Call(Export::rtcScrollNextPage).Number == 1);
    CHECK(control.Call(Export::rtcScrollNextPage).Number == 1);
    CHECK(CaretLine(control) == 2);
    CHECK(control.Call(Export::rtcScrollPriorPage).Number == 1);
    CHECK(CaretLine(control) == 1);
    CHECK(control.Call(Export::rtcPageCount).Number == 2);
}

TEST_CASE("bound to rows, the pages are counted over all of them") {
    FilledReport report;
    PlainReportControl control;
    MakePages(control.Engine(), 4);
    REQUIRE(control.ShareData().Number == 1);
    CHECK(control.Call(Export::rtcPageCount).Number == 4 * SmallReport::kRows);
    REQUIRE(control.Call(Export::rtcScrollToRow, 3).Number == 1);
    SendMessageW(control.Engine(), WLM_SETCARETPOS, 0, 1);
    CHECK(control.Send(RCM_CURRENTPAGE) == 10);
    CHECK(control.Send(RCM_PAGECOUNT) == 12);
    // A report that says it has no rows counts as one.
    GridStandin().AnswerRowCount(-1);
    CHECK(control.Call(Export::rtcPageCount).Number == 4);
}
