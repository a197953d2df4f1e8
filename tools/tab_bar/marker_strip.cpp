#include "tools/tab_bar/marker_strip.h"

#include "base/drawing.h"
#include "base/user.h"

void MarkerStrip::Paint() const {
    PAINTSTRUCT paint;
    const PaintingDC painting = BeginPainting(Window, paint);
    const HDC dc = painting.Get();
    const RECT client = ClientRectOf(Window);
    DrawRow(dc, 0, 0, client.right, kWhite);
    DrawRow(dc, client.bottom - 1, 0, client.right, kEdgeGrey);

    const SavedDC saved = SaveState(dc);
    SetWindowOrgEx(dc, DocumentX(0), 0, nullptr);
    for (MarkerSlot slot = 0; slot < Markers.End(); ++slot) {
        if (Markers.At(slot) && !IsLifted(slot)) Painter.Draw(dc, *Markers.At(slot));
    }
    Painter.DrawDefaultTabs(dc, Markers, Scale, DefaultTab);
    if (Drag && Drag->Floating) Painter.Draw(dc, *Drag->Floating);
    if (const std::optional<Marker> companion = FloatingCompanion()) Painter.Draw(dc, *companion);
}

void MarkerStrip::Float(std::optional<Marker> marker) {
    InvalidateFloating();
    Drag->Floating = marker;
    InvalidateFloating();
    UpdateWindow(Window);
}

bool MarkerStrip::IsLifted(MarkerSlot slot) const {
    return Drag && (slot == Drag->Picked || slot == MarkerList::CompanionOf(Drag->Picked));
}

std::optional<Marker> MarkerStrip::FloatingCompanion() const {
    const Marker* companion = Drag && Drag->Floating ? Markers.At(MarkerList::CompanionOf(Drag->Picked)) : nullptr;
    if (!companion) return std::nullopt;
    return Marker{companion->Kind, companion->Left + Drag->Floating->Left - Markers.At(Drag->Picked)->Left};
}

void MarkerStrip::InvalidateFloating() const {
    for (const std::optional<Marker>& marker : {Drag->Floating, FloatingCompanion()}) {
        if (!marker) continue;
        const RECT area = RectAt({marker->Left - DocumentX(0), kMarkerTop}, kMarkerSize);
        InvalidateRect(Window, &area, TRUE);
    }
}
