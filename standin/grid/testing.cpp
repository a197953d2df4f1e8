/*
 * Lets a test build the report, choose the engine's answers and read back what the control did.
 * Everything is kept in the one shared `report`, which the exported entries read and write, so a
 * setting takes effect with the next call of the control. Columns should come before rows, since a
 * row is cut to the columns present when it is made. Reset puts back an empty report with the
 * first answers.
 */
#include "standin/grid/testing.h"

#include "standin/grid/report.h"

namespace {

std::vector<std::wstring> ValuesOf(const wchar_t* const* values, int count) {
    std::vector<std::wstring> kept;
    // Null values become empty strings; the count is trusted, so `values` must hold that many
    // pointers.
    for (int i = 0; i < count; ++i) kept.emplace_back(values[i] ? values[i] : L"");
    return kept;
}

class Controls final : public GridControls {
public:
    int AddColumn(const wchar_t* name, u16 attributes, u16 width) override {
        // The number must equal the place in the deque counted from 1, because ColumnAt and the
        // walk to the next object rely on it.
        const int number = static_cast<int>(report.Columns.size()) + 1;
        report.Columns.push_back({{GridObjectKind::Column, number}, name ? name : L"", attributes, width, 0});
        // Rows already in the report get an empty cell for the new column, so that Cell finds it
        // there.
        for (GridRow& row : report.Rows) row.resize(report.Columns.size());
        return number;
    }
    void SetColumnColor(int column, COLORREF color) override {
        // An unknown column is ignored; a color of 0 takes an earlier one back.
        if (ReportColumn* found = report.ColumnAt(column)) found->Color = color;
    }
    void AddRow(const wchar_t* const* values, int count) override {
        report.Rows.push_back(report.MakeRow(values, count));
    }
    int AddCompute(const wchar_t* name, u16 attributes, u16 width, const wchar_t* const* values, int count) override {
        const int number = static_cast<int>(report.Computes.size()) + 1;
        // The values are kept as given, not fitted to the rows, so a computed column can have
        // fewer or more values than the report has rows.
        report.Computes.push_back(
            {{GridObjectKind::Compute, number}, name ? name : L"", attributes, width, ValuesOf(values, count)});
        return number;
    }
    void QueueRow(const wchar_t* const* values, int count) override {
        // Stays out of RowCount and Value until HostGridSyncObject moves it behind the rows
        // already there.
        report.QueuedRows.push_back(report.MakeRow(values, count));
    }
    int RowCount() const override { return static_cast<int>(report.Rows.size()); }
    const wchar_t* Value(int row, int column) const override {
        const std::wstring* value = report.Cell(row, column);
        // Points into the cell itself, so a later HostGridSetItem on it may change or invalidate
        // the text.
        return value ? value->c_str() : nullptr;
    }

    GridObject* ColumnObject(int column) const override {
        ReportColumn* found = report.ColumnAt(column);
        return found ? &found->Object : nullptr;
    }
    GridObject* ComputeObject(int compute) const override {
        ReportCompute* found = report.ComputeAt(compute);
        return found ? &found->Object : nullptr;
    }

    HWND CreateGridWindow(HWND parent) override { return CreateStandinGridWindow(parent); }

    // From here on the answer is fixed, however many rows are added, until Reset brings back the
    // real count.
    void AnswerRowCount(LRESULT answer) override { report.RowCountAnswer = answer; }
    void AnswerDataLoaded(LRESULT answer) override { report.DataLoadedAnswer = answer; }
    void AnswerPrint(HDC context) override {
        // The report owns a context until the control asks for it; one that was not collected has
        // to be deleted before its handle is overwritten.
        if (report.PrintContext) DeleteDC(report.PrintContext);
        report.PrintContext = context;
    }
    void SetPointer(const wchar_t* answer) override {
        // Null makes HostGridDescribe answer null for the pointer, whereas an empty string is
        // answered as text.
        report.Pointer = answer ? std::optional<std::wstring>(answer) : std::nullopt;
    }

    void AnswerEvent(WORD event, LRESULT answer) override { report.EventAnswers[event] = answer; }
    void AnswerPrintPage(int page, LRESULT answer) override { report.PageAnswers[page] = answer; }
    void OnEvent(WORD event, void (*action)(void*), void* context) override {
        // One action per event, a later one replacing the earlier. The context is not owned and
        // must outlive the last firing of the event or the next Reset.
        report.EventActions[event] = {action, context};
    }

    void RefuseEventArg(int index) override { report.RefusedArgs.insert(index); }

    // Column 0 refuses them all; refused calls are still recorded.
    void RefuseSetItem(int column) override { report.RefusedColumns.insert(column); }
    void SetColumnText(int column, const wchar_t* text) override {
        if (text) {
            report.ColumnTexts[column] = text;
        } else {
            // Null takes the text back, so HostGridColumnText answers null again.
            report.ColumnTexts.erase(column);
        }
    }
    void RefuseRow(int row) override { report.RefusedRows.insert(row); }
    void AnswerRetrieve(int status) override { report.RetrieveAnswer = status; }
    // Kept as an address to compare with, so it need not belong to this report.
    void AcceptObject(GridObject* object) override { report.AcceptedObjects.insert(object); }
    void AnswerFieldCheck(int column, int answer) override { report.FieldChecks[column] = answer; }
    void TakeMessage(UINT message) override { report.TakenMessages.insert(message); }

    void SetPrintSettings(const RtcPrintSpec& spec) override { report.Print.Store(spec); }
    // A reference to the live settings: what the control stores later shows through it.
    const RtcPrintSpec& PrintSettings() const override { return report.Print.Spec; }
    // Null until the control calls HostGridSetPrintMargins, also after SetPrintSettings alone.
    const i32* StoredMargins() const override { return report.Print.Margins ? report.Print.Margins->data() : nullptr; }

    int EventCount() const override { return static_cast<int>(report.Events.size()); }
    GridEvent Event(int index) const override { return At(report.Events, index); }
    int MessageCount(GridLog log) const override { return static_cast<int>(MessagesOf(log).size()); }
    GridMessage Message(GridLog log, int index) const override { return At(MessagesOf(log), index); }
    int SetItemCount() const override { return static_cast<int>(report.SetItems.size()); }
    // The value in the record points to the report's kept copy and is good until Reset.
    GridSetItemCall SetItem(int index) const override { return At(report.SetItems, index); }
    int ModifyCount() const override { return static_cast<int>(report.Modifies.size()); }
    const wchar_t* Modify(int index) const override {
        return index >= 0 && index < ModifyCount() ? report.Modifies[index].c_str() : nullptr;
    }
    // A value outside the enumerated calls, such as GridCall::Count itself, makes `at` throw
    // instead of reading past the array.
    int CallCount(GridCall call) const override { return report.Calls.at(static_cast<size_t>(call)); }
    LPARAM LastArgument(GridCall call) const override { return report.LastArguments.at(static_cast<size_t>(call)); }

    void Reset() override {
        // Assigning a fresh report would only drop the handle, so a context not yet collected is
        // deleted first.
        if (report.PrintContext) DeleteDC(report.PrintContext);
        // This also ends the columns and computed columns, so object pointers handed out earlier
        // no longer match anything in the report and must be fetched again.
        report = {};
    }

private:
    // An index outside the log reads as a record of zeros.
    template <typename Record>
    static Record At(const std::vector<Record>& log, int index) {
        // A record of zeros can also be a real one, so the matching count tells whether the index
        // was good.
        return index >= 0 && index < static_cast<int>(log.size()) ? log[index] : Record{};
    }
    static const std::vector<GridMessage>& MessagesOf(GridLog log) {
        return report.Messages.at(static_cast<size_t>(log));
    }
};

}  // namespace

extern "C" __declspec(dllexport) GridControls* GetGridControls() {
    static Controls controls;
    return &controls;
}
