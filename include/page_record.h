// One item of printed output. The engine builds the records of a document one at a time (WLM_BUILDPAGERECORDS) and
// plays each to its DC (WLM_PLAYPAGERECORDS). A record lies in a movable global block that the next one reuses; text
// records carry their characters behind it.
#pragma once

#include <windows.h>

#include "include/integers.h"

enum class PageRecordType : u8 {
    Text = 0,
    PageEnd = 1,
    LineEnd = 2,
    Skip = 3,  // a tab, or an input field that is not printed
    Bitmap = 4,
    Lines = 5,  // line graphics
    StretchedBitmap = 8,
    Metafile = 9,
    FittedBitmap = 10,
    StretchedMetafile = 11,
    FittedMetafile = 12,
    Object = 14,
};

// Wrapped text of an input field.
enum class RecordWrap : i32 { SingleLine = 0, Wrapped = 1, WrappedRight = 2 };
constexpr i32 kNoWrapWidth = 0x7FFFFFFF;

#pragma pack(push, 1)
struct PageRecord {
    PageRecordType Type;
    u8 Color;     // index into the document's colours, for text
    u16 RunType;  // of the run that the record came from
    i32 OffsetY;  // of the item's top below the line's top
    i32 Height;   // of the line for text and line ends, of the item for pictures
    HDC Target;
    RECT Body;
    i32 X;  // within the body
    i32 Y;  // the line's top within the body
    i32 Width;
    i32 WrapWidth;        // text: kNoWrapWidth or the field's width; pictures: the source width
    i32 WrapMode;         // text: a RecordWrap; pictures: the source height
    i32 SourceX;          // bitmaps; metafiles: the window origin's x; field text: how far right alignment moves it
    i32 SourceY;          // or the window origin's y
    SIZE ViewportExtent;  // metafiles
    POINT ViewportOffset;
    HANDLE Handle;  // the font of text, the packed DIB (a global block) of bitmaps, the metafile
    union {
        i32* Advances;  // text: one advance width per character
        LPARAM Value;   // an object's value
    };
    u16 Count;  // characters that follow
    wchar_t Chars[1];
};
#pragma pack(pop)

// Without its characters.
constexpr size_t kPageRecordSize = offsetof(PageRecord, Chars);
#ifndef _WIN64
static_assert(kPageRecordSize == 86);
static_assert(offsetof(PageRecord, OffsetY) == 4 && offsetof(PageRecord, Target) == 12 &&
              offsetof(PageRecord, X) == 32);
static_assert(offsetof(PageRecord, WrapWidth) == 44 && offsetof(PageRecord, ViewportExtent) == 60);
static_assert(offsetof(PageRecord, Handle) == 76 && offsetof(PageRecord, Advances) == 80);
#endif
