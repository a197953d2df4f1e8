// Switching between the normal layout and the header and footer layout, and stacking the panes in the latter.
#include <array>

#include "base/drawing.h"
#include "base/user.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/field_edit.h"
#include "include/engine/page_messages.h"
#include "include/engine_notifications.h"
#include "view/header_footer.h"

namespace {

// What the body gives up to the panes while the layout is shown.
constexpr LONG_PTR kFrameStyle = WS_BORDER | WS_VSCROLL | WS_HSCROLL;
// What the layout keeps in the pane flags while it is shown: the layout itself, the edit target and the pane that
// had the focus.
constexpr Flags<PaneFlag> kLayoutState{PaneFlag::PaneLayout, PaneFlag::TargetHeader, PaneFlag::TargetFooter,
                                       PaneFlag::FooterWasActive};

constexpr UINT kMoveForLayout = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
constexpr UINT kMoveForBody = SWP_NOZORDER | SWP_FRAMECHANGED;
constexpr UINT kHide = SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
constexpr UINT kPlace = SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER;

// The split bar overlaps the header's last row and is 5 pixels high; the footer begins 3 pixels below the split.
constexpr int kBarAbove = 1;
constexpr int kBarHeight = 5;
constexpr int kFooterBelow = 3;

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

// The window stays where it is in its parent and takes its new frame.
void MoveInPlace(HWND window, UINT flags) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    SetWindowPos(window, nullptr, bounds.left, bounds.top, WidthOf(bounds), HeightOf(bounds), flags);
}

bool Shown(HWND window) {
    return (StyleOf(window) & WS_VISIBLE) != 0;
}

// A preview, a field edited in place and an object edited in place all end before the layout changes.
bool EndEdits(Engine& engine) {
    EngineView& view = engine.View;
    if (IsWindow(view.PreviewWindow)) SendMessageW(engine.Window, WLM_TOGGLEPREVIEW, 0, 0);
    if (EngineGone(engine)) return false;
    return FieldEditEnd(engine, view.DisplayFlags.Has(DisplayFlag::WordWrap)) && ViewEndPendingEdit(engine);
}

// The body takes its frame and scroll bars back, is drawn with them and gets the focus.
void GiveFrameBack(Engine& engine) {
    const HWND body = engine.Window;
    SetWindowLongPtrW(body, GWL_STYLE, StyleOf(body) | static_cast<LONG_PTR>(engine.View.SavedStyle));
    MoveInPlace(body, kMoveForBody);
    UpdateWindow(body);
    SetFocus(body);
}

void ShowLayout(Engine& engine) {
    EngineView& view = engine.View;
    const HWND body = engine.Window;
    view.PaneFlags.Set(PaneFlag::PaneLayout);
    const LONG_PTR style = StyleOf(body);
    view.SavedStyle = static_cast<u32>(style & kFrameStyle);
    SetWindowLongPtrW(body, GWL_STYLE, style & ~kFrameStyle);
    // The new client size lays the panes out, when the frame had anything to give up.
    MoveInPlace(body, kMoveForLayout);
    if (EngineGone(engine)) return;
    if (!Shown(view.HeaderPane) && !Shown(view.FooterPane)) {
        const RECT client = ClientRectOf(body);
        HeaderFooterFit(view, client.right, client.bottom);
    }
    const HWND focus = view.PaneFlags.Has(PaneFlag::FooterWasActive) ? view.FooterPane : view.HeaderPane;
    if (IsWindow(focus)) SetFocus(focus);
}

// The body gets its frame and the focus back, and the parent hears of its scroll offset and format again.
void HideLayout(Engine& engine) {
    EngineView& view = engine.View;
    const EditTarget left = view.Target();
    view.PaneFlags.Clear(kLayoutState);
    view.PaneFlags.Set(PaneFlag::FooterWasActive, left == EditTarget::Footer);
    for (const HWND window : {view.HeaderPane, view.SplitterPane, view.FooterPane}) {
        if (IsWindow(window)) SetWindowPos(window, nullptr, 0, 0, 0, 0, kHide);
    }
    GiveFrameBack(engine);
    if (EngineGone(engine)) return;
    const i32 paneOffset = left == EditTarget::Footer ? view.FooterScrollOffset : view.HeaderScrollOffset;
    if (paneOffset != view.HScrollOffset) {
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, paneOffset - view.HScrollOffset});
        if (EngineGone(engine)) return;
    }
    NotifyRulerTabs(engine);
    for (const WORD code : {WLN_FONTINFOCHANGED, WLN_CHARFORMATCHANGED}) {
        if (EngineGone(engine)) return;
        NotifyParent(engine, code);
    }
}

struct Placement {
    HWND Window;
    RECT Bounds;
};

}  // namespace

bool HeaderFooterShow(Engine& engine, bool show) {
    const EngineView& view = engine.View;
    if (!view.PaneFlags.Has(PaneFlag::Broadcast) || !EndEdits(engine)) return false;
    if (show == view.PaneFlags.Has(PaneFlag::PaneLayout)) return true;
    show ? ShowLayout(engine) : HideLayout(engine);
    return true;
}

void HeaderFooterLayout(const EngineView& view, int width, int height) {
    const int split = view.SplitPos;
    const bool bar = IsWindow(view.SplitterPane);
    const int footerTop = bar ? split + kFooterBelow : split;
    const std::array<Placement, 3> placements{{
        {view.HeaderPane, {0, 0, width, split}},
        {view.SplitterPane, {0, split - kBarAbove, width, split - kBarAbove + kBarHeight}},
        {view.FooterPane, {0, footerTop, width, height}},
    }};
    // One batch moves the three together; without one, each moves at once.
    HDWP batch = BeginDeferWindowPos(static_cast<int>(placements.size()));
    for (const auto& [window, bounds] : placements) {
        if (batch && IsWindow(window)) {
            batch = DeferWindowPos(batch, window, HWND_BOTTOM, bounds.left, bounds.top, WidthOf(bounds),
                                   HeightOf(bounds), kPlace);
        }
    }
    if (batch) {
        EndDeferWindowPos(batch);
        return;
    }
    for (const auto& [window, bounds] : placements) {
        if (IsWindow(window)) {
            SetWindowPos(window, HWND_BOTTOM, bounds.left, bounds.top, WidthOf(bounds), HeightOf(bounds), kPlace);
        }
    }
}

void HeaderFooterFit(EngineView& view, int width, int height) {
    if (view.SplitPos < 1 || view.SplitPos > height - kSplitFooterRoom) view.SplitPos = static_cast<i16>(height / 2);
    HeaderFooterLayout(view, width, height);
}

void HeaderFooterEndLayout(Engine& engine) {
    EngineView& view = engine.View;
    const bool shown = view.PaneFlags.Has(PaneFlag::PaneLayout);
    view.PaneFlags.Clear(kLayoutState);
    if (!shown) return;
    GiveFrameBack(engine);
    if (EngineGone(engine) || GetFocus() != engine.Window) return;
    view.StateFlags.Set({StateFlag::OwnsCaret, StateFlag::CaretStale});
}
