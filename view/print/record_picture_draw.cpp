// Picture records on the output DC: bitmaps through the packed-bitmap routines, metafiles played in a mapping of
// their own, in the engine's palette on the screen.
#include <algorithm>
#include <optional>

#include "base/gdi.h"
#include "core/picture/dib_gdi.h"
#include "view/engine_palette.h"
#include "view/print/record_items.h"
#include "view/print/record_parts.h"

namespace {

constexpr i64 kPerMille = 1000;

bool IsRasterDisplay(HDC dc) {
    return GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY;
}

bool IsEmpty(SIZE size) {
    return size.cx <= 0 || size.cy <= 0;
}

// The item's top left on the DC.
POINT ItemOrigin(const PageRecord& record) {
    return {record.Body.left + record.X, record.Body.top + record.Y + record.OffsetY};
}

// The largest size of the source's proportions that the box holds; the ratios are per mille, as layout keeps them.
SIZE FitInto(SIZE source, SIZE box) {
    const i64 ratioW = i64{source.cx} * kPerMille / std::max<i64>(box.cx, 1);
    const i64 ratioH = i64{source.cy} * kPerMille / std::max<i64>(box.cy, 1);
    SIZE fitted = box;
    if (ratioW > ratioH) fitted.cy = static_cast<LONG>(source.cy * kPerMille / std::max<i64>(ratioW, 1));
    if (ratioW < ratioH) fitted.cx = static_cast<LONG>(source.cx * kPerMille / std::max<i64>(ratioH, 1));
    return fitted;
}

// The engine's palette selected and realised while the scope lasts, on a DC that shows colours through one.
class PaletteScope {
public:
    explicit PaletteScope(HDC dc) : dc_(dc) {
        const HPALETTE palette = EnginePalette();
        if (!palette) return;
        previous_ = SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    ~PaletteScope() {
        if (previous_) SelectPalette(dc_, previous_, FALSE);
    }
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    HDC dc_;
    HPALETTE previous_ = nullptr;
};

class StretchModeScope {
public:
    explicit StretchModeScope(HDC dc) : dc_(dc), previous_(SetStretchBltMode(dc, COLORONCOLOR)) {}
    ~StretchModeScope() {
        if (previous_) SetStretchBltMode(dc_, previous_);
    }
    StretchModeScope(const StretchModeScope&) = delete;
    StretchModeScope& operator=(const StretchModeScope&) = delete;

private:
    HDC dc_;
    int previous_;
};

// At natural size a picture keeps its pixels' size in inches: the screen's pixels become the document printer's,
// in which the records are drawn whatever DC they go to.
SIZE NaturalSize(Engine& engine, SIZE source) {
    const WindowDC screen = ClientDC(engine.Window);
    const DeviceInfo& device = engine.Device();
    const auto scale = [&](LONG value, int index, int printerDpi) {
        const int screenDpi = std::max(GetDeviceCaps(screen.Get(), index), 1);
        return static_cast<LONG>(i64{value} * printerDpi / screenDpi);
    };
    return {scale(source.cx, LOGPIXELSX, device.ResolutionX), scale(source.cy, LOGPIXELSY, device.ResolutionY)};
}

SIZE BitmapSize(Engine& engine, const PageRecord& record) {
    const SIZE source{record.WrapWidth, record.WrapMode};
    const SIZE box{record.Width, record.Height};
    switch (record.Type) {
    case PageRecordType::Bitmap: return NaturalSize(engine, source);
    case PageRecordType::FittedBitmap: return FitInto(source, box);
    default: return box;
    }
}

// Where a metafile goes: the part of the DC it may draw on, and the viewport that its window maps to.
struct MetafilePlace {
    RECT Box{};
    POINT Origin{};
    SIZE Extent{};
};

bool HasWindow(const PageRecord& record) {
    return record.WrapWidth != 0 && record.WrapMode != 0;
}

MetafilePlace PlaceMetafile(const PageRecord& record) {
    const POINT item = ItemOrigin(record);
    MetafilePlace place{.Origin = item, .Extent = {record.Width, record.Height}};
    if (record.Type == PageRecordType::FittedMetafile) {
        const SIZE shape =
            HasWindow(record) ? SIZE{std::abs(record.WrapWidth), std::abs(record.WrapMode)} : record.ViewportExtent;
        place.Extent = FitInto(shape, {record.Width, record.Height});
    }
    if (record.Type != PageRecordType::Metafile) {
        place.Box = {item.x, item.y, item.x + place.Extent.cx, item.y + place.Extent.cy};
        return place;
    }
    // The crop offsets lie in the viewport's offset: a positive one leaves the start of the cell empty, a negative
    // one puts the picture's start before the cell.
    const POINT offset = record.ViewportOffset;
    place.Origin = {item.x + offset.x, item.y + offset.y};
    place.Extent = record.ViewportExtent;
    place.Box = {item.x + std::max<LONG>(offset.x, 0), item.y + std::max<LONG>(offset.y, 0),
                 std::min<LONG>(item.x + record.Width, place.Origin.x + place.Extent.cx),
                 std::min<LONG>(item.y + record.Height, place.Origin.y + place.Extent.cy)};
    return place;
}

void MapMetafile(HDC dc, const PageRecord& record, POINT origin, SIZE extent) {
    SetMapMode(dc, MM_ANISOTROPIC);
    if (HasWindow(record)) {
        SetWindowOrgEx(dc, record.SourceX, record.SourceY, nullptr);
        SetWindowExtEx(dc, record.WrapWidth, record.WrapMode, nullptr);
    }
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    SetViewportExtEx(dc, extent.cx, extent.cy, nullptr);
}

// On the screen the metafile is drawn onto white first and copied, so that what it leaves unpainted is paper.
void PlayOffScreen(HDC dc, const PageRecord& record, const MetafilePlace& place) {
    const SIZE size{place.Box.right - place.Box.left, place.Box.bottom - place.Box.top};
    const WindowDC screen = ClientDC(nullptr);
    const UniqueDC memory(CreateCompatibleDC(screen.Get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), size.cx, size.cy));
    if (!memory || !bitmap) return;
    const GdiSelection held = SelectInto(memory.Get(), bitmap.Get());
    {
        const PaletteScope palette(memory.Get());
        const SavedDC saved = SaveState(memory.Get());
        PatBlt(memory.Get(), 0, 0, size.cx, size.cy, WHITENESS);
        MapMetafile(memory.Get(), record, {place.Origin.x - place.Box.left, place.Origin.y - place.Box.top},
                    place.Extent);
        PlayMetaFile(memory.Get(), static_cast<HMETAFILE>(record.Handle));
    }
    const StretchModeScope stretch(dc);
    BitBlt(dc, place.Box.left, place.Box.top, size.cx, size.cy, memory.Get(), 0, 0, SRCCOPY);
}

}  // namespace

void BitmapRecordDraw(Engine& engine, const PageRecord& record) {
    const auto dib = static_cast<HGLOBAL>(record.Handle);
    const HDC dc = record.Target;
    if (!dib) return;
    const SIZE size = BitmapSize(engine, record);
    const RECT source{record.SourceX, record.SourceY, record.SourceX + record.WrapWidth,
                      record.SourceY + record.WrapMode};
    if (IsEmpty(size) || IsRectEmpty(&source)) return;
    SelectClipRgn(dc, nullptr);
    std::optional<PaletteScope> palette;
    if (IsRasterDisplay(dc)) palette.emplace(dc);
    const POINT at = ItemOrigin(record);
    const StretchModeScope stretch(dc);
    StretchDibBlt(dc, {at.x, at.y, at.x + size.cx, at.y + size.cy}, dib, source, SRCCOPY);
}

void MetafileRecordDraw(const PageRecord& record) {
    const auto metafile = static_cast<HMETAFILE>(record.Handle);
    const HDC dc = record.Target;
    const MetafilePlace place = PlaceMetafile(record);
    if (!metafile || IsRectEmpty(&place.Box) || IsEmpty(place.Extent)) return;
    const SavedDC saved = SaveState(dc);
    if (IsRasterDisplay(dc)) {
        PlayOffScreen(dc, record, place);
        return;
    }
    if (record.Type == PageRecordType::Metafile)
        IntersectClipRect(dc, place.Box.left, place.Box.top, place.Box.right, place.Box.bottom);
    // The metafile's own mapping replaces the DC's, so its viewport is given in the DC's pixels.
    POINT corners[2] = {place.Origin, {place.Origin.x + place.Extent.cx, place.Origin.y + place.Extent.cy}};
    LPtoDP(dc, corners, 2);
    MapMetafile(dc, record, corners[0], {corners[1].x - corners[0].x, corners[1].y - corners[0].y});
    PlayMetaFile(dc, metafile);
}
