/*
 * Keeps the report's data and finds things in it for the entries and the test controls. Objects
 * are found by comparing addresses, numbered things by a position from 1, and both ways answer
 * null when there is no match, so callers can pass on unchecked input. Calls and messages are
 * tallied here too.
 */
#include "standin/grid/report.h"

#include <algorithm>

namespace {

wchar_t* Hold(std::wstring& kept, const wchar_t* text) {
    if (!text) return nullptr;
    kept = text;
    return kept.data();
}

}  // namespace

void ReportPrintSettings::Store(const RtcPrintSpec& spec) {
    // Copies the caller's string pointers along with the rest; the lines below replace each with
    // the report's own copy, so the caller may free its strings afterwards.
    Spec = spec;
    Spec.PageRange = Hold(Strings[0], spec.PageRange);
    Spec.DocumentName = Hold(Strings[1], spec.DocumentName);
    Spec.PrinterDevice = Hold(Strings[2], spec.PrinterDevice);
    Spec.PrinterPort = Hold(Strings[3], spec.PrinterPort);
}

ReportColumn* Report::FindColumn(const GridObject* object) {
    const auto found = std::ranges::find_if(Columns, [object](const ReportColumn& c) { return &c.Object == object; });
    return found == Columns.end() ? nullptr : &*found;
}

ReportCompute* Report::FindCompute(const GridObject* object) {
    const auto found = std::ranges::find_if(Computes, [object](const ReportCompute& c) { return &c.Object == object; });
    return found == Computes.end() ? nullptr : &*found;
}

ReportColumn* Report::ColumnAt(int column) {
    return column >= 1 && column <= static_cast<int>(Columns.size()) ? &Columns[column - 1] : nullptr;
}

ReportCompute* Report::ComputeAt(int compute) {
    return compute >= 1 && compute <= static_cast<int>(Computes.size()) ? &Computes[compute - 1] : nullptr;
}

const std::wstring* Report::Cell(int row, int column) const {
    if (row < 1 || row > static_cast<int>(Rows.size())) return nullptr;
    // The column is checked against this row's own length.
    const GridRow& values = Rows[row - 1];
    return column >= 1 && column <= static_cast<int>(values.size()) ? &values[column - 1] : nullptr;
}

GridRow Report::MakeRow(const wchar_t* const* values, int count) const {
    GridRow row(Columns.size());
    // With three columns, five values lose the last two, and two values leave the third cell
    // empty.
    for (int i = 0; i < std::min(count, static_cast<int>(row.size())); ++i) row[i] = values[i] ? values[i] : L"";
    return row;
}

void Report::Count(GridCall call, LPARAM argument) {
    ++Calls[static_cast<size_t>(call)];
    // Only the latest argument is kept, while the count above goes on growing.
    LastArguments[static_cast<size_t>(call)] = argument;
}

void Report::Log(GridLog log, const GridMessage& message) {
    Messages[static_cast<size_t>(log)].push_back(message);
}
