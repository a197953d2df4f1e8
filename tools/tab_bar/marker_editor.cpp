#include "tools/tab_bar/marker_editor.h"

#include "base/drawing.h"
#include "base/user.h"

void MarkerEditor::Press(POINT pointer, Placement placement) {
    if (strip_.Drag) return;
    SetCapture(strip_.Window);
    const int x = strip_.DocumentX(pointer.x);
    const MarkerSlot slot = strip_.Markers.Meeting(RectAt({x, pointer.y}, {1, 1}));
    const Marker* picked = strip_.Markers.At(slot);
    kind_ = picked ? picked->Kind : newKind_;
    grabOffset_ = picked && placement == Placement::Free ? x - picked->Hotspot() : 0;
    placement_ = placement;
    scrollAtPress_ = strip_.ScrollOffset;
    strip_.Drag = MarkerDrag{slot, std::nullopt};
    if (picked) {
        current_ = slot;
        strip_.Invalidate();
    }
    Move(pointer);
}

void MarkerEditor::Move(POINT pointer) {
    if (!strip_.Drag) {
        kind_ = TabKind{kNoMarkerKind};
    } else if (IsDraggedOff(pointer)) {
        strip_.Float(std::nullopt);
        Notify(TAN_DRAGGED);
        lastX_ = 0;
        return;
    } else if (pointer.x < 0 || pointer.x > ClientRectOf(strip_.Window).right + kMarkerSize.cx) {
        return strip_.Float(std::nullopt);
    } else {
        strip_.Float(MarkerUnder(pointer, placement_));
    }
    lastX_ = pointer.x;
    Notify(TAN_DRAGGED);
}

void MarkerEditor::Release(POINT pointer, Placement placement) {
    if (!strip_.Drag) return;
    const MarkerSlot picked = strip_.Drag->Picked;
    EndDrag();
    if (!IsDraggedOff(pointer)) {
        Drop(MarkerUnder(pointer, placement), picked);
    } else if (picked != kNoSlot) {
        Remove(picked);
    }
    if (strip_.ScrollOffset == scrollAtPress_) return;
    kind_ = TabKind::Left;
    Notify(TAN_SCROLLED);
}

void MarkerEditor::EndDrag() {
    if (!strip_.Drag) return;
    strip_.Drag.reset();
    strip_.Invalidate();
    if (GetCapture() == strip_.Window) ReleaseCapture();
}

// The notification names the kind of the new stop, which the parent adds, not the kind that the mouse left current.
void MarkerEditor::AddTab(int x) {
    kind_ = newKind_;
    lastX_ = x - HotspotOffset(newKind_);
    lastUnits_ = strip_.Scale.ToUnits(x);
    Insert(lastX_);
}

TabBarReply MarkerEditor::Current() const {
    const Marker* marker = strip_.Markers.At(current_);
    return {lastUnits_, marker ? marker->Value : removedValue_};
}

void MarkerEditor::SetCurrentValues(const TabBarValues& values) {
    strip_.Markers.SetValue(current_, values.Value);
    strip_.Markers.SetValue(MarkerList::CompanionOf(current_), values.CompanionValue);
}

// A parent that reloads the bar while it handles a change goes on to answer for the marker that changed. The reloaded
// markers have their values already, and none of them must take that answer.
void MarkerEditor::SetMarker(const Marker& marker) {
    const MarkerSlot slot = strip_.Markers.Set(marker);
    current_ = notifying_ ? kNoSlot : slot;
}

bool MarkerEditor::IsDraggedOff(POINT pointer) const {
    return kind_ <= TabKind::Centre && (pointer.y < kMarkerTop || pointer.y > kMarkerBottom);
}

// Also notes the place in document units, for the parent to read.
Marker MarkerEditor::MarkerUnder(POINT pointer, Placement placement) {
    int x = strip_.DocumentX(pointer.x) - grabOffset_;
    lastUnits_ = strip_.Scale.ToUnits(x);
    if (placement == Placement::Snapped) {
        lastUnits_ = strip_.Scale.Snapped(lastUnits_);
        x = strip_.Scale.ToPixels(lastUnits_);
    }
    return {kind_, x - HotspotOffset(kind_)};
}

// A marker with a companion may land on others, and leaves the companion's kind as the current one.
void MarkerEditor::Drop(const Marker& dropped, MarkerSlot picked) {
    const bool paired = MarkerList::CompanionOf(picked) != kNoSlot;
    if (!paired && strip_.Markers.Meeting(dropped.Area(), picked) != kNoSlot) return Notify(TAN_REFUSED);
    if (picked == kNoSlot) return Insert(dropped.Left);
    current_ = strip_.Markers.Move(picked, dropped.Left);
    Notify(TAN_MOVED);
    if (paired) kind_ = dropped.Kind == TabKind::LeftIndent ? TabKind::FirstLineIndent : TabKind::AreaEnd;
}

void MarkerEditor::Insert(int left) {
    const MarkerSlot slot = strip_.Markers.Set({.Kind = newKind_, .Left = left, .Value = left});
    if (slot == kNoSlot) return Notify(TAN_REFUSED);
    current_ = slot;
    strip_.Invalidate();
    Notify(TAN_ADDED);
}

// The tab stop goes before the parent hears of it, since the parent may reload the bar.
void MarkerEditor::Remove(MarkerSlot slot) {
    removedValue_ = strip_.Markers.At(slot)->Value;
    strip_.Markers.Remove(slot);
    current_ = kNoSlot;
    Notify(TAN_REMOVED);
}

void MarkerEditor::Notify(u8 result) {
    const auto notifying = Override(notifying_, true);
    SendCommandToParent(strip_.Window, MAKEWORD(static_cast<u8>(kind_), result));
}
