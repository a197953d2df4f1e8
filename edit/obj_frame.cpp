#include "edit/obj_frame.h"

#include <algorithm>

#include "base/drawing.h"
#include "base/gdi.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/fields/field_data.h"
#include "core/measure/object_cell.h"
#include "core/upcalls.h"
#include "edit/obj_frame_target.h"
#include "edit/upcalls.h"
#include "include/engine_messages.h"

namespace {

// The squares of a frame: three columns and three rows of them, the middle ones centred.
struct HandleGrid {
    int Columns[3];
    int Rows[3];
    int Size;

    RECT At(int row, int column) const { return RectAt({Columns[column], Rows[row]}, {Size, Size}); }
};

HandleGrid GridOf(const RECT& frame, int size) {
    return {{frame.left, frame.left + (WidthOf(frame) - size) / 2, frame.right - size},
            {frame.top, frame.top + (HeightOf(frame) - size) / 2, frame.bottom - size},
            size};
}

// By row from the top, and in a row from the left.
constexpr FrameHit kHandles[3][3] = {
    {FrameHit::TopLeft, FrameHit::TopCentre, FrameHit::TopRight},
    {FrameHit::MiddleLeft, FrameHit::Centre, FrameHit::MiddleRight},
    {FrameHit::BottomLeft, FrameHit::BottomCentre, FrameHit::BottomRight},
};
constexpr int kMiddle = 1;
constexpr int kLast = 2;

// A handle's offset names the edge it moves: the left or right one in the outer columns, the top or bottom one in the
// outer rows, and nothing along the middle.
int EdgeOffset(int index, int first, int last, int at) {
    if (index == kMiddle) return 0;
    return (index == kLast ? last : first) - at;
}

FrameHit HitOnGrid(const RECT& frame, int size, POINT point, POINT& offset) {
    const HandleGrid grid = GridOf(frame, size);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const RECT handle = grid.At(row, column);
            if (!PtInRect(&handle, point)) continue;
            offset = {EdgeOffset(column, frame.left, frame.right, point.x),
                      EdgeOffset(row, frame.top, frame.bottom, point.y)};
            return kHandles[row][column];
        }
    }
    return PtInRect(&frame, point) ? FrameHit::Inside : FrameHit::Outside;
}

// A frame that lies wholly outside the view is neither drawn nor hit.
bool InView(const EngineView& view) {
    RECT shown{};
    return IntersectRect(&shown, &view.FrameRect, &view.TextRect) != FALSE;
}

void FillHandle(HDC dc, const RECT& handle, HBRUSH brush) {
    FillRect(dc, &handle, brush);
}

// A field's frame has the handle that widens it alone.
void DrawFrameHandles(HDC dc, const RECT& frame, bool widthOnly, int size, HBRUSH brush) {
    const HandleGrid grid = GridOf(frame, size);
    if (widthOnly) {
        FillHandle(dc, grid.At(kMiddle, kLast), brush);
        return;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) FillHandle(dc, grid.At(row, column), brush);
    }
}

std::optional<FramedObject> FieldCell(Engine& engine, const RunRec& run, const LineRec& line) {
    if (static_cast<u16>(run.Type) < kFirstFramedField) return std::nullopt;
    const VMemView<FieldObj> field(engine.Heap, run.ObjectHandle);
    if (!field) return std::nullopt;
    const Flags<FieldFlag> flags = field->FieldFlags();
    if (flags.Has(FieldFlag::Table) && !flags.Has(FieldFlag::FixedWidth)) return std::nullopt;
    return FramedObject{.Type = run.Type,
                        .Record = run.ObjectHandle,
                        .Width = UnscaleByFactorX(engine.Device().Scale(), field->Width),
                        .Ascent = line.Ascent,
                        .Descent = line.Descent,
                        .LineAscent = line.Ascent,
                        .FieldWidth = field->Width};
}

FramedObject PlacedObject(Engine& engine, const RunRec& run, const LineRec& line) {
    const ObjectCell cell = ObjectCellOf(engine, run);
    return {.Type = run.Type,
            .Record = run.ObjectHandle,
            .Width = cell.Head.Width,
            .Ascent = cell.Ascent,
            .Descent = cell.Descent,
            .LineAscent = line.Ascent};
}

// Answers the class cursor it replaces.
HCURSOR SetClassCursor(HWND window, HCURSOR cursor) {
    return reinterpret_cast<HCURSOR>(SetClassLongPtrW(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor)));
}

// The frame's area is painted again without it, at once, or by the window that holds the paint DC.
void InvalidateFrame(HWND window, const EngineView& view) {
    RECT area = view.FrameRect;
    if (view.PaintDC) {
        SendMessageW(window, WLM_REDRAWALL, 0, reinterpret_cast<LPARAM>(&area));
        return;
    }
    if (const WindowDC dc = ClientDC(window)) LPtoDP(dc.Get(), reinterpret_cast<POINT*>(&area), 2);
    UpdateWindow(window);
    InvalidateRect(window, &area, FALSE);
    UpdateWindow(window);
}

}  // namespace

std::optional<FramedObject> FramedObjectAtCaret(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line) return std::nullopt;
    const u16 column = engine.View.CaretColumn;
    const RunPosition found = LineFindRun(engine, *line, column);
    if (!found.Run || found.Start != column) return std::nullopt;
    const RunRef run = RunAt(engine, found.Run);
    if (!run || !run->IsObject()) return std::nullopt;
    if (IsFieldRun(run->Type)) return FieldCell(engine, *run, *line);
    return PlacedObject(engine, *run, *line);
}

int FrameBaseY(Engine& engine) {
    const EngineView& view = engine.View;
    if (!view.OptionFlags.Has(OptionFlag::FreeScroll)) return view.CaretY;
    const std::optional<i64> y = ViewCaretLineInView(engine);
    return y ? static_cast<int>(*y) : view.TextRect.bottom + 1;
}

int FrameDrop(const FramedObject& object) {
    return std::max(object.LineAscent - object.Ascent, 0);
}

bool ObjFrameCompute(Engine& engine) {
    const std::optional<FramedObject> object = FramedObjectAtCaret(engine);
    if (!object) return false;
    EngineView& view = engine.View;
    const int top = FrameBaseY(engine) + FrameDrop(*object);
    view.FrameRect = {view.CaretX, top, view.CaretX + object->Width, top + object->Ascent + object->Descent};
    return true;
}

bool ObjFrameShow(Engine& engine) {
    if (!ObjFrameCompute(engine)) return false;
    EngineView& view = engine.View;
    view.FrameWidthOnly = static_cast<u16>(view.CurRunType) >= kFirstFramedField ? 1 : 0;
    if (view.StateFlags.Has(StateFlag::Redraw)) {
        const HDC held = view.PaintDC;
        const WindowDC own = held ? WindowDC() : ClientDC(engine.Window);
        if (const HDC dc = held ? held : own.Get()) ObjFrameDraw(dc, view);
    }
    view.ModeFlags.Set(ModeFlag::FrameShown);
    // The class cursor that the frame replaced is kept once, however often the frame is shown again.
    const HCURSOR previous = SetClassCursor(engine.Window, LoadCursorW(nullptr, IDC_ARROW));
    if (!view.StateFlags.Has(StateFlag::CursorReplaced)) {
        view.SavedClassCursor = previous;
        view.StateFlags.Set(StateFlag::CursorReplaced);
    }
    return true;
}

void ObjFrameSetCursor(HWND window, EngineView& view, bool restore) {
    if (!restore) {
        SetClassCursor(window, LoadCursorW(nullptr, IDC_ARROW));
    } else if (view.StateFlags.Has(StateFlag::CursorReplaced)) {
        SetClassCursor(window, view.SavedClassCursor);
        view.StateFlags.Clear(StateFlag::CursorReplaced);
    }
    if (!view.ModeFlags.Has(ModeFlag::FrameShown)) return;
    view.ModeFlags.Clear(ModeFlag::FrameShown);
    InvalidateFrame(window, view);
}

void ObjFrameDraw(HDC dc, const EngineView& view) {
    if (!InView(view)) return;
    const RECT& frame = view.FrameRect;
    const SavedDC saved = SaveState(dc);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    IntersectClipRect(dc, std::max<LONG>(frame.left, 0), std::max<LONG>(frame.top, 0), frame.right, frame.bottom);
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    DrawFrameHandles(dc, frame, view.FrameWidthOnly != 0, kFrameHandle,
                     static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void ObjFrameInvert(HDC dc, const EngineView& view) {
    if (InView(view)) DrawPatInvertFrame(dc, view.FrameRect);
}

FrameHit ObjFrameHitTest(const EngineView& view, int x, int y, POINT& offset) {
    if (!InView(view)) return FrameHit::Outside;
    const RECT& frame = view.FrameRect;
    if (view.FrameWidthOnly == 0) return HitOnGrid(frame, kFrameHandle, {x, y}, offset);
    const HandleGrid grid = GridOf(frame, kFrameHandle);
    const RECT handle = grid.At(kMiddle, kLast);
    if (PtInRect(&handle, {x, y})) {
        offset = {frame.right - x, grid.Rows[kMiddle] + kFrameHandle - y};
        return FrameHit::MiddleRight;
    }
    return PtInRect(&frame, {x, y}) ? FrameHit::Inside : FrameHit::Outside;
}

bool ObjFramePtIn(const EngineView& view, int x, int y) {
    return InView(view) && PtInRect(&view.FrameRect, {x, y});
}

PreviewFrame ObjFrameTrackBegin(const PreviewPage& page, u16 unit, const DeviceScale& scale, int handleSize) {
    const RECT area{UnitsToDevX(unit, scale, page.LeftMargin), UnitsToDevY(unit, scale, page.TopMargin),
                    UnitsToDevX(unit, scale, page.Width - page.RightMargin),
                    UnitsToDevY(unit, scale, page.Height - page.BottomMargin)};
    return {.Rect = area, .HandleSize = handleSize};
}

void ObjFrameRubberBand(HDC dc, const PreviewFrame& frame) {
    const RECT& area = frame.Rect;
    const UniquePen dotted(CreatePen(PS_DOT, 1, kEdgeGrey));
    const GdiSelection pen = SelectInto(dc, dotted.Get());
    const GdiSelection hollow = SelectInto(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, area.left, area.top, area.right, area.bottom);
    DrawFrameHandles(dc, area, false, frame.HandleSize, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
}

FrameHit ObjFrameTrackHit(const PreviewFrame& frame, POINT point, POINT& offset) {
    return HitOnGrid(frame.Rect, frame.HandleSize, point, offset);
}

void ObjFrameTrack(HWND window, PreviewFrame& frame) {
    frame.Shown = true;
    if (const WindowDC dc = ClientDC(window)) ObjFrameRubberBand(dc.Get(), frame);
}
