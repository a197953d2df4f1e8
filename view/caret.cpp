// The system caret of an engine window: made to the caret's size, and placed where the view has it.
#include "view/caret.h"

#include "core/document/line_walks.h"
#include "core/upcalls.h"
#include "edit/obj_frame.h"
#include "edit/upcalls.h"
#include "view/repaint.h"

namespace {

bool FrameShown(const EngineView& view) {
    return view.ModeFlags.Has(ModeFlag::FrameShown);
}

// A read-only view shows a caret only when asked to.
bool CaretAllowed(const EngineView& view) {
    return !view.OptionFlags.Has(OptionFlag::ReadOnly) || view.OptionFlags.Has(OptionFlag::ReadOnlyCaret);
}

bool Create(const Engine& engine) {
    return CreateCaret(engine.Window, nullptr, engine.View.CaretWidth, engine.View.CaretHeight) != FALSE;
}

// Made anew when its size changed. True when it was.
bool RenewCaret(Engine& engine) {
    const EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::CaretStale)) return false;
    if (!FrameShown(view)) HideCaret(engine.Window);
    DestroyCaret();
    return CaretAllowed(view) && Create(engine);
}

// In free scrolling the caret exists only while its line lies in the view. Answers its y, 0 when it is out of view.
int FreeScrollCaretY(Engine& engine) {
    EngineView& view = engine.View;
    const std::optional<Pos64> inView = ViewCaretLineInView(engine);
    const Pos64 y = inView.value_or(-1);
    if (y < 0 || y > view.TextRect.bottom) {
        if (view.StateFlags.Has(StateFlag::OwnsCaret)) DestroyCaret();
        view.StateFlags.Clear(StateFlag::OwnsCaret);
        return 0;
    }
    if (!view.StateFlags.Has(StateFlag::OwnsCaret) && CaretAllowed(view) && Create(engine)) {
        view.StateFlags.Set(StateFlag::OwnsCaret);
        ShowCaret(engine.Window);
    }
    return static_cast<int>(y);
}

// A caret that went from one picture to another takes the shown frame along; a frame whose handle is being dragged
// stays where it is dragged.
void FrameToCaretPicture(Engine& engine) {
    EngineView& view = engine.View;
    if (view.OptionFlags.Has(OptionFlag::Dragging)) return;
    const RECT old = view.FrameRect;
    if (!ObjFrameCompute(engine) || EqualRect(&old, &view.FrameRect)) return;
    const RECT now = view.FrameRect;
    ViewInvalidateRect(engine, old, Erase::No);
    if (!EngineGone(engine)) ViewInvalidateRect(engine, now, Erase::No);
}

// A picture at the caret shows a frame in place of the caret; the frame of an object or an input field stays while the
// caret stands on it, and goes with the caret when it leaves.
void FrameFollowCaret(Engine& engine) {
    EngineView& view = engine.View;
    const RunType type = view.CurRunType;
    if (!view.OptionFlags.Has(OptionFlag::ReadOnly) && type == RunType::Picture) {
        if (FrameShown(view)) {
            view.FrameAnchor = ViewGetMessagePosLP(engine);
            FrameToCaretPicture(engine);
            return;
        }
        const bool ownsCaret = view.StateFlags.Has(StateFlag::OwnsCaret);
        if (ownsCaret) HideCaret(engine.Window);
        if (!ObjFrameShow(engine) && ownsCaret) ShowCaret(engine.Window);
        return;
    }
    if (type == RunType::Object || static_cast<u16>(type) >= kFirstFramedField) return;
    CaretFrameTakeDown(engine);
}

}  // namespace

// Summed over the lines shown above the caret line. The kept vertical positions are not used: they are document
// positions in some places and scroll positions in others.
std::optional<Pos64> ViewCaretLineInView(Engine& engine) {
    const EngineView& view = engine.View;
    if (view.CaretLine < view.TopLine) return std::nullopt;
    Pos64 y = -Pos64{view.TopLineSkip};
    for (const LineRef& line : LinesFrom(engine, view.TopLineAddr())) {
        if (line.Address() == view.CaretLineAddr()) return y;
        if (IsVisibleLine(engine, *line)) y += line->Height();
        if (y > view.TextRect.bottom) break;
    }
    return std::nullopt;
}

void CaretUpdate(Engine& engine) {
    FrameFollowCaret(engine);
    if (EngineGone(engine)) return;
    EngineView& view = engine.View;
    const bool freeScroll = view.OptionFlags.Has(OptionFlag::FreeScroll);
    const bool shown = view.StateFlags.HasAll({StateFlag::OwnsCaret, StateFlag::Redraw});
    if (!shown && !freeScroll) return;
    const bool renewed = RenewCaret(engine);
    const int y = freeScroll ? FreeScrollCaretY(engine) : view.CaretY;
    // The caret of text stands one pixel left of the character, on its gap.
    const bool onText = !IsObjectRun(view.CurRunType);
    const int x = view.CaretX > 0 && onText ? view.CaretX - 1 : view.CaretX;
    SetCaretPos(x, y);
    if (!renewed) return;
    view.StateFlags.Clear(StateFlag::CaretStale);
    if (!FrameShown(view)) ShowCaret(engine.Window);
}

void CaretFrameTakeDown(Engine& engine) {
    EngineView& view = engine.View;
    if (!FrameShown(view)) return;
    ObjFrameSetCursor(engine.Window, view, true);
    if (!EngineGone(engine) && view.StateFlags.Has(StateFlag::OwnsCaret)) ShowCaret(engine.Window);
}

void CaretFrameMove(EngineView& view, int dx, int dy) {
    if (FrameShown(view)) OffsetRect(&view.FrameRect, dx, dy);
}

void CaretRemove(Engine& engine) {
    EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::OwnsCaret)) return;
    view.StateFlags.Clear(StateFlag::OwnsCaret);
    if (!FrameShown(view)) HideCaret(engine.Window);
    DestroyCaret();
}

bool ViewCaretVisible(EngineView& view) {
    const int width = view.TextRect.right;
    const int x = view.CaretX + view.HScrollOffset;
    if (x >= view.HScrollOffset && x <= view.HScrollOffset + width) return true;
    if (x > width) {
        view.CaretX = width - width / 3;
        view.HScrollOffset = x - view.CaretX;
    } else if (x >= 0) {
        view.HScrollOffset = 0;
        view.CaretX = x;
    } else {
        view.HScrollOffset = x;
        view.CaretX = 0;
    }
    return false;
}
