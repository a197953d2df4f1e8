#include "edit/undo_records.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/measure/line_position.h"
#include "edit/caret_places.h"
#include "edit/delete_keys.h"
#include "edit/range_delete.h"
#include "edit/tab_insert.h"
#include "edit/typing.h"
#include "edit/view_commands.h"

namespace {

constexpr wchar_t kTab = L'\t';
constexpr wchar_t kBlank = L' ';

[[nodiscard]] bool CaretTo(Engine& engine, TextPos place) {
    return ViewCaretToLineCol(engine, place.Column, place.Line);
}

// The caret goes back in front of the character just typed again.
void StepBack(Engine& engine) {
    EngineView& view = engine.View;
    if (view.CaretColumn == 0) return;
    --view.CaretColumn;
    CaretXFromColumn(engine);
}

// The place `count` characters on from the caret, which stands at `from`, on its line or on the lines that wrapping
// continued it onto. Typed characters hold no typed break, so the count ends at the first.
TextPos PlaceAfter(Engine& engine, TextPos from, u32 count) {
    TextPos at = from;
    for (LineRef line = CaretLineOf(engine); line;) {
        const u16 length = ReachableLength(line);
        const u32 left = length > at.Column ? length - at.Column : 0;
        if (count <= left || line->Has(LineFlag::ParagraphEnd) || line.Address().IsClosing()) {
            at.Column = static_cast<u16>(at.Column + std::min(count, left));
            break;
        }
        count -= left;
        if (!line.MoveTo(line->Next)) break;
        at = {at.Line + 1, 0};
    }
    return at;
}

}  // namespace

bool UndoTypingRecord::Capture(Engine& engine, UndoList& list) {
    UndoRecord::Capture(engine, list);
    UndoRecord* newest = list.Head();
    return pad_ != 0 || !newest || !newest->CanMerge(engine.View);
}

bool UndoTypingRecord::CanMerge(const EngineView& view) {
    if (view.CaretLine != snapshot_.Caret.Line || view.CaretColumn != snapshot_.Caret.Column + count_) return false;
    ++count_;
    return true;
}

// The typed characters and the blanks in front of them go as one range, which layout may have wrapped onto further
// lines. In overwrite mode they had replaced others, which do not come back.
bool UndoTypingRecord::Undo(Engine& engine) {
    engine.View.CaretY = snapshot_.CaretY;
    const TextPos start{snapshot_.Caret.Line, static_cast<u16>(snapshot_.Caret.Column - pad_)};
    if (!CaretTo(engine, start)) return false;
    UndoSelectRange(engine, start, PlaceAfter(engine, start, u32{count_} + pad_), false);
    return TextDeleteRange(engine, Announce::No, WithUndo::No) != DeleteOutcome::Failed;
}

bool UndoCharRecord::TypeAgain(Engine& engine) const {
    if (character_ == kTab) return TextInsertTab(engine, Interactive::No, WithUndo::No);
    return TypeChar(engine, character_, WithUndo::No);
}

bool UndoDeleteCharRecord::Undo(Engine& engine) {
    if (!CaretTo(engine, snapshot_.Caret)) return false;
    RestoreView(engine.View);
    if (!TypeAgain(engine)) return false;
    StepBack(engine);
    return true;
}

bool UndoBackspaceRecord::Capture(Engine& engine, UndoList& list) {
    UndoRecord::Capture(engine, list);
    if (snapshot_.Caret.Column > 0) --snapshot_.Caret.Column;
    return true;
}

bool UndoBackspaceRecord::Undo(Engine& engine) {
    if (!CaretTo(engine, snapshot_.Caret)) return false;
    RestoreView(engine.View);
    return TypeAgain(engine);
}

bool UndoBreakRecord::Undo(Engine& engine) {
    if (!CaretTo(engine, snapshot_.Caret)) return false;
    const bool joined = TextDeleteBackward(engine, WithUndo::No);
    RestoreView(engine.View);
    return joined;
}

bool UndoLineAboveRecord::Undo(Engine& engine) {
    if (!CaretTo(engine, {snapshot_.Caret.Line, 0}) || !TextDeleteForward(engine, WithUndo::No)) return false;
    if (!CaretTo(engine, snapshot_.Caret)) return false;
    RestoreView(engine.View);
    return true;
}

// The join is split again where the seam was, and the paragraph of the second part is laid out again: layout had
// wrapped the joined line, and the lines that the split leaves are filled anew. After Delete the caret goes back in
// front of the seam.
bool UndoJoinRecord::Undo(Engine& engine) {
    engine.View.CaretY = snapshot_.CaretY;
    if (!CaretTo(engine, snapshot_.Caret) || !SplitAgain(engine)) return false;
    if (engine.View.DisplayFlags.Has(DisplayFlag::WordWrap) &&
        FormatParagraph(engine, ParagraphScope::Whole) == LayoutResult::Failed) {
        return false;
    }
    if (key_ == JoinKey::Backspace) return true;
    if (!CaretTo(engine, snapshot_.Caret)) return false;
    return pad_ == 0 || DropPad(engine);
}

// A typed break is typed again. A wrap is split as a paragraph end would be, and the first part then ends as layout
// had ended it, so that no key seems to have broken the line. A split refused in a protected paragraph changes nothing.
bool UndoJoinRecord::SplitAgain(Engine& engine) const {
    const bool typed = removedEnd_.Has(LineFlag::ParagraphEnd);
    const BreakOptions options{.ParagraphEnd = !removedEnd_.Has(LineFlag::Wrapped)};
    const u32 lines = engine.View.LineCount;
    if (!TextInsertBreak(engine, options)) return false;
    if (typed || engine.View.LineCount == lines) return true;
    const LineRef second = CaretLineOf(engine);
    LineRef first = second ? LineAt(engine, second->Prev) : LineRef();
    if (!first) return false;
    first->Set(kLineEndFlags, false);
    first->Set(removedEnd_);
    return true;
}

// The blanks that Delete put between the two lines end the first line now. Only blanks go, so that a line changed
// since the join loses nothing else.
bool UndoJoinRecord::DropPad(Engine& engine) {
    const LineAddr at = engine.View.CaretLineAddr();
    u16 kept = 0;
    u16 dropped = 0;
    {
        LineRef line = LineAt(engine, at);
        if (!line) return false;
        const VMemView<wchar_t> text = LineTextOf(engine, *line);
        const std::span<const wchar_t> chars = text.Span().first(std::min<size_t>(text.Span().size(), line->Count));
        const auto blanks = std::ranges::find_if(chars.rbegin(), chars.rend(), [](wchar_t c) { return c != kBlank; });
        dropped = static_cast<u16>(std::min<ptrdiff_t>(blanks - chars.rbegin(), pad_));
        if (dropped == 0) return true;
        kept = static_cast<u16>(line->Count - dropped);
        line->Count = kept;
    }
    const bool adjusted = RunAdjustLength(engine, at, kept, -static_cast<int>(dropped), HeightUpdate::Yes);
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    return adjusted;
}

void UndoRangeRecord::ShiftForWrapDown(const BreakParam& param, u16 count) {
    UndoRecord::ShiftForWrapDown(param, count);
    ShiftDown(anchor_, param, count);
    ShiftDown(end_, param, count);
}

void UndoRangeRecord::ShiftForWrapUp(const WrapUpMove& move) {
    UndoRecord::ShiftForWrapUp(move);
    ShiftUp(anchor_, move);
    ShiftUp(end_, move);
}

void UndoSelectRange(Engine& engine, TextPos anchor, TextPos end, bool consent) {
    SelectionSetMode(engine, false);
    SelBlock& head = engine.Selection;
    head.AnchorLine = anchor.Line;
    head.AnchorColumn = anchor.Column;
    head.EndLine = end.Line;
    head.EndColumn = end.Column;
    SelectionSetMode(engine, true);
    engine.View.StateFlags.Set(StateFlag::Consent, consent);
}

// A caret that cannot reach the range leaves the text as it is; a refusal by the parent leaves it too, and both
// count as done. Only a failed deletion fails.
bool UndoPasteRecord::Undo(Engine& engine) {
    if (!CaretTo(engine, end_)) return true;
    // The deletion asks the parent first, as it would for a range the user chose.
    UndoSelectRange(engine, anchor_, end_, true);
    const DeleteOutcome outcome = TextDeleteRange(engine, Announce::No, WithUndo::No);
    RestoreView(engine.View);
    return outcome != DeleteOutcome::Failed;
}
