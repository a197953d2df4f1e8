// The record that a formatter keeps for the line it fits, and hands to every step of fitting and moving text.
//
// Fitting decides on pixels of the reference device. A line is fitted between its start indent (the first-line indent
// when it starts a paragraph, else the left indent) and Available. What stays free behind its text is Remaining, the
// room into which the start of the next line may move up.
#pragma once

#include "base/flags.h"
#include "include/integers.h"

enum class BreakFlag : u16 {
    // After an overflow: the line has no break opportunity, so it breaks inside a word. After a fit: the line is open,
    // ending neither in a wrap nor in a hard break.
    Forced = 0x01,
    Open = Forced,
    MidWord = 0x02,      // the characters that can move up do not end at a break opportunity
    Continued = 0x04,    // a continuation line was inserted for the overflow
    LongerMoved = 0x08,  // the part moved down was longer than the part that stayed
    Changed = 0x10,      // the layout changed during this pass
    CaretPushed = 0x20,  // the caret went down below the visible text
    // The last run measured was a picture, an object or a field. Both bits are set and cleared together; the
    // formatters read the second.
    ObjectStop = 0x40,
    ObjectStopKept = 0x80,
};

constexpr Flags<BreakFlag> kObjectStop{BreakFlag::ObjectStop, BreakFlag::ObjectStopKept};

struct BreakParam {
    u32 Line = 0;       // index of the line being fitted
    u16 Offset = 0;     // the first character that must move down; for a pull-up, how many can move up; 0 for none
    u16 Remaining = 0;  // device pixels free between the fitted text and the right indent
    i32 LeftIndent = 0;
    i32 RightIndent = 0;  // the right edge of the text
    i32 FirstIndent = 0;
    i32 Available = 0;  // the device x that the text must not reach
    Flags<BreakFlag> State;
};
