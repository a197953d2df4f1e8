// One saved view state, as the view-state stack keeps it.
#pragma once

#include <windows.h>

#include "base/flags.h"
#include "core/document/records.h"
#include "core/engine/find_context.h"
#include "core/engine/selection.h"
#include "core/engine/view_flags.h"
#include "core/units.h"

// What a push keeps. Lines are kept by index, since the edits between a push and its pop may free their records.
struct SavedView {
    FindContext Find;
    SelBlock Selection;
    i32 HScrollOffset = 0;
    i32 SavedHScroll = 0;
    u32 CaretLine = 0;
    Pos64 CaretLineTop = 0;
    u32 TopLine = 0;
    Pos64 TopLineTop = 0;
    u16 TopLineSkip = 0;
    u16 CaretPage = 0;
    u16 CaretColumn = 0;
    i32 CaretX = 0;
    u16 CaretY = 0;
    RunType CurRunType = RunType::Text;
    u8 CurStyle = 0;
    u8 CurColor = 0;
    LineSpacing CurSpacing = LineSpacing::Single;
    Alignment CurAlign = Alignment::Left;
    u16 CurFont = 0;
    u16 FormatWork = 0;
    u16 CaretHeight = 0;
    u16 CaretWidth = 0;
    // The object frame, which a kept FrameShown refers to.
    u16 FrameHitCode = 0;
    POINT FrameGrab{};
    RECT FrameRect{};
    i16 FrameWidthOnly = 0;
    Flags<StateFlag> StateFlags;
    Flags<ModeFlag> ModeFlags;
    Flags<OptionFlag> OptionFlags;
};
