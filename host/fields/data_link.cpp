// Rows of the bound report into the fields, and typed values back into the report.
#include "host/fields/data_link.h"

#include <algorithm>

#include "base/global_memory.h"
#include "host/control/control.h"
#include "host/fields/data_link_fill.h"
#include "host/fields/field_names.h"
#include "host/wrappers/engine_request.h"
#include "include/control_messages.h"
#include "include/host_grid.h"

namespace {

// The engine asks for item texts of at least this many units, whatever length the report gave.
constexpr int kLeastItemText = 256;

// The current row within the report's rows, once it has any. The report may be behind its own data: it is brought up
// to date before the row is lowered.
int CurrentRowWithin(RtcControl& control, int rows) {
    int row = std::max(control.CurrentRow, 1);
    if (row > rows && control.GridData) {
        HostGridSyncObject(control.Window);
        if (control.Gone()) return 0;
        rows = RtcLinkRowCount(control.BoundGrid);
    }
    return std::max(std::min(row, rows), 0);
}

}  // namespace

int RtcRowToFields(RtcControl& control, RowRepaint repaint) {
    EngineRedrawOff redraw(control);
    if (repaint == RowRepaint::No) redraw.KeepOff();
    const HWND grid = control.BoundGrid;
    const int rows = RtcLinkRowCount(grid);
    if (control.Gone()) return kRequestRefused;
    control.CurrentRow = rows > 0 ? CurrentRowWithin(control, rows) : 0;
    if (control.CurrentRow <= 0 || control.Gone()) return kRequestRefused;
    const bool embedded = control.Options.Has(ControlFlag::Embedded);
    RtcLinkForEachEntry(control, [&](const RtcFieldEntry& entry) {
        const int row = control.CurrentRow;
        if (entry.Column > 0 && embedded) {
            RtcLinkShowDisplay(control, grid, entry, row - 1);
        } else if (entry.Column > 0) {
            RtcGridGetString(control, grid, entry.Column, row, entry.Id);
        } else if (const GridComputeDesc* compute = RtcLinkComputeRecord(control, entry)) {
            RtcLinkSetFieldText(control, entry.Id, HostGridGetItemString(grid, compute->Handle, row - 1));
        }
    });
    return 0;
}

int RtcGridGetString(RtcControl& control, HWND grid, int column, int row, u32 id) {
    const auto length = static_cast<i16>(HostGridItemTextLength(grid, row, column, 0, 0));
    if (length <= 0) {
        RtcLinkSetFieldText(control, id, L"");
        return 1;
    }
    const int units = std::max<int>(length, kLeastItemText);
    const UniqueGlobal block = GlobalAllocate((static_cast<size_t>(units) + 1) * sizeof(wchar_t));
    const GlobalView<wchar_t> text(block.Get());
    // Without memory for the text the field shows that it has no value, rather than the last row's.
    if (!text) {
        RtcLinkSetFieldText(control, id, kUnknownValue);
        return 1;
    }
    HostGridItemText(grid, row, column, text.Span().data(), units + 1, 0, 0);
    text.Span().back() = L'\0';
    RtcLinkSetFieldText(control, id, text.Span().data());
    return 1;
}

void RtcFieldsUnknown(RtcControl& control) {
    control.CurrentRow = 0;
    {
        const EngineRedrawOff redraw(control);
        RtcLinkForEachEntry(control,
                            [&](const RtcFieldEntry& entry) { RtcLinkSetFieldText(control, entry.Id, kUnknownValue); });
        RtcLinkRowChanged(control, 0);
    }
}

BOOL RtcGridStoreValue(RtcControl& control, int column, u32 /*id*/, const wchar_t* value, int flag1, int flag2) {
    if (!control.BoundGrid) return FALSE;
    const BOOL stored =
        HostGridSetItem(control.BoundGrid, control.CurrentRow, column, value, control.Columns, flag1, flag2);
    if (stored && !control.Gone()) RtcFieldsRefresh(control);
    return stored;
}

void RtcComputedFieldsFetch(RtcControl& control) {
    const HWND grid = control.BoundGrid;
    if (!grid) return;
    RtcLinkForEachEntry(control, [&](const RtcFieldEntry& entry) {
        if (const GridComputeDesc* compute = RtcLinkComputeRecord(control, entry)) {
            RtcLinkSetFieldText(control, entry.Id,
                                HostGridGetItemString(grid, compute->Handle, control.CurrentRow - 1));
        }
    });
}

bool RtcGridHasObject(const RtcControl& control) {
    for (GridObject* object = control.Columns; object; object = HostGridNextObject(object)) {
        if (HostGridObjectTest(object)) return true;
    }
    return false;
}
