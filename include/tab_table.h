// Tab stops and indent markers as they travel between the engine, the tab bar, the dialogs and the control.
#pragma once

#include <cstddef>

#include "include/integers.h"

enum class TabKind : u8 {
    Left,
    Right,
    Decimal,
    Centre,
    AreaStart,
    AreaEnd,
    LeftIndent,
    RightIndent,
    ColumnMarker,
    FirstLineIndent,
};

constexpr int kMaxTabStops = 255;

// As a position given to WLM_ADDTABSTOP it means "at the caret"; as its answer, "refused".
constexpr i32 kNoTabPosition = 0x8000000;

#pragma pack(push, 2)
struct TabStop {
    i32 Pixels;  // on the reference device
    i32 Units;
    TabKind Kind;
    u8 Spare;
};

// Stops stand in ascending order of Pixels. A block may end after its first Count stops, so never copy one whole.
struct ParaTabBlock {
    u8 Count;
    u8 Zero;
    TabStop Stops[kMaxTabStops];
};

// The argument of WLM_MOVETABSTOP. It comes back as {new pixel position, 0}, or {0, 0} when nothing moved.
struct TabMoveRecord {
    i32 NewUnits;
    i32 OldPixels;
};

// The argument of WLM_MOVEINDENT.
struct IndentMoveRecord {
    i32 NewUnits;
    i32 Pixels;           // out: where the marker now stands
    i32 FirstLinePixels;  // out: where the left indent dragged the first-line indent to, else 0
    u16 Kind;             // one of the three indents of TabKind
};
#pragma pack(pop)
static_assert(sizeof(TabStop) == 10 && offsetof(ParaTabBlock, Stops) == 2);
static_assert(sizeof(TabMoveRecord) == 8 && sizeof(IndentMoveRecord) == 14);
