// Shows a font list in a name box and a size box.
#pragma once

#include "tools/fonts/combo_box.h"
#include "tools/fonts/font_list.h"

constexpr int kFaceTextLimit = LF_FACESIZE;

// Both leave the box without a selection and its field empty.
void DlgFillNameCombo(ComboBox box, const FontListCtx& list);
void DlgFillSizeCombo(ComboBox box, const FontListCtx& list);

// A size in quarter points, as the size box writes it.
BoxText SizeText(int size);

// An item of the name box: a mark for the kind of face, then its name.
void DrawFaceItem(const DRAWITEMSTRUCT& item, const FontNameEntry& face);
