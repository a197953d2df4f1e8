#include "formats/rtf/bridge/import_text.h"

#include <algorithm>

#include "core/fonts/font_find.h"
#include "core/fonts/font_table.h"
#include "core/upcalls.h"
#include "edit/text_insert.h"
#include "formats/rtf/bridge/import_colors.h"
#include "include/engine_notifications.h"

namespace {

constexpr int kDefaultHalfPoints = 20;
constexpr int kHalfPointsToQuarters = 2;
// The largest size a font is asked for, in quarter points: 4096 points, beyond which GDI makes nothing useful.
constexpr int kLargestQuarterPoints = 16384;

struct FlagStyle {
    CvCharFlag Flag;
    CharStyle Style;
};

constexpr FlagStyle kFlagStyles[] = {
    {CvCharFlag::Italic, CharStyle::Italic},
    {CvCharFlag::Bold, CharStyle::Bold},
    {CvCharFlag::StrikeOut, CharStyle::StrikeOut},
    {CvCharFlag::Underline, CharStyle::Underline},
};

FontOutcome TakeFont(Engine& engine, const RtfImportState& state, const CvTextRun& run, int halfPoints, u8 style) {
    if (!state.Fonts) return FontOutcome::Unknown;
    const int quarters =
        std::clamp(halfPoints, 1, kLargestQuarterPoints / kHalfPointsToQuarters) * kHalfPointsToQuarters;
    FontParam param{.Size = static_cast<u16>(quarters), .Font = {}, .Color = 0};
    LOGFONTW font{};
    if (!ImportFontMapToEngine(*state.Fonts, state.PrinterIC, run.Font, quarters / kHalfPointsToQuarters, style, font))
        return FontOutcome::Unknown;
    param.Font = font;
    const u16 found = FontTableFindOrAdd(engine, &param, Flags<CharStyle>::FromBits(style).Only(kVariantStyles),
                                         FontSizeMode::QuarterPoints);
    if (found == kFontFailed) {
        NotifyParent(engine, WLN_FONTTABLEFULL);
        return FontOutcome::Full;
    }
    engine.View.CurFont = found;
    return FontOutcome::Taken;
}

}  // namespace

u8 RtfFlagsToAttributes(const CvTextRun& run) {
    Flags<CharStyle> style;
    for (const FlagStyle& pair : kFlagStyles) {
        if (run.CharFlags.Has(pair.Flag)) style.Set(pair.Style);
    }
    if (run.Raise >= 1) {
        style.Set(CharStyle::Superscript);
    } else if (run.Lower >= 1) {
        style.Set(CharStyle::Subscript);
    }
    return style.Bits();
}

std::wstring_view TextOf(const CvTextRun& run) {
    if (!run.Text || run.Length <= 0) return {};
    return {run.Text, static_cast<size_t>(run.Length)};
}

FontOutcome ImportTakeFormat(Engine& engine, const RtfImportState& state, const CvTextRun& run, int halfPoints) {
    EngineView& view = engine.View;
    view.CurStyle = RtfFlagsToAttributes(run);
    const FontOutcome font = TakeFont(engine, state, run, halfPoints, view.CurStyle);
    if (EngineGone(engine)) return font;
    view.CurColor = ImportColorMap(state, run.Color);
    return font;
}

LRESULT RtfImportCharFormat(Engine& engine, const RtfImportState& state, const CvTextRun& run) {
    return RtfImportCharFormat(engine, state, run, TextOf(run));
}

LRESULT RtfImportCharFormat(Engine& engine, const RtfImportState& state, const CvTextRun& run, std::wstring_view text) {
    if (run.CharFlags.Has(CvCharFlag::Hidden)) return 0;
    const int halfPoints = run.Size < 1 ? kDefaultHalfPoints : run.Size;
    const FontOutcome font = ImportTakeFormat(engine, state, run, halfPoints);
    if (EngineGone(engine)) return -1;
    // A full font table costs the text its font, not its place: it goes in in the caret's font, as a pasted fragment's
    // does, and the parent has been told.
    const LRESULT answer = font == FontOutcome::Full ? -1 : 0;
    // A piece without text carries the format of the break or tab that follows, which the caret has taken now.
    if (text.empty()) return answer;
    return TextInsertString(engine, text, InsertOptions{}) ? answer : -1;
}
