// Drawing a picture into its cell, the view's background bitmap, and the engine's palette.
#pragma once

#include <windows.h>

#include "base/gdi.h"
#include "core/engine/engine.h"
#include "core/picture/picture_obj.h"

// What a picture is drawn with: its bitmap or metafile, which the document's lists hold, and the view's brush and
// palette.
struct PictSurface {
    HGLOBAL Dib = nullptr;
    HMETAFILE Metafile = nullptr;
    HBRUSH Background = nullptr;  // fills what the picture leaves of its cell
    HPALETTE Palette = nullptr;   // selected and realised first, when there is one
    bool Outlines = false;        // only the picture's frame is drawn
};

// The bitmap and the metafile that the record's tokens name in the document's lists.
PictSurface PictHandlesOf(const EngineDoc& doc, const PictureObj& picture);

// The record's handles with the view's brush and palette; only outlines while the view shows pictures as frames.
PictSurface PictSurfaceOf(const Engine& engine, const PictureObj& picture, HBRUSH background, HPALETTE palette);

// Draws the picture whose cell is `cell`, with the cell's top left at (x, y). A mode that stretches into a cell of
// no size draws nothing.
void PictDraw(HDC dc, const PictSurface& surface, const RECT& cell, const PictureObj& picture, int x, int y);

// Draws the bitmap once, its top left moved back by the scroll offsets, and fills the rest of `rect` with the brush.
void BitmapDrawInRect(HDC dc, const RECT& rect, int offsetX, i64 offsetY, HBITMAP bitmap, HBRUSH brush);

// The 256 colours that pictures are drawn in: 8 levels of red and green and 4 of blue.
UniquePalette PaletteCreateDefault();
