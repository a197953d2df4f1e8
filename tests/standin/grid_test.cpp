#include <doctest/doctest.h>

#include "include/control_events.h"
#include "include/control_messages.h"
#include "tests/support/report_grid.h"

TEST_CASE("an embedded control offers its messages to the report engine, and hands each one back after it") {
    SmallReport::Fill();
    const EmbeddedReportControl control;
    // Counted once the control exists, so that messages logged earlier do not matter.
    const int before = GridStandin().MessageCount(GridLog::Offered);
    control.Send(WM_USER, 7, 9);
    const std::vector<GridMessage> offered = GridMessages(GridLog::Offered);
    REQUIRE(static_cast<int>(offered.size()) == before + 1);
    const GridMessage& offer = offered.back();
    CHECK(offer.Window == control.Window);
    CHECK(offer.Message == WM_USER);
    CHECK(offer.WParam == 7);
    CHECK(offer.LParam == 9);
    const GridMessage posted = GridMessages(GridLog::Posted).back();
    CHECK(posted.Message == WM_USER);
    CHECK(posted.Matched);

    GridStandin().TakeMessage(WM_USER);
    const int posts = GridStandin().MessageCount(GridLog::Posted);
    CHECK(control.Send(WM_USER) == -1);
    CHECK(GridStandin().MessageCount(GridLog::Posted) == posts);
}

TEST_CASE("an embedded control's events reach the report engine's log with their arguments") {
    SmallReport::Fill();
    const EmbeddedReportControl control;
    SetWindowPos(control.Window, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    const std::vector<GridEvent> sizes = GridEvents(RCE_SIZE);
    // Creating the control may log sizes of its own, so the last event is the one that belongs to
    // the call above.
    REQUIRE(!sizes.empty());
    const GridEvent& size = sizes.back();
    CHECK(size.Control == control.Window);
    CHECK(size.Args[0] == SIZE_RESTORED);
    CHECK(size.Args[1] == 300);
    CHECK(size.Args[2] == 200);
    CHECK(size.FieldArgs == 0);
}

TEST_CASE("the report control window of the stand-in answers for the report and logs what it was sent") {
    SmallReport::Fill();
    const PlainReportControl control;
    CHECK(SendMessageW(control.Grid.Window, RCM_GRID_ROWCOUNT, 0, 0) == SmallReport::kRows);
    GridStandin().AnswerRowCount(-1);
    CHECK(SendMessageW(control.Grid.Window, RCM_GRID_ROWCOUNT, 0, 0) == -1);
    // Just the two row count requests; setting the answer in between sends no message.
    const std::vector<GridMessage> passed = GridMessages(GridLog::Passed);
    REQUIRE(passed.size() == 2);
    CHECK(passed[0].Window == control.Grid.Window);
    CHECK(passed[1].Message == RCM_GRID_ROWCOUNT);
}
