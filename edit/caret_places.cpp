/*
 * Puts the caret at either end of the document or of its line by writing the view's caret fields
 * directly. The document moves set line, page and scroll position as well as the column, while the
 * line moves keep the line and change the place on it. Column and x are written as a pair through
 * PlaceCaretAt, and ReachableLength keeps the caret before the document's end mark.
 * CaretFormatUpdate then takes the format at the new place, unless the caller of ViewCaretToStart
 * declines it.
 */
#include "edit/caret_places.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/selection_highlight.h"

namespace {

void PlaceCaretAt(Engine& engine, const LineRef& line, u16 column) {
    engine.View.CaretColumn = column;
    engine.View.CaretX = LineCharToX(engine, line, column);
}

// The column behind the line's first opening mark, when it holds one.
std::optional<u16> BehindOpeningMark(Engine& engine, const LineRef& line) {
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    // The stored text and the line's count may differ in length, so the scan stops at the shorter.
    const std::span<const wchar_t> chars = text.Span().first(std::min<size_t>(text.Span().size(), line->Count));
    // A mark is one only in a tab run: a typed control character is text.
    for (size_t index = 0; index < chars.size(); ++index) {
        if (chars[index] == Placeholder::MarkOpen &&
            LineRunTypeAt(engine, *line, static_cast<u16>(index)) == RunType::Tab) {
            // An opening mark at index 4 puts the caret at column 5.
            return static_cast<u16>(index + 1);
        }
    }
    return std::nullopt;
}

// Where the caret line's top goes in the view when the document's last line is the caret line.
void PlaceLastLineInView(Engine& engine, const LineRef& last) {
    EngineView& view = engine.View;
    const bool redraw = view.StateFlags.Has(StateFlag::Redraw);
    const int visible = view.TextRect.bottom;
    const int height = last->Height();
    // A last line taller than the view is shown from its top, with no walk needed.
    if (height > visible) {
        if (redraw) view.CaretY = 0;
        return;
    }
    const PixelWalk walk = LineWalkPixels(engine, -(visible - height), StopTest::Ignore);
    // In a view 600 high, a last line of 20 asks for 580 pixels of lines above it. If only 300
    // exist, the overshoot is -280 and the caret line's top lands at 300, right below them. A
    // positive overshoot is cut to 0, which leaves the line at the bottom edge.
    if (redraw) view.CaretY = static_cast<u16>(visible - height + std::min(walk.Overshoot, 0));
}

// The caret line shown whole at the top of the view.
void CaretLineOnTop(EngineView& view) {
    view.CaretY = 0;
    view.TopLineSkip = 0;
    view.TopLineTop = 0;
}

// With the anchor not yet set, an extension starts a selection at the caret.
void StartSelectionAtCaret(Engine& engine) {
    if (engine.View.StateFlags.Has(StateFlag::Selection)) return;
    engine.Selection.AnchorColumn = engine.View.CaretColumn;
    engine.Selection.AnchorLine = engine.View.CaretLine;
    SelectionSetMode(engine, true);
}

}  // namespace

u16 ReachableLength(const LineRef& line) {
    const bool closing = line.Address().IsClosing();
    return closing && line->Count > 0 ? static_cast<u16>(line->Count - 1) : line->Count;
}

void ViewCaretToStart(Engine& engine, TakeFormat format) {
    EngineView& view = engine.View;
    // The first line is the one that follows the closing line in the chain. If the closing line
    // cannot be reached, its own address is used.
    const LineAddr first = LineAt(engine, kClosingLine) ? LineAt(engine, kClosingLine)->Next : kClosingLine;
    view.SetCaretLineAddr(first);
    view.SetTopLineAddr(first);
    view.CaretLineTop = 0;
    if (view.StateFlags.Has(StateFlag::Redraw) || view.OptionFlags.Has(OptionFlag::FreeScroll)) CaretLineOnTop(view);
    view.CaretPage = 0;
    view.HScrollOffset = 0;
    view.CaretLine = 0;
    view.TopLine = 0;
    {
        const LineRef line = LineAt(engine, first);
        if (line) PlaceCaretAt(engine, line, 0);
    }
    if (format == TakeFormat::Yes) CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

void ViewCaretToLineStart(Engine& engine) {
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return;
        // Marked text without an opening mark on this line matches neither branch: the caret
        // stays, and the format is still taken.
        if (engine.View.CurRunType != RunType::MarkedText) {
            PlaceCaretAt(engine, line, 0);
        } else if (const std::optional<u16> behind = BehindOpeningMark(engine, line)) {
            PlaceCaretAt(engine, line, *behind);
        }
    }
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

void ViewCaretToEnd(Engine& engine) {
    EngineView& view = engine.View;
    view.SetCaretLineAddr(kClosingLine);
    // The page index starts at 0: three pages give 2, and a count of 0 is treated as one page,
    // which avoids wrapping below zero.
    view.CaretPage = static_cast<u16>(std::max(view.PageCount, u16{1}) - 1);
    view.HScrollOffset = 0;
    view.CaretLine = view.LineCount > 0 ? view.LineCount - 1 : 0;
    // A document 1000 high in a view of 600 gives 400; one shorter than the view gives 0.
    view.CaretLineTop = std::max<Pos64>(view.DocHeight - view.TextRect.bottom, 0);
    const LineRef last = LineAt(engine, kClosingLine);
    if (!last) return;
    if (view.OptionFlags.Has(OptionFlag::FreeScroll)) {
        CaretLineOnTop(view);
        view.SetTopLineAddr(kClosingLine);
        view.TopLine = view.CaretLine;
    } else {
        PlaceLastLineInView(engine, last);
    }
    // The column is set before the format update, which works at the caret, and x is measured only
    // after it.
    view.CaretColumn = ReachableLength(last);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    PlaceCaretAt(engine, LineAt(engine, kClosingLine), view.CaretColumn);
}

void CaretToLineEnd(Engine& engine, Extend extend, CaretSnapshot* saved) {
    EngineView& view = engine.View;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return;
        const u16 length = ReachableLength(line);
        // An empty line ends where it starts, so no sideways scroll is kept for it.
        if (length == 0) view.HScrollOffset = 0;
        if (extend == Extend::Yes) {
            if (view.CaretColumn > length) {
                PlaceCaretAt(engine, line, length);
                if (saved) {
                    saved->Column = view.CaretColumn;
                    saved->X = view.CaretX;
                }
            }
            // The anchor must be taken before the caret goes to the line's end; taken afterwards,
            // it would coincide with the end and select nothing.
            StartSelectionAtCaret(engine);
        }
        PlaceCaretAt(engine, line, length);
    }
    ViewCaretVisible(view);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}
