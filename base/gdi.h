// Scoped owners for GDI objects, device contexts and the selections made into them.
#pragma once

#include <windows.h>

#include "base/scoped.h"

struct GdiObjectCloser {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using UniqueBitmap = Scoped<HBITMAP, GdiObjectCloser>;
using UniqueBrush = Scoped<HBRUSH, GdiObjectCloser>;
using UniqueFont = Scoped<HFONT, GdiObjectCloser>;
using UniquePalette = Scoped<HPALETTE, GdiObjectCloser>;
using UniquePen = Scoped<HPEN, GdiObjectCloser>;
using UniqueRegion = Scoped<HRGN, GdiObjectCloser>;

struct MetafileCloser {
    void operator()(HMETAFILE metafile) const { DeleteMetaFile(metafile); }
};
using UniqueMetafile = Scoped<HMETAFILE, MetafileCloser>;

// A context from CreateDC, CreateIC or CreateCompatibleDC.
struct DCCloser {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using UniqueDC = Scoped<HDC, DCCloser>;

struct WindowDCCloser {
    HWND Window = nullptr;
    void operator()(HDC dc) const { ReleaseDC(Window, dc); }
};
using WindowDC = Scoped<HDC, WindowDCCloser>;

// The context of a window's client area, or of the whole screen for a null window.
inline WindowDC ClientDC(HWND window) {
    return WindowDC(GetDC(window), {window});
}

struct SelectionCloser {
    HDC Dc = nullptr;
    void operator()(HGDIOBJ previous) const { SelectObject(Dc, previous); }
};
using GdiSelection = Scoped<HGDIOBJ, SelectionCloser>;

// Declare the selection after the object's owner, so that the object is deselected before it is deleted.
inline GdiSelection SelectInto(HDC dc, HGDIOBJ object) {
    return GdiSelection(object ? SelectObject(dc, object) : nullptr, {dc});
}

struct SavedDCCloser {
    HDC Dc = nullptr;
    void operator()(int state) const { RestoreDC(Dc, state); }
};
using SavedDC = Scoped<int, SavedDCCloser>;

inline SavedDC SaveState(HDC dc) {
    return SavedDC(SaveDC(dc), {dc});
}
