/*
 * Turns a requested style and colour into the view's current format, then applies it to the
 * selection or, without one, at the caret. A mask carries which of the two parts were asked for. A
 * failed font lookup or apply step notifies the parent and ends the call early.
 */
#include "core/layout/char_attributes.h"

#include "core/engine/doc_modified.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_table.h"
#include "core/format/char_format.h"
#include "core/layout/format.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

u8 StyleFrom(u16 style) {
    const Flags<CharStyle> asked = Flags<CharStyle>::FromBits(static_cast<u8>(style));
    Flags<CharStyle> kept = asked.Only(kVariantStyles);
    if (asked.Has(CharStyle::Subscript)) {
        kept.Set(CharStyle::Subscript);
    } else if (asked.Has(CharStyle::Superscript)) {
        kept.Set(CharStyle::Superscript);
    }
    return kept.Bits();
}

bool Refuse(Engine& engine) {
    NotifyParent(engine, WLN_FONTTABLEFULL);
    return false;
}

}  // namespace

bool ViewSetCharAttributes(Engine& engine, u16 style, COLORREF color) {
    EngineView& view = engine.View;
    DocSetModified(engine, true);
    FormatMask mask;
    if (style != kKeepStyle) {
        view.CurStyle = StyleFrom(style);
        mask.Parts.Set(FormatPart::Style);
    }
    if (color != kKeepColor) {
        const int index = ColorFindIndex(engine, color);
        if (index >= 0) view.CurColor = static_cast<u8>(index);
        mask.Parts.Set(FormatPart::Color);
    }
    // The lookup runs even for a change of colour alone, and takes its variant bits from CurStyle,
    // whether just set or kept.
    const Flags<CharStyle> variant = Flags<CharStyle>::FromBits(view.CurStyle).Only(kVariantStyles);
    const u16 font = FontTableFindOrAdd(engine, nullptr, variant, FontSizeMode::ScreenPixels);
    if (font == kFontFailed) return Refuse(engine);
    view.CurFont = font;
    const bool selected = view.StateFlags.Has(StateFlag::Selection);
    if (selected) {
        if (!SelectionApplyCharFormat(engine, mask, nullptr)) return Refuse(engine);
        // Refitting measures the runs, so it must follow the format change; it starts at the
        // paragraph's first line, because new widths can move earlier breaks.
        if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) FormatFromLine(engine);
        ViewRepaint(engine, Erase::No);
    } else if (!CaretFieldApplyCharFormat(engine, mask, nullptr)) {
        return Refuse(engine);
    }
    // Without a selection, the parent hears of the change only when the current run is an object.
    if (selected || IsObjectRun(view.CurRunType)) NotifyParent(engine, WLN_CHARFORMATCHANGED);
    return true;
}
