// Reading and showing the picture of a file that is about to be chosen.
#pragma once

#include <array>
#include <span>

#include "base/gdi.h"
#include "include/integers.h"

// A picture dialog keeps a zeroed place for the header of a placeable metafile from opening to closing. Closing also
// takes the picture away.
void DlgOpenPreview(HWND dialog);
void DlgClosePreview(HWND dialog);

// Gives the dialog the picture of a BMP file in place of the one it has. Null takes it away.
void DlgSetPreviewPicture(HWND dialog, const wchar_t* fileName);

// Stretches the dialog's picture over an owner-drawn control, which is white without one.
void DlgDrawPicturePreview(HWND dialog, const DRAWITEMSTRUCT& item);

// Fills the buffer from the file, in pieces as the bitmap reader does; answers its size, or 0 when the file ends first.
size_t FileReadPieces(HFILE file, std::span<u8> buffer);

struct PlaceableMetafile {
    std::array<u8, 22> Header{};
    UniqueMetafile Metafile;  // null unless the file holds a whole placeable metafile
};
PlaceableMetafile DlgReadMetafile(const wchar_t* fileName);
