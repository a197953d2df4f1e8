// Binding the fields to the report's columns, their formats from the column descriptions, and the report's own
// changes of row: its focus and a retrieve.
#include <array>
#include <cwchar>
#include <new>

#include "host/control/control.h"
#include "host/fields/data_link.h"
#include "host/fields/data_link_fill.h"
#include "host/fields/field_names.h"
#include "host/wrappers/engine_request.h"
#include "include/control_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/pane_messages.h"
#include "include/host_grid.h"

namespace {

constexpr wchar_t kColumnCount[] = L"tessera.column.count";
constexpr int kBound = 1;

// The edit targets that a field's format reaches: the header, the footer, then the body.
constexpr WPARAM kHeaderTarget = 1;
constexpr WPARAM kFooterTarget = 2;
constexpr WPARAM kBodyTarget = 0;

// "#<column>.name": the expression that names a column.
std::array<wchar_t, 32> ColumnNameExpression(int column) {
    std::array<wchar_t, 32> expression{};
    swprintf(expression.data(), expression.size(), L"#%d.name", column);
    return expression;
}

int ColumnCountOf(HWND grid) {
    const wchar_t* count = HostGridDescribe(grid, kColumnCount);
    return count ? static_cast<i16>(wcstol(count, nullptr, 10)) : 0;
}

// The key of a column's name in the control's name buffer, or null for a column without a name, which no field
// can name.
wchar_t* ColumnKey(RtcControl& control, const wchar_t* name) {
    if (!name || !*name) return nullptr;
    return RtcFieldKey(control, name);
}

// Binds column `column` to the field of its name. False when a field could not be entered.
bool BindColumn(RtcControl& control, HWND grid, int column, int rows, BindFill fill) {
    const std::array<wchar_t, 32> expression = ColumnNameExpression(column);
    wchar_t* key = ColumnKey(control, HostGridDescribe(grid, expression.data()));
    if (!key) return true;
    GridObject* handle = HostGridFindColumn(grid, column);
    // An embedded control's fields come from its document alone.
    const bool embedded = control.Options.Has(ControlFlag::Embedded);
    const u32 id = RtcFieldLookup(control, key, embedded ? FieldLookup::Find : FieldLookup::Add);
    if (id == 0) return embedded;
    RtcFieldSetColumn(control, id, static_cast<i16>(column), handle);
    SendEngine(control, WLM_SETFIELDNAME, id, reinterpret_cast<LPARAM>(key));
    if (rows <= 0 || fill == BindFill::Quiet || control.Gone()) return true;
    if (embedded) {
        const RtcFieldEntry entry{
            .Id = id, .Column = static_cast<i16>(column), .ColumnObject = RtcFieldColumnObject(control, id)};
        RtcLinkShowDisplay(control, grid, entry, 0);
    } else {
        RtcGridGetString(control, grid, column, 1, id);
    }
    return true;
}

// At run time the field of a computed column keeps the column's description as its record, in the control's memory
// context. Null when memory is refused.
GridComputeDesc* NewComputeRecord(const RtcControl& control) {
    void* memory = HostShrAlloc(control.Context, sizeof(GridComputeDesc), control.Pool);
    return memory ? new (memory) GridComputeDesc{} : nullptr;
}

// Enters the field of one computed column. In the designer a field's record holds the designer's texts instead, so
// the description is only read there. False when the field could not be entered; a column without a name has none.
bool BindComputedColumn(RtcControl& control, HWND grid, GridObject* object, BindFill fill) {
    GridComputeDesc read{};
    GridComputeDesc* record = control.Designer ? &read : NewComputeRecord(control);
    if (!record) return false;
    HostGridDescribeCompute(grid, object, record);
    wchar_t* key = ColumnKey(control, record->Name);
    const u32 id = key ? RtcFieldLookup(control, key, FieldLookup::Add) : 0;
    const bool kept = record == &read || (id != 0 && RtcFieldSetRecord(control, id, record) == 0);
    if (!kept) HostShrFree(control.Context, record);
    if (!key) return true;
    if (id == 0 || !kept) return false;
    SendEngine(control, WLM_SETFIELDNAME, id, reinterpret_cast<LPARAM>(key));
    if (fill == BindFill::FirstRow && !control.Gone()) {
        RtcLinkSetFieldText(control, id, HostGridGetItemString(grid, object, 0));
    }
    return true;
}

// False when a computed column's field could not be entered.
bool BindComputedColumns(RtcControl& control, HWND grid, BindFill fill) {
    for (GridObject* object = control.ComputedFields; object && !control.Gone(); object = HostGridNextCompute(object)) {
        if (!BindComputedColumn(control, grid, object, fill)) return false;
    }
    return true;
}

// The format that a column description gives the field of its name, in every part of the document.
struct FieldFormat {
    const wchar_t* Name;
    u16 Attributes;
    u16 Width;
    GridObject* Object;
};

void ApplyInTarget(RtcControl& control, WPARAM target, const FieldFormat& format, LPARAM list) {
    SendEngine(control, WLM_SETEDITTARGET, target);
    SendEngine(control, WLM_ASSIGNRANGEOBJATTRS, format.Attributes, list);
    if (format.Attributes & kFieldFixedWidth) SendEngine(control, WLM_SETLISTEDWIDTH, format.Width, list);
}

// False when the field could not be entered. A column without a name has no field.
bool ApplyFormat(RtcControl& control, const FieldFormat& format) {
    wchar_t* key = ColumnKey(control, format.Name);
    if (!key) return true;
    const u32 id = RtcFieldLookup(control, key, FieldLookup::Add);
    if (id == 0) return false;
    const OneFieldList list(id);
    const LPARAM listArgument = list.Argument();
    if (control.Options.Has(ControlFlag::HeaderFooter)) {
        ApplyInTarget(control, kHeaderTarget, format, listArgument);
        ApplyInTarget(control, kFooterTarget, format, listArgument);
    }
    ApplyInTarget(control, kBodyTarget, format, listArgument);
    RtcFieldSetColumnObject(control, id, format.Object);
    return true;
}

// Walks one of the report's chains, columns or computed columns, giving each field its description's format.
template <typename Description, void(WINAPI* Describe)(HWND, GridObject*, Description*),
          GridObject*(WINAPI* Next)(GridObject*)>
bool RefreshChain(RtcControl& control, GridObject* head) {
    for (GridObject* object = head; object && !control.Gone(); object = Next(object)) {
        Description description{};
        Describe(control.Window, object, &description);
        const FieldFormat format{description.Name, description.Attributes, description.Width, description.Object};
        if (!ApplyFormat(control, format)) return false;
    }
    return true;
}

}  // namespace

int RtcShareData(RtcControl& control, HWND grid, BindFill fill) {
    control.BoundGrid = grid;
    if (!grid) return kRequestRefused;
    const EngineRedrawOff redraw(control);
    control.Options.Set(ControlFlag::FieldsBound);
    const int rows = RtcLinkRowCount(grid);
    if (control.Gone()) return kRequestRefused;
    control.CurrentRow = rows >= 0 ? 1 : 0;
    if (rows >= 0 && fill == BindFill::FirstRow) RtcLinkRowChanged(control, 1);
    const int columns = control.Gone() ? 0 : ColumnCountOf(grid);
    control.ColumnCount = columns;
    for (int column = 1; column <= columns; ++column) {
        if (control.Gone() || !BindColumn(control, grid, column, rows, fill)) return kRequestRefused;
    }
    if (!control.Options.Has(ControlFlag::RowsShared) && !BindComputedColumns(control, grid, fill)) {
        return kRequestRefused;
    }
    return control.Gone() ? kRequestRefused : kBound;
}

int RtcShareDataCall(HWND window, HWND grid) {
    const ControlHold control(window);
    if (!control || !grid) return kRequestRefused;
    control->BoundGrid = grid;
    control->Options.Set(ControlFlag::RowsShared);
    return RtcShareData(*control, grid, BindFill::FirstRow);
}

LRESULT RtcFieldsRefresh(RtcControl& control) {
    const LRESULT target = SendEngine(control, WLM_GETEDITTARGET);
    const bool entered =
        RefreshChain<GridColumnDesc, HostGridDescribeColumn, HostGridNextObject>(control, control.Columns) &&
        RefreshChain<GridComputeDesc, HostGridDescribeCompute, HostGridNextCompute>(control, control.ComputedFields);
    if (control.Gone()) return 0;
    const LRESULT answer = SendEngine(control, WLM_SETEDITTARGET, static_cast<WPARAM>(target));
    return entered ? answer : 0;
}

int RtcGridRowFocus(RtcControl& control, int row) {
    const int rows = RtcLinkRowCount(control.Window);
    if (rows <= 0 || control.Gone()) return kRequestRefused;
    if (row == 0) row = control.CurrentRow;
    if (row < 0 || row > rows) return kRequestRefused;
    const HWND grid = control.BoundGrid ? control.BoundGrid : control.Window;
    if (HostGridRowStatus(grid, row) < 0 || control.Gone()) return kRequestRefused;
    // The report names the row after the one to show.
    control.CurrentRow = std::max(row - 1, 1);
    RtcRowToFields(control, RowRepaint::Yes);
    RtcLinkRowChanged(control, control.CurrentRow);
    return 1;
}

int RtcGridRetrieve(RtcControl& control, LPARAM argument) {
    if (!control.BoundGrid) RtcShareData(control, control.Window, BindFill::Quiet);
    if (control.Gone()) return kRequestRefused;
    const int status = HostGridRetrieveStatus(control.Window, argument);
    if (status < 0 || control.Gone()) return kRequestRefused;
    control.CurrentRow = status;
    const HWND grid = control.BoundGrid;
    {
        const EngineRedrawOff redraw(control);
        RtcLinkForEachEntry(control, [&](const RtcFieldEntry& entry) {
            const wchar_t* given = entry.Column > 0 ? HostGridColumnText(grid, entry.Column) : nullptr;
            // The text is the report's until its next call, and storing it makes more.
            wchar_t* text = given ? HostShrStrDup(control.Context, given, control.Pool) : nullptr;
            if (!text) {
                RtcLinkSetFieldText(control, entry.Id, kUnknownValue);
                return;
            }
            if (HostGridSetItem(grid, control.CurrentRow, entry.Column, text, control.Columns, 0, 1) &&
                !control.Gone()) {
                RtcFieldsRefresh(control);
            }
            if (!control.Gone()) RtcLinkSetFieldText(control, entry.Id, text);
            if (!control.Gone()) HostShrFree(control.Context, text);
        });
        RtcLinkRowChanged(control, control.CurrentRow);
    }
    return status;
}
