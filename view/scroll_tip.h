// The box that follows the vertical thumb while it is dragged and shows how far down the document it points, in
// percent. It is drawn over the window's pixels, which it keeps and gives back when it goes.
#pragma once

#include <windows.h>

#include "base/gdi.h"
#include "core/engine/engine.h"

struct ScrollBox {
    // The geometry, in the view's logical units. Top follows the thumb; PreviousTop is where the box was drawn last.
    i16 Height = 0;
    i16 Width = 0;
    i16 Left = 0;
    i16 Top = 0;
    i16 Spare = 0;
    i16 PreviousTop = 0;
    // The box as drawn, and the window's column under it from the top of the client area to the bottom of the view.
    UniqueBitmap Box;
    UniqueBitmap Strip;

    bool Shown() const { return static_cast<bool>(Box); }
};

// Places the box at the right edge of the view, at the height that the thumb position (0 to 100) gives.
void ScrollTipPlace(const Engine& engine, ScrollBox& tip, int thumb);

// Keeps the window's pixels under the box's column and draws the box's frame. Nothing is shown before the first
// update.
void ScrollTipCreate(const Engine& engine, ScrollBox& tip);
// Moves the box to its top, giving back the pixels it leaves, and shows the percentage in it.
void ScrollTipUpdate(const Engine& engine, ScrollBox& tip, unsigned percent);
// Gives the window its pixels back and frees both bitmaps. Nothing when the box is not shown.
void ScrollTipDestroy(const Engine& engine, ScrollBox& tip);
