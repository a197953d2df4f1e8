#include "view/page_break.h"

#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/measure/line_height.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"

namespace {

// The new state of the manual break; the page count follows it.
bool ToggleBreak(EngineView& view, LineRec& line) {
    if (line.Has(LineFlag::ManualPageBreak)) {
        line.Set(kPageBreakFlags, false);
        --view.PageCount;
        return false;
    }
    // A page that an automatic break started is counted already.
    const bool counted = line.Has(LineFlag::AutoPageBreak);
    line.Set(LineFlag::ManualPageBreak);
    line.Set(LineFlag::AutoPageBreak, false);
    if (!counted) ++view.PageCount;
    return true;
}

// A break after a line adds to its height on the screen.
void Remeasure(Engine& engine, LineRec& line) {
    EngineView& view = engine.View;
    view.DocHeight += LineCalcHeight(engine, line);
    view.CaretHeight = line.Height();
    view.StateFlags.Set(StateFlag::CaretStale);
}

}  // namespace

bool LineTogglePageBreak(Engine& engine) {
    DocSetModified(engine, true);
    if (EngineGone(engine)) return false;
    EngineView& view = engine.View;
    bool breaks = false;
    {
        LineRef line = CaretLineOf(engine);
        if (!line) return false;
        breaks = ToggleBreak(view, *line);
        Remeasure(engine, *line);
    }
    ViewMarkRepaginateAtCaret(engine);
    ViewRedrawLines(engine, nullptr, view.CaretLineAddr(), view.CaretY, view.CaretLine, LineRedraw::Down);
    CaretUpdate(engine);
    StatusShowPosition(engine);
    return breaks;
}
