#include "edit/view_commands.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "core/units.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/caret_move.h"
#include "edit/caret_places.h"
#include "edit/field_edit.h"
#include "edit/selection.h"
#include "edit/text_insert.h"
#include "edit/view_report.h"
#include "include/engine_notifications.h"

namespace {

// An input field or an object is being edited in place; the commands that move the caret wait for it to end.
bool EditingInPlace(const EngineView& view) {
    return view.StateFlags.Has(StateFlag::Locked) || view.OptionFlags.Has(OptionFlag::EditPending);
}

void EndSelection(Engine& engine) {
    engine.View.StateFlags.Clear(StateFlag::Consent);
    SelectionSetMode(engine, false);
}

// A page too small to hold text takes the device's page, so that an insertion into a window never laid out wraps.
void EnsureTextArea(Engine& engine, bool hasText) {
    EngineView& view = engine.View;
    const RECT& page = engine.Device().Printable;
    if (view.TextWidthPx == 0 && hasText) view.TextWidthPx = static_cast<u16>(std::max(page.right - page.left, 0L));
    if (IsRectEmpty(&view.TextRect)) view.TextRect = page;
}

// The caret to the first shown line, which in free scrolling becomes the first line shown too.
void CaretToFirstShownLine(Engine& engine) {
    ViewCaretToStart(engine, TakeFormat::Yes);
    EngineView& view = engine.View;
    {
        const LineRef first = CaretLineOf(engine);
        if (!first || IsVisibleLine(engine, *first)) return;
    }
    LinePlace place = CaretPlaceOf(engine);
    if (!LineStepVisible(engine, place, Direction::Forward)) return;
    CaretToPlace(engine, place);
    if (view.OptionFlags.Has(OptionFlag::FreeScroll)) {
        view.SetTopLineAddr(place.Line);
        view.TopLine = place.Index;
    }
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

// The caret walked line by line to line `target`, its y following the shown lines passed while redraw is on. True
// when the view must be drawn again because the caret left it.
bool WalkCaretToLine(Engine& engine, u32 target) {
    EngineView& view = engine.View;
    const bool follow = view.StateFlags.Has(StateFlag::Redraw);
    const int visible = view.TextRect.bottom;
    bool repaint = false;
    LineRef line = CaretLineOf(engine);
    if (!line) return false;
    while (view.CaretLine < target && !line.Address().IsClosing()) {
        const bool shown = IsVisibleLine(engine, *line);
        const u16 height = line->Height();
        if (line->BreaksPage()) ++view.CaretPage;
        if (!line.MoveTo(line->Next)) break;
        ++view.CaretLine;
        if (!follow || !shown) continue;
        // A line that would take the caret past the view's bottom leaves the caret's y where it is.
        if (view.CaretY + height > visible) {
            repaint = true;
        } else {
            view.CaretY = static_cast<u16>(view.CaretY + height);
        }
    }
    while (view.CaretLine > target && !line->Prev.IsClosing()) {
        if (!line.MoveTo(line->Prev)) break;
        --view.CaretLine;
        if (line->BreaksPage()) --view.CaretPage;
        if (!follow || !IsVisibleLine(engine, *line)) continue;
        if (view.CaretY < line->Height()) repaint = true;
        view.CaretY = static_cast<u16>(view.CaretY >= line->Height() ? view.CaretY - line->Height() : 0);
    }
    view.SetCaretLineAddr(line.Address());
    return repaint;
}

// A caret line that would end below the view goes up into it.
bool LiftCaretLineIntoView(Engine& engine) {
    EngineView& view = engine.View;
    const LineRef line = CaretLineOf(engine);
    if (!line || !IsVisibleLine(engine, *line) || view.CaretY + line->Height() <= view.TextRect.bottom) return false;
    view.CaretY = static_cast<u16>(std::max(view.CaretY - line->Height(), 0));
    return true;
}

void ShowCaretAt(Engine& engine, i32 oldOffset, bool repaint) {
    if (!NotifyHScrolled(engine, oldOffset)) return;
    if (repaint) {
        ViewCaretToScrollPos(engine);
        ViewRepaint(engine, Erase::No);
    } else {
        CaretUpdate(engine);
    }
    StatusShowPosition(engine);
    ViewSyncVScroll(engine);
}

wchar_t LineEndCode(const LineRec& line) {
    if (!line.Has(LineFlag::ParagraphEnd)) return 0;
    return line.Has(LineFlag::Wrapped) ? L'\n' : L'\r';
}

}  // namespace

bool ViewInsertString(Engine& engine, std::wstring_view text, bool indentToCaret) {
    EngineView& view = engine.View;
    if (!view.IsReady() || EditingInPlace(view)) return false;
    EnsureTextArea(engine, !text.empty());
    const InsertOptions options{.WrapWidth = UnscaleByFactorX(engine.Device().Scale(), view.TextWidthPx),
                                .IndentToCaret = indentToCaret,
                                .WrapAlways = false,
                                .Undo = WithUndo::Yes};
    if (TextInsertString(engine, text, options)) return true;
    view.StateFlags.Clear(StateFlag::Ready);
    NotifyParent(engine, WLN_FAILED);
    return false;
}

bool ViewSelectAll(Engine& engine) {
    EngineView& view = engine.View;
    if (view.OptionFlags.Has(OptionFlag::ReadOnly) && !view.OptionFlags.Has(OptionFlag::ReadOnlyCaret)) return false;
    if (!FieldEditEnd(engine, view.DisplayFlags.Has(DisplayFlag::WordWrap)) || EngineGone(engine)) return false;
    if (!ViewEndPendingEdit(engine)) return false;
    EndSelection(engine);
    const i32 offset = view.HScrollOffset;
    ViewCaretToStart(engine, TakeFormat::Yes);
    ViewCaretVisible(view);
    if (view.StateFlags.Has(StateFlag::Redraw)) {
        ViewRepaint(engine, Erase::No);
        if (!NotifyHScrolled(engine, offset)) return false;
        ViewSyncVScroll(engine);
        ViewSyncHScroll(engine);
        StatusShowPosition(engine);
    }
    u16 lastColumn = 0;
    {
        const LineRef closing = LineAt(engine, kClosingLine);
        if (closing) lastColumn = ReachableLength(closing);
    }
    const i32 lines = static_cast<i32>(std::max<u32>(view.LineCount, 1) - 1);
    if (!SelectionExtendTo(engine, static_cast<i16>(lastColumn), lines)) return false;
    return view.StateFlags.Has(StateFlag::Selection);
}

void ViewCaretToDocEdge(Engine& engine, DocEdge edge) {
    EngineView& view = engine.View;
    if (view.StateFlags.Has(StateFlag::Selection)) {
        EndSelection(engine);
        ViewRepaint(engine, Erase::No);
    }
    if (EditingInPlace(view)) return;
    const i32 offset = view.HScrollOffset;
    if (edge == DocEdge::Start) {
        CaretToFirstShownLine(engine);
    } else {
        ViewCaretToEnd(engine);
    }
    ViewCaretVisible(view);
    ViewRepaint(engine, Erase::No);
    if (!view.StateFlags.Has(StateFlag::Redraw) || !NotifyHScrolled(engine, offset)) return;
    StatusShowPosition(engine);
    ViewSyncHScroll(engine);
    ViewSyncVScroll(engine);
}

bool ViewCaretToLineCol(Engine& engine, u16 column, u32 line) {
    EngineView& view = engine.View;
    if (EditingInPlace(view)) return false;
    const u32 target = std::min(line, std::max<u32>(view.LineCount, 1) - 1);
    const u16 oldY = view.CaretY;
    const bool down = target >= view.CaretLine;
    bool repaint = WalkCaretToLine(engine, target);
    if (down) repaint = LiftCaretLineIntoView(engine) || repaint;
    {
        const LineRef caret = CaretLineOf(engine);
        view.CaretColumn = caret && caret.Address().IsClosing() ? std::min(column, ReachableLength(caret)) : column;
    }
    CaretXFromColumn(engine);
    const i32 offset = view.HScrollOffset;
    if (!ViewCaretVisible(view)) repaint = true;
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (view.StateFlags.Has(StateFlag::Selection)) repaint = true;
    EndSelection(engine);
    view.TopLineTop += i32{oldY} - i32{view.CaretY};
    if (view.StateFlags.Has(StateFlag::Redraw)) ShowCaretAt(engine, offset, repaint);
    return true;
}

u16 ViewGetCaretChars(Engine& engine) {
    const u16 column = engine.View.CaretColumn;
    const LineRef line = CaretLineOf(engine);
    if (!line) return 0;
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    const std::span<const wchar_t> chars = text.Span().first(std::min<size_t>(text.Span().size(), line->Count));
    // Each position holds its character's low byte; the one behind the text holds the line's end.
    const auto at = [&](int index) -> u16 {
        if (index < 0) return 0;
        if (static_cast<size_t>(index) < chars.size()) return chars[static_cast<size_t>(index)] & 0xFF;
        return static_cast<size_t>(index) == chars.size() ? LineEndCode(*line) : 0;
    };
    return static_cast<u16>(at(column) << 8 | at(column - 1));
}

i32 ViewCaretColumnUnits(Engine& engine) {
    const EngineView& view = engine.View;
    const DeviceScale scale = engine.Device().Scale();
    const int device = ScaleByFactorX(scale, view.CaretX + view.HScrollOffset);
    return DevToUnitsX(view.Unit, scale, device);
}

void ViewSetRedrawEx(Engine& engine, bool on, bool repaint, bool snapshot) {
    if (!on) {
        if (snapshot) ViewTakeRedrawSnapshot(engine);
        ViewSetRedraw(engine, false);
        return;
    }
    ViewDropRedrawSnapshot(engine);
    ViewSetRedraw(engine, true, repaint ? ShowView::Yes : ShowView::No);
}
