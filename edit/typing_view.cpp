/*
 * Brings layout and screen up to date after typing, measured against a TypingStart taken
 * beforehand. TypingLayOut formats the paragraph under word wrap and stops there if that changed
 * the layout. Otherwise it marks repagination and passes to KeepCaretInView, which picks between
 * redrawing one line, scrolling and repainting the view. Notifications on the way can end the
 * window, so EngineGone is asked before the scroll bars are synchronised.
 */
#include "edit/typing_view.h"

#include <algorithm>

#include "core/document/record_ref.h"
#include "core/layout/format.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/field_edit.h"
#include "include/engine_notifications.h"

namespace {

u16 CaretLineHeight(Engine& engine) {
    const LineRef caret = CaretLineOf(engine);
    return caret ? caret->Height() : 0;
}

void RedrawCaretLine(Engine& engine) {
    const EngineView& view = engine.View;
    ViewRedrawLines(engine, nullptr, view.CaretLineAddr(), view.CaretY, view.CaretLine, LineRedraw::One);
}

void ReportHScroll(Engine& engine, i32 oldOffset) {
    EngineView& view = engine.View;
    ViewRepaint(engine, Erase::No);
    // Old minus new: going from offset 0 to 40 reports -40.
    const i16 delta = static_cast<i16>(oldOffset - view.HScrollOffset);
    NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
    if (!EngineGone(engine)) ViewSyncHScroll(engine);
}

// A caret line that ends below the view moves up until its bottom is the view's, and not above the top.
bool LiftCaretLine(EngineView& view, u16 height) {
    if (view.CaretY + height <= view.TextRect.bottom) return false;
    // With the bottom at 300 and a height of 20, a caret line at 290 moves to 280. A line taller
    // than the view stops at 0, since CaretY is unsigned and would wrap.
    view.CaretY = static_cast<u16>(std::max<i32>(view.TextRect.bottom - height, 0));
    return true;
}

void KeepCaretInView(Engine& engine, const TypingStart& start) {
    EngineView& view = engine.View;
    const u16 height = CaretLineHeight(engine);
    const bool sameHeight = height == start.LineHeight;
    const bool inside = view.CaretX >= 0 && view.CaretX <= view.TextRect.right;
    if (inside && view.HScrollOffset != start.HScrollOffset) {
        ReportHScroll(engine, start.HScrollOffset);
    } else if (inside && LiftCaretLine(view, height)) {
        // The condition has already changed CaretY, so the top line has to be worked out again
        // from it.
        ViewTopLineFromCaret(engine);
        ViewRepaint(engine, Erase::No);
    } else if (inside && sameHeight) {
        RedrawCaretLine(engine);
    } else if (view.CaretX > view.TextRect.right && sameHeight) {
        RedrawCaretLine(engine);
        ScrollCaretIntoWidth(engine);
    } else {
        // Left here are a caret beyond the left edge and a line whose height changed, where
        // redrawing one line is not enough.
        const i32 offset = view.HScrollOffset;
        ViewCaretVisible(view);
        if (view.HScrollOffset != offset) {
            // Reported from the offset at the start of typing, not from the one just read.
            ReportHScroll(engine, start.HScrollOffset);
        } else {
            ViewRepaint(engine, Erase::No);
        }
    }
}

}  // namespace

// Take this before the character goes in, as later steps look for differences from it.
TypingStart TypingStartOf(Engine& engine) {
    const EngineView& view = engine.View;
    return {view.CaretLine, view.LineCount, view.HScrollOffset, CaretLineHeight(engine)};
}

void ScrollCaretIntoWidth(Engine& engine) {
    EngineView& view = engine.View;
    const i32 overshoot = view.CaretX - view.TextRect.right;
    if (overshoot < 0) return;
    const i32 offset = view.HScrollOffset;
    ViewScrollBy(engine, nullptr, view.CaretY, ScrollMove::ContentsLeft, overshoot, CaretLineHeight(engine));
    // Subtracts what the offset really moved, which need not be the overshoot asked for.
    view.CaretX -= view.HScrollOffset - offset;
    ViewSyncHScroll(engine);
}

bool TypingLayOut(Engine& engine, const TypingStart& start) {
    EngineView& view = engine.View;
    // Ends the burst, so that LayoutWaits counts the next one from zero.
    view.TypeAheadCount = 0;
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        const LayoutResult result = FormatParagraph(engine, ParagraphScope::AroundCaret);
        if (result == LayoutResult::Failed) return false;
        if (result == LayoutResult::Changed) return true;
    }
    ViewMarkRepaginateAtCaret(engine);
    if (view.StateFlags.Has(StateFlag::InputMode) && view.ModeFlags.Has(ModeFlag::RedrawCaretLine)) {
        RedrawCaretLine(engine);
        FieldEditPlaceUpdate(engine);
    } else {
        KeepCaretInView(engine, start);
    }
    // A window that went away is no layout failure, hence true.
    if (EngineGone(engine)) return true;
    if (view.CaretLine != start.CaretLine || view.LineCount != start.LineCount) ViewSyncVScroll(engine);
    return true;
}
