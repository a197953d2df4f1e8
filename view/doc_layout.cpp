/*
 * Lays the whole document out again and switches its line ends between paragraph ends and soft
 * wraps. A relayout sets word wrap for its own length, formats from the start and repaints only
 * while redraw is on. Notifications can end the window, so the state is touched after them only
 * once the window is known to live.
 */
#include "view/doc_layout.h"

#include "base/user.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/layout/format.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"

namespace {

void ShowReformatted(Engine& engine, i32 oldOffset) {
    EngineView& view = engine.View;
    ViewRepaint(engine, Erase::Yes);
    if (view.HScrollOffset != oldOffset) {
        const auto delta = static_cast<i16>(oldOffset - view.HScrollOffset);
        // The delta is old offset minus new: going from 300 back to 0 reports 300, a move to the
        // right is negative.
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
        if (EngineGone(engine)) return;
    }
    ViewSyncHScroll(engine);
    ViewSyncVScroll(engine);
    StatusShowPosition(engine);
}

// The caret goes to the start before the layout, so that no caret address outlives it.
void Reformat(Engine& engine) {
    EngineView& view = engine.View;
    const i32 oldOffset = view.HScrollOffset;
    ViewCaretToStart(engine, TakeFormat::No);
    if (FormatDocument(engine, DocumentScope::All) == LayoutResult::Failed) {
        view.StateFlags.Clear(StateFlag::Ready);
        NotifyParent(engine, WLN_FAILED);
        return;
    }
    ViewCaretToStart(engine, TakeFormat::Yes);
    if (view.StateFlags.Has(StateFlag::Redraw)) ShowReformatted(engine, oldOffset);
}

}  // namespace

// Word wrap is on until the view is shown again, so that a view without it is wrapped too.
void DocReformatAll(Engine& engine) {
    if (!GatePasses(Gate::Common, engine.View)) return;
    const auto wait = ShowWaitCursor();
    EngineView& view = engine.View;
    const bool wrapping = view.DisplayFlags.Has(DisplayFlag::WordWrap);
    view.DisplayFlags.Set(DisplayFlag::WordWrap);
    Reformat(engine);
    // The caller's wrap setting returns after a failed layout too, but not once the window is
    // gone.
    if (!EngineGone(engine)) view.DisplayFlags.Set(DisplayFlag::WordWrap, wrapping);
}

void DocMarkAllLines(Engine& engine, LineEnds ends) {
    DocSetModified(engine, true);
    if (EngineGone(engine)) return;
    const bool paragraphs = ends == LineEnds::Paragraphs;
    for (LineRef& line : AllLines(engine)) {
        // The closing line keeps its own flags, since no line follows that it could wrap into.
        if (line.Address().IsClosing()) break;
        line->Set(LineFlag::ParagraphEnd, paragraphs);
        line->Set(LineFlag::Wrapped, !paragraphs);
    }
}
