// Line graphics on the printer: the record of a drawing run, and its segments drawn in printer pixels.
#include "base/gdi.h"
#include "core/document/drawing.h"
#include "core/measure/object_cell.h"
#include "view/print/record_items.h"
#include "view/print/record_parts.h"

namespace {

// Whether the line being output holds the drawing, which a record played after the document changed may no longer.
bool PrintLineHoldsDrawing(Engine& engine, VHandle drawing) {
    const LineRef line = LineAt(engine, engine.View.Print.Line);
    if (!line) return false;
    for (const RunRef& run : RunsOf(engine, *line)) {
        if (run->Type == RunType::ObjectRecord && run->Object() == drawing) return true;
    }
    return false;
}

}  // namespace

PageRecord* RecBuildLines(Engine& engine, const RunRef& run) {
    PageRecord* record = PrintRecordMake(engine);
    if (!record) return nullptr;
    const ObjectCell cell = ObjectCellOf(engine, *run);
    const DeviceInfo& device = engine.Device();
    const i32 height = ToPrinter(cell.Ascent + cell.Descent, device.RatioY);
    const i32 lineAscent = engine.View.Print.Ascent;
    record->Type = PageRecordType::Lines;
    record->Width = ToPrinter(cell.Head.Width, device.RatioX);
    record->Height = static_cast<i32>(engine.View.Print.LineHeight);
    record->OffsetY = lineAscent > height ? lineAscent - height : 0;
    record->Value = static_cast<LPARAM>(run->Object());
    return record;
}

void LineRecordDraw(Engine& engine, const PageRecord& record) {
    const auto drawing = static_cast<VHandle>(record.Value);
    if (drawing == VHandle::None || !PrintLineHoldsDrawing(engine, drawing)) return;
    const HDC dc = record.Target;
    const i32 left = record.Body.left + record.X;
    const i32 lineTop = record.Body.top + record.Y;
    const i32 top = lineTop + record.OffsetY;
    const SavedDC saved = SaveState(dc);
    IntersectClipRect(dc, left, lineTop, left + record.Width, lineTop + record.Height);
    const GdiSelection pen = SelectInto(dc, GetStockObject(BLACK_PEN));
    DrawingWalkSegments(engine.Heap, drawing, [&](const DrawingSegment& segment) {
        if (segment.Flags != 0) return;
        MoveToEx(dc, left + segment.X1, top + segment.Y1, nullptr);
        LineTo(dc, left + segment.X2, top + segment.Y2);
    });
}
