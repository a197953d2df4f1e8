// The report's objects, its expressions, its rows and its fields.
#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string_view>
#include <utility>

#include "standin/grid/report.h"

namespace {

using namespace std::literals;

// Each entry that answers text keeps its last answer until its next call. The control may change it in place.
const wchar_t* Keep(std::wstring& answer, std::wstring_view text) {
    answer = text;
    return answer.data();
}

// Compares character by character without regard to case. The sizes are compared first because
// std::equal is given no end for `b` and would read past a shorter one.
bool SameExpression(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

// "#3.name" names column 3; 0 for anything else.
int ColumnNamed(std::wstring_view expression) {
    constexpr std::wstring_view kSuffix = L".name";
    // One character for the '#' and at least one digit must stand before the suffix: "#.name" has
    // 6 characters, 5 of them the suffix, and is turned away here.
    if (!expression.starts_with(L'#') || expression.size() <= kSuffix.size() + 1) return 0;
    if (!SameExpression(expression.substr(expression.size() - kSuffix.size()), kSuffix)) return 0;
    const std::wstring_view digits = expression.substr(1, expression.size() - 1 - kSuffix.size());
    int column = 0;
    for (const wchar_t digit : digits) {
        // The bound is checked before the multiplication, so the number stays far below the range
        // of int: at most 100000 * 10 + 9.
        if (digit < L'0' || digit > L'9' || column > 100000) return 0;
        // For "#12.name" the value goes from 0 to 1 and then to 12.
        column = column * 10 + (digit - L'0');
    }
    return column;
}

// The name of tessera.pointer="NAME", without its quotes; empty for any other expression.
std::wstring_view PointerAssigned(std::wstring_view expression) {
    constexpr std::wstring_view kTarget = L"tessera.pointer=";
    // The two extra characters are the quotes. Without room for both, a lone quote would pass as
    // the opening and the closing one, and an empty rest would have no front to look at.
    if (expression.size() < kTarget.size() + 2 || !SameExpression(expression.substr(0, kTarget.size()), kTarget)) {
        return {};
    }
    const std::wstring_view quoted = expression.substr(kTarget.size());
    if (quoted.front() != L'"' || quoted.back() != L'"') return {};
    // An empty pair of quotes gives an empty name, which HostGridModify can't tell from an
    // expression of another kind and refuses as well.
    return quoted.substr(1, quoted.size() - 2);
}

// The two records differ only in where their fields lie.
template <typename Description, typename Entry>
void Describe(Description& description, Entry& entry) {
    // Points into the entry's own string, so the description holds good only while the entry stays
    // in the report.
    description.Name = entry.Name.c_str();
    description.Attributes = entry.Attributes;
    description.Width = entry.Width;
    description.Object = &entry.Object;
}

}  // namespace

extern "C" {

// The data object is neither a column nor a computed column, so the lookups by address don't find
// it and HostGridNextObject answers null for it.
GridObject* WINAPI HostGridGetObject(HWND) {
    report.Count(GridCall::GetObject);
    return &report.Data;
}

GridObject* WINAPI HostGridNextObject(GridObject* object) {
    const ReportColumn* column = report.FindColumn(object);
    if (!column) return nullptr;
    // Numbers count from 1 and follow the order of the columns, so the next number is the next
    // column. After column 3 of 3, ColumnAt(4) answers null and ends the walk.
    ReportColumn* next = report.ColumnAt(column->Object.Number + 1);
    return next ? &next->Object : nullptr;
}

GridObject* WINAPI HostGridNextCompute(GridObject* object) {
    // Looks among the computed columns only; the object of a plain column ends the walk at once.
    const ReportCompute* compute = report.FindCompute(object);
    if (!compute) return nullptr;
    ReportCompute* next = report.ComputeAt(compute->Object.Number + 1);
    return next ? &next->Object : nullptr;
}

BOOL WINAPI HostGridObjectTest(GridObject* object) {
    // Being in the report is not enough: a column's object passes only after AcceptObject was
    // called for it.
    return report.AcceptedObjects.contains(object);
}

void WINAPI HostGridDescribeColumn(HWND, GridObject* object, GridColumnDesc* description) {
    *description = {};
    // The record was cleared above, so an unknown object leaves it empty instead of with the
    // caller's old contents.
    if (ReportColumn* column = report.FindColumn(object)) Describe(*description, *column);
}

void WINAPI HostGridDescribeCompute(HWND, GridObject* object, GridComputeDesc* description) {
    *description = {};
    if (ReportCompute* compute = report.FindCompute(object)) {
        Describe(*description, *compute);
        // The record for computed columns also carries the object as its handle; it stays cleared
        // when the object is unknown.
        description->Handle = object;
    }
}

const wchar_t* WINAPI HostGridDescribe(HWND, const wchar_t* expression) {
    // Shared by all the expressions below, so asking for a second one overwrites the text of the
    // first.
    static std::wstring answer;
    if (!expression) return nullptr;
    if (SameExpression(expression, L"tessera.column.count"sv)) {
        return Keep(answer, std::to_wstring(report.Columns.size()));
    }
    if (SameExpression(expression, L"tessera.pointer"sv)) {
        // Answered as stored: HostGridModify stores the name in quotes, SetPointer stores its text
        // as given.
        return report.Pointer ? Keep(answer, *report.Pointer) : nullptr;
    }
    // ColumnNamed gives 0 for an expression it doesn't know, and ColumnAt(0) is null, so no
    // separate check is needed.
    const ReportColumn* column = report.ColumnAt(ColumnNamed(expression));
    return column ? Keep(answer, column->Name) : nullptr;
}

BOOL WINAPI HostGridModify(HWND, const wchar_t* expression) {
    if (!expression) return FALSE;
    // Recorded before it is judged, so that a test also sees the expressions that are refused
    // below.
    report.Modifies.emplace_back(expression);
    const std::wstring_view name = PointerAssigned(expression);
    if (name.empty()) return FALSE;
    report.Pointer = L"\"" + std::wstring(name) + L"\"";
    return TRUE;
}

GridObject* WINAPI HostGridFindColumn(HWND, int column) {
    ReportColumn* found = report.ColumnAt(column);
    return found ? &found->Object : nullptr;
}

const wchar_t* WINAPI HostGridGetItemDisplay(HWND, GridObject* object, int columnNumber, int row, COLORREF* color) {
    static std::wstring answer;
    // The object goes before the number: if it is given but is no column, the answer is null even
    // when columnNumber would fit.
    const ReportColumn* column = object ? report.FindColumn(object) : report.ColumnAt(columnNumber);
    // Rows count from 0 in this entry and from 1 in Cell, so row 0 reads the first row.
    const std::wstring* value = column ? report.Cell(row + 1, column->Object.Number) : nullptr;
    if (!value) return nullptr;
    // A color of 0 means that none was set, so the caller's color is left alone; black can't be
    // told from that.
    if (column->Color && color) *color = column->Color;
    return Keep(answer, *value);
}

const wchar_t* WINAPI HostGridGetItemString(HWND, GridObject* object, int row) {
    static std::wstring answer;
    const ReportCompute* compute = report.FindCompute(object);
    // Rows count from 0 here too, but the bound is the number of values this computed column was
    // given, not the number of rows in the report.
    if (!compute || row < 0 || row >= static_cast<int>(compute->Values.size())) return nullptr;
    return Keep(answer, compute->Values[row]);
}

int WINAPI HostGridItemTextLength(HWND, int row, int column, int, int) {
    const std::wstring* value = report.Cell(row, column);
    return value ? static_cast<int>(value->size()) : 0;
}

void WINAPI HostGridItemText(HWND, int row, int column, wchar_t* buffer, int capacity, int, int) {
    if (!buffer || capacity <= 0) return;
    const std::wstring* value = report.Cell(row, column);
    // Keeps one place for the terminator: with a capacity of 4, "Total" is cut to "Tot". A cell
    // outside the report gives an empty string.
    const size_t length = value ? std::min(value->size(), static_cast<size_t>(capacity - 1)) : 0;
    if (value) value->copy(buffer, length);
    buffer[length] = L'\0';
}

BOOL WINAPI HostGridSetItem(HWND grid, int row, int column, const wchar_t* value, GridObject* columns, int flag1,
                            int flag2) {
    // The record below keeps a pointer to this copy, since the caller's text may be gone when a
    // test reads it. The deque keeps earlier strings in place as it grows, so their pointers stay
    // good until Reset.
    const wchar_t* kept = value ? report.SetItemValues.emplace_back(value).c_str() : nullptr;
    const bool refused = report.RefusedColumns.contains(0) || report.RefusedColumns.contains(column);
    const std::wstring* cell = report.Cell(row, column);
    const bool stored = value && cell && !refused;
    // A cell was found, so row and column are known to lie within the report and can be used as
    // indexes.
    if (stored) report.Rows[row - 1][column - 1] = value;
    // Recorded whether stored or not, with the outcome in the last field.
    report.SetItems.push_back({grid, row, column, kept, columns, flag1, flag2, stored});
    return stored;
}

const wchar_t* WINAPI HostGridColumnText(HWND, int column) {
    static std::wstring answer;
    const auto text = report.ColumnTexts.find(column);
    return text == report.ColumnTexts.end() ? nullptr : Keep(answer, text->second);
}

int WINAPI HostGridRowStatus(HWND, int row) {
    // Whether the row exists is not checked; each row that wasn't refused answers 1.
    return report.RefusedRows.contains(row) ? -1 : 1;
}

int WINAPI HostGridRetrieveStatus(HWND, LPARAM argument) {
    report.Count(GridCall::RetrieveStatus, argument);
    return report.RetrieveAnswer;
}

void WINAPI HostGridSyncObject(HWND) {
    report.Count(GridCall::SyncObject);
    // The queue is emptied as it is taken, so a second call adds nothing unless rows were queued
    // in between.
    for (const GridRow& queued : std::exchange(report.QueuedRows, {})) report.Rows.push_back(queued);
}

int WINAPI HostGridFieldCheck(GridObject*, int column) {
    // Counted with the column as argument, even when no answer is preset and 0 is returned.
    report.Count(GridCall::FieldCheck, column);
    const auto answer = report.FieldChecks.find(column);
    return answer == report.FieldChecks.end() ? 0 : answer->second;
}

const wchar_t* WINAPI HostGridFieldFocus(GridObject*, int column) {
    static std::wstring answer;
    report.Count(GridCall::FieldFocus, column);
    const ReportColumn* found = report.ColumnAt(column);
    return found ? Keep(answer, found->Name) : nullptr;
}
}
