// The changes that the mouse makes to a tab bar's markers, and what the parent is told about them.
#pragma once

#include <windows.h>

#include "include/tool_messages.h"
#include "tools/tab_bar/marker_strip.h"

// The left button snaps to the grid; the right one places freely.
enum class Placement { Snapped, Free };

class MarkerEditor {
public:
    explicit MarkerEditor(MarkerStrip& strip) : strip_(strip) {}

    void Press(POINT pointer, Placement placement);
    void Move(POINT pointer);
    void Release(POINT pointer, Placement placement);

    // Leaves the markers as they were before the press. Due before any other change to them, too.
    void EndDrag();

    void SetNewKind(TabKind kind) { newKind_ = kind_ = kind; }
    void AddTab(int x);

    // The current marker is the one that the parent last heard of, or else the one set last.
    TabKind CurrentKind() const { return kind_; }
    TabBarReply Current() const;
    void SetCurrentValues(const TabBarValues& values);
    void SetMarker(const Marker& marker);

    int LastPosition() const { return lastX_ - grabOffset_ + HotspotOffset(kind_); }

private:
    bool IsDraggedOff(POINT pointer) const;
    Marker MarkerUnder(POINT pointer, Placement placement);
    void Drop(const Marker& dropped, MarkerSlot picked);
    void Insert(int left);
    void Remove(MarkerSlot slot);
    void Notify(u8 result);

    MarkerStrip& strip_;
    TabKind newKind_ = TabKind::Left;
    TabKind kind_ = TabKind::Left;
    MarkerSlot current_ = kNoSlot;
    i32 removedValue_ = 0;  // answers for the current marker when that is gone
    int lastX_ = 0;         // client pixels
    int lastUnits_ = 0;
    Placement placement_ = Placement::Snapped;
    int grabOffset_ = 0;  // from the picked marker's hotspot to the pointer
    int scrollAtPress_ = 0;
    bool notifying_ = false;
};
