// Walks along the ring of lines from the caret line: by pixels, by a number of lines, or to the next line that is
// shown. Only shown lines count: those laid out as lines, less the hidden ones unless the view shows hidden text.
// Page breaks count on every line, shown or not.
#pragma once

#include "core/document/record_ref.h"
#include "core/engine/engine.h"

bool IsVisibleLine(const Engine& engine, const LineRec& line);

// The line's level byte, and what its paragraph kind makes of it against `limit`.
struct LevelTest {
    u8 Result = 0;
    u8 Level = 0;
};
LevelTest LineLevelTest(const LineRec& line, u8 limit);

// Whether a walk stops in front of paragraphs whose kind the level test marks, while the view asks for that.
enum class StopTest : u8 { Ignore, Honour };

struct PixelWalk {
    LineAddr Line;         // the last shown line reached
    i32 Overshoot = 0;     // how far the lines walked reach past the distance asked for
    i32 Steps = 0;         // lines from the caret line to Line: forward from 1, backward from -1
    i32 Pages = 0;         // page breaks passed on the way to Line
    bool Stopped = false;  // the stop test ended the walk
};

// Forward for a positive distance in screen pixels, backward otherwise.
PixelWalk LineWalkPixels(Engine& engine, i32 distance, StopTest stop);

// Which lines LineWalkCount counts.
enum class WalkLines : u8 { Shown, All };

struct CountWalk {
    LineAddr Line;
    i32 Step = 0;  // the signed number of the step that reached Line; 0 when none did
    i32 Pages = 0;
    Pos64 Distance = 0;  // screen pixels, negative backward
};

// `count` lines forward, or -count back when it is below 1.
CountWalk LineWalkCount(Engine& engine, i32 count, WalkLines which);

// A line with its index and its page.
struct LinePlace {
    LineAddr Line;
    u32 Index = 0;
    u16 Page = 0;
};

LinePlace CaretPlaceOf(const Engine& engine);

enum class Direction : u8 { Backward, Forward };

// Moves to the next shown line in that direction. False at the start or the end of the ring, where `place` is left
// on the line the walk stopped at; the closing line counts as shown going forward.
bool LineStepVisible(Engine& engine, LinePlace& place, Direction direction);

// Finds the first line shown again by walking back from the caret line by CaretY.
void ViewTopLineFromCaret(Engine& engine);

// The caret may stand nearer the document's start than its y says, once lines above it got lower: it moves up to
// where those lines end, and TopLineTop follows.
void CaretFitToLinesAbove(Engine& engine);
