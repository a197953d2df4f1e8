// The sizes offered for a face, and what choosing one does to a character format.
#pragma once

#include "tools/fonts/font_list.h"

// A raster face has its own sizes unless the reference device scales freely; any other has the standard ones.
int OfferedSizeCount(const FontListCtx& list);

// In quarter points. An index outside the offer means the first size.
u16 OfferedSize(const FontListCtx& list, int index);

// Gives `format` the face whose sizes are listed, in an offered size. Its styles and its colour stay.
void FontSizeSelect(const FontListCtx& list, int index, FontParam& format);

// The same for any size. The height is in the pixels of the device that the sizes were listed for.
void FontSizeSelectTyped(const FontListCtx& list, u16 size, FontParam& format);
