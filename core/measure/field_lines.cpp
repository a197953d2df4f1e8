/*
 * Reads a field run through FieldText, chooses its text and wrap width, measures them in the
 * field's own font and returns the count with the format.
 */
#include "core/measure/field_lines.h"

#include <algorithm>

#include "core/fonts/font_realise.h"
#include "core/measure/field_text.h"
#include "core/measure/line_height.h"

namespace {

constexpr u8 kMostLines = 0xFF;

// The value whose lines are counted, and the device width it wraps at; 0 for none.
struct CountedText {
    std::wstring_view Text;
    int WrapWidth = 0;
    bool Counted = false;  // without a text to wrap the field keeps one line
};

CountedText ValueOf(const FieldText& field) {
    const FieldObj& head = field.Head();
    // A table field wraps only at a fixed width, yet is counted without one; an inline field is
    // counted only when it has a width.
    if (field.Has(FieldFlag::Table)) {
        return {.Text = field.Data(),
                .WrapWidth = field.Has(FieldFlag::FixedWidth) ? head.Width : 0,
                .Counted = !field.Data().empty()};
    }
    return {.Text = field.Own(), .WrapWidth = head.Width, .Counted = head.Width != 0};
}

}  // namespace

FieldLines FieldLineCount(Engine& engine, const RunRec& run) {
    const FieldText field(engine, run);
    if (!field) return {};
    FieldLines lines{.Format = field.Head().Format};
    if (!field.Has(FieldFlag::MultiLine)) return lines;
    const CountedText value = ValueOf(field);
    const VMemView<FontRec> font = FontTableLockRecord(engine, lines.Format.Font);
    // Without a font the count stays 1, and that is still stored.
    if (value.Counted && font) {
        const Flags<CharStyle> styles = Flags<CharStyle>::FromBits(lines.Format.Style);
        lines.Lines = TextExtentMultiLine(engine, *font, value.Text, styles, value.WrapWidth).Lines;
    }
    // The record keeps the count in one byte: 300 lines are stored as 255, while the caller still
    // gets 300.
    field.Head().Lines = static_cast<u8>(std::clamp(lines.Lines, 1, int{kMostLines}));
    return lines;
}
