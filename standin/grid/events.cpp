// Events of an embedded control, and the report's print settings.
#include <algorithm>
#include <utility>

#include "include/control_events.h"
#include "standin/grid/report.h"

namespace {

// A printed page is looked up by its number, the event's first argument, before the answer for the
// event as a whole. With an answer set only for page 2, page 3 gets the event's general answer, or
// 0 if there is none.
LRESULT AnswerOf(const GridEvent& event) {
    if (event.Event == RCE_PRINTPAGE) {
        const auto page = report.PageAnswers.find(static_cast<int>(event.Args[0]));
        if (page != report.PageAnswers.end()) return page->second;
    }
    const auto answer = report.EventAnswers.find(event.Event);
    return answer == report.EventAnswers.end() ? 0 : answer->second;
}

// Guards the index into Args and also the shift by it in HostGridSetEventArgField.
bool ArgumentFits(int index) {
    return index >= 0 && index < kGridEventArgs;
}

}  // namespace

extern "C" {

BOOL WINAPI HostGridSetEventArg(HWND, int index, LPARAM value) {
    if (!ArgumentFits(index) || report.RefusedArgs.contains(index)) return FALSE;
    report.PendingEvent.Args[index] = value;
    return TRUE;
}

void WINAPI HostGridSetEventArgField(HWND, int index, GridObject* columns, u32 field) {
    if (!ArgumentFits(index)) return;
    report.PendingEvent.Args[index] = static_cast<LPARAM>(field);
    // One bit per argument marks it as a field number rather than a plain value; index 1 adds 2 to
    // the mask.
    report.PendingEvent.FieldArgs |= 1u << index;
    report.PendingEvent.FieldChain = columns;
}

LRESULT WINAPI HostGridFireEvent(HWND control, WORD event) {
    // Takes the collected arguments and leaves an empty set, so that arguments set while the
    // action below runs belong to the next event.
    GridEvent fired = std::exchange(report.PendingEvent, {});
    fired.Control = control;
    fired.Event = event;
    report.Events.push_back(fired);
    // Copied first: the action may set another.
    const auto action = report.EventActions.find(event);
    if (action != report.EventActions.end()) {
        const EventAction run = action->second;
        run.Run(run.Context);
    }
    // Looked up after the action has run, so an action can still change the answer to its own
    // event.
    return AnswerOf(fired);
}

BOOL WINAPI HostGridGetPrintSpec(HWND, RtcPrintSpec* spec) {
    report.Count(GridCall::GetPrintSpec);
    *spec = report.Print.Spec;
    // The caller's copy shares the string pointers, which lead into the report's own strings and
    // hold only until the next Store or Reset.
    return TRUE;
}

void WINAPI HostGridSetPrintSpec(HWND, const RtcPrintSpec* spec) {
    report.Count(GridCall::SetPrintSpec);
    report.Print.Store(*spec);
}

void WINAPI HostGridSetPrintMargins(HWND, const i32* margins) {
    report.Count(GridCall::SetPrintMargins);
    std::array<i32, 4> stored{};
    std::copy_n(margins, stored.size(), stored.begin());
    // Kept apart from the spec as well, so that StoredMargins can tell margins set through this
    // entry from those that came with a spec.
    report.Print.Margins = stored;
    RtcPrintSpec& spec = report.Print.Spec;
    spec.MarginLeft = stored[0];
    spec.MarginRight = stored[1];
    spec.MarginTop = stored[2];
    spec.MarginBottom = stored[3];
}

void WINAPI HostGridPrintDone(HWND) {
    report.Count(GridCall::PrintDone);
}

void WINAPI HostGridPrintEnd(HWND) {
    report.Count(GridCall::PrintEnd);
}

void WINAPI HostGridSetPreview(HWND, BOOL on) {
    report.Count(GridCall::SetPreview, on);
}

void WINAPI HostGridSetUnits(HWND, int unit) {
    report.Count(GridCall::SetUnits, unit);
}
}
