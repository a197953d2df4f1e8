// The markers of a tab bar, placed in document pixels: indents, limits of the text area and tab stops.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "base/host_memory.h"
#include "include/tab_table.h"

constexpr SIZE kMarkerSize{9, 13};
constexpr int kMarkerTop = 1;
constexpr int kMarkerBottom = kMarkerTop + kMarkerSize.cy;

constexpr int kMarkerKinds = static_cast<int>(TabKind::FirstLineIndent) + 1;

// How far right of its bitmap's left edge lies the place that a marker stands for.
int HotspotOffset(TabKind kind);

struct Marker {
    TabKind Kind = TabKind::Left;
    int Left = 0;   // of its bitmap
    i32 Value = 0;  // the engine's own, carried unchanged

    int Hotspot() const { return Left + HotspotOffset(Kind); }

    // Where it can be hit. The left and the first-line indent each have half the height, so both fit in one place.
    RECT Area() const;
};

// The indents and limits have the first slots, one each; the tab stops follow in ascending order.
using MarkerSlot = int;
constexpr MarkerSlot kNoSlot = -1;

class MarkerList {
public:
    // Null for an empty slot, and for any number that is no slot.
    const Marker* At(MarkerSlot slot) const;
    MarkerSlot End() const { return kFirstTabSlot + static_cast<int>(tabs_.size()); }

    // kNoSlot for a kind of tab stop.
    static MarkerSlot FixedSlotOf(TabKind kind);

    // The slot of the marker that is dragged along with this one, or kNoSlot.
    static MarkerSlot CompanionOf(MarkerSlot slot);

    const Marker* OfKind(TabKind kind) const { return At(FixedSlotOf(kind)); }
    const Marker* LastTab() const { return tabs_.empty() ? nullptr : &tabs_.back(); }

    // The first marker, apart from `except`, whose area meets the given one.
    MarkerSlot Meeting(const RECT& area, MarkerSlot except = kNoSlot) const;

    // Answers kNoSlot when a tab stop lies outside the limits or finds no memory.
    MarkerSlot Set(const Marker& marker);

    // Moves a marker with its companion, and answers its new slot.
    MarkerSlot Move(MarkerSlot slot, int left);

    void SetValue(MarkerSlot slot, i32 value);
    void Remove(MarkerSlot slot);
    void RemoveTabs() { tabs_.Clear(); }

private:
    static constexpr std::array kFixedKinds{TabKind::LeftIndent, TabKind::RightIndent, TabKind::AreaStart,
                                            TabKind::AreaEnd, TabKind::FirstLineIndent};
    static constexpr MarkerSlot kFirstTabSlot = kFixedKinds.size();

    Marker* Edit(MarkerSlot slot) { return const_cast<Marker*>(At(slot)); }
    bool WithinLimits(int left) const;
    MarkerSlot InsertTab(const Marker* before, const Marker& tab);

    std::array<std::optional<Marker>, kFirstTabSlot> fixed_;
    HostVector<Marker> tabs_;
};
