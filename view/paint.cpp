// The three paint paths of WM_PAINT, the frozen picture shown while redraw is off, and the reaction to WM_SIZE.
#include "view/paint.h"

#include <algorithm>

#include "base/gdi.h"
#include "base/user.h"
#include "core/upcalls.h"
#include "edit/obj_frame.h"
#include "view/caret.h"
#include "view/header_footer.h"
#include "view/paint_line.h"
#include "view/paint_marks.h"
#include "view/view_dc.h"

namespace {

constexpr int kLargestSize = 31999;
// ReportedTabs holds this while the ruler still waits for its first report.
constexpr VHandle kRulerUpdatePending{0xFFFFFFFF};

// The engine window's own DC keeps the mapping that the view's logical units are in.
void TakeMapping(HWND window, HDC dc) {
    const WindowDC own = ClientDC(window);
    if (!own) return;
    POINT origin{};
    SIZE windowExtent{};
    SIZE viewportExtent{};
    GetViewportOrgEx(own.Get(), &origin);
    GetWindowExtEx(own.Get(), &windowExtent);
    GetViewportExtEx(own.Get(), &viewportExtent);
    // The mode goes first because extents count only in the isotropic and anisotropic modes, and
    // the isotropic one fits the viewport to the window extent, which must therefore be set before
    // it.
    SetMapMode(dc, GetMapMode(own.Get()));
    SetWindowExtEx(dc, windowExtent.cx, windowExtent.cy, nullptr);
    SetViewportExtEx(dc, viewportExtent.cx, viewportExtent.cy, nullptr);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

void TakeViewportOrigin(HWND window, HDC dc) {
    const WindowDC own = ClientDC(window);
    POINT origin{};
    if (own && GetViewportOrgEx(own.Get(), &origin)) SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

// The panes cover the window, and a preview stands in front of it.
bool Covered(const EngineView& view) {
    return view.PreviewWindow || view.PaneFlags.Has(PaneFlag::PaneLayout);
}

// Beginning and ending a paint empties the update region; without it Windows would keep sending
// WM_PAINT for a window that has nothing to draw.
void ValidateOnly(HWND window) {
    PAINTSTRUCT paint{};
    const PaintingDC dc = BeginPainting(window, paint);
}

// While redraw is off the window shows the picture taken when it went off.
void PaintSnapshot(Engine& engine) {
    PAINTSTRUCT paint{};
    const PaintingDC dc = BeginPainting(engine.Window, paint);
    HBITMAP snapshot = engine.View.RedrawSnapshot;
    // Painting has already begun here, so the window counts as validated even when there is no
    // picture to show.
    if (!dc || !snapshot) return;
    const UniqueDC memory(CreateCompatibleDC(dc.Get()));
    if (!memory) return;
    const GdiSelection selection = SelectInto(memory.Get(), snapshot);
    const RECT& area = paint.rcPaint;
    BitBlt(dc.Get(), area.left, area.top, area.right - area.left, area.bottom - area.top, memory.Get(), area.left,
           area.top, SRCCOPY);
}

// Whether a paint draws a shown object frame: the window's own paint does, one into a held DC does not.
enum class WithFrame : bool { No, Yes };

// The frame follows its object, which may have moved since the frame was shown, unless a handle of it is being dragged.
void DrawShownFrame(Engine& engine, HDC dc) {
    EngineView& view = engine.View;
    if (!view.ModeFlags.Has(ModeFlag::FrameShown)) return;
    // During a drag the stored frame is drawn as it stands; otherwise a failed recomputation
    // leaves the frame undrawn.
    if (!view.OptionFlags.Has(OptionFlag::Dragging) && !ObjFrameCompute(engine)) return;
    ObjFrameDraw(dc, view);
}

// Paints the lines that meet the DC's clip box, which lies within the visible text.
void PaintClipped(Engine& engine, HDC dc, FirstLineFrom from, WithFrame frame) {
    const EngineView& view = engine.View;
    // Narrowed before GetClipBox, so that PaintView gets the part to repaint cut down to the text
    // area. The clip stays on the DC until the caller takes it off.
    IntersectClipRect(dc, 0, 0, view.TextRect.right, view.TextRect.bottom);
    const Background back = ViewGetBackground(engine, dc);
    if (EngineGone(engine)) return;
    RECT clip{};
    GetClipBox(dc, &clip);
    PaintFonts fonts(engine);
    PaintTarget target{dc, back, fonts};
    target.DrawsFrame = frame == WithFrame::Yes;
    PaintView(engine, target, clip, FirstShownLine(engine, from));
    if (target.DrawsFrame && !EngineGone(engine)) DrawShownFrame(engine, dc);
}

bool Paints(const Engine& engine) {
    return engine.View.HasDocument && !Covered(engine.View);
}

// The lines above are placed by walking back from the caret line by CaretY, so lowering it scrolls
// the text. With 300 visible, a line of 20 at 290 moves to 280 and the caret frame by -10; a line
// taller than the view goes to 0.
void KeepCaretLineInView(Engine& engine) {
    EngineView& view = engine.View;
    const LineRef caret = CaretLineOf(engine);
    if (!caret) return;
    const int height = caret->Height();
    const int visible = view.TextRect.bottom;
    if (view.CaretY + height <= visible) return;
    const int oldY = view.CaretY;
    view.CaretY = static_cast<u16>(height <= visible ? visible - height : 0);
    CaretFrameMove(view, 0, view.CaretY - oldY);
    ViewRepaint(engine, Erase::No);
}

// The waiting value is overwritten before the notice goes out, so the first report is made once;
// without a caret line it carries no tab table.
void ReportPendingRuler(Engine& engine) {
    EngineView& view = engine.View;
    if (view.ReportedTabs != kRulerUpdatePending) return;
    const LineRef caret = CaretLineOf(engine);
    view.ReportedTabs = caret ? caret->TabTable : VHandle::None;
    NotifyRulerTabs(engine);
}

// Minimising is refused along with empty sizes, so the view keeps its last text area until it is
// shown again.
bool SizeAccepted(const EngineView& view, UINT sizeType, int width, int height) {
    const bool shown = sizeType == SIZE_RESTORED || sizeType == SIZE_MAXIMIZED;
    const auto inRange = [](int value) { return value >= 1 && value <= kLargestSize; };
    return view.IsReady() && shown && inRange(width) && inRange(height);
}

void TakeVisibleSize(Engine& engine, int width, int height) {
    EngineView& view = engine.View;
    POINT size{width, height};
    if (const ViewDC dc(engine); dc) DPtoLP(dc.Get(), &size, 1);
    view.TextRect = {0, 0, size.x, size.y};
    // Only a view without a wrap width takes one from the window; a width already there survives
    // resizing. The unit value is derived from the pixel value to keep the two in step.
    if (view.TextWidthPx >= 1) return;
    const DeviceScale scale = engine.Device().Scale();
    view.TextWidthPx = static_cast<u16>(ScaleByFactorX(scale, size.x));
    view.TextWidth = static_cast<u16>(DevToUnitsX(view.Unit, scale, view.TextWidthPx));
}

}  // namespace

void PaintWindow(Engine& engine) {
    if (!IsWindowVisible(engine.Window)) return;
    if (!Paints(engine)) {
        ValidateOnly(engine.Window);
        return;
    }
    if (!engine.View.StateFlags.Has(StateFlag::Redraw)) {
        PaintSnapshot(engine);
        return;
    }
    {
        // The inner scope ends the painting on each way out, and before CaretUpdate runs.
        PAINTSTRUCT paint{};
        const PaintingDC dc = BeginPainting(engine.Window, paint);
        if (!dc) return;
        TakeMapping(engine.Window, dc.Get());
        PaintClipped(engine, dc.Get(), FirstLineFrom::View, WithFrame::Yes);
        if (EngineGone(engine)) return;
        SelectClipRgn(dc.Get(), nullptr);
    }
    CaretUpdate(engine);
}

void PaintHeldDC(Engine& engine) {
    HDC held = engine.View.PaintDC;
    // Comes before the checks, so the window is validated even when nothing is drawn, as while
    // redraw is off.
    ValidateOnly(engine.Window);
    if (!held || !Paints(engine) || !engine.View.StateFlags.Has(StateFlag::Redraw)) return;
    TakeViewportOrigin(engine.Window, held);
    PaintClipped(engine, held, FirstLineFrom::Caret, WithFrame::No);
    if (EngineGone(engine)) return;
    // The held DC outlives this paint, so its clip is removed; a region selected into it
    // beforehand goes too.
    SelectClipRgn(held, nullptr);
}

// Works in the DC's own mapping and leaves the window's update region alone. Redraw is not tested
// here, but LinePaint skips its line while it is off, so then only background is filled.
void PaintToDC(Engine& engine, HDC dc) {
    if (!dc || !Paints(engine)) return;
    SelectClipRgn(dc, nullptr);
    const Background back = ViewGetBackground(engine, dc);
    if (EngineGone(engine)) return;
    PaintFonts fonts(engine);
    PaintTarget target{dc, back, fonts};
    PaintView(engine, target, ClientRectOf(engine.Window), FirstShownLine(engine, FirstLineFrom::View));
}

void EngineSize(Engine& engine, UINT sizeType, int width, int height) {
    EngineView& view = engine.View;
    if (!SizeAccepted(view, sizeType, width, height)) return;
    TakeVisibleSize(engine, width, height);
    ReportPendingRuler(engine);
    if (EngineGone(engine)) return;
    // The patterns are as wide as the old text area; DrawPageBreakLine makes new ones when it next
    // needs them.
    ViewDeletePatternBitmaps(view);
    const bool fixedTop = view.OptionFlags.Has(OptionFlag::FreeScroll);
    if (!fixedTop) KeepCaretLineInView(engine);
    if (EngineGone(engine)) return;
    // The preview is tested first because it stands in front of the panes, which are not refitted
    // while it is open.
    if (view.PreviewWindow) {
        MoveWindow(view.PreviewWindow, 0, 0, width, height, TRUE);
        return;
    }
    if (view.PaneFlags.Has(PaneFlag::PaneLayout)) {
        HeaderFooterFit(view, width, height);
        return;
    }
    StatusShowPosition(engine);
    if (fixedTop && !EngineGone(engine)) CaretUpdate(engine);
}

void ViewRedrawAll(Engine& engine, const RECT* logical) {
    // Walks back from the caret line even with a fixed top, so CaretY must be up to date by now.
    const LineStart start = FirstShownLine(engine, FirstLineFrom::Caret);
    ViewRedrawLines(engine, logical, start.Line, start.Y, start.Index, LineRedraw::Down);
}
