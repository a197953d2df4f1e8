#include "host/wrappers/pages.h"

#include <algorithm>
#include <new>
#include <optional>

#include "host/control/control.h"
#include "host/properties/properties.h"
#include "host/wrappers/engine_request.h"
#include "include/control_events.h"
#include "include/control_messages.h"
#include "include/engine/caret_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/view_messages.h"
#include "include/host_grid.h"

namespace {

constexpr int kDone = 1;
constexpr int kRefused = -1;

struct PagePosition {
    int CaretPage = 0;  // from 0
    int PageCount = 0;
};

// Where the caret is once the whole document is in pages; nothing when the host took the control down meanwhile.
std::optional<PagePosition> Paginated(const RtcControl& control) {
    SendEngine(control, WLM_PAGINATEALL);
    if (control.Gone()) return std::nullopt;
    const LRESULT position = SendEngine(control, WLM_GETPAGEPOS);
    return PagePosition{LOWORD(position), HIWORD(position)};
}

// The engine takes margins as words.
WORD MarginWord(i32 margin) {
    return static_cast<WORD>(std::clamp<i32>(margin, 0, 0xFFFF));
}

struct UnprintableEdges {
    WORD Right = 0;
    WORD Bottom = 0;
};

// What the paper leaves beyond the printable area on the right and at the bottom, in document units; nothing
// without a printer.
UnprintableEdges UnprintableRightBottom(RtcControl& control, LRESULT offset) {
    const LRESULT paper = SendEngine(control, WLM_GETPHYSPAGESIZE);
    const LRESULT printable = SendEngine(control, WLM_GETPRINTABLESIZE);
    if (!paper || !printable) return {};
    const auto edge = [](WORD whole, WORD start, WORD printed) {
        return static_cast<WORD>(std::max(0, int{whole} - int{start} - int{printed}));
    };
    return {edge(LOWORD(paper), LOWORD(offset), LOWORD(printable)),
            edge(HIWORD(paper), HIWORD(offset), HIWORD(printable))};
}

bool IsEmbedded(const RtcControl& control) {
    return control.Options.Has(ControlFlag::Embedded);
}

// An embedded control prints with the report's settings; should the report give none, with its own.
PageMargins PrintMargins(const RtcControl& control) {
    RtcPrintSpec report{};
    const bool fromReport = IsEmbedded(control) && HostGridGetPrintSpec(control.Window, &report);
    const RtcPrintSpec& print = fromReport ? report : control.Print;
    return {print.MarginLeft, print.MarginRight, print.MarginTop, print.MarginBottom};
}

// The margins in force become those that the control, or the report it is embedded in, prints with.
void KeepPrintMargins(RtcControl& control) {
    const PageMargins margins = RtcGetPageMargins(control.Window);
    if (IsEmbedded(control)) {
        const i32 report[] = {margins.Left, margins.Right, margins.Top, margins.Bottom};
        HostGridSetPrintMargins(control.Window, report);
        return;
    }
    RtcPrintSpec& print = control.Print;
    print.MarginLeft = margins.Left;
    print.MarginRight = margins.Right;
    print.MarginTop = margins.Top;
    print.MarginBottom = margins.Bottom;
}

// The tool windows that a preview hides, and the flags that remember which were shown.
struct ToolWindowRow {
    ControlFlag Saved;
    PropertyRoutine Routine;
};
constexpr ToolWindowRow kToolWindows[] = {
    {ControlFlag::SavedTabBar, RtcAttrTabBar},
    {ControlFlag::SavedIconBar, RtcAttrToolBar},
    {ControlFlag::SavedRuler, RtcAttrRulerBar},
};

enum class SaveShown : bool { No, Yes };

bool AnyToolWindowShown(const RtcControl& control) {
    return std::ranges::any_of(
        kToolWindows, [&](const ToolWindowRow& row) { return RtcPropertyValue(control.Window, row.Routine) != 0; });
}

// A preview that the engine closed itself leaves the tool windows hidden and their flags saved. Until something shows
// one of them again, the next opening keeps those flags, which still say what the user had.
SaveShown SaveFor(const RtcControl& control) {
    return control.PreviewSave && !AnyToolWindowShown(control) ? SaveShown::No : SaveShown::Yes;
}

void HideToolWindows(RtcControl& control, SaveShown save) {
    for (const ToolWindowRow& row : kToolWindows) {
        if (save == SaveShown::Yes) control.Options.Set(row.Saved, RtcPropertyValue(control.Window, row.Routine) != 0);
        RtcSetPropertyValue(control.Window, row.Routine, FALSE);
        if (control.Gone()) return;
    }
}

void ShowToolWindows(RtcControl& control) {
    for (const ToolWindowRow& row : kToolWindows) {
        if (control.Options.Has(row.Saved)) RtcSetPropertyValue(control.Window, row.Routine, TRUE);
        if (control.Gone()) return;
    }
}

// What the preview changes for its length and puts back: the editing margins, and whether the document was
// modified, since the margins that the preview sets and takes back again mark it so.
struct PreviewSaveBlock {
    PageMargins Editing;
    bool Modified = false;
};

// The editing margins that waited in the preview save block come back, and the block goes.
void RestoreEditingMargins(RtcControl& control) {
    auto* saved = static_cast<PreviewSaveBlock*>(control.PreviewSave);
    if (!saved) return;
    control.PreviewSave = nullptr;
    RtcSetPageMargins(control.Window, saved->Editing);
    if (!saved->Modified && !control.Gone()) SendEngine(control, WLM_SETMODIFIED, FALSE);
    if (!control.Gone()) HostShrFree(control.Context, saved);
}

// The preview shows the pages with the margins they print with; the editing margins wait in the preview save block
// until it closes. A preview that the engine does not open leaves everything as it was. False then, and when there is
// no memory to keep the editing margins in.
bool OpenPreview(RtcControl& control) {
    const SaveShown save = SaveFor(control);
    if (!control.PreviewSave) {
        void* memory = HostShrAlloc(control.Context, sizeof(PreviewSaveBlock), control.Pool);
        if (!memory) return false;
        const bool modified = SendEngine(control, WLM_GETMODIFIED) != 0;
        control.PreviewSave = new (memory) PreviewSaveBlock{RtcGetPageMargins(control.Window), modified};
    }
    const bool panesShown = SendEngine(control, WLM_ISHEADERFOOTERACTIVE) != 0;
    RtcSetPageMargins(control.Window, PrintMargins(control));
    if (control.Gone()) return true;
    HideToolWindows(control, save);
    for (const UINT message : {WLM_PAGINATEALL, WLM_SHOWHEADERFOOTER, WLM_TOGGLEPREVIEW}) {
        if (control.Gone()) return true;
        SendEngine(control, message, message == WLM_SHOWHEADERFOOTER ? TRUE : 0);
    }
    if (control.Gone() || SendEngine(control, WLM_ISPREVIEW) != 0) return true;
    if (!panesShown) SendEngine(control, WLM_SHOWHEADERFOOTER, FALSE);
    if (!control.Gone()) ShowToolWindows(control);
    if (!control.Gone()) RestoreEditingMargins(control);
    return false;
}

// Margins changed in the preview are kept for printing, the tool windows come back and so do the editing margins.
// Only once for a preview that the control opened: the editing margins wait in its save block until then.
void AfterPreview(RtcControl& control) {
    if (!control.PreviewSave) return;
    KeepPrintMargins(control);
    ShowToolWindows(control);
    if (!control.Gone()) RestoreEditingMargins(control);
}

// While the control opens or closes the preview itself, the focus that the engine takes on the way is no news of the
// preview's end.
class PreviewChange {
public:
    explicit PreviewChange(RtcControl& control)
        : control_(control), was_(control.Options.Has(ControlFlag::PreviewChanging)) {
        control.Options.Set(ControlFlag::PreviewChanging);
    }
    PreviewChange(const PreviewChange&) = delete;
    PreviewChange& operator=(const PreviewChange&) = delete;
    ~PreviewChange() { control_.Options.Set(ControlFlag::PreviewChanging, was_); }

private:
    RtcControl& control_;
    bool was_;
};

void ClosePreview(RtcControl& control) {
    if (control.Options.Has(ControlFlag::HeaderFooter)) {
        SendEngine(control, WLM_SHOWHEADERFOOTER, FALSE);
    } else {
        SendEngine(control, WLM_TOGGLEPREVIEW);
    }
    if (!control.Gone()) AfterPreview(control);
}

// The report hears whether its control shows the preview, and at the opening how many pages it shows over all rows.
void TellReportOfPreview(RtcControl& control, int on) {
    if (!IsEmbedded(control) || control.Gone()) return;
    HostGridSetPreview(control.Window, on);
    if (on != 1 || control.Gone()) return;
    const int count = HIWORD(SendEngine(control, WLM_GETPAGEPOS));
    const LRESULT rows = control.BoundGrid ? SendMessageW(control.BoundGrid, RCM_GRID_ROWCOUNT, 0, 0) : 0;
    if (control.Gone()) return;
    const LPARAM total = rows >= 1 ? static_cast<LPARAM>(count) * rows : count;
    HostGridSetEventArg(control.Window, 0, total);
    HostGridFireEvent(control.Window, RCE_PRINTSTART);
}

int SwitchPreview(RtcControl& control, int on) {
    if (on != 0 && on != 1) return kDone;
    if ((SendEngine(control, WLM_ISPREVIEW) != 0) == (on != 0) || control.Gone()) {
        // A preview that the engine closed itself, by Ctrl+F2 in its panel or by the header and footer layout going
        // off, left what its opening hid and kept, unless the control heard of it: closing brings that back.
        if (on == 0 && !control.Gone()) AfterPreview(control);
        return kDone;
    }
    const PreviewChange change(control);
    if (on == 0) {
        ClosePreview(control);
        return kDone;
    }
    return OpenPreview(control) ? kDone : kRefused;
}

}  // namespace

int RtcSelectedPage(HWND window) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const std::optional<PagePosition> position = Paginated(*control);
    return position ? position->CaretPage + 1 : kRefused;
}

int RtcCurrentPage(HWND window) {
    return RtcSelectedPage(window);
}

int RtcPageCount(HWND window) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const std::optional<PagePosition> position = Paginated(*control);
    return position ? position->PageCount : kRefused;
}

PageMargins RtcGetPageMargins(HWND window) {
    const ControlHold control(window);
    if (!control) return {};
    const LRESULT leftTop = SendEngine(*control, WLM_GETLEFTTOPMARGINS);
    const LRESULT rightBottom = SendEngine(*control, WLM_GETRIGHTBOTTOMMARGINS);
    return {LOWORD(leftTop), LOWORD(rightBottom), HIWORD(leftTop), HIWORD(rightBottom)};
}

LRESULT RtcSetPageMargins(HWND window, const PageMargins& margins) {
    const ControlHold control(window);
    if (!control) return kRefused;
    // The printer cannot print closer to the paper's edges than its printable area: text in a margin narrower than
    // that would be cut off on paper.
    const LRESULT offset = SendEngine(*control, WLM_GETPRINTINGOFFSET);
    const UnprintableEdges edges = UnprintableRightBottom(*control, offset);
    const WORD left = std::max(LOWORD(offset), MarginWord(margins.Left));
    const WORD top = std::max(HIWORD(offset), MarginWord(margins.Top));
    const WORD right = std::max(edges.Right, MarginWord(margins.Right));
    const WORD bottom = std::max(edges.Bottom, MarginWord(margins.Bottom));
    SendEngine(*control, WLM_SETLEFTTOPMARGINS, 0, MAKELONG(left, top));
    if (control->Gone()) return 0;
    return SendEngine(*control, WLM_SETRIGHTBOTTOMMARGINS, 0, MAKELONG(right, bottom));
}

int RtcIsPreview(HWND window) {
    const ControlHold control(window);
    if (!control) return kRefused;
    return SendEngine(*control, WLM_ISPREVIEW) != 0 ? 1 : 0;
}

int RtcPreview(HWND window, int on) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const int answer = SwitchPreview(*control, on);
    // The report hears of every request, also of one that changed nothing.
    TellReportOfPreview(*control, on);
    return answer;
}

int RtcShowHeadFoot(HWND window, BOOL on) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const bool previewWasOpen = SendEngine(*control, WLM_ISPREVIEW) != 0;
    {
        const PreviewChange change(*control);
        SendEngine(*control, WLM_SHOWHEADERFOOTER, on);
    }
    if (control->Gone()) return kDone;
    // The panes' text width follows their windows.
    const ControlPaneWindows panes = ControlPanes(*control);
    for (const HWND pane : {panes.Header, panes.Footer}) {
        if (pane && !control->Gone()) SendMessageW(pane, WLM_SETTEXTWIDTH, 0, 0);
    }
    // Showing or hiding the panes closed the preview.
    if (previewWasOpen && !control->Gone()) RtcPreviewEnded(*control);
    return kDone;
}

void RtcPreviewEnded(RtcControl& control) {
    if (control.Options.Has(ControlFlag::PreviewChanging) || control.Gone()) return;
    if (SendEngine(control, WLM_ISPREVIEW) != 0 || control.Gone()) return;
    const bool opened = control.PreviewSave != nullptr;
    AfterPreview(control);
    if (opened) TellReportOfPreview(control, 0);
}
