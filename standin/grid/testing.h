// What a test can ask of the stand-in report engine qxtse100.dll: the report that it holds, how it answers, and what
// the control asked of it.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "include/host_grid.h"
#include "include/integers.h"
#include "include/print_spec.h"

// The window class of the stand-in's own report control, whose procedure is HostGridWndProc.
constexpr wchar_t kStandinGridClass[] = L"StandinReportGrid";

// The report holds no more event argument words than these.
constexpr int kGridEventArgs = 8;

// One event that the control raised through the report engine.
struct GridEvent {
    HWND Control;
    WORD Event;
    LPARAM Args[kGridEventArgs];  // as set before it; the rest 0
    u32 FieldArgs;                // bit i: argument i came through HostGridSetEventArgField
    GridObject* FieldChain;       // the chain that the last such argument named
};

// One message that the report engine was handed.
struct GridMessage {
    HWND Window;
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
    // Of a post-call: it came with the work area of the latest pre-call not yet matched, and the report engine's part
    // of that area is as the pre-call left it.
    bool Matched;
};

enum class GridLog {
    Passed,   // to HostGridWndProc; only the report control's own message numbers
    Offered,  // to HostGridPreMessage
    Posted,   // to HostGridPostMessage
};

// One call of HostGridSetItem. The value stays readable until Reset.
struct GridSetItemCall {
    HWND Grid;
    int Row;
    int Column;
    const wchar_t* Value;  // null when the control passed none
    GridObject* Columns;
    int Flag1;
    int Flag2;
    BOOL Answer;
};

// The entries whose calls are only counted, each with the last argument that matters.
enum class GridCall {
    PrintDone,
    PrintEnd,
    SetPreview,  // the on flag
    SetUnits,    // the unit
    SetPrintSpec,
    SetPrintMargins,
    GetPrintSpec,
    SyncObject,
    RetrieveStatus,  // the argument
    GetObject,
    FieldCheck,  // the column
    FieldFocus,  // the column
    Count
};

class GridControls {
public:
    // The report. Columns and computed columns count from 1 in the order they were added; AddColumn and AddCompute
    // answer the number given. Values of a row beyond the columns are dropped, and missing ones are empty.
    virtual int AddColumn(const wchar_t* name, u16 attributes, u16 width) = 0;
    // Every value of the column is to be shown in this colour; 0 leaves the colour to the control.
    virtual void SetColumnColor(int column, COLORREF color) = 0;
    virtual void AddRow(const wchar_t* const* values, int count) = 0;
    virtual int AddCompute(const wchar_t* name, u16 attributes, u16 width, const wchar_t* const* values, int count) = 0;
    // Rows that HostGridSyncObject adds to the report when it is next called.
    virtual void QueueRow(const wchar_t* const* values, int count) = 0;
    virtual int RowCount() const = 0;
    // A value of the report as it now stands; null outside it. The row counts from 1.
    virtual const wchar_t* Value(int row, int column) const = 0;

    // The object of a column, which is also its handle; the first is the head of the creation block's chain. Null
    // outside the report.
    virtual GridObject* ColumnObject(int column) const = 0;
    virtual GridObject* ComputeObject(int compute) const = 0;

    // A window of the stand-in's class, a child of `parent`, that answers as HostGridWndProc does.
    virtual HWND CreateGridWindow(HWND parent) = 0;

    // Cues of HostGridWndProc. What RCM_GRID_ROWCOUNT answers in place of the number of rows, and what
    // RCM_GRID_DATALOADED answers in place of 1.
    virtual void AnswerRowCount(LRESULT answer) = 0;
    virtual void AnswerDataLoaded(LRESULT answer) = 0;
    // The device context that the next RCM_GRID_PRINT answers, once. The stand-in owns it until then, and deletes it
    // at Reset if it was not handed out.
    virtual void AnswerPrint(HDC context) = 0;

    // What HostGridDescribe answers for "tessera.pointer"; null for nothing. HostGridModify sets it too.
    virtual void SetPointer(const wchar_t* answer) = 0;

    // What HostGridFireEvent answers for an event, and for RCE_PRINTPAGE for the page in its first argument. The
    // action, if any, runs inside each such event before it answers; it may destroy the control.
    virtual void AnswerEvent(WORD event, LRESULT answer) = 0;
    virtual void AnswerPrintPage(int page, LRESULT answer) = 0;
    virtual void OnEvent(WORD event, void (*action)(void* context), void* context) = 0;
    // HostGridSetEventArg refuses every argument at this index from now on.
    virtual void RefuseEventArg(int index) = 0;

    // Cues of the row and field entries. A column of 0 refuses HostGridSetItem for every column.
    virtual void RefuseSetItem(int column) = 0;
    virtual void SetColumnText(int column, const wchar_t* text) = 0;  // what a retrieve left; null for none
    virtual void RefuseRow(int row) = 0;                              // HostGridRowStatus answers -1
    virtual void AnswerRetrieve(int status) = 0;
    virtual void AcceptObject(GridObject* object) = 0;  // by HostGridObjectTest
    virtual void AnswerFieldCheck(int column, int answer) = 0;
    // HostGridPreMessage takes every offer of this message; no post-call is then to come.
    virtual void TakeMessage(UINT message) = 0;

    // The report's own print settings, which HostGridGetPrintSpec answers; the strings are copied.
    virtual void SetPrintSettings(const RtcPrintSpec& spec) = 0;
    // As they stand after HostGridSetPrintSpec and HostGridSetPrintMargins.
    virtual const RtcPrintSpec& PrintSettings() const = 0;
    // What HostGridSetPrintMargins was last given: left, right, top and bottom; null before it is called.
    virtual const i32* StoredMargins() const = 0;

    // The logs, oldest first.
    virtual int EventCount() const = 0;
    virtual GridEvent Event(int index) const = 0;
    virtual int MessageCount(GridLog log) const = 0;
    virtual GridMessage Message(GridLog log, int index) const = 0;
    virtual int SetItemCount() const = 0;
    virtual GridSetItemCall SetItem(int index) const = 0;
    virtual int ModifyCount() const = 0;
    virtual const wchar_t* Modify(int index) const = 0;
    virtual int CallCount(GridCall call) const = 0;
    virtual LPARAM LastArgument(GridCall call) const = 0;

    // Empties the report and takes back every cue and log.
    virtual void Reset() = 0;

    void AddRow(std::initializer_list<const wchar_t*> values) {
        AddRow(values.begin(), static_cast<int>(values.size()));
    }
    void QueueRow(std::initializer_list<const wchar_t*> values) {
        QueueRow(values.begin(), static_cast<int>(values.size()));
    }
    int AddCompute(const wchar_t* name, u16 attributes, u16 width, std::initializer_list<const wchar_t*> values) {
        return AddCompute(name, attributes, width, values.begin(), static_cast<int>(values.size()));
    }

protected:
    ~GridControls() = default;
};

// Found by name, so that the import library holds nothing that a real host lacks.
inline GridControls& GridStandin() {
    static const FARPROC entry = GetProcAddress(LoadLibraryW(L"qxtse100.dll"), "GetGridControls");
    return *reinterpret_cast<GridControls* (*)()>(reinterpret_cast<void*>(entry))();
}
