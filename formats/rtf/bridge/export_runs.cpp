#include "formats/rtf/bridge/export_runs.h"

#include "core/fonts/font_realise.h"
#include "core/fonts/font_table.h"
#include "formats/rtf/bridge/rtf_units.h"

namespace {

constexpr int kQuarterPointsPerHalf = 2;
// A weight above this one is written as bold.
constexpr LONG kHeaviestPlain = FW_MEDIUM;

// What the text looks like comes from the font that shows it: a style variant and a font made bold by its
// description alike.
Flags<CvCharFlag> FlagsOf(const LOGFONTW& font) {
    Flags<CvCharFlag> flags;
    flags.Set(CvCharFlag::Bold, font.lfWeight > kHeaviestPlain);
    flags.Set(CvCharFlag::Italic, font.lfItalic != 0);
    flags.Set(CvCharFlag::Underline, font.lfUnderline != 0);
    flags.Set(CvCharFlag::StrikeOut, font.lfStrikeOut != 0);
    return flags;
}

// How far super- and subscript move from the baseline, as layout moves them, in the reference device's pixels.
int ScriptShift(const TEXTMETRICW& metrics) {
    return metrics.tmAscent / 2 - metrics.tmInternalLeading;
}

void SetFontParts(Engine& engine, CvTextRun& run, Flags<CharStyle> style, u16 font) {
    const VMemView<FontRec> record = FontTableLockRecord(engine, font);
    if (!record) return;
    const FontHalf& device = record->Device();
    run.CharFlags = FlagsOf(device.Font);
    run.CharSet = device.Font.lfCharSet;
    const int shift = HalfPointsFromPixels(engine.Device(), ScriptShift(device.Metrics));
    if (style.Has(CharStyle::Superscript)) run.Raise = shift;
    if (style.Has(CharStyle::Subscript)) run.Lower = shift;
}

}  // namespace

CvTextRun FontToRtfFont(Engine& engine, std::span<const u16> fontMap, CharFormat format) {
    CvTextRun run{};
    run.Font = format.Font < fontMap.size() ? fontMap[format.Font] : 0;
    run.Color = format.Color;
    const FontEntry* entry = engine.Doc.Fonts ? engine.Doc.Fonts->At(format.Font) : nullptr;
    run.Size = entry ? entry->Size / kQuarterPointsPerHalf : kCvNone;
    SetFontParts(engine, run, Flags<CharStyle>::FromBits(format.Style), format.Font);
    return run;
}
