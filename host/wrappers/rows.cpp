#include "host/wrappers/rows.h"

#include <algorithm>
#include <cstdlib>

#include "base/scoped.h"
#include "host/control/control.h"
#include "host/fields/data_link.h"
#include "host/fields/data_link_fill.h"
#include "host/wrappers/engine_request.h"
#include "include/engine/page_messages.h"
#include "include/engine/text_messages.h"

namespace {

constexpr int kDone = 1;
constexpr int kRefused = -1;

// A control with rows shows the document of the current one.
bool HasRows(const RtcControl& control) {
    return control.Options.HasAny({ControlFlag::Embedded, ControlFlag::RowsShared});
}

bool Bound(const RtcControl& control) {
    return control.BoundGrid != nullptr;
}

int PageScrollResult(const RtcControl& control) {
    if (control.Gone()) return kRefused;
    return HasRows(control) ? control.CurrentRow : kDone;
}

enum class RowEvent { WhenChanged, Always };

// Shows the document of `row` from its start with that row's values; the row copy lowers a row beyond the last. The
// row then current, or -1 when the control went meanwhile.
int ShowRow(RtcControl& control, int row, RowEvent event) {
    const int before = control.CurrentRow;
    SendEngine(control, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
    if (control.Gone()) return kRefused;
    control.CurrentRow = row;
    RtcRowToFields(control, RowRepaint::Yes);
    if (event == RowEvent::Always || control.CurrentRow != before) RtcLinkRowChanged(control, control.CurrentRow);
    return control.Gone() ? kRefused : control.CurrentRow;
}

template <int Step>
int StepRow(HWND window) {
    const ControlHold control(window);
    if (!control || !Bound(*control)) return kRefused;
    return ShowRow(*control, control->CurrentRow + Step, RowEvent::WhenChanged);
}

u32 CaretLine(const RtcControl& control) {
    return CaretOf(control).Line;
}

// Page Down, and whether it reached the document's end: the engine says so only when the caret comes to the closing
// line from another, so a page that leaves the caret on its line is the end too.
bool PageDownReachedEnd(RtcControl& control) {
    const u32 before = CaretLine(control);
    SendEngine(control, WM_VSCROLL, SB_PAGEDOWN);
    if (control.Gone()) return true;
    return control.Options.Has(ControlFlag::PageDownAtEnd) || CaretLine(control) == before;
}

// The previous row's document, at its end. Every Page Down moves the caret on by a line at least, so the walk ends
// within the document's lines.
void PriorRowAtEnd(RtcControl& control) {
    const EngineRedrawOff redraw(control);
    RtcScrollPriorRow(control.Window);
    control.Options.Clear(ControlFlag::PageDownAtEnd);
    const LRESULT lines = SendEngine(control, WLM_GETLINECOUNT);
    for (LRESULT step = 0; step <= lines; ++step) {
        if (control.Gone() || PageDownReachedEnd(control)) break;
    }
    if (control.Gone()) return;
    control.Options.Clear(ControlFlag::PageDownAtEnd);
    SendEngine(control, WM_VSCROLL, SB_PAGEUP);
}

}  // namespace

int RtcScrollLines(HWND window, int lines) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const WPARAM way = lines > 0 ? SB_LINEDOWN : SB_LINEUP;
    // The view cannot move by more lines than the document has, however many the host asks for.
    const long long most = SendEngine(*control, WLM_GETLINECOUNT) + 1;
    for (long long left = std::min(std::llabs(lines), most); left > 0 && !control->Gone(); --left) {
        SendEngine(*control, WM_VSCROLL, way);
    }
    return kDone;
}

int RtcScrollNextRow(HWND window) {
    return StepRow<1>(window);
}

int RtcScrollPriorRow(HWND window) {
    return StepRow<-1>(window);
}

int RtcScrollToRow(HWND window, int row) {
    const ControlHold control(window);
    if (!control || !Bound(*control) || row < 0) return kRefused;
    return ShowRow(*control, std::max(row, 1), RowEvent::Always) == kRefused ? kRefused : kDone;
}

int RtcScrollNextPage(HWND window) {
    const ControlHold control(window);
    if (!control) return kRefused;
    SendEngine(*control, WLM_PAGINATEALL);
    if (control->Gone()) return kRefused;
    {
        const EngineRedrawOff redraw(*control);
        // A Page Down of the user's own may have left the mark behind.
        control->Options.Clear(ControlFlag::PageDownAtEnd);
        // The next row's document follows the end of this one.
        if (PageDownReachedEnd(*control) && !control->Gone() && Bound(*control)) RtcScrollNextRow(window);
        control->Options.Clear(ControlFlag::PageDownAtEnd);
    }
    return PageScrollResult(*control);
}

// Page Up on the first page goes back to the previous row's last page.
int RtcScrollPriorPage(HWND window) {
    const ControlHold control(window);
    if (!control) return kRefused;
    SendEngine(*control, WLM_PAGINATEALL);
    if (control->Gone()) return kRefused;
    if (CaretLine(*control) == 0 && Bound(*control) && control->CurrentRow > 1) {
        PriorRowAtEnd(*control);
    } else {
        SendEngine(*control, WM_VSCROLL, SB_PAGEUP);
    }
    return PageScrollResult(*control);
}
