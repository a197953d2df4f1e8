/*
 * Fills the name box and the size box from one FontListCtx and paints the items of the name box.
 * Items are added in the order of the list, and the sizes come from the offer in font_sizes, so
 * the sizes of a face must be enumerated before the size box is filled.
 */
#include "tools/fonts/font_combos.h"

#include <optional>

#include "base/drawing.h"
#include "base/module.h"
#include "base/text.h"
#include "resources/font_ids.h"
#include "tools/dialogs/marked_item.h"
#include "tools/dialogs/measure_text.h"
#include "tools/fonts/font_sizes.h"

namespace {

struct FaceMark {
    WORD Mask;
    WORD Image;
};

// The order decides when several types are set: a face with both the TrueType and the device bit
// gets the scalable mark. A face with neither, and not of the screen, gets none.
std::optional<FaceMark> MarkOf(const FontNameEntry& face) {
    if (face.Device == FontDevice::Screen) return FaceMark{IDB_FACE_SCREEN_MASK, IDB_FACE_SCREEN};
    if (face.Types & TRUETYPE_FONTTYPE) return FaceMark{IDB_FACE_SCALABLE_MASK, IDB_FACE_SCALABLE};
    if (face.Types & DEVICE_FONTTYPE) return FaceMark{IDB_FACE_PRINTER_MASK, IDB_FACE_PRINTER};
    return std::nullopt;
}

UniqueBitmap LoadMark(WORD id) {
    return UniqueBitmap(LoadBitmapW(ThisModule(), MAKEINTRESOURCEW(id)));
}

void DrawMark(const DRAWITEMSTRUCT& item, FaceMark mark) {
    const SavedDC saved = SaveState(item.hDC);
    // A monochrome bitmap is drawn in these two colours.
    SetTextColor(item.hDC, kBlack);
    SetBkColor(item.hDC, kWhite);
    // The mask must come first. MERGEPAINT turns the background white where the mask is black, and
    // SRCAND then lays the image on that white and keeps the background wherever the image is
    // white.
    DlgDrawItemMark(item, LoadMark(mark.Mask).Get(), MERGEPAINT);
    DlgDrawItemMark(item, LoadMark(mark.Image).Get(), SRCAND);
}

}  // namespace

void DlgFillNameCombo(ComboBox box, const FontListCtx& list) {
    const auto refilling = box.Refill();
    for (const FontNameEntry& face : list.Names) box.Add(face.Name.data());
}

void DlgFillSizeCombo(ComboBox box, const FontListCtx& list) {
    const auto refilling = box.Refill();
    if (list.Names.empty()) return;
    for (int index = 0; index < OfferedSizeCount(list); ++index) box.Add(SizeText(OfferedSize(list, index)).data());
}

BoxText SizeText(int size) {
    BoxText text = {};
    CopyTruncated(text, TextIn(FontSizeFormat(size)));
    return text;
}

void DrawFaceItem(const DRAWITEMSTRUCT& item, const FontNameEntry& face) {
    DlgDrawItemText(item, TextIn(face.Name));
    if (const auto mark = MarkOf(face)) DrawMark(item, *mark);
}
