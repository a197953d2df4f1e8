// Draws a tab bar's markers and its default-tab ticks. The context's coordinates are document pixels.
#pragma once

#include <array>

#include "base/gdi.h"
#include "tools/tab_bar/markers.h"
#include "tools/tab_bar/tab_scale.h"

class MarkerPainter {
public:
    MarkerPainter();

    void Draw(HDC dc, const Marker& marker) const;

    // One tick at each multiple of `interval` units, from the last tab stop or the indents to the right indent.
    void DrawDefaultTabs(HDC dc, const MarkerList& markers, const TabScale& scale, int interval) const;

private:
    std::array<UniqueBitmap, kMarkerKinds> markers_;
    UniqueBitmap tick_;
};
