// Where pagination stands between its steps: the line it resumes at, the page it is filling, and what it owes the
// parent. Pagination moves forward one line a step, and every change of the layout only moves its resume point back.
#pragma once

#include <array>

#include "base/flags.h"
#include "core/document/records.h"
#include "include/integers.h"

enum class PaginateFlag : u16 {
    ReportPage = 0x01,     // a heading's page is to be reported at the end of the step
    FromPageStart = 0x02,  // resume at the first line of the pending line's page
    Idle = 0x04,           // nothing is pending
};

// RepaintLine when no repaint waits for pagination.
constexpr i32 kNoRepaintLine = -1;

struct PaginationState {
    LineAddr Pending;                  // where pagination resumes; reaching the closing line ends it
    u32 PendingLine = 0;               // that line's index
    i32 RepaintLine = kNoRepaintLine;  // background pagination repaints the view on reaching this line
    u32 ProgressStep = 1;              // lines per percent of progress
    i32 BodyHeight = 0;                // pixels of the reference device that a page's text may fill
    i32 PageUsed = 0;                  // of those, what the page being built holds already
    u16 PendingPage = 0;               // the page being built
    u16 ReportedPage = 0;              // the page last reported with WLN_PAGECOUNTCHANGED
    Flags<PaginateFlag> State = PaginateFlag::Idle;
    std::array<wchar_t, 32> PageLabel{};
    std::array<wchar_t, 80> PaginateLabel{};  // shown in notifications when there is no status window

    bool IsIdle() const { return State.Has(PaginateFlag::Idle); }
};
