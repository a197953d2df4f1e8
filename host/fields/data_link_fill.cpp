#include "host/fields/data_link_fill.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <optional>

#include "core/fields/field_table.h"
#include "host/control/caret_object.h"
#include "host/control/control.h"
#include "host/control/events.h"
#include "host/fields/field_names.h"
#include "host/wrappers/engine_request.h"
#include "include/control_events.h"
#include "include/control_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/text_messages.h"
#include "include/host_grid.h"

namespace {

// WLM_GOTOFIELD's search code in its high byte: forward, and not round past the document's end.
constexpr WPARAM kForwardToEnd = 0x2100;
constexpr WPARAM kStylesUnchanged = 255;

// The field whose character follows the caret takes the colour. The engine's word selection takes no field, so the
// character is selected instead.
void ColourAtCaret(RtcControl& control, COLORREF colour) {
    SendEngine(control, WLM_SELECTFROMCARET, 1, 0);
    if (!control.Gone()) SendEngine(control, WLM_SETCHARSTYLE, kStylesUnchanged, static_cast<LPARAM>(colour));
}

// Each occurrence of the field, from the document's start, is coloured. The search from the caret passes over the
// field the caret stands on, so one at the very start is taken first. It goes forward only, so the caret's place
// grows with every one found. The engine keeps colours of its table only.
void ColourOccurrences(RtcControl& control, u32 id, COLORREF colour) {
    const OneFieldList list(id);
    SendEngine(control, WLM_SETCARETPOS, 0, 0);
    if (!control.Gone() && RtcCaretObject(control).FieldId() == id) ColourAtCaret(control, colour);
    std::optional<EnginePlace> last;
    while (!control.Gone() &&
           static_cast<u32>(SendEngine(control, WLM_GOTOFIELD, kForwardToEnd, list.Argument())) == id) {
        const EnginePlace here = CaretOf(control);
        if (last && here <= *last) break;
        last = here;
        ColourAtCaret(control, colour);
    }
    if (!control.Gone()) SendEngine(control, WLM_SETCARETPOS, 0, 0);
    if (!control.Gone()) SendEngine(control, WLM_SELECTFROMCARET, 0, 0);
}

}  // namespace

int RtcLinkRowCount(HWND grid) {
    return grid ? static_cast<int>(SendMessageW(grid, RCM_GRID_ROWCOUNT, 0, 0)) : 0;
}

void RtcLinkSetFieldText(RtcControl& control, u32 id, const wchar_t* text) {
    if (!text) text = L"";
    if (wcsnlen(text, kMaxFieldData + 1) <= kMaxFieldData) {
        SendEngine(control, WLM_SETFIELDDATA, id, reinterpret_cast<LPARAM>(text));
        return;
    }
    std::array<wchar_t, kMaxFieldData + 1> fitting{};
    std::copy_n(text, kMaxFieldData, fitting.begin());
    SendEngine(control, WLM_SETFIELDDATA, id, reinterpret_cast<LPARAM>(fitting.data()));
}

void RtcLinkShowDisplay(RtcControl& control, HWND grid, const RtcFieldEntry& entry, int rowIndex) {
    COLORREF colour = 0;
    const u32 id = entry.Id;
    RtcLinkSetFieldText(control, id, HostGridGetItemDisplay(grid, entry.ColumnObject, entry.Column, rowIndex, &colour));
    if (colour != 0 && !control.Gone()) ColourOccurrences(control, id, colour);
}

const GridComputeDesc* RtcLinkComputeRecord(const RtcControl& control, const RtcFieldEntry& entry) {
    if (control.Designer) return nullptr;
    return static_cast<const GridComputeDesc*>(entry.Record);
}

void RtcLinkRowChanged(RtcControl& control, int row) {
    if (!control.Options.Has(ControlFlag::Embedded) || control.Gone()) return;
    RtcFireEvent(control, RCE_ROWCHANGED, {GridValue(0, row)});
}

EngineRedrawOff::EngineRedrawOff(RtcControl& control) : control_(control) {
    SendEngine(control_, WM_SETREDRAW, FALSE);
}

EngineRedrawOff::~EngineRedrawOff() {
    if (restore_ && !control_.Gone()) SendEngine(control_, WM_SETREDRAW, TRUE);
}
