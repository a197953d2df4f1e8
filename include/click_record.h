// What the report designer reads after a click into a control that it shows: the record lies under "RTC_CLICK" of the
// control's parent and is filled anew at every click.
#pragma once

#include <windows.h>

#include <cstddef>

#include "include/integers.h"

#pragma pack(push, 1)
struct RtcClickRecord {
    HWND Control;
    u16 CaretColumn;
    u32 CaretLine;
    LOGFONTW Font;       // the format at the caret, lfHeight in whole points
    COLORREF BackColor;  // the field's background in an input field, else the control's
    u32 ColorIndex;      // in the document's colour table
    u16 Alignment;       // 0 left, 1 right, 2 centre, 3 justify
    u16 Zero;
    u8 Unused1[2];
    u32 InField;  // 1 when the caret is in an input field
};
#pragma pack(pop)

#ifndef _WIN64
static_assert(sizeof(RtcClickRecord) == 120);
static_assert(offsetof(RtcClickRecord, CaretLine) == 6 && offsetof(RtcClickRecord, Font) == 10);
static_assert(offsetof(RtcClickRecord, BackColor) == 102 && offsetof(RtcClickRecord, Alignment) == 110);
static_assert(offsetof(RtcClickRecord, InField) == 116);
#endif
