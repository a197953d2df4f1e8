#include "tools/tab_bar/marker_painter.h"

#include <algorithm>

#include "base/drawing.h"
#include "base/module.h"
#include "resources/tab_bar_ids.h"

namespace {

constexpr int kLeastTickInterval = 100;  // document units

// In the order of TabKind.
constexpr std::array<WORD, kMarkerKinds> kMarkerBitmaps{
    IDB_MARKER_LEFTTAB, IDB_MARKER_RIGHTTAB,   IDB_MARKER_DECIMALTAB,  IDB_MARKER_CENTRETAB, IDB_MARKER_AREASTART,
    IDB_MARKER_AREAEND, IDB_MARKER_LEFTINDENT, IDB_MARKER_RIGHTINDENT, IDB_MARKER_COLUMN,    IDB_MARKER_FIRSTLINE,
};

UniqueBitmap LoadOwnBitmap(WORD id) {
    return UniqueBitmap(LoadBitmapW(ThisModule(), MAKEINTRESOURCEW(id)));
}

const Marker* StartOfDefaultTabs(const MarkerList& markers) {
    if (const Marker* tab = markers.LastTab()) return tab;
    const Marker* left = markers.OfKind(TabKind::LeftIndent);
    const Marker* firstLine = markers.OfKind(TabKind::FirstLineIndent);
    return !left || (firstLine && firstLine->Left < left->Left) ? firstLine : left;
}

}  // namespace

MarkerPainter::MarkerPainter() : tick_(LoadOwnBitmap(IDB_MARKER_DEFAULTTAB)) {
    std::ranges::transform(kMarkerBitmaps, markers_.begin(), LoadOwnBitmap);
}

void MarkerPainter::Draw(HDC dc, const Marker& marker) const {
    DrawBitmap(dc, markers_[static_cast<size_t>(marker.Kind)].Get(), {marker.Left, kMarkerTop}, SRCAND);
}

void MarkerPainter::DrawDefaultTabs(HDC dc, const MarkerList& markers, const TabScale& scale, int interval) const {
    const Marker* start = StartOfDefaultTabs(markers);
    const Marker* end = markers.OfKind(TabKind::RightIndent);
    RECT visible{};
    if (interval < kLeastTickInterval || !start || !end || GetClipBox(dc, &visible) <= NULLREGION) return;

    const SIZE size = BitmapSize(tick_.Get());
    const int after = std::max<int>(start->Hotspot(), visible.left - size.cx);
    const int last = scale.ToUnits(std::min<int>(end->Left, visible.right + size.cx));
    for (int units = scale.ToUnits(after) / interval * interval; units <= last; units += interval) {
        const int x = scale.ToPixels(units);
        if (x > after) DrawBitmap(dc, tick_.Get(), {x - size.cx / 2, kMarkerBottom - size.cy}, SRCAND);
    }
}
