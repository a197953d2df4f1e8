// The progress of a long operation, shown for as long as the operation's scope lasts: in the status window's message
// pane, or as status texts to the parent when there is no status window.
#pragma once

#include "core/engine/engine.h"
#include "core/upcalls.h"

// Who writes the texts while there is no status window.
enum class ProgressText : u8 {
    Percent,    // the display sends the label with the percentage, from 0 on
    CallerOwn,  // the caller sends its own; the display only clears the status text at the end
};

class ProgressDisplay {
public:
    // `label` is a string of the library's string table.
    ProgressDisplay(Engine& engine, UINT label, ProgressText text = ProgressText::Percent);
    // For an operation over `lines` lines of its own rather than over the whole document.
    ProgressDisplay(Engine& engine, UINT label, u32 lines);
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;
    ~ProgressDisplay();

    // Counts a line of the document done, and shows the share done at every hundredth of the lines.
    void LineDone();
    // Shows a share done that the operation counts itself, in percent.
    void Show(unsigned percent);

private:
    Engine& engine_;
    u32 lines_ = 0;  // the lines that make 100 percent; 0 for the document's, as they are now
    u32 step_ = 1;   // lines between two showings, from the line count at the start
    u32 done_ = 0;
    ProgressInfo info_;
};
