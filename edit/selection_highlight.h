// Inverting the highlight of a selection on the screen as its moving end goes from one place to another, so that the
// whole selection stays inverted and nothing else. Inverting a band twice takes it away again.
#pragma once

#include <windows.h>

#include "core/document/record_ref.h"
#include "core/engine/engine.h"

// The highlight width of a line without characters: the screen width of the paragraph sign in the font of the line's
// first run. 0 when the line has no run or the font cannot be had.
i16 SelRunExtent(Engine& engine, const LineRec& line);

// Inverts the band of `line`, whose top is at `y`, between two x positions, unless redraw is off or the line is not
// shown.
void InvertLineBand(HDC dc, Engine& engine, const LineRef& line, int y, int left, int right);

// The x positions of a line's text: from its first column to the end of its text, or on a line without characters
// from its start as wide as SelRunExtent. The end mark of the
// document's last line is left out.
struct LineSpan {
    int Left = 0;
    int Right = 0;
};
LineSpan LineTextSpan(Engine& engine, const LineRef& line);

// The caret before the move, as the caller took it.
struct CaretSnapshot {
    u16 Column = 0;
    i32 X = 0;
    u32 Line = 0;
    i32 Y = 0;
    i32 HScrollOffset = 0;
};

// How the caret moved, as the caller says.
enum class MoveKind : u8 {
    LeftViewDown = 0,  // the scroll that follows draws the rest
    LeftViewUp = 1,
    ScrolledRight = 2,  // the view scrolled by a step with the move
    ScrolledLeft = 3,
    Step = 5,
    MouseOnLine = 6,
    MouseOverLines = 7,  // the line of the selection's end is passed without drawing
};

// The caret stayed on the snapshot's line and went left or stayed.
void SelHighlightSameLineFwd(HDC dc, Engine& engine, const CaretSnapshot& before, MoveKind kind);
// The caret stayed on the snapshot's line and went right.
void SelHighlightSameLineBack(HDC dc, Engine& engine, const CaretSnapshot& before, MoveKind kind);
// The caret is now on a line below the snapshot's.
void SelHighlightLinesDown(HDC dc, Engine& engine, const CaretSnapshot& before, MoveKind kind);
// The caret is now on a line above the snapshot's.
void SelHighlightLinesUp(HDC dc, Engine& engine, const CaretSnapshot& before, MoveKind kind);

// Inverts what changed of the highlight between the snapshot's caret and the caret now, choosing the painter by the
// caret's new y against the snapshot's.
void SelRedrawChange(Engine& engine, const CaretSnapshot& before, MoveKind kind);
