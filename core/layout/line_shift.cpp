#include "core/layout/line_shift.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/layout/text_positions.h"
#include "core/measure/line_height.h"
#include "core/upcalls.h"

namespace {

// What a joined line takes from the line that went into it: how it ends, and the page break after it.
constexpr Flags<LineFlag> kEndFlags{LineFlag::ParagraphEnd, LineFlag::Wrapped};

// Whether the line that receives `count` characters from the start of `text` then ends at a word: the boundary is
// the first character that stays, or the last one moved when all go. An object on either side holds the words
// together.
// Only its run says whether a character stands for an object: a typed control character is text.
bool EndsAtWord(Engine& engine, const LineRec& line, std::span<const wchar_t> text, u16 count) {
    const size_t boundary = count < text.size() ? count : count - size_t{1};
    if (count == 0 || boundary >= text.size()) return false;
    const auto isObject = [&](size_t index) {
        return IsObjectRun(LineRunTypeAt(engine, line, static_cast<u16>(index)));
    };
    if (isObject(boundary)) return false;
    if (text[boundary] == L' ') return true;
    return boundary == 0 || !isObject(boundary - 1);
}

struct Lines {
    LineAddr Above;
    u16 AboveLength = 0;
    u16 AboveHeight = 0;
    u16 Moved = 0;
    bool Mark = false;
};

std::optional<Lines> Examine(Engine& engine, LineAddr at, u16 count) {
    const LineRef line = LineAt(engine, at);
    if (!line) return std::nullopt;
    const LineRef above = LineAt(engine, line->Prev);
    if (!above) return std::nullopt;
    Lines lines{line->Prev, above->Count, above->Height(), std::min(count, line->Count)};
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    lines.Mark =
        EndsAtWord(engine, *line, text.Span().first(std::min<size_t>(text.Span().size(), line->Count)), lines.Moved);
    return lines;
}

// Places on the line that keeps characters: those among the moved ones go up with them.
void KeepPlacesOnLine(Engine& engine, const Lines& lines, u32 index) {
    EngineView& view = engine.View;
    if (view.CaretLine == index) {
        if (view.CaretColumn < lines.Moved) {
            view.CaretColumn = static_cast<u16>(view.CaretColumn + lines.AboveLength);
            --view.CaretLine;
            view.SetCaretLineAddr(lines.Above);
            CaretMovedUp(view, lines.AboveHeight);
        } else {
            view.CaretColumn = static_cast<u16>(view.CaretColumn - lines.Moved);
        }
    }
    ForEachSelectionEnd(engine, [&](u32& line, u16& column) {
        if (line != index) return;
        if (column < lines.Moved) {
            column = static_cast<u16>(column + lines.AboveLength);
            --line;
        } else {
            column = static_cast<u16>(column - lines.Moved);
        }
    });
}

// The page breaks of two lines that become one: one per line counts, so when both had one, one goes.
struct Breaks {
    int Change = 0;           // of the page count
    bool AboveBroke = false;  // the break between the two lines goes; the caret's page below it drops by one
};

Breaks JoinBreaks(LineRec& joined, const Flags<LineFlag> above, const Flags<LineFlag> gone) {
    const Flags<LineFlag> merged = above.Only(kPageBreakFlags).With(gone.Only(kPageBreakFlags));
    joined.Set(kPageBreakFlags, false);
    joined.Set(merged);
    const int before = (above.HasAny(kPageBreakFlags) ? 1 : 0) + (gone.HasAny(kPageBreakFlags) ? 1 : 0);
    return {(merged.IsEmpty() ? 0 : 1) - before, above.HasAny(kPageBreakFlags)};
}

// Places on the line that went, and below it.
void KeepPlacesJoined(Engine& engine, const Lines& lines, LineAddr gone, LineAddr joined, u32 index, Breaks breaks) {
    EngineView& view = engine.View;
    if (view.CaretLine == index) {
        view.CaretColumn = static_cast<u16>(view.CaretColumn + lines.AboveLength);
        --view.CaretLine;
        if (breaks.AboveBroke && view.CaretPage > 0) --view.CaretPage;
        CaretMovedUp(view, lines.AboveHeight);
    } else if (view.CaretLine > index) {
        --view.CaretLine;
        view.CaretPage = static_cast<u16>(std::max(0, view.CaretPage + breaks.Change));
    }
    if (view.CaretLine + 1 == index || view.CaretLineAddr() == gone) view.SetCaretLineAddr(joined);
    view.PageCount = static_cast<u16>(std::max(1, view.PageCount + breaks.Change));
    ForEachSelectionEnd(engine, [&](u32& line, u16& column) {
        if (line == index) column = static_cast<u16>(column + lines.AboveLength);
        if (line >= index) --line;
    });
    if (view.TopLine >= index) --view.TopLine;
    if (view.TopLineAddr() == gone || view.TopLine + 1 == index) view.SetTopLineAddr(joined);
    PaginationState& pages = view.Pages;
    if (pages.PendingLine >= index) --pages.PendingLine;
    if (pages.Pending == gone) pages.Pending = joined;
}

// The line at `at`, emptied, joins the line above: its end and its page break pass to the joined line, and the
// record that holds no text any more goes.
void RemoveEmptied(Engine& engine, const Lines& lines, LineAddr at, u32 index) {
    LineAddr joined = lines.Above;
    LineAddr gone = at;
    if (at.IsClosing()) {
        LineExchangeContents(engine, lines.Above, at);
        joined = at;
        gone = lines.Above;
    }
    LineRef joinedLine = LineAt(engine, joined);
    LineRef goneLine = LineAt(engine, gone);
    if (!joinedLine || !goneLine) return;
    const Flags<LineFlag> above = joinedLine->LineFlags();
    const Flags<LineFlag> below = goneLine->LineFlags();
    joinedLine->Set(kEndFlags, false);
    joinedLine->Set(below.Only(kEndFlags));
    if (goneLine->Kind == ParaKind::Continuing) {
        joinedLine->Kind = joinedLine->Kind == ParaKind::Opened ? ParaKind::Opening : ParaKind::Continuing;
    }
    const Breaks breaks = JoinBreaks(*joinedLine, above, below);
    engine.View.DocHeight += LineCalcHeight(engine, *joinedLine);
    const LineAddr after = goneLine->Next;
    joinedLine.Reset();
    goneLine.Reset();
    KeepPlacesJoined(engine, lines, gone, joined, index, breaks);
    const RemovedLine removed = LineRecUnlinkPrev(engine, after);
    engine.View.DocHeight -= removed.Height;
    if (engine.View.LineCount > 1) --engine.View.LineCount;
}

}  // namespace

ShiftResult LineShiftText(Engine& engine, BreakParam& param, LineAddr at, u16 count) {
    const std::optional<Lines> lines = Examine(engine, at, count);
    if (!lines) return {};
    if (!LineMoveTextRuns(engine, at, lines->Above, 0, lines->AboveLength, lines->Moved)) return {};
    if (LineRef above = LineAt(engine, lines->Above)) {
        above->Set(LineFlag::Wrapped, lines->Mark && !param.State.Has(BreakFlag::MidWord));
    }
    const u32 index = param.Line + 1;
    ShiftResult result{.Done = true};
    bool emptied = false;
    if (const LineRef line = LineAt(engine, at)) emptied = line->Count == 0;
    if (emptied) {
        result.Joined = at.IsClosing() ? at : lines->Above;
        RemoveEmptied(engine, *lines, at, index);
    } else {
        KeepPlacesOnLine(engine, *lines, index);
    }
    UndoListShiftForWrapUp(engine, {.Line = index,
                                    .Moved = lines->Moved,
                                    .PreviousLength = lines->AboveLength,
                                    .Kind = emptied ? WrapUpKind::WholeLine : WrapUpKind::Part});
    param.State.Set(BreakFlag::Changed);
    return result;
}
