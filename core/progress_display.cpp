/*
 * Turns finished lines into percentages for the status functions, beginning the display in the
 * constructors and ending it in the destructor.
 */
#include "core/progress_display.h"

#include <algorithm>

namespace {

constexpr u32 kPercent = 100;

}  // namespace

ProgressDisplay::ProgressDisplay(Engine& engine, UINT label, ProgressText text)
    : engine_(engine), step_(std::max<u32>(1, engine.View.LineCount / kPercent)) {
    if (text == ProgressText::Percent || engine.View.StatusWindow) StatusBeginProgress(engine, info_, label);
}

ProgressDisplay::ProgressDisplay(Engine& engine, UINT label, u32 lines)
    : engine_(engine), lines_(lines), step_(std::max<u32>(1, lines / kPercent)) {
    StatusBeginProgress(engine, info_, label);
}

ProgressDisplay::~ProgressDisplay() {
    StatusEndProgress(engine_, info_);
}

void ProgressDisplay::LineDone() {
    ++done_;
    // 250 lines give a step of 2, so every second line updates the display; below 200 lines each
    // one does.
    if (done_ % step_ != 0) return;
    const u32 lines = std::max<u32>(1, lines_ != 0 ? lines_ : engine_.View.LineCount);
    // The product is 64-bit so that it cannot overflow, and the cap holds when the document now
    // has fewer lines than were counted.
    StatusShowProgress(engine_, info_, static_cast<unsigned>(std::min<u64>(u64{done_} * kPercent / lines, kPercent)));
}

void ProgressDisplay::Show(unsigned percent) {
    StatusShowProgress(engine_, info_, std::min<unsigned>(percent, kPercent));
}
