/*
 * Handles two kinds of request for a new current format. A partial one is resolved into the view's
 * current style, font and colour first, because the selection and an input field at the caret are
 * then formatted from those values, and the parent hears of it last. A whole font redefines entry
 * 0 of the font table, passes to the selection, and has every line measured and the caret's format
 * taken again. Both are refused while the view is locked or an edit is pending.
 */
#include "core/format/font_requests.h"

#include "base/gdi.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/fonts/font_description.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_realise.h"
#include "core/fonts/font_table.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/measure/line_height.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

// ViewSetFontInfo wants at least one of these parts; ViewSetFont asks for all of them.
constexpr Flags<FormatPart> kAnyPart{FormatPart::Style, FormatPart::Color, FormatPart::Face, FormatPart::Size};
constexpr u16 kBaseFont = 0;
constexpr LONG kNormalWeight = FW_NORMAL;

bool MayChangeFormat(const EngineView& view) {
    return view.IsReady() && !view.StateFlags.Has(StateFlag::Locked) && !view.OptionFlags.Has(OptionFlag::EditPending);
}

// `boldFrom` is the lowest weight that counts as bold, and the callers differ: a weight of 600 is
// bold for the base font, which passes 401, but not for a partial request, which passes FW_BOLD
// (700). The style is built from nothing, so superscript and subscript come out clear.
u8 StyleOfFont(const LOGFONTW& font, LONG boldFrom) {
    Flags<CharStyle> style;
    style.Set(CharStyle::Italic, font.lfItalic != 0);
    style.Set(CharStyle::Underline, font.lfUnderline != 0);
    style.Set(CharStyle::StrikeOut, font.lfStrikeOut != 0);
    style.Set(CharStyle::Bold, font.lfWeight >= boldFrom);
    return style.Bits();
}

// Weights in between are lost: the font gets either 700 or 400.
void GiveStyle(LOGFONTW& font, u8 style) {
    const Flags<CharStyle> bits = Flags<CharStyle>::FromBits(style);
    font.lfWeight = bits.Has(CharStyle::Bold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = bits.Has(CharStyle::Italic);
    font.lfUnderline = bits.Has(CharStyle::Underline);
    font.lfStrikeOut = bits.Has(CharStyle::StrikeOut);
}

// The current font's description and size, from the half that the size mode measures in.
struct CurrentFont {
    LOGFONTW Font{};
    u16 Size = 0;
};

CurrentFont CurrentFontIn(Engine& engine, FontSizeMode mode) {
    const VMemView<FontRec> record = FontTableLockRecord(engine, engine.View.CurFont);
    const FontEntry* entry = engine.Doc.Fonts ? engine.Doc.Fonts->At(engine.View.CurFont) : nullptr;
    if (!record || !entry) return {};
    // Quarter points read the device half as well, not only device pixels.
    const FontHalf& half = mode == FontSizeMode::ScreenPixels ? record->Screen() : record->Device();
    return {half.Font, entry->Size};
}

// The description that the request makes of the current font; none for a style variant of it.
std::optional<FontParam> Described(Engine& engine, FormatMask mask, const FontParam& request) {
    const bool face = mask.Takes(FormatPart::Face);
    const bool size = mask.Takes(FormatPart::Size);
    // A request for style or colour alone needs no description; the search then varies the current
    // font.
    if (!face && !size) return std::nullopt;
    FontParam described = request;
    LOGFONTW font = DescriptionOf(request);
    // Exactly one of face and size is requested, so the other has to come from the current font.
    // With both, the request's description stands as it is.
    if (face != size) {
        const CurrentFont current = CurrentFontIn(engine, mask.SizeMode);
        if (face) {
            described.Size = current.Size;
            font.lfHeight = current.Font.lfHeight;
        } else {
            // Everything but the height comes from the current font, while `described` keeps the
            // requested size.
            const LONG height = font.lfHeight;
            font = current.Font;
            font.lfHeight = height;
        }
    }
    // A LOGFONTW always holds some weight and slant. When the mask leaves the style out, the
    // current style overwrites them, so that they do not slip in unasked.
    if (!mask.Takes(FormatPart::Style)) GiveStyle(font, engine.View.CurStyle);
    SetDescription(described, font);
    return described;
}

// Answers false so that a failing caller can notify the parent and return in one statement.
bool FontTableFull(Engine& engine) {
    NotifyParent(engine, WLN_FONTTABLEFULL);
    return false;
}

// The selection takes the format; without one the caret's format is all there is to change.
bool ApplyToSelection(Engine& engine, FormatMask mask, const FontParam* request) {
    if (!engine.View.StateFlags.Has(StateFlag::Selection)) return true;
    if (!SelectionApplyCharFormat(engine, mask, request)) return FontTableFull(engine);
    // A new font changes the widths of the text, so wrapped lines have to be broken again.
    if (engine.View.DisplayFlags.Has(DisplayFlag::WordWrap)) FormatFromLine(engine);
    return true;
}

// Only differences are added: a line that goes from 16 to 20 adds 4 to the document's height.
void MeasureEveryLine(Engine& engine) {
    for (LineRef& line : AllLines(engine)) engine.View.DocHeight += LineCalcHeight(engine, *line);
}

// Entry 0 described anew by the font, and realised again.
bool RedefineBaseFont(Engine& engine, const LOGFONTW& font, FontHeightOn heightOn) {
    if (!engine.Doc.Fonts) return false;
    const FontDevices devices(engine);
    // Without an information context for the printer, the screen stands in for converting the
    // height to points.
    const bool measureOnPrinter = heightOn == FontHeightOn::Printer && devices.Info();
    const u16 size =
        static_cast<u16>(PixelsToPoints(measureOnPrinter ? devices.Info() : devices.Screen(), font.lfHeight));
    const u8 style = StyleOfFont(font, kNormalWeight + 1);
    if (!engine.Doc.Fonts->Redefine(kBaseFont, font.lfFaceName, size, Flags<CharStyle>::FromBits(style),
                                    font.lfCharSet)) {
        return false;
    }
    // The view moves to entry 0 and its style, which ApplyToSelection later hands to the selected
    // runs.
    engine.View.CurFont = kBaseFont;
    engine.View.CurStyle = style;
    // Entry 0 already has its new description while its record still holds the old font, so the
    // table is marked inconsistent during the rebuild.
    const auto inconsistent = Override(engine.Doc.Fonts->Consistent, false);
    VMemView<FontRec> record(engine.Heap, engine.Doc.Fonts->At(kBaseFont)->Record);
    if (!record) return false;
    *record = FontRec{};
    const FontSizeMode mode =
        heightOn == FontHeightOn::Printer ? FontSizeMode::DevicePixels : FontSizeMode::ScreenPixels;
    FontCreateMatched(engine, devices, *record, font, size, mode);
    return true;
}

}  // namespace

bool ViewSetFontInfo(Engine& engine, FormatMask mask, const FontParam& request) {
    EngineView& view = engine.View;
    if (!MayChangeFormat(view) || !mask.Parts.HasAny(kAnyPart)) return false;
    DocSetModified(engine, true);
    // The style has to come first: both Described and the font search below read CurStyle.
    if (mask.Takes(FormatPart::Style)) view.CurStyle = StyleOfFont(DescriptionOf(request), FW_BOLD);
    const std::optional<FontParam> described = Described(engine, mask, request);
    // The null pointer asks for a variant of the current font in the current style.
    const u16 font = FontTableFindOrAdd(engine, described ? &*described : nullptr,
                                        Flags<CharStyle>::FromBits(view.CurStyle), mask.SizeMode);
    if (font == kFontFailed) return FontTableFull(engine);
    // Font and colour must be in the view before the selection is formatted, since its runs take
    // the colour index, and for a full request the font, from there.
    view.CurFont = font;
    // A colour that the table lacks becomes its first entry, as a pasted or imported one does.
    if (mask.Takes(FormatPart::Color))
        view.CurColor = static_cast<u8>(std::max(ColorFindIndex(engine, request.Color), 0));
    if (!ApplyToSelection(engine, mask, &request)) return false;
    if (!CaretFieldApplyCharFormat(engine, mask, &request)) return FontTableFull(engine);
    // Reached only when selection and field have both taken the format; the failing paths return
    // without these notices or the repaint.
    NotifyParent(engine, WLN_FONTINFOCHANGED);
    NotifyParent(engine, WLN_CHARFORMATCHANGED);
    ViewRepaint(engine, Erase::No);
    return true;
}

void ViewSetFont(Engine& engine, HFONT font, FontRedraw redraw, FontHeightOn heightOn) {
    EngineView& view = engine.View;
    if (view.StateFlags.Has(StateFlag::Locked) || view.OptionFlags.Has(OptionFlag::EditPending)) return;
    LOGFONTW description{};
    // A null handle, or one that GDI cannot describe, changes no format, but a requested repaint
    // still happens.
    if (!font || !GetObjectW(font, sizeof description, &description)) {
        if (redraw == FontRedraw::Yes) ViewRepaint(engine, Erase::Yes);
        return;
    }
    {
        // Redraw is off only inside this block, which closes before the repaint at the end.
        const auto quiet = OverrideFlags(view.StateFlags, StateFlag::Redraw, false);
        if (RedefineBaseFont(engine, description, heightOn)) {
            // The colour stays zero here and is not used: with all parts in the mask, runs take
            // the view's CurColor.
            FontParam whole{};
            SetDescription(whole, description);
            const FontSizeMode mode =
                heightOn == FontHeightOn::Printer ? FontSizeMode::DevicePixels : FontSizeMode::ScreenPixels;
            (void)ApplyToSelection(engine, {kAnyPart, mode}, &whole);
        }
        // Text outside the selection may use entry 0 too, so measuring the selected lines would
        // not be enough.
        MeasureEveryLine(engine);
        // Redefining the base font moved the view to entry 0; this takes the format from the text
        // at the caret again.
        CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    }
    if (redraw == FontRedraw::Yes) ViewRepaint(engine, Erase::Yes);
}
