// Repainting the view, and converting between its logical units and the device's.
#include "view/repaint.h"

#include "core/upcalls.h"
#include "edit/obj_frame.h"
#include "include/engine/view_messages.h"
#include "view/view_dc.h"

namespace {

RECT VisibleTextRect(const EngineView& view) {
    return {0, 0, view.TextRect.right, view.TextRect.bottom};
}

// A RECT is laid out as two POINTs, so one call converts both corners. With the viewport origin 20
// pixels down and no scaling, rows 0 to 300 become 20 to 320. When no DC can be had the rectangle
// comes back unconverted.
RECT ToDevice(const Engine& engine, RECT rect) {
    const ViewDC dc(engine);
    if (dc) LPtoDP(dc.Get(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

void ViewRepaint(Engine& engine, Erase erase) {
    // While a PaintDC is set the window is sent a message instead of being invalidated.
    // ViewInvalidateRect does the same but passes its rectangle's address, which stays valid
    // because SendMessageW returns after the message is handled.
    if (engine.View.PaintDC) {
        SendMessageW(engine.Window, WLM_REDRAWALL, 0, 0);
        return;
    }
    if (erase == Erase::Yes) {
        InvalidateRect(engine.Window, nullptr, TRUE);
        UpdateWindow(engine.Window);
        return;
    }
    // Earlier invalid areas are painted on their own first. Merged with this one, an area that
    // still waits to be erased would make BeginPaint erase the whole update region, and the text
    // would flicker.
    UpdateWindow(engine.Window);
    const RECT area = ToDevice(engine, VisibleTextRect(engine.View));
    InvalidateRect(engine.Window, &area, FALSE);
    UpdateWindow(engine.Window);
}

void ViewInvalidateRect(Engine& engine, const RECT& logical, Erase erase) {
    if (engine.View.PaintDC) {
        SendMessageW(engine.Window, WLM_REDRAWALL, 0, reinterpret_cast<LPARAM>(&logical));
        return;
    }
    const RECT area = ToDevice(engine, logical);
    // An erasing repaint can absorb whatever is pending, so only the other kind flushes first.
    if (erase == Erase::No) UpdateWindow(engine.Window);
    InvalidateRect(engine.Window, &area, erase == Erase::Yes);
    // A frame outlives a repaint only while the caret still stands on a picture or an object.
    const RunType type = engine.View.CurRunType;
    if (engine.View.ModeFlags.Has(ModeFlag::FrameShown) && type != RunType::Picture && type != RunType::Object) {
        ObjFrameSetCursor(engine.Window, engine.View, true);
    }
    UpdateWindow(engine.Window);
}

// SelectClipRgn works on a copy of the region, so the view keeps its own and reshapes it on the
// next call. Clip regions are in device units, hence the conversion first.
void ViewSetClipRect(HDC dc, EngineView& view, const RECT* logical) {
    RECT area = logical ? *logical : view.TextRect;
    LPtoDP(dc, reinterpret_cast<POINT*>(&area), 2);
    if (view.ClipRegion) {
        SetRectRgn(view.ClipRegion, area.left, area.top, area.right, area.bottom);
    } else {
        view.ClipRegion = CreateRectRgnIndirect(&area);
    }
    SelectClipRgn(dc, view.ClipRegion);
}

POINT ViewDPtoLP(const Engine& engine, POINT point) {
    const ViewDC dc(engine);
    if (dc) DPtoLP(dc.Get(), &point, 1);
    return point;
}

bool ViewPtInTextRect(const Engine& engine, POINT device) {
    const POINT logical = ViewDPtoLP(engine, device);
    // PtInRect leaves out the right and bottom edges: with a right edge of 200, x 199 is inside
    // and 200 is not.
    return PtInRect(&engine.View.TextRect, logical) != FALSE;
}

POINT ViewGetMessagePosLP(const Engine& engine) {
    const DWORD position = GetMessagePos();
    // The halves are signed, since a screen left of or above the primary one has negative
    // coordinates: 0xFFF6 is -10, not 65526.
    POINT point{static_cast<SHORT>(LOWORD(position)), static_cast<SHORT>(HIWORD(position))};
    ScreenToClient(engine.Window, &point);
    return ViewDPtoLP(engine, point);
}
