// Controls whose input fields are bound to the stand-in report's columns, and the ways the tests read the fields back.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "include/control_events.h"
#include "include/control_messages.h"
#include "include/engine/format_messages.h"
#include "tests/host/exports/host_editor.h"
#include "tests/support/report_grid.h"

// The field's data as the host reads it, "(none)" when it has none.
inline std::wstring FieldText(HostControl& control, const wchar_t* name) {
    return control.Call(Export::rtcInputFieldGetData, name).Text.value_or(L"(none)");
}

// Puts the caret on the first field of that name in the document, and answers its id; 0 when there is none.
inline u32 FieldIdOf(HostControl& control, const wchar_t* name) {
    control.Call(Export::rtcInputFieldLocate, 0, name);
    const auto type = static_cast<u32>(SendMessageW(control.Engine(), WLM_GETRUNTYPE, 0, 0));
    return type >= 10 ? type : 0;
}

// Inserts a field for each name at the end of the document, as the host's program does.
inline void InsertFields(HostControl& control, std::initializer_list<const wchar_t*> names) {
    for (const wchar_t* name : names) REQUIRE(control.Call(Export::rtcInputFieldInsert, name).Number == 1);
}

// The rows of RCE_ROWCHANGED that the report heard of, oldest first.
inline std::vector<LPARAM> RowsChanged() {
    std::vector<LPARAM> rows;
    for (const GridEvent& event : GridEvents(RCE_ROWCHANGED)) rows.push_back(event.Args[0]);
    return rows;
}

// Whether the engine was last told to paint again or to stop; nothing while it was told neither.
class RedrawWatch {
public:
    explicit RedrawWatch(HWND engine)
        : intercept_(engine, [this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
              if (message == WM_SETREDRAW) last_ = wParam != FALSE;
              return std::nullopt;
          }) {}

    std::optional<bool> Last() const { return last_; }

private:
    std::optional<bool> last_;
    Intercept intercept_;
};

// The small report, filled before the control that shows it is made.
struct FilledReport {
    FilledReport() { SmallReport::Fill(); }
};

// A plain control beside the small report, with a field for each of its columns in the document.
struct SharedReportControl : FilledReport, PlainReportControl {
    SharedReportControl() { InsertFields(*this, {L"Name", L"City", L"Amount"}); }
};

// The report's presentation, whose document holds a field for the name and one for the computed total.
struct BoundEmbeddedControl : FilledReport, EmbeddedReportControl {
    BoundEmbeddedControl() { InsertFields(*this, {L"Name", L"Total"}); }
    LRESULT LoadData() const { return Send(RCM_GRID_DATALOADED); }
};
