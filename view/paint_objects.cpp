#include "view/paint_objects.h"

#include <cstdlib>
#include <optional>

#include "base/byte_reader.h"
#include "base/gdi.h"
#include "core/document/drawing.h"
#include "core/picture/picture_draw.h"
#include "edit/obj_frame.h"
#include "view/engine_palette.h"

namespace {

constexpr size_t kAscentAt = 6;  // every object record's ascent and descent follow its format and width
constexpr i64 kRatioScale = 10000;

struct ObjectSize {
    int Ascent = 0;
    int Descent = 0;
};

ObjectSize SizeOf(Engine& engine, VHandle object) {
    const VMemView<const u8> record(engine.Heap, object);
    if (!record) return {};
    ByteReader reader(record.Span());
    reader.Seek(kAscentAt);
    const u16 ascent = reader.U16();
    const u16 descent = reader.U16();
    return reader.Ok() ? ObjectSize{ascent, descent} : ObjectSize{};
}

// The object's cell, standing on the line's baseline.
RECT CellOf(const RunSegment& run, int width, ObjectSize size) {
    const int top = run.Band.Top + run.Context.Line.Ascent - size.Ascent;
    return {run.X, top, run.X + width, top + size.Ascent + size.Descent};
}

// Keeps the DC's clip while an object draws within its line and the view's text.
SavedDC ClipToLine(const Engine& engine, HDC dc, const RunSegment& run) {
    SavedDC saved = SaveState(dc);
    const RECT& clip = run.Band.Clip;
    const RECT& text = engine.View.TextRect;
    IntersectClipRect(dc, clip.left, run.Band.Top, clip.right, run.Band.Bottom);
    IntersectClipRect(dc, text.left, text.top, text.right, text.bottom);
    return saved;
}

// A drawing's coordinate in printer pixels on the screen, rounded the same way on both sides of 0.
int ToScreen(i32 value, int ratio) {
    if (ratio <= 0) return value;
    const i64 magnitude = (std::llabs(i64{value}) * kRatioScale + 5) / (i64{ratio} * 10);
    return static_cast<int>(value < 0 ? -magnitude : magnitude);
}

// The segments whose flags are clear, from `origin`.
void DrawSegments(Engine& engine, HDC dc, VHandle drawing, POINT origin) {
    const DeviceScale scale = engine.Device().Scale();
    DrawingWalkSegments(engine.Heap, drawing, [&](const DrawingSegment& segment) {
        if (segment.Flags != 0) return;
        MoveToEx(dc, origin.x + ToScreen(segment.X1, scale.FactorX), origin.y + ToScreen(segment.Y1, scale.FactorY),
                 nullptr);
        LineTo(dc, origin.x + ToScreen(segment.X2, scale.FactorX), origin.y + ToScreen(segment.Y2, scale.FactorY));
    });
}

// The frame stands around the picture at the caret and follows it where the line is painted, unless a handle of it is
// being dragged.
void RedrawFrame(Engine& engine, const PaintTarget& target, const RunSegment& run, const RECT& cell) {
    EngineView& view = engine.View;
    const bool atCaret = run.Context.At == view.CaretLineAddr() && run.RunStart == view.CaretColumn;
    if (!target.DrawsFrame || !atCaret || !view.ModeFlags.Has(ModeFlag::FrameShown)) return;
    if (!view.OptionFlags.Has(OptionFlag::Dragging)) view.FrameRect = cell;
    ObjFrameDraw(target.Dc, view);
}

}  // namespace

PixelPair RunPaintPicture(Engine& engine, PaintTarget& target, const RunSegment& run) {
    const PixelPair width = RunSegmentWidth(engine, run);
    const VMemView<PictureObj> picture(engine.Heap, run.Run.ObjectHandle);
    if (!picture) return width;
    const RECT cell = CellOf(run, width.Screen, {picture->Ascent, picture->Descent});
    const RECT shown = PictDisplayRect(cell, &*picture, cell.left, cell.top);
    const HDC dc = target.Dc;
    const SavedDC saved = ClipToLine(engine, dc, run);
    // The picture's pixels are final, whatever else of the window waits to be painted.
    ValidateRect(engine.Window, &shown);
    PictDraw(dc, PictSurfaceOf(engine, *picture, target.Back.Brush, EnginePalette()), cell, *picture, cell.left,
             cell.top);
    const LineRec& line = run.Context.Line;
    if (line.Ascent > picture->Ascent) {
        FillBackground(dc, {cell.left, run.Band.Top, cell.right, cell.top}, engine.View, target.Back.Brush);
    }
    if (line.Descent > picture->Descent) {
        FillBackground(dc, {cell.left, cell.bottom, cell.right, run.Band.Bottom}, engine.View, target.Back.Brush);
    }
    RedrawFrame(engine, target, run, cell);
    return width;
}

PixelPair RunPaintLines(Engine& engine, PaintTarget& target, const RunSegment& run) {
    const PixelPair width = RunSegmentWidth(engine, run);
    const HDC dc = target.Dc;
    const SavedDC saved = ClipToLine(engine, dc, run);
    const RECT box{run.X, run.Band.Top, run.X + width.Screen, run.Band.Bottom};
    if (box.right > box.left) FillBackground(dc, box, engine.View, target.Back.Brush);
    const ObjectSize size = SizeOf(engine, run.Run.ObjectHandle);
    const int ascent = run.Context.Line.Ascent;
    // A drawing hangs from its own top, which is lower when the line is taller than it.
    const int top = run.Band.Top + (ascent > size.Ascent ? ascent - size.Ascent : 0);
    const GdiSelection pen = SelectInto(dc, GetStockObject(BLACK_PEN));
    DrawSegments(engine, dc, run.Run.ObjectHandle, {run.X, top});
    return width;
}

PixelPair RunPaintObjectStub(Engine& engine, const RunSegment& run) {
    const PixelPair width = RunSegmentWidth(engine, run);
    const RECT cell = CellOf(run, width.Screen, SizeOf(engine, run.Run.ObjectHandle));
    ValidateRect(engine.Window, &cell);
    return width;
}
