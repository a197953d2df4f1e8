#include "edit/marked_text.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/measure/line_position.h"
#include "edit/caret_places.h"
#include "edit/delete_steps.h"
#include "edit/line_content.h"
#include "edit/line_limit.h"

namespace {

struct MarkedStretch {
    u16 From = 0;  // the first character behind the opening mark
    u16 Count = 0;
    u16 Open = 0;  // the opening mark's column
};

// The marked text of the line after the caret's, between its opening mark and the closing mark after it. The end
// mark of the closing line stays where it is.
std::optional<MarkedStretch> MarkedTextOf(Engine& engine, const LineRef& line) {
    const u16 length = ReachableLength(line);
    const std::optional<u16> open = LineFindMark(engine, *line, Placeholder::MarkOpen, 0);
    if (!open || *open + 1 >= length) return std::nullopt;
    const std::optional<u16> close = LineFindMark(engine, *line, Placeholder::MarkClose, static_cast<u16>(*open + 1));
    const u16 end = std::min(close.value_or(length), length);
    return MarkedStretch{static_cast<u16>(*open + 1), static_cast<u16>(end - *open - 1), *open};
}

// A line that holds nothing but an opening and a closing mark; the closing line holds its end mark too.
bool HoldsOnlyMarks(Engine& engine, const LineRef& line) {
    return line && !line.Address().IsClosing() && line->Count == 2 &&
           LineItemAt(engine, *line, 0) == LineItem::MarkOpen && LineItemAt(engine, *line, 1) == LineItem::MarkClose;
}

// The first closing mark of the line above that has a character behind it; one that ends the line takes nothing.
std::optional<u16> CloseBeforeLast(Engine& engine, const LineRec& line) {
    const std::optional<u16> close = LineFindMark(engine, line, Placeholder::MarkClose, 0);
    if (!close || *close + 1 >= line.Count) return std::nullopt;
    return close;
}

// Flags a line keeps of its own when it takes another's: its tab table and its extra data.
constexpr Flags<LineFlag> kOwnData{LineFlag::HasTabTable, LineFlag::HasExtra};

}  // namespace

KeyResult PullMarkedText(Engine& engine) {
    EngineView& view = engine.View;
    const LineAddr caret = view.CaretLineAddr();
    LineAddr next;
    MarkedStretch stretch;
    {
        LineRef line = CaretLineOf(engine);
        if (!line) return KeyResult::Failed;
        // The closing line has no line after it: the ring goes on to the first.
        if (line.Address().IsClosing()) return KeyResult::Settled;
        const LineRef following = LineAt(engine, line->Next);
        if (!following) return KeyResult::Failed;
        next = following.Address();
        const std::optional<MarkedStretch> found = MarkedTextOf(engine, following);
        if (!found) return KeyResult::Settled;
        stretch = *found;
        if (!LineFits(i32{line->Count} + stretch.Count)) return Refused();
        if (view.CaretColumn == stretch.Open + 1) {
            const Flags<LineFlag> own = line->LineFlags().Only(kOwnData);
            line->FlagWord = following->FlagWord;
            line->Set(kOwnData, false);
            line->Set(own);
        } else if (following->Has(LineFlag::ParagraphEnd)) {
            line->Set(LineFlag::Wrapped, false);
            line->Set(LineFlag::ParagraphEnd);
        }
    }
    if (!MarkModified(engine)) return KeyResult::Settled;
    if (!LineMoveTextRuns(engine, next, caret, stretch.From, view.CaretColumn, stretch.Count)) {
        return KeyResult::Failed;
    }
    TakeCaretFormat(engine);
    if (stretch.Open == 0 && HoldsOnlyMarks(engine, LineAt(engine, next))) {
        RemoveEarlierKeepingItsText(engine, next);
        view.SetCaretLineAddr(next);
    }
    return KeyResult::Changed;
}

KeyResult PushMarkedTextUp(Engine& engine) {
    EngineView& view = engine.View;
    const std::optional<LineAbove> above = LineAboveCaret(engine);
    if (!above) return KeyResult::Settled;
    const LineAddr caret = view.CaretLineAddr();
    const u16 column = view.CaretColumn;
    u16 count = 0;
    u16 target = 0;
    {
        LineRef previous = LineAt(engine, above->Line);
        const LineRef line = CaretLineOf(engine);
        if (RefusesEdit(engine, *previous)) return Refused();
        const std::optional<u16> close = CloseBeforeLast(engine, *previous);
        const u16 length = ReachableLength(line);
        const u16 end = std::min(LineFindMark(engine, *line, Placeholder::MarkClose, column).value_or(length), length);
        count = static_cast<u16>(end - column);
        if (close && !LineFits(i32{previous->Count} + count)) return Refused();
        if (line->Has(LineFlag::ParagraphEnd)) {
            previous->Set(LineFlag::Wrapped, false);
            previous->Set(LineFlag::ParagraphEnd);
        }
        if (!close) return KeyResult::Settled;
        target = *close;
    }
    if (!MarkModified(engine)) return KeyResult::Settled;
    if (!LineMoveTextRuns(engine, caret, above->Line, column, target, count)) return KeyResult::Failed;
    --view.CaretLine;
    view.CaretColumn = static_cast<u16>(target + count);
    if (HoldsOnlyMarks(engine, CaretLineOf(engine))) {
        RemoveEarlierKeepingItsText(engine, caret);
    } else {
        view.SetCaretLineAddr(above->Line);
    }
    RaiseCaret(engine, above->Height, false);
    TakeCaretFormat(engine);
    CaretXFromColumn(engine);
    return KeyResult::Changed;
}
