#include "tests/support/report_grid.h"

#include <doctest/doctest.h>

void SmallReport::Fill() {
    GridControls& grid = GridStandin();
    REQUIRE(grid.RowCount() == 0);
    grid.AddColumn(L"Name", 0, kWidth);
    grid.AddColumn(L"City", 0, kWidth);
    grid.AddColumn(L"Amount", 0, kWidth);
    grid.AddRow({L"Ann", L"Lyon", L"10"});
    grid.AddRow({L"Bob", L"Oslo", L"20"});
    grid.AddRow({L"Cy", L"Rome", L"30"});
    grid.AddCompute(L"Total", 0, kWidth, {L"10", L"30", L"60"});
}

EmbeddedReportControl::EmbeddedReportControl(const std::function<void(RtcCreateBlock&)>& adjust)
    : ReportControl([&adjust](RtcCreateBlock& block) {
          block.Embedded = TRUE;
          block.Columns = GridStandin().ColumnObject(1);
          block.ComputedFields = GridStandin().ComputeObject(1);
          if (adjust) adjust(block);
      }) {}

PlainReportControl::PlainReportControl(const std::function<void(RtcCreateBlock&)>& adjust) : ReportControl(adjust) {
    Grid.Window = GridStandin().CreateGridWindow(Parent.Handle());
    REQUIRE(Grid.Window);
}

std::vector<GridEvent> GridEvents() {
    std::vector<GridEvent> events;
    for (int i = 0; i < GridStandin().EventCount(); ++i) events.push_back(GridStandin().Event(i));
    return events;
}

std::vector<GridEvent> GridEvents(WORD event) {
    std::vector<GridEvent> events = GridEvents();
    std::erase_if(events, [event](const GridEvent& each) { return each.Event != event; });
    return events;
}

std::vector<GridMessage> GridMessages(GridLog log) {
    std::vector<GridMessage> messages;
    for (int i = 0; i < GridStandin().MessageCount(log); ++i) messages.push_back(GridStandin().Message(log, i));
    return messages;
}
