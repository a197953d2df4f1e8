/*
 * Paints a picture into a cell, from a packed bitmap or a metafile, at the scale the picture asks
 * for. PictDraw leads: it finds the shown rectangle, then draws just an outline, or passes on to
 * DrawDib or DrawMetafile. What the picture leaves of the cell gets the background brush, in
 * strips beside a bitmap but underneath a metafile. A PictSurface borrows its handles from the
 * document and the caller, and nothing here deletes them. BitmapDrawInRect and
 * PaletteCreateDefault stand apart from this path.
 */
#include "core/picture/picture_draw.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/picture/dib.h"
#include "core/picture/dib_gdi.h"

namespace {

// The four levels of kLevels4 also occur here, at 0, 3, 5 and 7, so the default palette contains
// true greys.
constexpr std::array<u8, 8> kLevels8{0, 38, 75, 127, 147, 192, 219, 255};
constexpr std::array<u8, 4> kLevels4{0, 127, 192, 255};
constexpr int kPaletteSize = 256;

int WidthOf(const RECT& rect) {
    return rect.right - rect.left;
}
int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

// Callers pass strips without checking them: an empty or reversed one is dropped here, and a null
// brush paints nothing.
void Fill(HDC dc, const RECT& rect, HBRUSH brush) {
    if (brush && rect.right > rect.left && rect.bottom > rect.top) FillRect(dc, &rect, brush);
}

// The cell narrowed from its top left to the proportions of a picture of that size; nothing for a cell of no size.
std::optional<RECT> AspectTarget(const RECT& cell, i64 width, i64 height) {
    const i64 cellWidth = WidthOf(cell);
    const i64 cellHeight = HeightOf(cell);
    if (cellWidth <= 0 || cellHeight <= 0) return std::nullopt;
    // The ratios are in thousandths. A picture of 400 by 100 in a cell of 200 by 100 gives 2000
    // and 1000, so the width stays and the height becomes 100 * 1000 / 2000 = 50. Each division
    // below is by the larger of two unequal ratios, which is not 0 for sizes that are not
    // negative. Equal ratios, also those of a 0 by 0 picture, keep the whole cell.
    const i64 ratioW = width * 1000 / cellWidth;
    const i64 ratioH = height * 1000 / cellHeight;
    RECT target = cell;
    if (ratioW > ratioH) target.bottom = static_cast<LONG>(cell.top + height * 1000 / ratioW);
    if (ratioW < ratioH) target.right = static_cast<LONG>(cell.left + width * 1000 / ratioH);
    return target;
}

// The strips of the cell that a target from its top left leaves.
void FillBeside(HDC dc, const RECT& cell, const RECT& target, HBRUSH brush) {
    Fill(dc, {target.right, cell.top, cell.right, cell.bottom}, brush);
    // Stops at the target's right edge, since the strip above already covers the corner.
    Fill(dc, {cell.left, target.bottom, target.right, cell.bottom}, brush);
}

// The parts of `outer` around `inner`, which lies within it.
void FillAround(HDC dc, const RECT& outer, const RECT& inner, HBRUSH brush) {
    // The upper and lower strips take the full width and the side strips only the height of
    // `inner`, so no part is painted twice.
    Fill(dc, {outer.left, outer.top, outer.right, inner.top}, brush);
    Fill(dc, {outer.left, inner.bottom, outer.right, outer.bottom}, brush);
    Fill(dc, {outer.left, inner.top, inner.left, inner.bottom}, brush);
    Fill(dc, {inner.right, inner.top, outer.right, inner.bottom}, brush);
}

PictSize DibSize(HGLOBAL dib) {
    const std::optional<BITMAPINFOHEADER> header = DibInfo(dib);
    if (!header) return {};
    // A bitmap stored from the top down reports a negative height. One that DibInfo refuses counts
    // as 0 by 0.
    return {static_cast<int>(header->biWidth), static_cast<int>(std::abs(i64{header->biHeight}))};
}

// The proportions that a metafile is kept to: those of its box, else its natural size.
PictSize MetafileShape(const PictureObj& picture) {
    if (picture.HasBounds()) {
        // Bounds holds left, top, right and bottom. A box may run backwards on either axis, so
        // only the distances count.
        return {std::abs(picture.Bounds[2] - picture.Bounds[0]), std::abs(picture.Bounds[3] - picture.Bounds[1])};
    }
    return {picture.NaturalWidth, picture.NaturalHeight};
}

void DrawOutline(HDC dc, const RECT& cell, const RECT& shown, const PictureObj& picture, const PictSurface& surface) {
    RECT frame = cell;
    const auto scale = static_cast<PictScale>(picture.Scale);
    if (scale == PictScale::Natural) frame = shown;
    // Only a bitmap is narrowed here; a metafile kept to its proportions is outlined by the whole
    // cell.
    if (scale == PictScale::Aspect && surface.Dib) {
        const PictSize size = DibSize(surface.Dib);
        const std::optional<RECT> narrowed = AspectTarget(cell, size.Width, size.Height);
        if (!narrowed) return;
        frame = *narrowed;
    }
    const GdiSelection pen = SelectInto(dc, GetStockObject(BLACK_PEN));
    // Rectangle also fills its inside with the current brush, so the null brush is what keeps this
    // an outline.
    const GdiSelection brush = SelectInto(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
}

void DrawDib(HDC dc, const PictSurface& surface, const RECT& cell, const RECT& shown, POINT source,
             const PictureObj& picture) {
    const auto scale = static_cast<PictScale>(picture.Scale);
    if (scale == PictScale::Natural) {
        // At natural size only the surroundings are filled, so the area of the bitmap is painted
        // once and does not flicker.
        FillAround(dc, cell, shown, surface.Background);
        DibBlt(dc, shown, surface.Dib, source, SRCCOPY);
        return;
    }
    const PictSize size = DibSize(surface.Dib);
    RECT target = cell;
    if (scale == PictScale::Aspect) {
        const std::optional<RECT> narrowed = AspectTarget(cell, size.Width, size.Height);
        if (!narrowed) return;
        target = *narrowed;
        FillBeside(dc, cell, target, surface.Background);
    }
    // When shrinking, this mode drops surplus rows and columns instead of combining them with the
    // kept ones, which would spoil colours. The DC belongs to the caller, so the earlier mode is
    // put back.
    const int previous = SetStretchBltMode(dc, COLORONCOLOR);
    StretchDibBlt(dc, target, surface.Dib, {0, 0, size.Width, size.Height}, SRCCOPY);
    SetStretchBltMode(dc, previous);
}

void DrawMetafile(HDC dc, const PictSurface& surface, const RECT& cell, const RECT& shown, POINT source,
                  const PictureObj& picture) {
    // The clipping, the mapping and the metafile's own records all change the DC, and nothing
    // below undoes that. The saved state must therefore last until after PlayMetaFile and cover
    // the early return.
    const SavedDC saved = SaveState(dc);
    Fill(dc, cell, surface.Background);
    const auto scale = static_cast<PictScale>(picture.Scale);
    RECT viewport = cell;
    if (scale == PictScale::Natural) {
        IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
        // The viewport spans the whole picture, and the clip region cuts it to the cell. With
        // shown.left 10, source.x 30 and a natural width of 200 it runs from -20 to 180.
        viewport = {shown.left - source.x, shown.top - source.y, shown.left - source.x + picture.NaturalWidth,
                    shown.top - source.y + picture.NaturalHeight};
    } else if (scale == PictScale::Aspect) {
        const PictSize shape = MetafileShape(picture);
        const std::optional<RECT> narrowed = AspectTarget(cell, shape.Width, shape.Height);
        if (!narrowed) return;
        viewport = *narrowed;
    }
    // With any other scale value the mapping is left alone, and the metafile plays in the one the
    // DC already has.
    if (scale == PictScale::Natural || scale == PictScale::Stretch || scale == PictScale::Aspect) {
        // The mode has to come first, because GDI ignores extents set under a fixed mapping mode.
        SetMapMode(dc, MM_ANISOTROPIC);
        // Without a box the window is left to the records of the metafile itself.
        if (picture.HasBounds()) {
            SetWindowOrgEx(dc, picture.Bounds[0], picture.Bounds[1], nullptr);
            SetWindowExtEx(dc, picture.Bounds[2] - picture.Bounds[0], picture.Bounds[3] - picture.Bounds[1], nullptr);
        }
        SetViewportOrgEx(dc, viewport.left, viewport.top, nullptr);
        SetViewportExtEx(dc, WidthOf(viewport), HeightOf(viewport), nullptr);
    }
    PlayMetaFile(dc, surface.Metafile);
}

}  // namespace

PictSurface PictHandlesOf(const EngineDoc& doc, const PictureObj& picture) {
    PictSurface surface;
    surface.Dib = doc.Dibs.Find(picture.Dib);
    surface.Metafile = doc.Metafiles.Find(picture.Metafile);
    return surface;
}

PictSurface PictSurfaceOf(const Engine& engine, const PictureObj& picture, HBRUSH background, HPALETTE palette) {
    PictSurface surface = PictHandlesOf(engine.Doc, picture);
    surface.Background = background;
    surface.Palette = palette;
    surface.Outlines = engine.View.DisplayFlags.Has(DisplayFlag::PictureFrames);
    return surface;
}

void PictDraw(HDC dc, const PictSurface& surface, const RECT& cell, const PictureObj& picture, int x, int y) {
    // A negative offset moves the start into the picture: -30 skips 30 pixels, while 0 or more
    // skips none.
    const POINT source{std::max<int>(-picture.OffsetX, 0), std::max<int>(-picture.OffsetY, 0)};
    const RECT shown = PictDisplayRect(cell, &picture, x, y);
    // Outlines use a stock pen only, so they are done before the palette is touched.
    if (surface.Outlines) {
        DrawOutline(dc, cell, shown, picture, surface);
        return;
    }
    HPALETTE previous = surface.Palette ? SelectPalette(dc, surface.Palette, FALSE) : nullptr;
    if (surface.Palette) RealizePalette(dc);
    // A picture that has both handles is drawn from its bitmap.
    if (surface.Dib) {
        DrawDib(dc, surface, cell, shown, source, picture);
    } else if (surface.Metafile) {
        DrawMetafile(dc, surface, cell, shown, source, picture);
    }
    if (previous) SelectPalette(dc, previous, FALSE);
}

// Shows the bitmap unscaled, moved by the offsets and cut to `rect`, and fills the rest. `rect`
// must not be reversed, because std::clamp needs its lower bound not to exceed the upper.
void BitmapDrawInRect(HDC dc, const RECT& rect, int offsetX, i64 offsetY, HBITMAP bitmap, HBRUSH brush) {
    BITMAP shape{};
    if (!bitmap || GetObjectW(bitmap, sizeof(shape), &shape) != sizeof(shape)) {
        Fill(dc, rect, brush);
        return;
    }
    // Positions are kept in 64 bits, as offsetY may be larger than a LONG; after clamping they fit
    // again. In a rect from 0 to 100, an offset of 30 puts an 80-pixel bitmap at -30, so 0 to 50
    // is shown.
    const i64 left = i64{rect.left} - offsetX;
    const i64 top = i64{rect.top} - offsetY;
    RECT shown{static_cast<LONG>(std::clamp<i64>(left, rect.left, rect.right)),
               static_cast<LONG>(std::clamp<i64>(top, rect.top, rect.bottom)),
               static_cast<LONG>(std::clamp<i64>(left + shape.bmWidth, rect.left, rect.right)),
               static_cast<LONG>(std::clamp<i64>(top + shape.bmHeight, rect.top, rect.bottom))};
    // A bitmap moved wholly outside has two opposite edges clamped to the same value, which leaves
    // nothing to show.
    if (IsRectEmpty(&shown)) {
        Fill(dc, rect, brush);
        return;
    }
    const UniqueDC memory(CreateCompatibleDC(dc));
    if (memory) {
        const GdiSelection held = SelectInto(memory.Get(), bitmap);
        // The distance from the unclamped to the clamped corner is where the visible part starts
        // in the bitmap: 0 - (-30) = 30 in the example above.
        BitBlt(dc, shown.left, shown.top, WidthOf(shown), HeightOf(shown), memory.Get(),
               static_cast<int>(shown.left - left), static_cast<int>(shown.top - top), SRCCOPY);
    }
    FillAround(dc, rect, shown, brush);
}

UniquePalette PaletteCreateDefault() {
    // LOGPALETTE brings the first entry itself, so 255 more are added.
    std::vector<u8> bytes(sizeof(LOGPALETTE) + (kPaletteSize - 1) * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(bytes.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = kPaletteSize;
    for (int index = 0; index < kPaletteSize; ++index) {
        // The index is split into three bits of red, three of green and two of blue. Index 109 is
        // 011 011 01 in binary, which picks 127 three times, a middle grey; 255 gives white.
        palette->palPalEntry[index] = {kLevels8[index >> 5], kLevels8[(index >> 2) & 7], kLevels4[index & 3], 0};
    }
    return UniquePalette(CreatePalette(palette));
}
