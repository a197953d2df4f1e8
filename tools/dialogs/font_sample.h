// The line of letters that shows the font dialog's choice.
#pragma once

#include "tools/fonts/font_list.h"

// `device` is the one whose pixels the height of `format` is in.
void FontPreviewPaint(const FontListCtx& list, const DRAWITEMSTRUCT& sample, const FontParam& format,
                      FontDevice device);
