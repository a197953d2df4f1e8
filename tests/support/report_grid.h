// Controls that show the stand-in report engine's report, as the host's report control makes them, and what the
// report engine heard of them. The stand-in is emptied after every case.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "standin/grid/testing.h"
#include "tests/host/control/host_control.h"

// Columns "Name", "City" and "Amount", three rows, and a computed column "Total".
struct SmallReport {
    static constexpr int kRows = 3;
    static constexpr int kName = 1;
    static constexpr int kCity = 2;
    static constexpr int kAmount = 3;
    static constexpr u16 kWidth = 1500;

    // Fills the stand-in's report, which must be empty.
    static void Fill();
};

// A control made as the host makes it, reached by its messages too.
struct ReportControl : HostControl {
    using HostControl::HostControl;

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Window, message, wParam, lParam);
    }
};

// The presentation of the host's report control: embedded, with the report's two chains in its creation block.
struct EmbeddedReportControl : ReportControl {
    explicit EmbeddedReportControl(const std::function<void(RtcCreateBlock&)>& adjust = {});
};

// A plain control placed beside a report control window of the stand-in's own.
struct PlainReportControl : ReportControl {
    explicit PlainReportControl(const std::function<void(RtcCreateBlock&)>& adjust = {});

    // Binds the control's input fields to the report control, as the host's program does with rtctsShareData.
    HostResult ShareData() { return Call(Export::rtctsShareData, &Grid); }

    HostObject Grid;  // the report control's host object; its window answers the report's messages
};

// The stand-in's logs, oldest first.
std::vector<GridEvent> GridEvents();
std::vector<GridEvent> GridEvents(WORD event);
std::vector<GridMessage> GridMessages(GridLog log);
