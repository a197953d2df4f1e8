/*
 * Runs the host's text searches through the engine and turns its answer into a hit length. A first
 * search stores its text and options in the control, and a repeat reads them back, so both send
 * the same request apart from the new-search flag. The length comes from the selection, or from
 * the searching window's own record when nothing is selected.
 */
#include "host/wrappers/find.h"

#include "base/flags.h"
#include "host/wrappers/engine_request.h"
#include "host/wrappers/selection.h"
#include "include/engine/pane_messages.h"
#include "include/engine/text_messages.h"
#include "include/find_options.h"
#include "include/host_shared.h"
#include "view/engine_instance.h"

namespace {

constexpr int kNotFound = 0;

Flags<FindOption> OptionsOf(const FindRequest& request) {
    Flags<FindOption> options;
    // The option is the inverse of the request's field: a default request sets no bits, and one
    // with Forward false and IgnoreCase true sets Backward and IgnoreCase.
    options.Set(FindOption::Backward, !request.Forward);
    options.Set(FindOption::IgnoreCase, request.IgnoreCase);
    options.Set(FindOption::WholeWords, request.WholeWord);
    options.Set(FindOption::FromCaret, request.FromCaret);
    return options;
}

// The engine window that searched: the body, or the pane that is the edit target.
HWND SearchingWindow(const RtcControl& control) {
    const ControlPaneWindows panes = ControlPanes(control);
    // A header or footer target without a pane window falls back to the body.
    switch (static_cast<EditTarget>(SendEngine(control, WLM_GETEDITTARGET))) {
    case EditTarget::Header: return panes.Header ? panes.Header : control.Engine;
    case EditTarget::Footer: return panes.Footer ? panes.Footer : control.Engine;
    default: return control.Engine;
    }
}

// The hit's length as the search recorded it, for a hit that left no selection: a display-only engine finds text
// but selects none.
int RecordedHitLength(const RtcControl& control) {
    const InstanceHold instance(EngineInstanceOf(SearchingWindow(control)));
    return instance ? instance->Find.HitLength : kNotFound;
}

int Search(HWND window, RtcControl& control, Flags<FindOption> options) {
    const LRESULT found = SendEngine(control, WLM_FINDTEXT, options.Bits(), reinterpret_cast<LPARAM>(control.FindText));
    // The control can go away during the request, so this test comes before the answer is used.
    if (control.Gone()) return kRequestRefused;
    if (found == 0) return kNotFound;
    if (found != 1) return kRequestRefused;
    const int selected = RtcGetSelLength(window);
    // A selection length of 0 or less leads to the recorded length, but a control that is gone is
    // not read again.
    return selected > 0 || control.Gone() ? selected : RecordedHitLength(control);
}

// The control keeps its own copy of the text for the searches that follow.
bool KeepFindText(RtcControl& control, const wchar_t* text) {
    // Copying before freeing keeps the old text when memory runs out, and lets `text` be the
    // stored copy itself.
    wchar_t* copy = HostShrStrDup(control.Context, text, control.Pool);
    if (!copy) return false;
    if (control.FindText) HostShrFree(control.Context, control.FindText);
    control.FindText = copy;
    return true;
}

}  // namespace

int RtcFind(HWND window, const wchar_t* text, const FindRequest& request) {
    return WithControl(window, kRequestRefused, [window, text, &request](RtcControl& control) {
        if (!text || !*text || !KeepFindText(control, text)) return kRequestRefused;
        const Flags<FindOption> options = OptionsOf(request);
        // Stored without NewSearch and before the search runs, so a search that finds nothing can
        // still be repeated.
        control.FindOptions = options.Bits();
        return Search(window, control, options.With(FindOption::NewSearch));
    });
}

int RtcFindNext(HWND window) {
    return WithControl(window, kRequestRefused, [window](RtcControl& control) {
        if (!control.FindText || !*control.FindText) return kRequestRefused;
        const auto options = Flags<FindOption>::FromBits(static_cast<u16>(control.FindOptions));
        return Search(window, control, options.Without(FindOption::NewSearch));
    });
}
