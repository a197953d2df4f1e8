// What a tab bar shows: its markers, scrolled with the document, and the one that is being dragged.
#pragma once

#include <windows.h>

#include <optional>

#include "tools/tab_bar/marker_painter.h"

// The picked marker keeps its place in the list until it is dropped, so abandoning a drag has nothing to restore.
struct MarkerDrag {
    MarkerSlot Picked = kNoSlot;     // kNoSlot for a new tab stop
    std::optional<Marker> Floating;  // none while the pointer is off the bar
};

struct MarkerStrip {
    HWND Window = nullptr;
    TabScale Scale;
    MarkerList Markers{};
    std::optional<MarkerDrag> Drag{};
    int LeftOffset = 0;  // the client x of the document's left edge, before scrolling
    int ScrollOffset = 0;
    u16 DefaultTab = 0;  // document units
    MarkerPainter Painter{};

    int DocumentX(int clientX) const { return clientX - LeftOffset + ScrollOffset; }

    void Paint() const;
    void Invalidate() const { InvalidateRect(Window, nullptr, TRUE); }

    // Shows the dragged marker somewhere else, or nowhere.
    void Float(std::optional<Marker> marker);

private:
    bool IsLifted(MarkerSlot slot) const;
    std::optional<Marker> FloatingCompanion() const;
    void InvalidateFloating() const;
};
