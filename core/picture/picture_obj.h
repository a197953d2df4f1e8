// The record of a picture in the document heap, and the part of it that shows.
//
// Documents store the record as its 48 bytes, so its layout is the same in both builds: the bitmap and the metafile
// are named by tokens of the document's handle lists, never by handles.
#pragma once

#include <windows.h>

#include <cstddef>

#include "core/document/records.h"
#include "include/integers.h"

enum class PictScale : u16 {
    Natural = 0,  // unscaled, clipped to its cell
    Stretch = 1,  // stretched to fill the cell
    Aspect = 2,   // stretched as far as it goes keeping its proportions
};

#pragma pack(push, 2)
struct PictureObj {
    CharFormat Format;  // the current format when it went in
    u16 Width;          // displayed, in screen pixels
    u16 Ascent;
    u16 Descent;
    u32 Dib;  // token of the packed bitmap in the document's bitmap list, 0 for a metafile
    u16 NaturalWidth;
    u16 NaturalHeight;
    i16 OffsetX;  // positive: the picture starts that far into its cell; negative: that much of it is cut off
    i16 OffsetY;
    u16 Scale;      // a PictScale
    u32 Metafile;   // token in the document's metafile list, 0 for a bitmap
    i32 Bounds[4];  // the metafile's own left, top, right and bottom; all 0 when it has none
    u16 Reserved[2];

    u16 Height() const { return static_cast<u16>(Ascent + Descent); }
    // A box that a damaged file made wider or higher than 32 bits hold counts as none, like an empty one.
    bool HasBounds() const {
        constexpr i64 kLargest = 0x7FFFFFFF;
        const i64 width = i64{Bounds[2]} - Bounds[0];
        const i64 height = i64{Bounds[3]} - Bounds[1];
        return width != 0 && height != 0 && width >= -kLargest && width <= kLargest && height >= -kLargest &&
               height <= kLargest;
    }
};
#pragma pack(pop)
static_assert(sizeof(PictureObj) == 48);
static_assert(offsetof(PictureObj, Dib) == 10 && offsetof(PictureObj, NaturalWidth) == 14);
static_assert(offsetof(PictureObj, Scale) == 22 && offsetof(PictureObj, Metafile) == 24);
static_assert(offsetof(PictureObj, Bounds) == 28 && offsetof(PictureObj, Reserved) == 44);

struct PictSize {
    int Width = 0;
    int Height = 0;
};

// The size of the part that shows once the offsets have cut it; 0 by 0 without a picture.
PictSize PictCroppedSize(const PictureObj* picture);

// Where the part that shows lies when the cell's top left is drawn at (x, y); empty without a picture.
RECT PictDisplayRect(const RECT& cell, const PictureObj* picture, int x, int y);
