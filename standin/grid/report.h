// The one report of the stand-in report engine, with what a test asked of it and what the control did with it.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/grid/testing.h"

enum class GridObjectKind { Column, Compute, Data };

// The control only hands these back; the stand-in finds them by address, so a stray pointer is never read.
struct GridObject {
    GridObjectKind Kind;
    int Number;  // from 1 within its kind
};

using GridRow = std::vector<std::wstring>;

struct ReportColumn {
    GridObject Object;
    std::wstring Name;
    u16 Attributes = 0;
    u16 Width = 0;
    COLORREF Color = 0;
};

struct ReportCompute {
    GridObject Object;
    std::wstring Name;
    u16 Attributes = 0;
    u16 Width = 0;
    std::vector<std::wstring> Values;  // one per row
};

struct EventAction {
    void (*Run)(void* context) = nullptr;
    void* Context = nullptr;
};

// The report's print settings own their strings; Spec points into them.
struct ReportPrintSettings {
    RtcPrintSpec Spec = [] {
        RtcPrintSpec spec{};
        spec.Copies = 1;
        return spec;
    }();
    std::array<std::wstring, 4> Strings;  // page range, document name, device, port
    std::optional<std::array<i32, 4>> Margins;

    void Store(const RtcPrintSpec& spec);
};

struct Report {
    // Deques, so that the objects stay where they are while the report grows.
    std::deque<ReportColumn> Columns;
    std::deque<ReportCompute> Computes;
    std::vector<GridRow> Rows;
    std::vector<GridRow> QueuedRows;
    GridObject Data{GridObjectKind::Data, 1};

    std::optional<LRESULT> RowCountAnswer;
    LRESULT DataLoadedAnswer = 1;
    HDC PrintContext = nullptr;
    std::optional<std::wstring> Pointer;
    std::map<WORD, LRESULT> EventAnswers;
    std::map<int, LRESULT> PageAnswers;
    std::map<WORD, EventAction> EventActions;
    std::set<int> RefusedArgs;
    std::set<int> RefusedColumns;  // 0 for all
    std::map<int, std::wstring> ColumnTexts;
    std::set<int> RefusedRows;
    int RetrieveAnswer = -1;
    std::set<const GridObject*> AcceptedObjects;
    std::map<int, int> FieldChecks;
    std::set<UINT> TakenMessages;
    ReportPrintSettings Print;

    GridEvent PendingEvent{};
    std::vector<GridEvent> Events;
    std::array<std::vector<GridMessage>, 3> Messages;
    std::vector<GridMessageWork*> OpenOffers;  // pre-calls not yet matched by their post-call
    std::deque<std::wstring> SetItemValues;
    std::vector<GridSetItemCall> SetItems;
    std::vector<std::wstring> Modifies;
    std::array<int, static_cast<size_t>(GridCall::Count)> Calls{};
    std::array<LPARAM, static_cast<size_t>(GridCall::Count)> LastArguments{};

    ReportColumn* FindColumn(const GridObject* object);
    ReportCompute* FindCompute(const GridObject* object);
    ReportColumn* ColumnAt(int column);
    ReportCompute* ComputeAt(int compute);
    // Null outside the report; the row counts from 1.
    const std::wstring* Cell(int row, int column) const;
    // Sized to the columns: values beyond them are dropped, missing ones empty.
    GridRow MakeRow(const wchar_t* const* values, int count) const;
    void Count(GridCall call, LPARAM argument = 0);
    void Log(GridLog log, const GridMessage& message);
};

inline Report report;

// A window of the stand-in's report control class, registered on first use.
HWND CreateStandinGridWindow(HWND parent);
