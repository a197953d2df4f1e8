// The caret went past the top or the bottom of the view: the view scrolls after it, and a selection that Shift
// extends is brought up to date on the screen first.
#include <algorithm>

#include "core/upcalls.h"
#include "edit/selection_highlight.h"
#include "edit/upcalls.h"
#include "view/scroll_steps.h"

namespace {

void EndAtCaret(Engine& engine) {
    engine.Selection.EndLine = engine.View.CaretLine;
    engine.Selection.EndColumn = engine.View.CaretColumn;
}

bool HasSelection(const EngineView& view) {
    return view.StateFlags.Has(StateFlag::Selection);
}

}  // namespace

void ViewScrollCaretDown(Engine& engine, CaretSnapshot& before, u16 oldHeight, u16 newHeight, bool shift) {
    EngineView& view = engine.View;
    if (shift) {
        EndAtCaret(engine);
        before.Y = view.CaretY - oldHeight;
        SelRedrawChange(engine, before, MoveKind::LeftViewDown);
    } else if (HasSelection(view)) {
        // A selection that ends redraws the whole view anyway, so the caret line is only put at the bottom.
        const i32 y = oldHeight >= newHeight ? view.CaretY + oldHeight - newHeight : view.TextRect.bottom - newHeight;
        view.CaretY = static_cast<u16>(std::max(y, 0));
        SelectionEndRepaint(engine);
        return;
    }
    ViewScrollBy(engine, nullptr, view.CaretY, ScrollMove::CaretBelowCounted, 0, oldHeight);
}

void ViewScrollCaretUp(Engine& engine, CaretSnapshot& before, u16 height, bool shift) {
    EngineView& view = engine.View;
    if (shift) {
        EndAtCaret(engine);
        before.Y += height;
        SelRedrawChange(engine, before, MoveKind::LeftViewUp);
    } else if (HasSelection(view)) {
        if (view.CaretLine == 0) view.CaretY = 0;
        SelectionEndRepaint(engine);
        return;
    }
    ViewScrollBy(engine, nullptr, view.CaretY, ScrollMove::CaretAboveCounted, 0, height);
}
