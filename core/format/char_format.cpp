/*
 * Applies a masked font, style and colour request to runs of text. Control goes down from
 * selection blocks to lines, to a stretch of one line, to a single run. The view's current font,
 * style and colour carry input to the single-run step, which also writes to them, so the stretch
 * level saves and restores them around its work. For a stretch, runs are split at both edges
 * first, then formatted, then joined again where formats have become equal, and last the line is
 * measured.
 */
#include "core/format/char_format.h"

#include "base/user.h"
#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/fields/field_table.h"
#include "core/fonts/font_description.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_realise.h"
#include "core/fonts/font_table.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

// A mask word carries the size mode here; the remaining bits of its low byte are the parts.
constexpr u16 kSizeModeBits = 0x0F;

Flags<CharStyle> StyleOf(u8 style) {
    return Flags<CharStyle>::FromBits(style);
}

// The description of a document font as the reference device has it.
struct FontDescription {
    LOGFONTW Font{};
    u16 Size = 0;
};

// The description comes from the realised record, the size from the table entry. When either
// cannot be had, the result is all zeros, and Combined goes on with that.
FontDescription RunFontOf(Engine& engine, u16 index) {
    const VMemView<FontRec> record = FontTableLockRecord(engine, index);
    const FontEntry* entry = engine.Doc.Fonts ? engine.Doc.Fonts->At(index) : nullptr;
    if (!record || !entry) return {};
    return {record->Device().Font, entry->Size};
}

// These four fields carry the style; face, height and character set stay as they are in `into`.
void CopyStyle(LOGFONTW& into, const LOGFONTW& from) {
    into.lfWeight = from.lfWeight;
    into.lfItalic = from.lfItalic;
    into.lfUnderline = from.lfUnderline;
    into.lfStrikeOut = from.lfStrikeOut;
}

// What a request with a face, a size or both makes of a run's font.
FontParam Combined(Engine& engine, FormatMask mask, const FontParam& request, u16 font) {
    const FontDescription run = RunFontOf(engine, font);
    FontParam combined = request;
    LOGFONTW description = DescriptionOf(request);
    // Face and size are both requested, so the run gives only its weight, slant and lines: a bold
    // run stays bold in the new font. Width 0 leaves GDI to choose the width that suits the
    // height.
    if (mask.TakesWholeFont()) {
        CopyStyle(description, run.Font);
        description.lfWidth = 0;
    } else if (mask.Takes(FormatPart::Face)) {
        // With the face alone, size and height must both come from the run, or the text would
        // change size with its face.
        combined.Size = run.Size;
        description.lfHeight = run.Font.lfHeight;
        CopyStyle(description, run.Font);
    } else {
        // With the size alone, all but the height comes from the run; the requested size is
        // already in `combined`.
        const LONG height = description.lfHeight;
        description = run.Font;
        description.lfHeight = height;
    }
    SetDescription(combined, description);
    return combined;
}

// Writes the font only on success, so a failed search does not leave kFontFailed in a run.
bool TakeFont(u16 found, CharFormat& format) {
    if (found == kFontFailed) return false;
    format.Font = found;
    return true;
}

}  // namespace

// For 0x0135 the mode is 5, beyond DevicePixels, so it becomes QuarterPoints; the parts are 0x30,
// because the cast to a byte drops 0x0100.
FormatMask FormatMask::FromWord(u16 word) {
    const u16 mode = word & kSizeModeBits;
    const FontSizeMode sizeMode = mode <= static_cast<u16>(FontSizeMode::DevicePixels) ? static_cast<FontSizeMode>(mode)
                                                                                       : FontSizeMode::QuarterPoints;
    return {Flags<FormatPart>::FromBits(static_cast<u8>(word & ~kSizeModeBits)), sizeMode};
}

// May leave the view's CurFont and CurStyle changed, so a caller that goes on using them has to
// save them first, as RangeApplyCharFormat does.
bool RunApplyCharFormat(Engine& engine, FormatMask mask, const FontParam* request, CharFormat& format) {
    EngineView& view = engine.View;
    const bool faceOrSize = mask.Parts.HasAny({FormatPart::Face, FormatPart::Size});
    if (mask.Takes(FormatPart::Style) && !faceOrSize) {
        // A style variant of the run's own font.
        view.CurFont = format.Font;
        // Without a description the search goes by the view's current font, which is why the run's
        // font was put there just before.
        if (!TakeFont(FontTableFindOrAdd(engine, nullptr, StyleOf(view.CurStyle), mask.SizeMode), format)) {
            return false;
        }
        format.Style = view.CurStyle;
    } else if (request && faceOrSize) {
        // A request for all four parts replaces the run's format outright. Font and style come
        // from the view, so Combined copies weight and slant from the view's font and not from the
        // run's old one.
        if (mask.Parts.HasAll({FormatPart::Style, FormatPart::Color, FormatPart::Face, FormatPart::Size})) {
            format.Style = view.CurStyle;
            format.Font = view.CurFont;
        }
        const FontParam combined = Combined(engine, mask, *request, format.Font);
        // This outlasts a successful call: RangeApplyCharFormat puts CurStyle back only after a
        // failure.
        if (mask.TakesWholeFont()) view.CurStyle = format.Style;
        if (!TakeFont(FontTableFindOrAdd(engine, &combined, StyleOf(format.Style), mask.SizeMode), format)) {
            return false;
        }
    }
    // The colour is the view's index, not the request's COLORREF, so the caller must have set
    // CurColor beforehand. Coming last, it is not reached when the font search fails.
    if (mask.Takes(FormatPart::Color)) format.Color = view.CurColor;
    return true;
}

namespace {

// Applies the request to one run, or to the object record of an object run.
bool FormatRun(Engine& engine, RunRef& run, FormatMask mask, const FontParam* request) {
    if (!run->IsObject()) return RunApplyCharFormat(engine, mask, request, run->Format);
    const VMemView<ObjectHead> head(engine.Heap, run->ObjectHandle);
    // An object whose record cannot be locked is passed over and counts as done, so the rest of
    // the range still gets its format.
    return !head || RunApplyCharFormat(engine, mask, request, head->Format);
}

// Splits the run holding the character before `offset` so that a run begins there, and answers that run: none past
// the last run, nothing when the split fails.
std::optional<RunPosition> RunStartingAt(Engine& engine, LineAddr at, u16 offset) {
    RunPosition found;
    {
        const LineRef line = LineAt(engine, at);
        found = LineFindRunBefore(engine, *line, offset);
    }
    // A line without runs gives an empty position, which the caller takes as nothing to format,
    // not as a failure.
    if (!found.Run) return found;
    const u16 length = RunAt(engine, found.Run)->Length;
    // No split is needed on a run boundary. With runs of 5 and 3 characters, offset 5 finds the
    // first run, 0 + 5 <= 5, and answers the second at position 5. Offset 3 falls inside the first
    // run and goes on to the split.
    if (offset == 0 || found.Start + length <= offset) {
        if (offset == 0) return found;
        const RunAddr next = RunAt(engine, found.Run)->Next;
        return RunPosition{next, static_cast<u16>(found.Start + length)};
    }
    // The split keeps the front part at the old address, so the run that begins at `offset` is its
    // Next.
    if (!RunSplit(engine, at, found.Run, static_cast<u16>(offset - found.Start))) return std::nullopt;
    return RunPosition{RunAt(engine, found.Run)->Next, offset};
}

// Memory means that a split failed, Font that no font entry was found or added. They are kept
// apart because only Font is reported to the parent.
enum class Failure : u8 { None, Memory, Font };

// Formats the runs from `start` on until the position reaches `to`, splitting a text or tab run that reaches beyond
// it. At least one run is formatted, so that an empty stretch at the start of a line leaves an empty run in the new
// format for typing to take.
Failure FormatRuns(Engine& engine, LineAddr at, RunPosition start, u16 to, FormatMask mask, const FontParam* request) {
    // The caller has checked that there is a first run; the loop tests `current` only after
    // formatting.
    RunAddr current = start.Run;
    u32 position = start.Start;
    do {
        RunRef run = RunAt(engine, current);
        // Other runs, such as objects, cannot be divided and take the format whole, even when they
        // reach beyond `to`.
        const bool splittable = run->IsText() || run->Type == RunType::Tab;
        if (splittable && position + run->Length > to) {
            // The reference is given up for the split and taken anew, so that Length below is the
            // shortened one. A run of 10 at position 0 with `to` at 4 is cut to 4, and the loop
            // then ends at position 4.
            run.Reset();
            if (!RunSplit(engine, at, current, static_cast<u16>(to - position))) return Failure::Memory;
            run = RunAt(engine, current);
        }
        if (!FormatRun(engine, run, mask, request)) return Failure::Font;
        position += run->Length;
        current = run->Next;
    } while (current && position < to);
    return Failure::None;
}

// Joins the runs that have come to share a format.
void JoinRuns(Engine& engine, LineAddr at) {
    RunAddr current;
    {
        const LineRef line = LineAt(engine, at);
        current = line->FirstRun();
    }
    // After a merge the same run is tried again, so three equal runs in a row become one. The walk
    // covers the whole line because the stretch may now match the runs on either side of it.
    while (current) {
        if (!RunMergeNext(engine, at, current)) current = RunAt(engine, current)->Next;
    }
}

}  // namespace

bool RangeApplyCharFormat(Engine& engine, LineAddr line, u16 from, u16 to, FormatMask mask, const FontParam* request) {
    // An empty stretch counts only at column 0, where it can give a run its format for later
    // typing.
    if (from == to && from > 0) return true;
    EngineView& view = engine.View;
    const u16 font = view.CurFont;
    const u8 style = view.CurStyle;
    const std::optional<RunPosition> start = RunStartingAt(engine, line, from);
    const Failure failure = !start        ? Failure::Memory
                            : !start->Run ? Failure::None
                                          : FormatRuns(engine, line, *start, to, mask, request);
    // Joining happens after a failure too, which puts pieces that were split but not reformatted
    // together again.
    JoinRuns(engine, line);
    view.CurFont = font;
    if (failure != Failure::None) {
        view.CurStyle = style;
        if (failure == Failure::Font) NotifyParent(engine, WLN_FONTTABLEFULL);
        return false;
    }
    LineRef measured = LineAt(engine, line);
    // LineCalcHeight answers the change in the line's height, not the height itself, so it is
    // added to the total.
    if (measured) view.DocHeight += LineCalcHeight(engine, *measured);
    return true;
}

namespace {

// The columns of a line that the selection covers.
struct Stretch {
    u16 From = 0;
    u16 To = 0;
};

Stretch SelectedColumns(const SelBlock& selection, u32 line, u16 count) {
    const TextPos first = selection.First();
    const TextPos last = selection.Last();
    return {line == first.Line ? std::min(first.Column, count) : u16{0},
            line == last.Line ? std::min(last.Column, count) : count};
}

// A line found from the caret line by its index.
LineAddr LineAtIndex(Engine& engine, u32 index) {
    const i64 steps = i64{index} - engine.View.CaretLine;
    return steps == 0 ? engine.View.CaretLineAddr()
                      : LineWalkCount(engine, static_cast<i32>(steps), WalkLines::All).Line;
}

bool ApplyToSelectedLines(Engine& engine, const SelBlock& selection, FormatMask mask, const FontParam* request) {
    LineAddr at = LineAtIndex(engine, selection.First().Line);
    for (u32 index = selection.First().Line;; ++index) {
        LineAddr next;
        u16 count = 0;
        {
            // Next and Count are copied out so that the line is no longer held while its runs are
            // split and joined.
            const LineRef line = LineAt(engine, at);
            if (!line) return false;
            next = line->Next;
            count = line->Count;
        }
        const Stretch stretch = SelectedColumns(selection, index, count);
        if (!RangeApplyCharFormat(engine, at, stretch.From, stretch.To, mask, request)) return false;
        // The closing line ends the walk even if the selection names a later index.
        if (index >= selection.Last().Line || at.IsClosing()) return true;
        at = next;
    }
}

}  // namespace

bool SelectionApplyCharFormat(Engine& engine, FormatMask mask, const FontParam* request) {
    const auto wait = ShowWaitCursor();
    EngineView& view = engine.View;
    const Pos64 height = view.DocHeight;
    const u16 caretHeight = view.CaretHeight;
    const u16 formatWork = view.FormatWork;
    // The selection is a chain of blocks; a failure stops at once, and lines already done keep
    // their new format.
    for (const SelBlock* block = &engine.Selection; block; block = block->Next) {
        if (!ApplyToSelectedLines(engine, *block, mask, request)) return false;
    }
    if (engine.Selection.RunsBackward()) {
        view.CaretLineTop += view.DocHeight - height;
        ViewTopLineFromCaret(engine);
        CaretXFromColumn(engine);
    }
    if (view.CaretHeight != caretHeight || view.FormatWork != formatWork) view.StateFlags.Set(StateFlag::CaretStale);
    return true;
}

bool CaretFieldApplyCharFormat(Engine& engine, FormatMask mask, const FontParam* request) {
    const EngineView& view = engine.View;
    // Run types from kFirstFieldId up are field ids, so the type at the caret tells whether it
    // stands in a field. Having no field to format is success.
    if (view.StateFlags.Has(StateFlag::Selection) || static_cast<u16>(view.CurRunType) < kFirstFieldId) return true;
    return FieldApplyFormat(engine, mask, request);
}
