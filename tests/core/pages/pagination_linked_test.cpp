#include <doctest/doctest.h>

#include <algorithm>

#include "core/measure/print_metrics.h"
#include "core/pages/paginate.h"
#include "core/pages/repaginate.h"
#include "include/engine/page_messages.h"
#include "include/engine_notifications.h"
#include "tests/core/layout/layout_fixture.h"
#include "tests/support/check_document.h"
#include "tests/support/parent_window.h"
#include "tests/support/printers.h"

namespace {

class Pages : public LayoutFixture {
public:
    // `count` paragraphs of one line each.
    void Lines(int count) {
        for (int index = 0; index < count; ++index) Paragraph(L"Wordloom");
    }

    i32 LineHeight() { return static_cast<i32>(LineMeasureForPrint(engine, *LineAt(engine, LineOfIndex(0))).Height); }

    // A page body that holds `lines` lines and a part of one more.
    void BodyFor(int lines) {
        View.TextHeightPx = static_cast<u16>(lines * LineHeight() + LineHeight() / 2);
        ViewCalcPageBody(View, 0, 0);
    }

    // The indexes of the lines after which a page ends.
    std::vector<u32> Breaks() {
        std::vector<u32> breaks;
        u32 index = 0;
        for (LineRef& line : AllLines(engine)) {
            if (line->BreaksPage()) breaks.push_back(index);
            ++index;
        }
        return breaks;
    }

    bool AnyAutomaticBreak() {
        for (LineRef& line : AllLines(engine))
            if (line->Has(LineFlag::AutoPageBreak)) return true;
        return false;
    }

    void MarkFromStart() { ViewMarkRepaginate(View, {LineOfIndex(0), 0, 0}); }

    void PaginatePending() {
        while (!View.Pages.IsIdle()) PaginateStep(engine, StepKind::Synchronous, StepStatus::Hidden);
    }
};

}  // namespace

TEST_CASE_FIXTURE(Pages, "Lines that do not fit begin the next page") {
    Lines(10);
    BodyFor(3);
    PutCaret(7, 0);
    View.CaretPage = 0;
    PaginateAll(engine, 0, 0);
    CHECK(Breaks() == std::vector<u32>{2, 5, 8});
    CHECK(View.PageCount == 4);
    CHECK(View.CaretPage == 2);
    CHECK(View.Pages.IsIdle());
    CHECK(CheckDocument(engine).empty());
    // The header and the footer take their heights off every page.
    PaginateAll(engine, LineHeight(), 0);
    CHECK(Breaks() == std::vector<u32>{1, 3, 5, 7});
    CHECK(View.PageCount == 5);
    CHECK(View.CaretPage == 3);
}

TEST_CASE_FIXTURE(Pages, "A manual break ends its page however little it holds") {
    Lines(4);
    BodyFor(10);
    LineAt(engine, LineOfIndex(0))->Set(LineFlag::ManualPageBreak);
    View.PageCount = 2;  // as the break was counted when it was set
    PaginateAll(engine, 0, 0);
    CHECK(Breaks() == std::vector<u32>{0});
    CHECK(!AnyAutomaticBreak());
    CHECK(View.PageCount == 2);
    // Where it falls on a full page, it takes the place of the automatic break.
    BodyFor(2);
    LineAt(engine, LineOfIndex(2))->Set(LineFlag::ManualPageBreak);
    View.PageCount = 3;
    PaginateAll(engine, 0, 0);
    CHECK(Breaks() == std::vector<u32>{0, 2});
    CHECK(!AnyAutomaticBreak());
    CHECK(View.PageCount == 3);
}

TEST_CASE_FIXTURE(Pages, "A line taller than the page stays on the page where it begins") {
    const u16 large = AddFont(L"Arial", 120);
    Paragraph(L"small");
    const LineAddr tall = AddParagraph(L"TALL", {{.Length = 4, .Format = {.Font = large}}});
    Paragraph(L"small");
    const i32 tallHeight = static_cast<i32>(LineMeasureForPrint(engine, *LineAt(engine, tall)).Height);
    REQUIRE(tallHeight > 2 * LineHeight());
    View.TextHeightPx = static_cast<u16>(tallHeight - 1);
    ViewCalcPageBody(View, 0, 0);
    PaginateAll(engine, 0, 0);
    CHECK(Breaks() == std::vector<u32>{1});
    CHECK(View.PageCount == 2);
}

TEST_CASE_FIXTURE(Pages, "Breaks that no longer apply are cleared, and the counts follow") {
    Lines(9);
    BodyFor(2);
    PutCaret(8, 0);
    PaginateAll(engine, 0, 0);
    REQUIRE(View.PageCount == 5);
    REQUIRE(View.CaretPage == 4);
    BodyFor(4);
    MarkFromStart();
    PaginatePending();
    CHECK(Breaks() == std::vector<u32>{3, 7});
    CHECK(View.PageCount == 3);
    CHECK(View.CaretPage == 2);
    BodyFor(20);
    MarkFromStart();
    PaginatePending();
    CHECK(Breaks().empty());
    CHECK(View.PageCount == 1);
    CHECK(View.CaretPage == 0);
}

TEST_CASE_FIXTURE(Pages, "A page holds about as much text with the 600-dpi printer as without a printer") {
    Lines(60);
    std::vector<u32> firstBreaks;
    for (const wchar_t* printer : {kNoPrinter, kPrinter600}) {
        CAPTURE(printer == kNoPrinter);
        SwitchPrinter(printer);
        engine.DeviceChanged();
        // Nine inches of text.
        View.TextHeightPx = static_cast<u16>(9 * engine.Device().ResolutionY);
        ViewCalcPageBody(View, 0, 0);
        PaginateAll(engine, 0, 0);
        REQUIRE(!Breaks().empty());
        firstBreaks.push_back(Breaks().front());
    }
    CHECK(firstBreaks[0] > 30);
    CHECK(std::abs(static_cast<int>(firstBreaks[0]) - static_cast<int>(firstBreaks[1])) <= 2);
}

TEST_CASE_FIXTURE(Pages, "Going to a page paginates as far as it needs and stops at the last page") {
    Lines(10);
    BodyFor(3);
    MarkFromStart();
    PutCaret(0, 0);
    GotoPage(engine, 3);
    CHECK(View.CaretLine == 6);
    CHECK(View.CaretLineAddr() == LineOfIndex(6));
    CHECK(View.CaretPage == 2);
    // Pagination went on only as far as the caret's page needed.
    CHECK(!View.Pages.IsIdle());
    PutCaret(8, 0);
    View.CaretPage = 2;
    GotoPage(engine, 9);
    CHECK(View.CaretLine == 9);
    CHECK(View.CaretPage == 3);
    CHECK(View.PageCount == 4);
    GotoPage(engine, 2);
    CHECK(View.CaretLine == 3);
    CHECK(View.CaretPage == 1);
    GotoPage(engine, 1);
    CHECK(View.CaretLine == 0);
    CHECK(View.CaretPage == 0);
    CHECK(View.CaretColumn == 0);
}

TEST_CASE_FIXTURE(Pages, "A step that starts on the closing line ends pagination there") {
    Lines(3);
    BodyFor(10);
    LineAt(engine, LineOfIndex(2))->Set(LineFlag::ManualPageBreak);
    ViewMarkRepaginate(View, {kClosingLine, 3, 1});
    PaginateStep(engine, StepKind::Synchronous, StepStatus::Hidden);
    CHECK(View.Pages.IsIdle());
    CHECK(View.Pages.Pending == kClosingLine);
    CHECK(View.Pages.PendingLine == 3);
    CHECK(View.Pages.PendingPage == 1);
    CHECK(Breaks() == std::vector<u32>{2});
    // A later mark is ignored while an earlier one is pending.
    ViewMarkRepaginate(View, {LineOfIndex(1), 1, 0});
    ViewMarkRepaginate(View, {LineOfIndex(2), 2, 0});
    CHECK(View.Pages.PendingLine == 1);
}

TEST_CASE_FIXTURE(Pages, "A heading keeps its section on one page") {
    Lines(8);
    BodyFor(5);
    // Three lines, then a heading whose section of three more lines would reach past the page's end.
    LineRef heading = LineAt(engine, LineOfIndex(3));
    heading->Kind = 1;
    heading->Level = 1;
    heading.Reset();
    LineRef next = LineAt(engine, LineOfIndex(7));
    next->Kind = 1;
    next->Level = 1;
    next.Reset();
    PaginateAll(engine, 0, 0);
    CHECK(Breaks() == std::vector<u32>{2});
    CHECK(View.PageCount == 2);
}

namespace {

// The document's engine row talks to a window, as a live engine window's does: the parent records its notifications
// and the queue holds what is posted.
class PagesWithWindow : public Pages {
public:
    PagesWithWindow() {
        engine.Window = parent_.CreateChild(L"STATIC", kChildId, {0, 0, 100, 100});
        REQUIRE(engine.Window);
        PumpMessages();
    }

    ParentWindow& Parent() { return parent_; }

    // Takes a posted step out of the queue.
    bool TakePostedStep() {
        MSG message;
        return PeekMessageW(&message, engine.Window, WLM_PAGINATESTEP, WLM_PAGINATESTEP, PM_REMOVE) != FALSE;
    }

    void Post(UINT message) { PostMessageW(engine.Window, message, 0, 0); }

    static constexpr int kChildId = 77;

private:
    ParentWindow parent_;
};

// Paragraph data offered to the parent: its size in bytes, the text after it.
void GiveExtraText(Engine& engine, LineAddr at, std::wstring_view text) {
    const u32 size = static_cast<u32>(sizeof(u32) + text.size() * sizeof(wchar_t));
    const VHandle extra = VMemAlloc(engine.Heap, size);
    REQUIRE(extra != VHandle::None);
    {
        const VMemView<u32> data(engine.Heap, extra);
        *data = size;
        std::ranges::copy(text, data.Trailing<wchar_t>().begin());
    }
    LineRef line = LineAt(engine, at);
    line->Extra = extra;
    line->Set(LineFlag::HasExtra);
}

}  // namespace

TEST_CASE_FIXTURE(PagesWithWindow, "Background pagination goes on a line a step, and gives way to keys but not mice") {
    Lines(10);
    BodyFor(3);
    View.StateFlags.Set(StateFlag::Redraw);
    MarkFromStart();
    PaginateStep(engine, StepKind::Background, StepStatus::Hidden);
    CHECK(View.Pages.PendingLine == 1);
    CHECK(TakePostedStep());
    CHECK(Parent().CountOf(WLN_STATUSTEXT) == 1);
    // A mouse that only moves over the window does not stop it; a key does, and nothing is posted then.
    Post(WM_MOUSEMOVE);
    PaginateStep(engine, StepKind::Background, StepStatus::Hidden);
    CHECK(View.Pages.PendingLine == 2);
    CHECK(TakePostedStep());
    Post(WM_KEYDOWN);
    PaginateStep(engine, StepKind::Background, StepStatus::Hidden);
    CHECK(View.Pages.PendingLine == 2);
    CHECK(!TakePostedStep());
    PumpMessages();
    // While the view is busy, nothing happens either.
    View.StateFlags.Set(StateFlag::Busy);
    PaginateStep(engine, StepKind::Background, StepStatus::Hidden);
    CHECK(View.Pages.PendingLine == 2);
    View.StateFlags.Clear(StateFlag::Busy);
    int steps = 0;
    do {
        PaginateStep(engine, StepKind::Background, StepStatus::Hidden);
        ++steps;
    } while (TakePostedStep() && steps < 20);
    CHECK(View.Pages.IsIdle());
    CHECK(steps == 8);
    CHECK(Breaks() == std::vector<u32>{2, 5, 8});
    CHECK(View.PageCount == 4);
}

TEST_CASE_FIXTURE(PagesWithWindow, "A heading asks the parent, whose answer can break the page before it") {
    Lines(6);
    BodyFor(10);
    {
        LineRef heading = LineAt(engine, LineOfIndex(3));
        heading->Kind = 1;
    }
    GiveExtraText(engine, LineOfIndex(3), L"Chapter");
    std::vector<int> codes;
    Parent().Answer([&](Notification notification) -> LRESULT {
        codes.push_back(notification.Code);
        return notification.Code == WLN_PAGINATERUNQUERY ? 1 : 0;
    });
    PaginateAll(engine, 0, 0);
    CHECK(Breaks() == std::vector<u32>{2});
    CHECK(View.PageCount == 2);
    CHECK(std::ranges::count(codes, WLN_PAGINATERUNQUERY) == 1);
    // The heading's page is reported at the end of its step.
    CHECK(std::ranges::count(codes, WLN_PAGECOUNT) == 1);
    CHECK(CheckDocument(engine).empty());
}
