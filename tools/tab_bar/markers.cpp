#include "tools/tab_bar/markers.h"

#include <algorithm>

int HotspotOffset(TabKind kind) {
    switch (kind) {
    case TabKind::Left:
    case TabKind::Right:
    case TabKind::Decimal:
    case TabKind::Centre:
    case TabKind::ColumnMarker: return kMarkerSize.cx / 2;
    case TabKind::AreaStart:
    case TabKind::RightIndent: return kMarkerSize.cx;
    default: return 0;
    }
}

RECT Marker::Area() const {
    constexpr int kMiddle = kMarkerTop + kMarkerSize.cy / 2;
    return {Left, Kind == TabKind::LeftIndent ? kMiddle : kMarkerTop, Left + kMarkerSize.cx + 1,
            Kind == TabKind::FirstLineIndent ? kMiddle : kMarkerBottom};
}

const Marker* MarkerList::At(MarkerSlot slot) const {
    if (slot < 0 || slot >= End()) return nullptr;
    if (slot >= kFirstTabSlot) return &tabs_[slot - kFirstTabSlot];
    return fixed_[slot] ? &*fixed_[slot] : nullptr;
}

MarkerSlot MarkerList::FixedSlotOf(TabKind kind) {
    const auto found = std::ranges::find(kFixedKinds, kind);
    return found == kFixedKinds.end() ? kNoSlot : static_cast<MarkerSlot>(found - kFixedKinds.begin());
}

MarkerSlot MarkerList::CompanionOf(MarkerSlot slot) {
    if (slot == FixedSlotOf(TabKind::LeftIndent)) return FixedSlotOf(TabKind::FirstLineIndent);
    return slot == FixedSlotOf(TabKind::AreaStart) ? FixedSlotOf(TabKind::AreaEnd) : kNoSlot;
}

MarkerSlot MarkerList::Meeting(const RECT& area, MarkerSlot except) const {
    for (MarkerSlot slot = 0; slot < End(); ++slot) {
        if (slot == except || !At(slot)) continue;
        RECT shared = At(slot)->Area();
        if (IntersectRect(&shared, &shared, &area)) return slot;
    }
    return kNoSlot;
}

MarkerSlot MarkerList::Set(const Marker& marker) {
    if (const MarkerSlot slot = FixedSlotOf(marker.Kind); slot != kNoSlot) {
        fixed_[slot] = marker;
        return slot;
    }
    if (!WithinLimits(marker.Left)) return kNoSlot;
    return InsertTab(std::ranges::upper_bound(tabs_, marker.Left, {}, &Marker::Left), marker);
}

MarkerSlot MarkerList::Move(MarkerSlot slot, int left) {
    Marker moved = *At(slot);
    if (Marker* companion = Edit(CompanionOf(slot))) companion->Left += left - moved.Left;
    moved.Left = left;
    if (slot < kFirstTabSlot) return Set(moved);
    Remove(slot);
    return InsertTab(std::ranges::lower_bound(tabs_, left, {}, &Marker::Left), moved);
}

void MarkerList::SetValue(MarkerSlot slot, i32 value) {
    if (Marker* marker = Edit(slot)) marker->Value = value;
}

void MarkerList::Remove(MarkerSlot slot) {
    if (!At(slot)) return;
    if (slot < kFirstTabSlot) return fixed_[slot].reset();
    tabs_.Erase(slot - kFirstTabSlot);
}

bool MarkerList::WithinLimits(int left) const {
    const Marker* start = OfKind(TabKind::AreaStart);
    const Marker* end = OfKind(TabKind::AreaEnd);
    return (!start || left > start->Left) && (!end || left < end->Left);
}

MarkerSlot MarkerList::InsertTab(const Marker* before, const Marker& tab) {
    const auto index = static_cast<int>(before - tabs_.begin());
    return tabs_.Insert(index, tab) ? kFirstTabSlot + index : kNoSlot;
}
