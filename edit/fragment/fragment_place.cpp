#include "edit/fragment/fragment_place.h"

#include <algorithm>
#include <optional>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/upcalls.h"
#include "edit/fragment/fragment_line.h"
#include "edit/line_split.h"
#include "resources/progress_ids.h"

namespace {

constexpr u32 kPercent = 100;
constexpr Flags<LineFlag> kBetweenFlags{LineFlag::Shown, LineFlag::ParagraphEnd};

// The caret line's part in front of the caret becomes a line of its own, which the caret goes to; the record keeps
// the rest. A caret past the text splits at its end.
bool SplitCaretLine(Engine& engine, const PasteStart& start) {
    EngineView& view = engine.View;
    const SplitRequest request{.Column = start.Column, .ParagraphEnd = true, .CarryTabs = true};
    const std::optional<SplitOutcome> split = LineSplit(engine, view.CaretLineAddr(), request);
    if (!split) return false;
    ++view.LineCount;
    view.SetCaretLineAddr(split->FirstPart);
    view.CaretColumn = start.Column;
    return true;
}

u16 CountOf(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    return line ? line->Count : 0;
}

// A heading line that goes on in the next line ends the paragraph before it.
void EndParagraphBeforeHeading(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    if (!line || line->Has(LineFlag::ParagraphEnd) || line->Prev.IsClosing()) return;
    if (line->Kind != ParaKind::Heading && line->Kind != ParaKind::LevelHeading) return;
    LineRef before = LineAt(engine, line->Prev);
    if (!before) return;
    before->Set(LineFlag::ParagraphEnd);
    before->Set(LineFlag::Wrapped, false);
}

bool PlaceOne(Engine& engine, FragmentSource& source, const FragmentShape& shape, const PasteStart& start) {
    if (FragmentSplitsCaretLine(engine, shape) && !SplitCaretLine(engine, start)) return false;
    const LineAddr line = engine.View.CaretLineAddr();
    if (!ClipFragmentInsertLine(engine, source, line, LastLine::Yes, FragmentKind::Flat)) return false;
    engine.Selection.AnchorLine = engine.Selection.EndLine = start.Line;
    engine.Selection.EndColumn = start.Column;
    engine.Selection.AnchorColumn = static_cast<u16>(start.Column + shape.FirstCount);
    EndParagraphBeforeHeading(engine, line);
    return true;
}

// The first record goes on in the next line unless it ended its paragraph; a line break within its paragraph, which a
// copy of a line ended with Shift+Enter brings, stays one.
void ContinueFirstLine(Engine& engine, LineAddr first, const FragmentSource& source) {
    ByteReader peek = source.Scrap;
    FragmentLine record;
    if (!FragmentReadLine(peek, source.Header, record) || record.EndsParagraph()) return;
    LineRef line = LineAt(engine, first);
    if (!line) return;
    line->Set(LineFlag::ParagraphEnd, record.Has(LineFlag::ParagraphEnd));
    line->Set(LineFlag::Wrapped);
}

// The progress of a long paste while redraw is on, in steps of a hundredth of its records.
class InsertProgress {
public:
    InsertProgress(Engine& engine, u32 records)
        : engine_(engine),
          shown_(engine.View.StateFlags.Has(StateFlag::Redraw)),
          step_(std::max<u32>(1, records / kPercent)),
          records_(records) {
        if (shown_) StatusBeginProgress(engine_, info_, IDS_INSERT_LABEL);
    }
    InsertProgress(const InsertProgress&) = delete;
    InsertProgress& operator=(const InsertProgress&) = delete;
    ~InsertProgress() {
        if (shown_ && !EngineGone(engine_)) StatusEndProgress(engine_, info_);
    }

    // False once the window went while the parent heard of the progress.
    bool Record(u32 number) {
        if (!shown_ || number % step_ != 0) return true;
        StatusShowProgress(engine_, info_, static_cast<unsigned>(u64{number} * kPercent / records_));
        return !EngineGone(engine_);
    }

private:
    Engine& engine_;
    bool shown_;
    u32 step_;
    u32 records_;
    ProgressInfo info_;
};

bool PlaceBetween(Engine& engine, FragmentSource& source, const FragmentShape& shape, LineAddr second,
                  InsertProgress& progress) {
    const auto mode = source.Header.Kind;
    for (u32 number = 2; number < shape.Lines; ++number) {
        if (!progress.Record(number)) return false;
        LineAddr added = second;
        if (!LineInsertEmpty(engine, added, EmptyLinePlace::Before, kBetweenFlags, VHandle::None)) return false;
        engine.View.CaretColumn = 0;
        if (!ClipFragmentInsertLine(engine, source, added, LastLine::No, mode)) return false;
    }
    return true;
}

// A page break after the line in front of the last is not kept.
void DropBreakBeforeLast(Engine& engine, LineAddr second) {
    const LineRef last = LineAt(engine, second);
    LineRef before = last ? LineAt(engine, last->Prev) : LineRef();
    if (!before || !before->Has(LineFlag::ManualPageBreak)) return;
    before->Set(LineFlag::ManualPageBreak, false);
    if (!before->BreaksPage() && engine.View.PageCount > 1) --engine.View.PageCount;
}

bool PlaceMany(Engine& engine, FragmentSource& source, const FragmentShape& shape, const PasteStart& start) {
    EngineView& view = engine.View;
    const LineAddr second = view.CaretLineAddr();
    if (!SplitCaretLine(engine, start)) return false;
    const LineAddr first = view.CaretLineAddr();
    ContinueFirstLine(engine, first, source);
    if (!ClipFragmentInsertLine(engine, source, first, LastLine::No, source.Header.Kind)) return false;
    // The display ends, and the parent hears of it, only once every record is in.
    InsertProgress progress(engine, shape.Lines);
    if (!PlaceBetween(engine, source, shape, second, progress)) return false;
    const u16 tail = CountOf(engine, second);
    view.CaretColumn = 0;
    if (shape.LastCount != 0 && !ClipFragmentInsertLine(engine, source, second, LastLine::Yes, source.Header.Kind)) {
        return false;
    }
    SelBlock& range = engine.Selection;
    range.EndLine = start.Line;
    range.AnchorLine = start.Line + shape.Lines - 1;
    range.EndColumn = start.Column;
    range.AnchorColumn = static_cast<u16>(CountOf(engine, second) - tail);
    DropBreakBeforeLast(engine, second);
    view.SetCaretLineAddr(first);
    return true;
}

}  // namespace

PasteStart PasteStartOf(const EngineView& view) {
    return {view.CaretColumn, view.CaretX, view.CaretLine, view.CurRunType, view.CurFormat()};
}

bool FragmentPlaceLines(Engine& engine, FragmentSource& source, const FragmentShape& shape, const PasteStart& start) {
    return shape.Lines == 1 ? PlaceOne(engine, source, shape, start) : PlaceMany(engine, source, shape, start);
}

void PasteRestoreCaret(EngineView& view, const PasteStart& start) {
    view.CaretColumn = start.Column;
    view.CaretX = start.X;
    view.CaretLine = start.Line;
    view.CurRunType = start.Type;
    view.CurStyle = start.Format.Style;
    view.CurColor = start.Format.Color;
    view.CurFont = start.Format.Font;
}
