/*
 * Splits a line at `param.Offset` and carries the rest to the line below. LineInsertContinuation
 * makes that line when one is needed and says whether the two records must trade contents;
 * TextWordDown takes both answers, moves the runs, resets the line end and does the trade. After
 * that the caret, selection, undo list and view lines are adjusted. They all rely on the offset as
 * ExamineBreak clamped it, and all but the undo call, which gets `param` whole, visibly test
 * Continued to tell an inserted line from one that was already there.
 */
#include "core/layout/word_down.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/layout/text_positions.h"
#include "core/upcalls.h"

namespace {

// What a continuation line takes over from the line it continues.
constexpr Flags<LineFlag> kContinuedFlags{LineFlag::Shown,       LineFlag::Wrapped, LineFlag::ParagraphEnd,
                                          LineFlag::HasTabTable, LineFlag::Hidden,  LineFlag::Protected,
                                          LineFlag::ScreenOnly};

struct BreakPoint {
    u16 Count = 0;        // the fitted line's characters
    u16 MoveLength = 0;   // how many of them go down
    bool AtWord = false;  // the break lies at an opportunity and is not held by an object beside it
};

BreakPoint ExamineBreak(Engine& engine, BreakParam& param, LineAddr fitted) {
    const LineRef line = LineAt(engine, fitted);
    if (!line) return {};
    // Clamped in `param` itself, because the move and every later adjustment read it from there.
    // It also keeps the subtraction below from wrapping: 12 characters with an offset of 8 give a
    // MoveLength of 4, and an offset of 15 becomes 12 and moves none.
    param.Offset = std::min(param.Offset, line->Count);
    const u16 offset = param.Offset;
    BreakPoint point{line->Count, static_cast<u16>(line->Count - offset), !param.State.Has(BreakFlag::Forced)};
    if (point.AtWord) {
        // Only its run says whether a character stands for an object: a typed control character is text.
        const bool afterObject = offset > 0 && IsObjectRun(LineRunTypeAt(engine, *line, offset - 1));
        const bool beforeField = IsFieldRun(LineRunTypeAt(engine, *line, offset));
        point.AtWord = !afterObject && !beforeField;
    }
    return point;
}

u16 HeightOf(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    // A line that cannot be read counts as 0 pixels high, so the caret is then not shifted for it.
    return line ? line->Height() : 0;
}

void KeepCaret(Engine& engine, BreakParam& param, const BreakPoint& point, LineAddr fitted, LineAddr next,
               Exchange swap) {
    EngineView& view = engine.View;
    // After an exchange the fitted record holds the part that moved down, and the new one the part that stayed.
    const LineAddr head = swap == Exchange::Yes ? next : fitted;
    const LineAddr tail = swap == Exchange::Yes ? fitted : next;
    const bool continued = param.State.Has(BreakFlag::Continued);
    const u32 index = param.Line;
    // An inserted line pushes every line below the fitted one down by one index; the caret's
    // column there is unaffected.
    if (continued && view.CaretLine > index) {
        ++view.CaretLine;
        CaretMovedDown(view, param, HeightOf(engine, head), HeightOf(engine, tail));
    } else if (view.CaretLine == index && view.CaretColumn > param.Offset) {
        view.CaretColumn = static_cast<u16>(view.CaretColumn - param.Offset);
        ++view.CaretLine;
        if (const LineRef line = LineAt(engine, head); line && line->BreaksPage()) ++view.CaretPage;
        CaretMovedDown(view, param, HeightOf(engine, head), HeightOf(engine, tail));
        view.SetCaretLineAddr(tail);
    } else if (view.CaretLine == index) {
        // The index is the same, but after an exchange the text that stayed lies in the other
        // record, so the address must follow it.
        view.SetCaretLineAddr(head);
    } else if (!continued && view.CaretLine == index + 1) {
        // No line was inserted, so the moved characters now stand in front of this line's old
        // text: with 4 moved, column 2 becomes 6.
        view.CaretColumn = static_cast<u16>(view.CaretColumn + point.MoveLength);
    }
}

void KeepSelection(Engine& engine, const BreakParam& param, const BreakPoint& point) {
    const bool continued = param.State.Has(BreakFlag::Continued);
    const u32 index = param.Line;
    // Follows the same rules as the caret's. The branches exclude each other, so an end that has
    // just moved to the next index is not shifted a second time.
    ForEachSelectionEnd(engine, [&](u32& line, u16& column) {
        if (line == index && column > param.Offset) {
            ++line;
            column = static_cast<u16>(column - param.Offset);
        } else if (continued && line > index) {
            ++line;
        } else if (!continued && line == index + 1) {
            column = static_cast<u16>(column + point.MoveLength);
        }
    });
}

// The first line shown, and where pagination resumes, stay on their lines too.
void KeepViewLines(Engine& engine, const BreakParam& param, LineAddr fitted, LineAddr next, Exchange swap) {
    EngineView& view = engine.View;
    const bool continued = param.State.Has(BreakFlag::Continued);
    if (continued && view.TopLine > param.Line) ++view.TopLine;
    PaginationState& pages = view.Pages;
    if (continued && pages.PendingLine > param.Line) ++pages.PendingLine;
    if (swap == Exchange::No) return;
    // The index of the fitted line does not change, but after an exchange its first characters are
    // in `next`.
    if (view.TopLineAddr() == fitted) view.SetTopLineAddr(next);
    if (pages.Pending == fitted && pages.PendingLine == param.Line) pages.Pending = next;
}

}  // namespace

std::optional<Continuation> LineInsertContinuation(Engine& engine, LineAddr at) {
    LineRec given{};
    if (LineRef line = LineAt(engine, at)) {
        // Copied before the edits below, since the continuation takes its flags, the page break
        // among them, and its kind from the line as it was.
        given = *line;
        // A manual page break goes with the end of the line, to the continuation.
        line->Set(LineFlag::ManualPageBreak, false);
        if (line->Kind == ParaKind::Opening) line->Kind = ParaKind::Opened;
        if (line->Kind == ParaKind::Continuing) line->Kind = ParaKind::Plain;
    } else {
        return std::nullopt;
    }
    Flags<LineFlag> flags = given.LineFlags().Only(kContinuedFlags.With(LineFlag::ManualPageBreak));
    const VHandle tabs = given.Has(LineFlag::HasTabTable) ? given.TabTable : VHandle::None;
    // Nothing may follow the closing record, so the new line goes in front of it and the exchange
    // later restores the text order. Any other line gets its continuation in front of its
    // successor.
    Continuation made{.Line = at.IsClosing() ? at : given.Next, .Swap = at.IsClosing() ? Exchange::Yes : Exchange::No};
    if (!LineInsertEmpty(engine, made.Line, EmptyLinePlace::Before, flags, tabs)) return std::nullopt;
    LineRef line = LineAt(engine, made.Line);
    if (!line) return std::nullopt;
    // Writes the whole word, so alignment and spacing must be merged back in from the original
    // line.
    line->FlagWord = static_cast<u16>(flags.Bits() | (given.FlagWord & (LineRec::kAlignBits | LineRec::kSpacingBits)));
    line->TabTable = tabs;
    line->Level = given.Level;
    if (WrapsIntoContinuing(given.Kind)) line->Kind = ParaKind::Continuing;
    return made;
}

bool TextWordDown(Engine& engine, BreakParam& param, LineAddr fitted, LineAddr next, Exchange swap) {
    // Must run before the move, while the fitted line still has its full count and its runs on
    // both sides of the break.
    const BreakPoint point = ExamineBreak(engine, param, fitted);
    // Set when more characters go than stay: of 12, an offset of 5 moves 7 and sets it, an offset
    // of 8 moves 4 and clears it.
    param.State.Set(BreakFlag::LongerMoved, point.MoveLength > param.Offset);
    if (!LineMoveTextRuns(engine, fitted, next, param.Offset, 0, point.MoveLength)) return false;
    if (LineRef line = LineAt(engine, fitted)) {
        line->Set(LineFlag::ParagraphEnd, false);
        line->Set(LineFlag::Wrapped, point.AtWord);
    }
    // Comes after the flags are set, as `fitted` still holds the part that stays until here, and
    // before KeepCaret, which reads heights by where each part ends up.
    if (swap == Exchange::Yes) LineExchangeContents(engine, fitted, next);
    KeepCaret(engine, param, point, fitted, next, swap);
    KeepSelection(engine, param, point);
    UndoListShiftForWrapDown(engine, param, point.MoveLength);
    KeepViewLines(engine, param, fitted, next, swap);
    return true;
}
