/*
 * Switches the modes of a view and brings caret, selection and screen into line with the new
 * state. The read-only switches decide between them whether a caret exists: it is there when the
 * view can be edited or when ReadOnlyCaret is set. Showing or hiding lines first finds a shown
 * line for the caret and then derives the top line from it. Where a step may end the engine,
 * EngineGone is asked before the view is used again.
 */
#include "view/view_modes.h"

#include <algorithm>
#include <utility>

#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/upcalls.h"
#include "view/caret.h"

namespace {

bool IsReadOnly(const EngineView& view) {
    return view.OptionFlags.Has(OptionFlag::ReadOnly);
}

bool KeepsCaret(const EngineView& view) {
    return view.OptionFlags.Has(OptionFlag::ReadOnlyCaret);
}

// The caret is made at its next placing.
void BringCaretBack(Engine& engine) {
    // A view without the focus gets neither the flags nor a caret.
    if (!engine.View.ModeFlags.Has(ModeFlag::Focused)) return;
    engine.View.StateFlags.Set({StateFlag::CaretStale, StateFlag::OwnsCaret});
    CaretUpdate(engine);
}

void LeaveReadOnly(Engine& engine) {
    EngineView& view = engine.View;
    view.OptionFlags.Clear(OptionFlag::ReadOnly);
    // A view that kept its caret while read-only still has it, so there is nothing to bring back.
    if (!KeepsCaret(view)) BringCaretBack(engine);
}

void EnterReadOnly(Engine& engine) {
    EngineView& view = engine.View;
    view.CurRunType = RunType::Text;
    // Frame and selection are noted before the calls that take them down, because the repaint at
    // the end is needed only if one of them was on the screen.
    const bool framed = view.ModeFlags.Has(ModeFlag::FrameShown);
    CaretFrameTakeDown(engine);
    if (EngineGone(engine)) return;
    const bool selected = view.StateFlags.Has(StateFlag::Selection);
    SelectionSetMode(engine, false);
    view.OptionFlags.Set(OptionFlag::ReadOnly);
    if (!KeepsCaret(view)) CaretRemove(engine);
    if (selected || framed) ViewRepaint(engine, Erase::No);
}

// The caret leaves a line that is no longer shown for the next one that is, keeping its index and page in step.
void CaretOntoShownLine(Engine& engine) {
    EngineView& view = engine.View;
    {
        // The reference ends with this block, before the caret is moved to another line.
        const LineRef caret = CaretLineOf(engine);
        if (!caret || IsVisibleLine(engine, *caret)) return;
    }
    // The place carries line, index and page together, so one walk over the hidden lines moves all
    // three.
    LinePlace place = CaretPlaceOf(engine);
    LineStepVisible(engine, place, Direction::Forward);
    view.SetCaretLineAddr(place.Line);
    view.CaretLine = place.Index;
    view.CaretPage = place.Page;
}

// Above a caret that now stands higher in the document than its y says, the view starts at the document's start.
void TopLineFromCaret(Engine& engine) {
    EngineView& view = engine.View;
    const PixelWalk walk = LineWalkPixels(engine, -static_cast<i32>(view.CaretY), StopTest::Ignore);
    // The walk back by CaretY pixels met the document's start too early. With CaretY 100 and an
    // overshoot of -40, the caret moves up to 60 and TopLineTop grows by 40. The clamp at 0 keeps
    // a negative sum from wrapping in the u16.
    if (walk.Overshoot < 0) {
        view.CaretY = static_cast<u16>(std::max(0, view.CaretY + walk.Overshoot));
        view.TopLineTop -= walk.Overshoot;
    }
    ViewTopLineFromCaret(engine);
}

}  // namespace

void ViewSetReadOnly(Engine& engine, bool on) {
    if (on == IsReadOnly(engine.View)) return;
    if (on) {
        EnterReadOnly(engine);
    } else {
        LeaveReadOnly(engine);
    }
}

void ViewSetReadOnlyCaret(Engine& engine, bool on) {
    EngineView& view = engine.View;
    if (on == KeepsCaret(view)) return;
    view.OptionFlags.Set(OptionFlag::ReadOnlyCaret, on);
    // In a view that can be edited the flag is only stored; it counts once the view becomes
    // read-only.
    if (!IsReadOnly(view)) return;
    if (!on) {
        CaretRemove(engine);
    } else if (!view.StateFlags.Has(StateFlag::OwnsCaret)) {
        BringCaretBack(engine);
    }
}

void ViewSetShowHidden(Engine& engine, bool on) {
    engine.View.DisplayFlags.Set(DisplayFlag::ShowHidden, on);
    // The order matters: the top line is measured from the caret, so the caret must stand on a
    // shown line first, and the format is taken from the line it ends up on.
    CaretOntoShownLine(engine);
    TopLineFromCaret(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (EngineGone(engine)) return;
    ViewRepaint(engine, Erase::Yes);
    CaretUpdate(engine);
    StatusShowPosition(engine);
}

void ViewSetGrayBackground(Engine& engine, WPARAM value) {
    engine.View.DisplayFlags.Set(DisplayFlag::LightGray, (value & 1) != 0);
    // Stock brushes belong to the system, so the brush that is replaced or set here needs no
    // deleting.
    const HGDIOBJ brush = GetStockObject(value != 0 ? LTGRAY_BRUSH : WHITE_BRUSH);
    SetClassLongPtrW(engine.Window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush));
    ViewRepaint(engine, Erase::Yes);
}

HCURSOR ViewSetCursorHandle(Engine& engine, HCURSOR cursor) {
    EngineView& view = engine.View;
    if (view.StateFlags.Has(StateFlag::CursorReplaced)) {
        view.CustomCursor = cursor;
        return std::exchange(view.SavedClassCursor, cursor);
    }
    return std::exchange(view.CustomCursor, cursor);
}
