// Reading and showing the picture of a file that is about to be chosen.
#pragma once

#include <array>

#include "base/gdi.h"
#include "include/integers.h"

// Gives the dialog the picture of a BMP file in place of the one it has. Null takes it away, as closing must.
void DlgSetPreviewPicture(HWND dialog, const wchar_t* fileName);

// Stretches the dialog's picture over an owner-drawn control, which is white without one.
void DlgDrawPicturePreview(HWND dialog, const DRAWITEMSTRUCT& item);

struct PlaceableMetafile {
    std::array<u8, 22> Header{};
    UniqueMetafile Metafile;  // null unless the file holds a whole placeable metafile
};
PlaceableMetafile DlgReadMetafile(const wchar_t* fileName);
