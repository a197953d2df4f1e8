#include "edit/fragment/fragment_check.h"

#include <algorithm>
#include <array>

#include "core/document/record_ref.h"
#include "core/memory/vmem.h"
#include "core/picture/dib.h"
#include "core/picture/metafile_records.h"
#include "edit/caret_places.h"
#include "edit/line_limit.h"
#include "edit/typing_rules.h"

namespace {

bool TabsSound(const FragmentLine& line, const RecordForm& form) {
    ByteReader tabs(line.Tabs);
    i32 previous = INT32_MIN;
    for (u8 index = 0; index < line.TabCount; ++index) {
        const TabStop stop = ReadTabEntry(tabs, form);
        if (static_cast<u8>(stop.Kind) > static_cast<u8>(TabKind::FirstLineIndent) || stop.Pixels < previous) {
            return false;
        }
        previous = stop.Pixels;
    }
    return tabs.Ok();
}

// A field's record holds its head and text in one heap piece.
constexpr size_t kMostFieldText = (kVMemMaxPayload - kFieldHeadSize) / sizeof(wchar_t);

// A picture's data is what GDI could make a metafile or a bitmap of, and no more than it takes.
bool PictureSound(const FragmentRun& run) {
    if (run.Picture.empty()) return !run.OldBitmap;
    if (run.OldBitmap) return OldBitmapSound(run.Picture);
    if (PictureHasMetafile(run)) {
        return CheckMetafile(run.Picture).has_value();
    }
    return DescribePackedDib(run.Picture).has_value();
}

// A tab run stands for one character, an object run for its placeholder.
bool RunLengthSound(const FragmentRun& run) {
    if (IsFieldRun(run.Type) && FragmentRunTextLength(run) > kMostFieldText) return false;
    if (run.Type == RunType::Picture && !PictureSound(run)) return false;
    if (IsObjectRun(run.Type)) return run.Length == 1;
    return run.Type != RunType::Tab || run.Length <= 1;
}

// The runs cover the line, and the text block holds what they stand for: a field takes its text there.
bool RunsSound(const FragmentLine& line, FragmentText& text) {
    u32 covered = 0;
    for (const FragmentRun& run : line.Runs) {
        if (!RunLengthSound(run) || !text.Take(FragmentRunTextLength(run))) return false;
        covered += run.Length;
    }
    return covered == line.Count;
}

bool LineSound(const FragmentLine& line, const RecordForm& form, FragmentText& text) {
    return LineFits(line.Count) && TabsSound(line, form) && RunsSound(line, text) && text.SkipLineEnd(line.LineFlags());
}

struct CaretLine {
    u32 Length = 0;
    u32 Reachable = 0;
    u32 Column = 0;

    u32 Before() const { return std::min(Column, Reachable); }
    // With blanks up to a caret past the text.
    u32 Held() const { return Length + (Column > Reachable ? Column - Reachable : 0); }
};

CaretLine CaretLineNow(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line) return {};
    return {line->Count, ReachableLength(line), engine.View.CaretColumn};
}

}  // namespace

std::optional<FragmentShape> FragmentCheck(const FragmentHeader& header, std::span<const u8> scrap,
                                           std::span<const wchar_t> text) {
    ByteReader reader(scrap);
    reader.Seek(header.LinesAt);
    FragmentText characters(text);
    FragmentShape shape{.Lines = header.Lines};
    FragmentLine line;
    for (u32 index = 0; index < header.Lines; ++index) {
        if (!FragmentReadLine(reader, header, line) || !LineSound(line, header.Form, characters)) return std::nullopt;
        if (index == 0) shape.FirstCount = line.Count;
        shape.LastCount = line.Count;
    }
    return shape;
}

bool FragmentSplitsCaretLine(Engine& engine, const FragmentShape& shape) {
    return CaretLineNow(engine).Held() + shape.FirstCount >= kTypedLineLimit;
}

bool FragmentFitsCaretLine(Engine& engine, const FragmentShape& shape) {
    const CaretLine caret = CaretLineNow(engine);
    const bool firstFits = LineFits(static_cast<i32>(caret.Column + shape.FirstCount));
    if (shape.Lines == 1) return firstFits || !FragmentSplitsCaretLine(engine, shape);
    return firstFits && LineFits(static_cast<i32>(shape.LastCount + caret.Length - caret.Before()));
}
