#include "host/wrappers/rows.h"

#include <algorithm>
#include <cstdlib>

#include "base/scoped.h"
#include "host/control/control.h"
#include "host/wrappers/engine_request.h"
#include "include/engine/page_messages.h"
#include "include/engine/text_messages.h"

// Rows come from grid data bound to the control, and no control binds any yet: a row request always finds none.

namespace {

constexpr int kDone = 1;
constexpr int kRefused = -1;
constexpr int kNoRow = -1;

// A control with rows shows the document of the current one.
bool HasRows(const RtcControl& control) {
    return control.Options.HasAny({ControlFlag::Embedded, ControlFlag::RowsShared});
}

int PageScrollResult(const RtcControl& control) {
    if (control.Gone()) return kRefused;
    return HasRows(control) ? control.CurrentRow : kDone;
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

int RtcScrollNextRow(HWND /*control*/) {
    return kNoRow;
}

int RtcScrollPriorRow(HWND /*control*/) {
    return kNoRow;
}

int RtcScrollToRow(HWND /*control*/, int /*row*/) {
    return kNoRow;
}

int RtcScrollNextPage(HWND window) {
    const ControlHold control(window);
    if (!control) return kRefused;
    SendEngine(*control, WLM_PAGINATEALL);
    if (control->Gone()) return kRefused;
    SendEngine(*control, WM_SETREDRAW, FALSE);
    const Finally redraw([&control] {
        if (!control->Gone()) SendEngine(*control, WM_SETREDRAW, TRUE);
    });
    SendEngine(*control, WM_VSCROLL, SB_PAGEDOWN);
    // The engine marks a page down that reached the document's end; the next row's document follows it.
    if (!control->Gone() && control->Options.Has(ControlFlag::PageDownAtEnd)) {
        RtcScrollNextRow(window);
        control->Options.Clear(ControlFlag::PageDownAtEnd);
    }
    return PageScrollResult(*control);
}

int RtcScrollPriorPage(HWND window) {
    const ControlHold control(window);
    if (!control) return kRefused;
    SendEngine(*control, WLM_PAGINATEALL);
    if (!control->Gone()) SendEngine(*control, WM_VSCROLL, SB_PAGEUP);
    return PageScrollResult(*control);
}
