#include "core/measure/line_height.h"

#include <algorithm>

#include "core/fonts/font_realise.h"
#include "core/measure/field_lines.h"
#include "core/measure/object_cell.h"

namespace {

// Below a manual page break the line keeps room for the break's mark.
constexpr int kPageBreakDescent = 3;

constexpr int kOneAndHalfNumerator = 15;
constexpr int kOneAndHalfDenominator = 10;

// How far a super- or subscript moves text off the baseline.
int ScriptShift(const TEXTMETRICW& metrics) {
    return metrics.tmAscent / 2 - metrics.tmInternalLeading;
}

struct Height {
    int Ascent = 0;
    int Descent = 0;
};

// A field stands as high as its font's screen half, each further line of its value below the first.
Height FieldHeight(Engine& engine, const RunRec& run) {
    const FieldLines field = FieldLineCount(engine, run);
    const VMemView<FontRec> font = FontTableLockRecord(engine, field.Format.Font);
    if (!font) return {};
    const TEXTMETRICW& metrics = font->Screen().Metrics;
    return {metrics.tmAscent, (field.Lines - 1) * metrics.tmAscent + field.Lines * metrics.tmDescent};
}

// Drawings, pictures and objects stand as high as their records say; text and tab runs, and those of types 3 and 4,
// as high as their font's screen half.
Height RunHeight(Engine& engine, const RunRec& run) {
    if (run.Type == RunType::ObjectRecord || run.Type == RunType::Picture || run.Type == RunType::Object) {
        const ObjectCell cell = ObjectCellOf(engine, run);
        return {cell.Ascent, cell.Descent};
    }
    if (IsFieldRun(run.Type)) return FieldHeight(engine, run);
    if (run.IsObject()) return {};
    const VMemView<FontRec> font = FontTableLockRecord(engine, run.Format.Font);
    if (!font) return {};
    const TEXTMETRICW& metrics = font->Screen().Metrics;
    const Flags<CharStyle> styles = Flags<CharStyle>::FromBits(run.Format.Style);
    Height height{metrics.tmAscent, metrics.tmDescent};
    if (styles.Has(CharStyle::Superscript)) height.Ascent += ScriptShift(metrics);
    if (styles.Has(CharStyle::Subscript)) height.Descent += ScriptShift(metrics);
    return height;
}

u16 Clamped(int value) {
    return static_cast<u16>(std::clamp(value, 0, 0xFFFF));
}

}  // namespace

int LineCalcHeight(Engine& engine, LineRec& line) {
    if (!line.FirstRun()) return 0;
    Height height;
    for (const RunRef& run : RunsOf(engine, line)) {
        const Height own = RunHeight(engine, *run);
        height.Ascent = std::max(height.Ascent, own.Ascent);
        height.Descent = std::max(height.Descent, own.Descent);
    }
    const int before = line.Height();
    line.Ascent = Clamped(height.Ascent);
    line.Descent = Clamped(height.Descent);
    line.Ascent = Clamped(line.Ascent + LineExtraSpacing(engine.View, line));
    if (line.Has(LineFlag::ManualPageBreak)) line.Descent = Clamped(line.Descent + kPageBreakDescent);
    return line.Height() - before;
}

int LineExtraSpacing(const EngineView& view, const LineRec& line) {
    int aim = 0;
    switch (line.Spacing()) {
    case LineSpacing::OneAndHalf: aim = view.BaseLineHeight * kOneAndHalfNumerator / kOneAndHalfDenominator; break;
    case LineSpacing::Double: aim = 2 * view.BaseLineHeight; break;
    case LineSpacing::Single: break;
    }
    return std::max(aim - line.Ascent - line.Descent, 0);
}

TextExtent TextExtentMultiLine(Engine& engine, const FontRec& font, std::wstring_view text, Flags<CharStyle> styles,
                               int wrapWidth) {
    CharWidths widths(engine, font);
    TextExtent extent;
    PixelPair line;
    PixelPair atBreak;
    size_t breakAt = 0;  // after the line's last blank or hyphen; 0 for none
    size_t lineChars = 0;
    const auto endLine = [&](const PixelPair& width) {
        extent.Width.Screen = std::max(extent.Width.Screen, width.Screen);
        extent.Width.Device = std::max(extent.Width.Device, width.Device);
        line = {};
        breakAt = 0;
        lineChars = 0;
    };
    for (size_t index = 0; index < text.size();) {
        const wchar_t character = text[index];
        if (character == L'\n') {
            ++index;
            continue;
        }
        if (character == L'\r') {
            endLine(line);
            ++extent.Lines;
            ++index;
            continue;
        }
        const wchar_t shown = VisibleChar(engine.View, character);
        const PixelPair width{widths.Width(FontSide::Screen, shown), widths.Width(FontSide::Device, shown)};
        if (wrapWidth > 0 && lineChars > 0 && line.Device + width.Device > wrapWidth) {
            // The line ends at its last break point and the scan goes on from there, or it ends before the character.
            if (breakAt > 0) index = breakAt;
            endLine(breakAt > 0 ? atBreak : line);
            ++extent.Lines;
            continue;
        }
        line += width;
        ++lineChars;
        ++index;
        if (character == L' ' || character == L'-') {
            breakAt = index;
            atBreak = line;
        }
    }
    endLine(line);
    const TEXTMETRICW& screen = font.Screen().Metrics;
    const TEXTMETRICW& device = font.Device().Metrics;
    extent.Height = {extent.Lines * (screen.tmAscent + screen.tmDescent),
                     extent.Lines * (device.tmAscent + device.tmDescent + device.tmExternalLeading)};
    if (styles.HasAny({CharStyle::Superscript, CharStyle::Subscript}))
        extent.Height += {ScriptShift(screen), ScriptShift(device)};
    return extent;
}
