// The records of pictures and of other objects: their cells in printer pixels, standing on the line's baseline.
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "core/measure/object_cell.h"
#include "core/picture/dib.h"
#include "core/picture/picture_draw.h"
#include "view/print/record_items.h"
#include "view/print/record_parts.h"

namespace {

constexpr size_t kObjectValueAt = 10;  // the u32 that an object's record keeps for its owner

// A picture's kind of record by its mode; modes beyond the known ones stretch, as on the screen.
PageRecordType PictureRecordType(bool bitmap, u16 mode) {
    switch (static_cast<PictScale>(mode)) {
    case PictScale::Natural: return bitmap ? PageRecordType::Bitmap : PageRecordType::Metafile;
    case PictScale::Aspect: return bitmap ? PageRecordType::FittedBitmap : PageRecordType::FittedMetafile;
    case PictScale::Stretch: break;
    }
    return bitmap ? PageRecordType::StretchedBitmap : PageRecordType::StretchedMetafile;
}

// The cell of an object in printer pixels, below the line's top by what the line's ascent exceeds the object's.
void PlaceCell(Engine& engine, PageRecord& record, const ObjectCell& cell) {
    const DeviceInfo& device = engine.Device();
    const i32 ascent = ToPrinter(cell.Ascent, device.RatioY);
    const i32 lineAscent = engine.View.Print.Ascent;
    record.Width = ToPrinter(cell.Head.Width, device.RatioX);
    record.Height = ToPrinter(cell.Ascent + cell.Descent, device.RatioY);
    record.OffsetY = lineAscent > ascent ? lineAscent - ascent : 0;
}

// At natural size a positive crop moves the picture into its cell and a negative one cuts off its start; what shows
// is at most the cell.
struct NaturalCrop {
    POINT Shift{};   // printer pixels
    POINT Source{};  // picture pixels
    PictSize Shown;  // picture pixels
};

NaturalCrop CropOf(Engine& engine, const PictureObj& picture) {
    const DeviceInfo& device = engine.Device();
    const RECT cell{0, 0, picture.Width, picture.Height()};
    const RECT shown = PictDisplayRect(cell, &picture, 0, 0);
    return {.Shift = {ToPrinter(std::max<i32>(picture.OffsetX, 0), device.RatioX),
                      ToPrinter(std::max<i32>(picture.OffsetY, 0), device.RatioY)},
            .Source = {std::max<i32>(-picture.OffsetX, 0), std::max<i32>(-picture.OffsetY, 0)},
            .Shown = {shown.right - shown.left, shown.bottom - shown.top}};
}

void DescribeBitmap(Engine& engine, PageRecord& record, const PictureObj& picture, HGLOBAL dib) {
    const std::optional<BITMAPINFOHEADER> header = dib ? DibInfo(dib) : std::nullopt;
    const i32 width = header ? header->biWidth : 0;
    const i32 height = header ? static_cast<i32>(std::abs(i64{header->biHeight})) : 0;
    record.Handle = dib;
    record.WrapWidth = width;
    record.WrapMode = height;
    if (record.Type != PageRecordType::Bitmap) return;
    const NaturalCrop crop = CropOf(engine, picture);
    record.X = crop.Shift.x;
    record.OffsetY += crop.Shift.y;
    record.SourceX = crop.Source.x;
    record.SourceY = crop.Source.y;
    record.WrapWidth = std::max<i32>(0, std::min<i32>(width - crop.Source.x, crop.Shown.Width));
    record.WrapMode = std::max<i32>(0, std::min<i32>(height - crop.Source.y, crop.Shown.Height));
}

// The extent of the metafile's box. A box that a damaged file made wider or higher than GDI can map, or whose size has
// no magnitude, is none: the metafile's own window applies, as without a box.
std::optional<SIZE> BoundsExtent(const PictureObj& picture) {
    if (!picture.HasBounds()) return std::nullopt;
    const i64 width = i64{picture.Bounds[2]} - picture.Bounds[0];
    const i64 height = i64{picture.Bounds[3]} - picture.Bounds[1];
    constexpr i64 kLargest = std::numeric_limits<i32>::max();
    if (std::abs(width) > kLargest || std::abs(height) > kLargest) return std::nullopt;
    return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

void DescribeMetafile(Engine& engine, PageRecord& record, const PictureObj& picture, HMETAFILE metafile) {
    const DeviceInfo& device = engine.Device();
    record.Handle = metafile;
    if (const std::optional<SIZE> extent = BoundsExtent(picture)) {
        record.SourceX = picture.Bounds[0];
        record.SourceY = picture.Bounds[1];
        record.WrapWidth = extent->cx;
        record.WrapMode = extent->cy;
    }
    record.ViewportExtent = {ToPrinter(picture.NaturalWidth, device.RatioX),
                             ToPrinter(picture.NaturalHeight, device.RatioY)};
    if (record.Type == PageRecordType::StretchedMetafile) record.ViewportExtent = {record.Width, record.Height};
    if (record.Type != PageRecordType::Metafile) return;
    const NaturalCrop crop = CropOf(engine, picture);
    record.ViewportOffset = {crop.Shift.x - ToPrinter(crop.Source.x, device.RatioX),
                             crop.Shift.y - ToPrinter(crop.Source.y, device.RatioY)};
}

}  // namespace

PageRecord* RecBuildPicture6(Engine& engine, const RunRef& run) {
    PageRecord* record = PrintRecordMake(engine);
    if (!record) return nullptr;
    record->Type = PageRecordType::Bitmap;
    const VMemView<PictureObj> picture(engine.Heap, run->Object());
    if (!picture) return record;
    PlaceCell(engine, *record, ObjectCellOf(engine, *run));
    const PictSurface handles = PictHandlesOf(engine.Doc, *picture);
    const bool bitmap = handles.Dib || !handles.Metafile;
    record->Type = PictureRecordType(bitmap, picture->Scale);
    if (bitmap) {
        DescribeBitmap(engine, *record, *picture, handles.Dib);
    } else {
        DescribeMetafile(engine, *record, *picture, handles.Metafile);
    }
    return record;
}

PageRecord* RecBuildObject7(Engine& engine, const RunRef& run) {
    PageRecord* record = PrintRecordMake(engine);
    if (!record) return nullptr;
    record->Type = PageRecordType::Object;
    PlaceCell(engine, *record, ObjectCellOf(engine, *run));
    const VMemView<const u8> bytes(engine.Heap, run->Object());
    u32 value = 0;
    if (bytes.Span().size() >= kObjectValueAt + sizeof(value))
        std::memcpy(&value, bytes.Span().data() + kObjectValueAt, sizeof(value));
    record->Value = static_cast<LPARAM>(value);
    return record;
}
