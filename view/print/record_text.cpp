// The records of text runs, tab runs and input fields: characters with their device advance widths, in the device
// font of the run.
#include <algorithm>

#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/measure/field_text.h"
#include "core/measure/justify.h"
#include "core/measure/line_context.h"
#include "core/measure/tab_measure.h"
#include "include/font_param.h"
#include "include/host_shared.h"
#include "view/print/record_items.h"
#include "view/print/record_parts.h"

namespace {

constexpr u16 kRightAlignment = 1;

// The blanks of a spread line take the widths that justification gave them, measured for this line.
class BlankWidths {
public:
    BlankWidths(Engine& engine, const LineRef& line) : doc_(engine.Doc), line_(line.Address()) {
        spread_ = LineIsSpread(*line);
        const JustifyTable& table = engine.Doc.Justify;
        if (spread_ && !(table.Prepared && table.Line == line_)) LineJustifySpaces(engine, line);
    }

    // The width of the blank at `index`, when the line spreads it.
    std::optional<i32> At(u16 index) const {
        if (!spread_) return std::nullopt;
        const JustifySpace* blank = JustifiedBlank(doc_, line_, index);
        return blank ? std::optional(static_cast<i32>(blank->DeviceJustified)) : std::nullopt;
    }

private:
    const EngineDoc& doc_;
    LineAddr line_;
    bool spread_ = false;
};

// The text of a record: its characters, where the first stands in its line, and its format.
struct RecordText {
    std::span<const wchar_t> Chars;
    CharFormat Format;
    u16 LineIndex = 0;
    const BlankWidths* Blanks = nullptr;
};

// Where the text's top goes below the line's top: on the line's baseline, raised or lowered for super- and subscript.
i32 TextOffsetY(Engine& engine, const TEXTMETRICW& metrics, u8 style) {
    const Flags<CharStyle> styles = Flags<CharStyle>::FromBits(style);
    i32 y = engine.View.Print.Ascent - metrics.tmAscent;
    const i32 shift = metrics.tmAscent / 2 - metrics.tmInternalLeading;
    if (styles.Has(CharStyle::Superscript)) y -= shift;
    if (styles.Has(CharStyle::Subscript)) y += shift;
    return y;
}

// A new text record of these characters: their advance widths, the device font, the line's height and the baseline.
PageRecord* TextRecordOf(Engine& engine, const RecordText& text) {
    const auto count = static_cast<u16>(std::min<size_t>(text.Chars.size(), 0xFFFF));
    if (!PrintRecordMake(engine)) return nullptr;
    PageRecord* record = count > 0 ? PrintRecordGrow(engine, count) : PrintRecordCurrent(engine);
    i32* advances = PrintAdvancesFor(engine, count);
    if (!record || !advances) return nullptr;
    const VMemView<FontRec> font = FontTableLockRecord(engine, text.Format.Font);
    const FontRec none{};
    CharWidths widths(engine, font ? *font : none);
    // The characters lie beyond the record's declared end, in the room that growing it made.
    wchar_t* chars = record->Chars;
    i32 width = 0;
    for (u16 index = 0; index < count; ++index) {
        const wchar_t character = text.Chars[index];
        std::optional<i32> spread;
        if (character == L' ' && text.Blanks) spread = text.Blanks->At(static_cast<u16>(text.LineIndex + index));
        advances[index] = spread.value_or(widths.Width(FontSide::Device, character));
        width += advances[index];
        chars[index] = character;
    }
    record->Type = PageRecordType::Text;
    record->Color = text.Format.Color;
    record->Height = static_cast<i32>(engine.View.Print.LineHeight);
    record->Width = width;
    record->WrapWidth = kNoWrapWidth;
    record->WrapMode = static_cast<i32>(RecordWrap::SingleLine);
    record->Advances = advances;
    if (font) {
        record->Handle = HostShrCreateFontIndirect(&font->Device().Font);
        record->OffsetY = TextOffsetY(engine, font->Device().Metrics, text.Format.Style);
    }
    return record;
}

}  // namespace

PageRecord* RecBuildText(Engine& engine, const LineRef& line, const RunRef& run) {
    const VMemView<wchar_t> lineText(engine.Heap, line->Text);
    const std::span<const wchar_t> all = lineText.Span().first(std::min<size_t>(lineText.Span().size(), line->Count));
    const u16 start = engine.View.Print.Column;
    u16 length = run->Length;
    // The closing line's end mark is not printed.
    if (line.Address().IsClosing() && run->Next.IsNone() && length > 0) --length;
    const size_t from = std::min<size_t>(start, all.size());
    const BlankWidths blanks(engine, line);
    return TextRecordOf(engine, {.Chars = all.subspan(from, std::min<size_t>(length, all.size() - from)),
                                 .Format = run->Format,
                                 .LineIndex = start,
                                 .Blanks = &blanks});
}

PageRecord* RecBuildTab(Engine& engine, const LineRef& line, const RunRef& run) {
    const PrintState& print = engine.View.Print;
    const LineContext context(engine, line);
    const int device = print.LineX - print.AlignOffset;
    const RunMeasureRequest request{.LineAt = line.Address(),
                                    .Line = *line,
                                    .Text = context.Text(),
                                    .Stops = context.Stops(),
                                    .Run = *run,
                                    .RunStart = print.Column,
                                    .Start = {UnscaleByFactorX(engine.Device().Scale(), device), device}};
    const i32 width = TabRunMeasure(engine, request).Width.Device;
    PageRecord* record = TextRecordOf(engine, {.Format = run->Format});
    if (!record) return nullptr;
    record->Type = PageRecordType::Skip;
    record->Width = width;
    record->Advances = nullptr;
    return record;
}

PageRecord* RecBuildField(Engine& engine, const RunRef& run) {
    const FieldText field(engine, *run);
    if (!field) {
        PageRecord* record = PrintRecordMake(engine);
        if (record) record->Type = PageRecordType::Skip;
        return record;
    }
    const FieldObj& head = field.Head();
    const bool multiLine = field.Has(FieldFlag::MultiLine);
    const bool printed = field.Has(FieldFlag::Enabled);
    std::wstring_view text = field.Has(FieldFlag::Table) ? field.Data() : field.Own();
    if (!multiLine) text = FieldFirstLine(text);
    const std::span<const wchar_t> chars(text.data(), printed ? text.size() : 0);
    PageRecord* record = TextRecordOf(engine, {.Chars = chars, .Format = head.Format});
    if (!record) return nullptr;
    const i32 textWidth = record->Width;
    const std::optional<PixelPair> measured = RunMeasureField(engine, *run);
    record->Width = measured ? measured->Device : 0;
    const bool sizedByText = field.SizedByText();
    record->WrapWidth = sizedByText ? kNoWrapWidth : head.Width;
    const bool alignedRight = (head.FlagWord & kFieldAlignmentBits) == kRightAlignment;
    RecordWrap wrap = RecordWrap::SingleLine;
    if (multiLine) wrap = alignedRight ? RecordWrap::WrappedRight : RecordWrap::Wrapped;
    record->WrapMode = static_cast<i32>(wrap);
    // Wrapped lines are each aligned in their own right, so only a single line moves as a whole.
    if (alignedRight && !multiLine && field.Has(FieldFlag::FixedWidth) && head.Width > textWidth) {
        record->SourceX = head.Width - textWidth;
        record->X = record->SourceX;
    }
    if (!printed) {
        record->Type = PageRecordType::Skip;
        record->Advances = nullptr;
    }
    return record;
}
