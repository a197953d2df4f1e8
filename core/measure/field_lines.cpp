#include "core/measure/field_lines.h"

#include <algorithm>
#include <string_view>

#include "core/fields/field_data.h"
#include "core/fonts/font_realise.h"
#include "core/measure/line_height.h"

namespace {

constexpr u8 kMostLines = 0xFF;

struct FieldText {
    VMemView<wchar_t> Held;  // a table field's data, while it is measured
    std::wstring_view Text;
    int WrapWidth = 0;
    bool Counted = false;  // without a text to wrap the field keeps one line
};

FieldText TableText(Engine& engine, u16 id, const FieldObj& head) {
    FieldText text{.Held = VMemView<wchar_t>(engine.Heap, FieldTableDataHandle(engine, id))};
    const std::span<const wchar_t> data = text.Held.Span();
    text.Text = {data.begin(), std::ranges::find(data, L'\0')};
    text.WrapWidth = head.FieldFlags().Has(FieldFlag::FixedWidth) ? head.Width : 0;
    text.Counted = !text.Text.empty();
    return text;
}

FieldText OwnText(const VMemView<FieldObj>& head) {
    const std::span<const wchar_t> own = head.Trailing<wchar_t>();
    return {.Text = {own.data(), std::min<size_t>(own.size(), head->TextLength)},
            .WrapWidth = head->Width,
            .Counted = head->Width != 0};
}

}  // namespace

FieldLines FieldLineCount(Engine& engine, const RunRec& run) {
    const VMemView<FieldObj> head(engine.Heap, run.ObjectHandle);
    if (!head) return {};
    FieldLines lines{.Format = head->Format};
    if (!head->FieldFlags().Has(FieldFlag::MultiLine)) return lines;
    const u16 id = static_cast<u16>(run.Type);
    const FieldText text = head->FieldFlags().Has(FieldFlag::Table) ? TableText(engine, id, *head) : OwnText(head);
    const VMemView<FontRec> font = FontTableLockRecord(engine, head->Format.Font);
    if (text.Counted && font) {
        const Flags<CharStyle> styles = Flags<CharStyle>::FromBits(head->Format.Style);
        lines.Lines = TextExtentMultiLine(engine, *font, text.Text, styles, text.WrapWidth).Lines;
    }
    head->Lines = static_cast<u8>(std::clamp(lines.Lines, 1, int{kMostLines}));
    return lines;
}
