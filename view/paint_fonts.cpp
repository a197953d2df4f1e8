#include "view/paint_fonts.h"

#include "core/fonts/font_info.h"

HFONT PaintFonts::Of(u16 index) {
    for (size_t slot = 0; slot < used_; ++slot) {
        if (slots_[slot].Index == index) return slots_[slot].Font.Get();
    }
    UniqueFont font = FontTableCreateFont(engine_, index, FontSide::Screen);
    if (!font) return nullptr;
    size_t slot = used_;
    if (used_ < kSlots) {
        ++used_;
    } else {
        // The caller has deselected every font of this paint before asking for the next.
        slot = oldest_;
        oldest_ = (oldest_ + 1) % kSlots;
    }
    slots_[slot] = {index, std::move(font)};
    return slots_[slot].Font.Get();
}
