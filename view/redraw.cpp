// Switching redraw off and on again. While it is off the notifications are held and painting may show a picture of
// the window as it was; switching it on puts the view in step with the caret and sends what was held.
#include "base/gdi.h"
#include "base/user.h"
#include "core/document/line_walks.h"
#include "core/engine/engine.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/view_dc.h"

namespace {

// Repaints before any message goes out, so that the parent hears the held notifications with the
// current text already on the screen. Each call that can reach the parent may end the engine,
// which is why EngineGone is asked before the view is touched again.
void ShowAgain(Engine& engine) {
    EngineView& view = engine.View;
    ViewRepaint(engine, Erase::No);
    ViewFlushNotifications(engine);
    if (EngineGone(engine)) return;
    StatusShowPosition(engine);
    // The sideways shifts made while redraw was off are reported as one, with the sign that
    // ScrollSideways uses: a saved offset of 40 and a present one of 100 give -60, the contents
    // having gone left.
    if (view.SavedHScroll != view.HScrollOffset) {
        const i16 delta = static_cast<i16>(view.SavedHScroll - view.HScrollOffset);
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
        if (EngineGone(engine)) return;
        ViewSyncHScroll(engine);
    }
    ViewSyncVScroll(engine);
}

}  // namespace

void ViewSetRedraw(Engine& engine, bool on, ShowView show) {
    EngineView& view = engine.View;
    if (!on) {
        view.SavedHScroll = view.HScrollOffset;
        view.StateFlags.Clear(StateFlag::Redraw);
        view.StateFlags.Set(StateFlag::NotifyHeld);
        return;
    }
    // The flag goes on before ShowAgain, because ViewSyncVScroll and ViewSyncHScroll hand it to
    // SetScrollPos as the order to redraw the bar. With ShowView::No nothing is repainted or sent
    // from here.
    view.StateFlags.Set(StateFlag::Redraw);
    CaretFitToLinesAbove(engine);
    if (show == ShowView::Yes) ShowAgain(engine);
}

// The old picture goes first, so a false answer leaves the view without one rather than with a
// stale one.
bool ViewTakeRedrawSnapshot(Engine& engine) {
    EngineView& view = engine.View;
    ViewDropRedrawSnapshot(engine);
    const ViewDC window(engine);
    if (!window) return false;
    const UniqueDC memory(CreateCompatibleDC(window.Get()));
    if (!memory) return false;
    const RECT client = ClientRectOf(engine.Window);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const auto planes = static_cast<UINT>(GetDeviceCaps(window.Get(), PLANES));
    const auto bits = static_cast<UINT>(GetDeviceCaps(window.Get(), BITSPIXEL));
    UniqueBitmap picture(CreateBitmap(width, height, planes, bits, nullptr));
    if (!picture) return false;
    {
        // The selection is confined to this block, so that the bitmap is out of the memory DC
        // before the view takes it: GDI allows a bitmap in one DC at a time.
        const GdiSelection selected = SelectInto(memory.Get(), picture.Get());
        BitBlt(memory.Get(), 0, 0, width, height, window.Get(), client.left, client.top, SRCCOPY);
    }
    // From here the view owns a bare handle, which ViewDropRedrawSnapshot has to delete.
    view.RedrawSnapshot = picture.Release();
    return true;
}

void ViewDropRedrawSnapshot(Engine& engine) {
    EngineView& view = engine.View;
    if (view.RedrawSnapshot) DeleteObject(view.RedrawSnapshot);
    view.RedrawSnapshot = nullptr;
}
