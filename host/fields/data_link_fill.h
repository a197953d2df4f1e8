// What the routines of the data link share: a field's text set from the report, the engine's redraw held off for a
// step, and the report's row event.
#pragma once

#include <windows.h>

#include <array>

#include "host/control/control.h"
#include "host/fields/field_names.h"
#include "include/integers.h"

// The rows the report of window `grid` has; 0 without a window, negative when the report says it has none to show.
int RtcLinkRowCount(HWND grid);

// Visits every entry of the field table, in table order. Any handler of the report or of the engine may change the
// table, so the entries are visited by place, each copied before `visit` sends anything, and the walk stops when the
// control is gone.
template <typename Visit>
void RtcLinkForEachEntry(RtcControl& control, Visit visit) {
    for (u32 index = 0; !control.Gone() && control.Fields && index < control.Fields->Count; ++index) {
        const RtcFieldEntry entry = control.Fields->Entries[index];
        visit(entry);
    }
}

// A field id list of one id, as the engine's listed-field messages take it.
struct OneFieldList {
    std::array<u16, 2> Words;

    explicit OneFieldList(u32 id) : Words{1, static_cast<u16>(id)} {}
    LPARAM Argument() const { return reinterpret_cast<LPARAM>(Words.data()); }
};

// The text a field shows when the report has no value for it.
inline constexpr wchar_t kUnknownValue[] = L"??";

// Sets the data of field `id`; null counts as empty. The engine refuses data longer than a field holds, which would
// leave the last row's value in the field, so such a text is cut to what fits.
void RtcLinkSetFieldText(RtcControl& control, u32 id, const wchar_t* text);

// The field of a bound column shows the report's display text of `rowIndex` (from 0), in the colour the report gives
// it: every occurrence of the field takes that colour, and the caret ends at the document's start with nothing
// selected.
void RtcLinkShowDisplay(RtcControl& control, HWND grid, const RtcFieldEntry& entry, int rowIndex);

// The computed column's description that a run-time entry keeps as its record, or null: in the designer the record
// holds the designer's texts instead.
struct GridComputeDesc;
const GridComputeDesc* RtcLinkComputeRecord(const RtcControl& control, const RtcFieldEntry& entry);

// Tells the report that `row` is current now, when the control is embedded in it. The report may take the control
// down meanwhile.
void RtcLinkRowChanged(RtcControl& control, int row);

// The engine's redraw off until the end of the scope, where it goes on again unless the caller keeps it off or the
// control is gone.
class [[nodiscard]] EngineRedrawOff {
public:
    explicit EngineRedrawOff(RtcControl& control);
    ~EngineRedrawOff();
    EngineRedrawOff(const EngineRedrawOff&) = delete;
    EngineRedrawOff& operator=(const EngineRedrawOff&) = delete;

    void KeepOff() { restore_ = false; }

private:
    RtcControl& control_;
    bool restore_ = true;
};
