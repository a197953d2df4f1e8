#include <doctest/doctest.h>

#include "include/control_messages.h"
#include "tests/support/report_grid.h"

TEST_CASE("the report control window of the stand-in answers for the report and logs what it was sent") {
    SmallReport::Fill();
    const PlainReportControl control;
    CHECK(SendMessageW(control.Grid.Window, RCM_GRID_ROWCOUNT, 0, 0) == SmallReport::kRows);
    GridStandin().AnswerRowCount(-1);
    CHECK(SendMessageW(control.Grid.Window, RCM_GRID_ROWCOUNT, 0, 0) == -1);
    const std::vector<GridMessage> passed = GridMessages(GridLog::Passed);
    REQUIRE(passed.size() == 2);
    CHECK(passed[0].Window == control.Grid.Window);
    CHECK(passed[1].Message == RCM_GRID_ROWCOUNT);
}
