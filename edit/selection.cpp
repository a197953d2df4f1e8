#include "edit/selection.h"

#include <algorithm>

#include "base/gdi.h"
#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/selection_highlight.h"
#include "include/engine_notifications.h"

namespace {

bool MaySelect(const EngineView& view) {
    return !view.OptionFlags.Has(OptionFlag::ReadOnly) || view.OptionFlags.Has(OptionFlag::ReadOnlyCaret);
}

void DropSelection(Engine& engine) {
    if (engine.View.StateFlags.Has(StateFlag::Selection)) {
        SelectionSetMode(engine, false);
        ViewRepaint(engine, Erase::No);
    }
    engine.View.StateFlags.Clear(StateFlag::Consent);
}

// Inverts the highlight of lines between two places, on the DC held for painting or else on the window's own, and
// only while the view redraws. Inverting a band twice takes it away again.
class Highlighter {
public:
    explicit Highlighter(Engine& engine)
        : engine_(engine),
          drawing_(engine.View.StateFlags.Has(StateFlag::Redraw)),
          held_(engine.View.PaintDC),
          own_(held_ || !drawing_ || !IsWindow(engine.Window) ? WindowDC() : ClientDC(engine.Window)) {}

    // The band of `line`, whose top is at `y`, from the x of column `from` to the x of column `to`.
    void Band(const LineRef& line, int y, u16 from, u16 to) {
        const int fromX = LineCharToX(engine_, line, from);
        InvertLineBand(held_ ? held_ : own_.Get(), engine_, line, y, fromX, LineCharToX(engine_, line, to));
    }

    // Whole lines below the caret line, while their tops stay in the view; then the target line up to `column`.
    void Down(LineRef& caret, i32 lines, u16 column) {
        const EngineView& view = engine_.View;
        Band(caret, view.CaretY, view.CaretColumn, ReachableLength(caret));
        int y = view.CaretY + caret->Height();
        LineRef line = CaretLineOf(engine_);
        // The line offset counts every line, shown or not; only the shown ones take a band and a place in the view.
        for (i32 step = 1; step <= lines && y < view.TextRect.bottom; ++step) {
            if (line.Address().IsClosing() || !line.MoveTo(line->Next)) return;
            if (!IsVisibleLine(engine_, *line)) continue;
            Band(line, y, 0, step == lines ? column : ReachableLength(line));
            y += line->Height();
        }
    }

    // Whole lines above the caret line, while their tops stay in the view; then the target line from `column`.
    void Up(LineRef& caret, i32 lines, u16 column) {
        const EngineView& view = engine_.View;
        Band(caret, view.CaretY, 0, view.CaretColumn);
        int y = view.CaretY;
        LineRef line = CaretLineOf(engine_);
        for (i32 step = 1; step <= lines; ++step) {
            if (line->Prev.IsClosing() || !line.MoveTo(line->Prev)) return;
            if (!IsVisibleLine(engine_, *line)) continue;
            y -= line->Height();
            if (y < 0) return;
            Band(line, y, step == lines ? column : 0, ReachableLength(line));
        }
    }

private:
    Engine& engine_;
    bool drawing_;
    HDC held_;
    WindowDC own_;
};

// The target column on the line `lines` away from the caret line, counting hidden lines too, as the line indexes do;
// nothing when that line does not exist.
std::optional<u16> TargetOnOtherLine(Engine& engine, i16 column, i32 lines) {
    const EngineView& view = engine.View;
    const i64 target = i64{view.CaretLine} + lines;
    if (target < 0 || target >= view.LineCount) return std::nullopt;
    const CountWalk walk = LineWalkCount(engine, lines, WalkLines::All);
    // The walk stops at the closing line going down and at the first line going up, whatever the count said.
    if (walk.Step != lines) return std::nullopt;
    const LineRef line = LineAt(engine, walk.Line);
    if (!line) return std::nullopt;
    const int length = ReachableLength(line);
    if (lines > 0) return static_cast<u16>(std::min<int>(static_cast<u16>(column), length));
    // Above the caret a column counts from the end of the line, and stays within its text.
    return static_cast<u16>(std::clamp(length + column, 0, length));
}

std::optional<u16> TargetOnCaretLine(const EngineView& view, const LineRef& caret, i16 column) {
    const int target = view.CaretColumn + column;
    if (target < 0 || target > ReachableLength(caret)) return std::nullopt;
    return static_cast<u16>(target);
}

void Highlight(Engine& engine, LineRef& caret, i32 lines, u16 column) {
    Highlighter highlighter(engine);
    if (lines > 0) {
        highlighter.Down(caret, lines, column);
    } else if (lines < 0) {
        highlighter.Up(caret, -lines, column);
    } else {
        highlighter.Band(caret, engine.View.CaretY, engine.View.CaretColumn, column);
    }
}

// Letters, digits, the underscore and the apostrophe make words.
bool IsWordChar(wchar_t c) {
    return IsCharAlphaNumericW(c) || c == L'_' || c == L'\'';
}

struct WordSpan {
    u16 Start = 0;
    u16 End = 0;  // behind the word and one blank after it
};

// The word around `column`, which lies within the text; empty when the character there is none of a word's.
WordSpan WordAround(std::span<const wchar_t> text, u16 column) {
    int start = column;
    while (start >= 0 && IsWordChar(text[start])) --start;
    size_t end = column;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    if (end < text.size() && text[end] == L' ') ++end;
    return {static_cast<u16>(start + 1), static_cast<u16>(end)};
}

// Shows a new word selection: the word alone is inverted when nothing else on the screen changes, else the view is
// drawn again.
void ShowWordSelection(Engine& engine, WordSpan word, bool hadSelection, i32 oldOffset) {
    EngineView& view = engine.View;
    const bool scrolled = view.HScrollOffset != oldOffset;
    if (scrolled) {
        const i16 delta = static_cast<i16>(oldOffset - view.HScrollOffset);
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
        if (EngineGone(engine)) return;
        ViewSyncHScroll(engine);
    }
    if (scrolled || hadSelection) {
        ViewRepaint(engine, Erase::No);
    } else {
        const LineRef caret = CaretLineOf(engine);
        if (caret) Highlighter(engine).Band(caret, view.CaretY, word.Start, word.End);
        CaretUpdate(engine);
    }
    StatusShowPosition(engine);
    ViewSyncVScroll(engine);
}

}  // namespace

bool SelectionExtendTo(Engine& engine, i16 column, i32 lines) {
    EngineView& view = engine.View;
    if (!MaySelect(view)) return false;
    DropSelection(engine);
    if (lines == 0 && column == 0) return true;
    LineRef caret = CaretLineOf(engine);
    if (!caret) return false;
    // A selection starts within the text: a caret past the line's end is pulled back to it.
    if (view.CaretColumn > ReachableLength(caret)) {
        view.CaretColumn = ReachableLength(caret);
        view.CaretX = LineCharToX(engine, caret, view.CaretColumn);
    }
    const std::optional<u16> target =
        lines == 0 ? TargetOnCaretLine(view, caret, column) : TargetOnOtherLine(engine, column, lines);
    if (!target) return false;
    Highlight(engine, caret, lines, *target);
    engine.Selection.AnchorColumn = *target;
    engine.Selection.AnchorLine = static_cast<u32>(i64{view.CaretLine} + lines);
    engine.Selection.EndColumn = view.CaretColumn;
    engine.Selection.EndLine = view.CaretLine;
    const bool moved = lines != 0 || (column >= 0 ? *target > view.CaretColumn : *target < view.CaretColumn);
    caret.Reset();
    if (moved) SelectionSetMode(engine, true);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    return true;
}

bool SelectWordAtCaret(Engine& engine) {
    EngineView& view = engine.View;
    if (!MaySelect(view)) return false;
    WordSpan word;
    {
        LineRef caret = CaretLineOf(engine);
        if (!caret || view.CaretColumn >= ReachableLength(caret)) return false;
        const VMemView<wchar_t> text = LineTextOf(engine, *caret);
        const std::span<const wchar_t> chars =
            text.Span().first(std::min<size_t>(text.Span().size(), ReachableLength(caret)));
        if (view.CaretColumn >= chars.size()) return false;
        word = WordAround(chars, view.CaretColumn);
        if (word.Start >= word.End) return false;
        view.CaretColumn = word.End;
        view.CaretX = LineCharToX(engine, caret, word.End);
    }
    const bool hadSelection = view.StateFlags.Has(StateFlag::Selection);
    const i32 oldOffset = view.HScrollOffset;
    ViewCaretVisible(view);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    engine.Selection.AnchorColumn = word.Start;
    engine.Selection.AnchorLine = view.CaretLine;
    engine.Selection.EndColumn = word.End;
    engine.Selection.EndLine = view.CaretLine;
    SelectionSetMode(engine, true);
    view.StateFlags.Clear(StateFlag::Consent);
    if (view.StateFlags.Has(StateFlag::Redraw)) ShowWordSelection(engine, word, hadSelection, oldOffset);
    return true;
}

std::optional<SelExtent> SelectionGetRange(const EngineView& view, const SelBlock& selection) {
    if (!view.StateFlags.Has(StateFlag::Selection)) return std::nullopt;
    if (selection.AnchorLine < selection.EndLine) {
        return SelExtent{selection.EndColumn, selection.EndLine - selection.AnchorLine};
    }
    if (selection.AnchorLine > selection.EndLine) {
        return SelExtent{selection.AnchorColumn, selection.AnchorLine - selection.EndLine};
    }
    const auto [low, high] = std::minmax(selection.AnchorColumn, selection.EndColumn);
    return SelExtent{static_cast<u32>(high - low), 0};
}
