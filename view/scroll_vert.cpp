// The vertical scroll bar in caret mode: every step moves the caret, and the view follows it. The thumb's release
// puts the caret on the line that the thumb points at, keeping the caret's height in the view where the document
// allows.
#include "core/document/line_walks.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/upcalls.h"
#include "edit/caret_keys.h"
#include "edit/caret_places.h"
#include "include/engine_notifications.h"
#include "view/caret.h"
#include "view/keyboard.h"
#include "view/scroll_steps.h"
#include "view/scrolling.h"

namespace {

using CaretStep = bool (*)(Engine&, CaretSnapshot&);

// The caret walks a line at a time until the view has scrolled a line or the caret reached the document's edge.
// A caret step that never answers false cannot take more steps than there are lines.
void RepeatLineStep(Engine& engine, CaretStep step) {
    for (u32 steps = 0; steps <= engine.View.LineCount; ++steps) {
        CaretSnapshot before = CaretSnapshotTake(engine.View);
        if (!step(engine, before) || EngineGone(engine)) return;
    }
}

// Shift extends the selection, except in a read-only view without a caret.
bool ShiftExtends(const EngineView& view) {
    const bool mayExtend =
        !view.OptionFlags.Has(OptionFlag::ReadOnly) || view.OptionFlags.Has(OptionFlag::ReadOnlyCaret);
    return mayExtend && GetKeyState(VK_SHIFT) < 0;
}

// A selection starts at the caret, pulled back from beyond its line's end first.
void AnchorAtCaret(Engine& engine) {
    EngineView& view = engine.View;
    if (const LineRef line = CaretLineOf(engine)) view.CaretColumn = std::min(view.CaretColumn, ReachableLength(line));
    if (view.StateFlags.Has(StateFlag::Selection)) return;
    SelBlock& head = engine.Selection;
    head.AnchorLine = head.EndLine = view.CaretLine;
    head.AnchorColumn = head.EndColumn = view.CaretColumn;
    SelectionSetMode(engine, true);
}

// The caret goes to the target line and keeps its height in the view, unless the lines above it are fewer.
void CaretToLine(Engine& engine, u32 target) {
    EngineView& view = engine.View;
    const CountWalk walk =
        LineWalkCount(engine, static_cast<i32>(static_cast<i64>(target) - view.CaretLine), WalkLines::Shown);
    view.SetCaretLineAddr(walk.Line);
    view.CaretLine = static_cast<u32>(static_cast<i64>(view.CaretLine) + walk.Step);
    view.CaretPage = static_cast<u16>(view.CaretPage + walk.Pages);
    view.CaretLineTop += walk.Distance;
    const PixelWalk above = LineWalkPixels(engine, -static_cast<i32>(view.CaretY), StopTest::Ignore);
    if (above.Overshoot >= 0) return;
    view.CaretY = static_cast<u16>(std::max(view.CaretY + above.Overshoot, 0));
    view.CaretLineTop = std::max<Pos64>(view.CaretLineTop + above.Overshoot, 0);
}

void CaretToThumbLine(Engine& engine, u32 target, bool extend) {
    EngineView& view = engine.View;
    if (extend) AnchorAtCaret(engine);
    CaretToLine(engine, target);
    const bool selecting = view.StateFlags.Has(StateFlag::Selection);
    CaretColumnFromX(engine, CaretXFollows::Yes, selecting ? ColumnLimit::LineLength : ColumnLimit::None);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (!extend) {
        if (selecting) SelectionSetMode(engine, false);
        return;
    }
    engine.Selection.EndLine = view.CaretLine;
    engine.Selection.EndColumn = view.CaretColumn;
}

void ThumbPosition(Engine& engine, int thumb) {
    EngineView& view = engine.View;
    const u32 target = ThumbTargetLine(view, thumb);
    const bool extend = ShiftExtends(view);
    view.PaneFlags.Clear(PaneFlag::ScrollKeptX);
    ScrollTipDestroy(engine, CaretModeTip());
    const i32 oldOffset = view.HScrollOffset;
    CaretToThumbLine(engine, target, extend);
    view.StateFlags.Clear(StateFlag::NotifyHeld);
    view.StateFlags.Set(StateFlag::OwnsCaret);
    ViewCaretVisible(view);
    ViewRepaint(engine, Erase::No);
    CaretUpdate(engine);
    if (view.HScrollOffset != oldOffset) {
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, oldOffset - view.HScrollOffset});
        if (EngineGone(engine)) return;
    }
    ViewSyncHScroll(engine);
    ViewSyncVScroll(engine);
    ShowCaretUnlessFrame(engine);
}

// The first track message with the indicator on only shows the box; the caret follows from the next one on. A box
// that cannot be made leaves the caret following at once.
void ThumbTrack(Engine& engine, int thumb) {
    EngineView& view = engine.View;
    ScrollBox& tip = CaretModeTip();
    ScrollTipPlace(engine, tip, thumb);
    if (!tip.Shown() && view.PaneFlags.Has(PaneFlag::ScrollIndicator)) {
        // The caret is hidden first, so that the pixels the box keeps are the text's own.
        HideCaret(engine.Window);
        ScrollTipCreate(engine, tip);
        if (tip.Shown()) {
            view.StateFlags.Clear(StateFlag::OwnsCaret);
            view.StateFlags.Set(StateFlag::NotifyHeld);
            ScrollTipUpdate(engine, tip, LinePercent(view, view.CaretLine));
            return;
        }
        ShowCaret(engine.Window);
    }
    const u32 target = ThumbTargetLine(view, thumb);
    if (target != view.CaretLine) CaretToThumbLine(engine, target, ShiftExtends(view));
    StatusShowPosition(engine);
    ScrollTipUpdate(engine, tip, LinePercent(view, target));
}

}  // namespace

// Scrolling takes a shown object frame down first; the caret placed after it shows the frame again where its picture
// then stands.
void ViewScrollVert(Engine& engine, int code, int thumb) {
    EngineView& view = engine.View;
    CaretFrameTakeDown(engine);
    if (EngineGone(engine)) return;
    if (code >= SB_LINEUP && code <= SB_PAGEDOWN && !view.PaneFlags.Has(PaneFlag::ScrollKeptX)) {
        view.KeptCaretX = view.CaretX;
        view.PaneFlags.Set(PaneFlag::ScrollKeptX);
    }
    switch (code) {
    case SB_LINEUP: RepeatLineStep(engine, CaretLineUp); break;
    case SB_LINEDOWN: RepeatLineStep(engine, CaretLineDown); break;
    case SB_PAGEUP: KeyDownHandle(engine, VK_PRIOR); break;
    case SB_PAGEDOWN: KeyDownHandle(engine, VK_NEXT); break;
    case SB_THUMBPOSITION: ThumbPosition(engine, thumb); break;
    case SB_THUMBTRACK: ThumbTrack(engine, thumb); break;
    case SB_ENDSCROLL:
        view.PaneFlags.Clear(PaneFlag::ScrollKeptX);
        ViewFlushNotifications(engine);
        break;
    default: break;
    }
}
