/*
 * Places the text area in its window and chooses what is painted on and behind it. A new painting
 * DC goes through ViewSetOrigin, so that the origin, the text area's edges and the caret are set
 * again for it. The background bitmap is a copy that the view owns.
 */
#include "view/view_origin.h"

#include <algorithm>

#include "base/gdi.h"
#include "core/picture/bitmap_copy.h"
#include "core/upcalls.h"
#include "include/engine/view_messages.h"
#include "view/dispatch.h"
#include "view/view_dc.h"

namespace {

// A held DC is drawn into directly; the window's own is invalidated.
void RepaintAll(Engine& engine) {
    if (engine.View.PaintDC) {
        SendMessageW(engine.Window, WLM_REDRAWALL, 0, 0);
        return;
    }
    // The whole client area is erased, and UpdateWindow has it painted before the call returns.
    InvalidateRect(engine.Window, nullptr, TRUE);
    UpdateWindow(engine.Window);
}

}  // namespace

void ViewSetOrigin(Engine& engine, Show show, int x, int y) {
    EngineView& view = engine.View;
    if (!GatePasses(Gate::Unlocked, view)) return;
    {
        // The DC is given back at the end of this block, before the caret and the repaint need
        // one.
        const ViewDC dc(engine);
        if (!dc) return;
        SetViewportOrgEx(dc.Get(), x, y, nullptr);
    }
    RECT client{};
    GetClientRect(engine.Window, &client);
    // The edges count from the new origin: a client width of 800 with x at 30 gives 770. An origin
    // beyond the client area gives 0, not a negative edge.
    view.TextRect.right = std::max(0, static_cast<int>(client.right) - x);
    view.TextRect.bottom = std::max(0, static_cast<int>(client.bottom) - y);
    CaretUpdate(engine);
    if (show == Show::Now) RepaintAll(engine);
}

void ViewSetPaintDC(Engine& engine, HDC dc) {
    engine.View.PaintDC = dc;
    POINT origin{};
    {
        // Asked of the window directly, since a ViewDC would now answer the DC just stored. If
        // none can be had, the origin stays (0, 0).
        const WindowDC own = ClientDC(engine.Window);
        if (own) GetViewportOrgEx(own.Get(), &origin);
    }
    ViewSetOrigin(engine, Show::Now, origin.x, origin.y);
}

void ViewSetBackBitmap(Engine& engine, HBITMAP bitmap) {
    EngineView& view = engine.View;
    if (view.BackBitmap) DeleteObject(view.BackBitmap);
    view.BackBitmap = nullptr;
    if (bitmap) {
        const ViewDC dc(engine);
        // Release hands the copy over to the view, which deletes it when the next bitmap is set.
        view.BackBitmap = BitmapCopy(dc.Get(), bitmap).Release();
    }
    ViewRepaint(engine, Erase::Yes);
}
