/*
 * Keeps a caret's drawn height and the offset of the top line in step when text changes lines, and
 * swaps the contents of two line records.
 */
#include "core/layout/text_positions.h"

#include "core/document/record_ref.h"

// A field editor grows to its lines once the layout is done, so there the caret always goes down.
void CaretMovedDown(EngineView& view, BreakParam& param, u16 passed, u16 reached) {
    const bool editor = view.StateFlags.Has(StateFlag::InputMode);
    // Neither value changes when the caret is pushed out, so CaretY and TopLineTop always shift by
    // the same amount.
    if (!editor && view.CaretY + passed + reached > view.TextRect.bottom) {
        param.State.Set(BreakFlag::CaretPushed);
        return;
    }
    view.CaretY = static_cast<u16>(view.CaretY + passed);
    view.TopLineTop -= passed;
}

void CaretMovedUp(EngineView& view, u16 height) {
    // Subtracting more than CaretY holds would wrap the unsigned result.
    if (view.CaretY < height) return;
    view.CaretY = static_cast<u16>(view.CaretY - height);
    view.TopLineTop += height;
}

void LineExchangeContents(Engine& engine, LineAddr first, LineAddr second) {
    LineRef one = LineAt(engine, first);
    LineRef other = LineAt(engine, second);
    if (!one || !other || first == second) return;
    // The first take overwrites `one`, so its old contents must be copied beforehand.
    const LineRec saved = *one;
    const auto take = [](LineRec& into, const LineRec& from) {
        const LineAddr next = into.Next;
        const LineAddr previous = into.Prev;
        into = from;
        into.Next = next;
        into.Prev = previous;
    };
    take(*one, *other);
    take(*other, saved);
}
