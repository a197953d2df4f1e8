// The horizontal scroll bar, and the offset set from outside. Line steps move the pixels already shown by a third of
// the view's width; page and thumb steps set the offset, clamped to the scroll range, and repaint.
#include <algorithm>

#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/scroll_steps.h"
#include "view/scrolling.h"

namespace {

enum class CaretFollows : bool { No, Yes };

// The offset that a page or thumb step sets.
i32 SteppedOffset(const EngineView& view, int code, int thumb) {
    const i32 offset = view.HScrollOffset;
    const i32 width = view.TextRect.right;
    const i32 range = view.HScrollRange;
    switch (code) {
    case SB_PAGELEFT: return offset > width ? offset - width : 0;
    case SB_PAGERIGHT: return offset + width < range ? offset + width : range;
    default: return std::min<i32>(thumb, range);
    }
}

// A line step is refused at the ends of the range.
bool LineStep(Engine& engine, ScrollMove move) {
    const EngineView& view = engine.View;
    if (move == ScrollMove::ContentsRight ? view.HScrollOffset < 1 : view.HScrollOffset >= view.HScrollRange) {
        return false;
    }
    SelectionEndRepaint(engine);
    HideCaret(engine.Window);
    ViewScrollBy(engine, nullptr, 0, move, 0, 0);
    return !EngineGone(engine);
}

bool SetOffset(Engine& engine, int code, int thumb) {
    EngineView& view = engine.View;
    const i32 old = view.HScrollOffset;
    view.HScrollOffset = SteppedOffset(view, code, thumb);
    SelectionSetMode(engine, false);
    NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, old - view.HScrollOffset});
    return !EngineGone(engine);
}

// The caret keeps its place on the screen and takes the column that the text now shows there. While the thumb is
// dragged its x stays as it is.
void CaretFollowsText(Engine& engine, int code) {
    const EngineView& view = engine.View;
    if (view.StateFlags.Has(StateFlag::Locked) || view.OptionFlags.Has(OptionFlag::EditPending)) return;
    CaretColumnFromX(engine, code == SB_THUMBTRACK ? CaretXFollows::No : CaretXFollows::Yes, ColumnLimit::None);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

void ScrollHorz(Engine& engine, int code, int thumb, CaretFollows follows) {
    const i32 old = engine.View.HScrollOffset;
    bool done = false;
    switch (code) {
    case SB_LINELEFT: done = LineStep(engine, ScrollMove::ContentsRight); break;
    case SB_LINERIGHT: done = LineStep(engine, ScrollMove::ContentsLeft); break;
    case SB_PAGELEFT:
    case SB_PAGERIGHT:
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: done = SetOffset(engine, code, thumb); break;
    default: break;
    }
    if (!done) return;
    if (follows == CaretFollows::Yes && engine.View.HScrollOffset != old) CaretFollowsText(engine, code);
    switch (code) {
    case SB_LINELEFT:
    case SB_LINERIGHT:
        ViewSyncHScroll(engine);
        ShowCaretUnlessFrame(engine);
        break;
    case SB_THUMBTRACK: StatusShowPosition(engine); break;
    default:
        ViewRepaint(engine, Erase::No);
        CaretUpdate(engine);
        ViewSyncHScroll(engine);
        break;
    }
}

}  // namespace

void ViewScrollHorz(Engine& engine, int code, int thumb) {
    ScrollHorz(engine, code, thumb, CaretFollows::Yes);
}

void ViewFreeScrollHorz(Engine& engine, int code, int thumb) {
    ScrollHorz(engine, code, thumb, CaretFollows::No);
}

void ViewSetHScroll(Engine& engine, i32 offset) {
    EngineView& view = engine.View;
    if (view.HScrollOffset == offset) return;
    view.HScrollOffset = offset;
    CaretColumnFromX(engine, CaretXFollows::Yes, ColumnLimit::None);
    ViewRepaint(engine, Erase::No);
    CaretUpdate(engine);
    ViewSyncHScroll(engine);
}
