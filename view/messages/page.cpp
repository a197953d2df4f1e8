// The unit, the margins and the text area in document units.
#include "base/user.h"
#include "core/device/dev_names.h"
#include "core/device/page_geometry.h"
#include "core/device/printer_select.h"
#include "core/measure/print_metrics.h"
#include "core/pages/page_requests.h"
#include "core/pages/paginate.h"
#include "core/upcalls.h"
#include "include/engine/caret_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/view_messages.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"
#include "view/page_setup.h"
#include "view/page_units.h"

namespace {

// Keeps only the low 16 bits: a WParam of 65546 arrives as 10, neither clamped nor refused.
u16 Word(WPARAM value) {
    return static_cast<u16>(value);
}

// Any other value would make lengths meaningless, and a unit of 0 would later divide by zero.
LRESULT OnSetUnits(Engine& engine, const MessageArgs& args) {
    // Asking for the unit already in force ends here too, so DocSetUnits runs only for a real
    // change.
    if (!IsDocumentUnit(args.WParam) || args.WParam == engine.View.Unit) return 0;
    // Held in a named local so that the wait cursor lasts until DocSetUnits has returned.
    const auto wait = ShowWaitCursor();
    DocSetUnits(engine, Word(args.WParam));
    return 0;
}

LRESULT OnSetLeftMargin(Engine& engine, const MessageArgs& args) {
    ViewSetLeftMargin(engine, Word(args.WParam));
    return 0;
}

LRESULT OnSetTopMargin(Engine& engine, const MessageArgs& args) {
    ViewSetTopMargin(engine, Word(args.WParam));
    return 0;
}

// Both margins come packed in LParam, left in the low word and top in the high one: 0x00C80064
// sets left to 100 and top to 200.
LRESULT OnSetLeftTopMargins(Engine& engine, const MessageArgs& args) {
    ViewSetLeftTopMargins(engine, LOWORD(args.LParam), HIWORD(args.LParam));
    return 0;
}

// Packed the same way as OnSetLeftTopMargins reads it, so an answer can be sent back as that
// message's LParam. Each value is cut to 16 bits.
LRESULT OnGetLeftTopMargins(Engine& engine, const MessageArgs&) {
    return MAKELONG(engine.View.LeftMargin, engine.View.TopMargin);
}

LRESULT OnGetTextArea(Engine& engine, const MessageArgs&) {
    return MAKELONG(engine.View.TextWidth, engine.View.TextHeight);
}

// Turns a missing pair into 0, which a caller cannot tell from a pair whose two values are both 0.
LRESULT Pair(const std::optional<UnitPair>& pair) {
    return pair ? MAKELONG(pair->X, pair->Y) : 0;
}

// A printer that cannot be selected leaves the entry as it was and answers 0.
LRESULT OnSelectPrinter(Engine& engine, const MessageArgs& args) {
    // LParam points at two handles in a row, or is null to ask for the default printer.
    const auto* chosen = reinterpret_cast<const HGLOBAL*>(args.LParam);
    const PrinterSelection selected =
        chosen ? PrinterSelect(engine, chosen[0], chosen[1], SelectAs::Chosen) : PrinterSelectDefault(engine);
    // The parent hears only of a default printer that could not be selected; a failure with the
    // caller's own handles shows in the answer alone.
    if (!chosen && !selected.Ok) NotifyParent(engine, WLN_NODEFAULTPRINTER);
    // Depends on the page having changed, not on success, so selecting a printer with the same
    // page broadcasts nothing.
    if (selected.PageChanged) EngineBroadcastPageSetup(engine.Window);
    return selected.Ok ? 1 : 0;
}

LRESULT OnApplyPageSetup(Engine& engine, const MessageArgs&) {
    PageSetupApply(engine);
    return 0;
}

// The caller owns both blocks.
LRESULT OnGetDevNames(Engine& engine, const MessageArgs& args) {
    auto* target = reinterpret_cast<HGLOBAL*>(args.LParam);
    // Tested before the blocks are fetched, so none are released to a caller with nowhere to put
    // them.
    if (!target) return 0;
    PrinterBlocks blocks = DeviceGetDevNames(engine);
    // Release detaches each handle from its holder; without it the blocks would go when the local
    // does.
    target[0] = blocks.Names.Release();
    target[1] = blocks.Mode.Release();
    return args.LParam;
}

LRESULT OnGetPhysicalSize(Engine& engine, const MessageArgs&) {
    return Pair(PageGetPhysicalSize(engine));
}

LRESULT OnGetPrintingOffset(Engine& engine, const MessageArgs&) {
    return Pair(PageGetPrintingOffset(engine));
}

LRESULT OnGetPrintableSize(Engine& engine, const MessageArgs&) {
    return Pair(PageGetPrintableSize(engine));
}

LRESULT OnSetRightBottomMargins(Engine& engine, const MessageArgs& args) {
    // The two margins are not stored here: they become a text width and height, and the view is
    // given those.
    const TextArea area = PageTextAreaForMargins(engine, LOWORD(args.LParam), HIWORD(args.LParam));
    ViewSetTextArea(engine, area.Width, area.Height);
    return 0;
}

LRESULT OnGetRightBottomMargins(Engine& engine, const MessageArgs&) {
    // Worked out on each request rather than read from a field. This result is not optional, so
    // there is no failure answer as in Pair.
    const UnitPair margins = PageGetRightBottomMargins(engine);
    return MAKELONG(static_cast<u16>(margins.X), static_cast<u16>(margins.Y));
}

LRESULT OnPaginateAll(Engine& engine, const MessageArgs& args) {
    return PaginateAllRequest(engine, args.LParam);
}

// Ignores both parameters: the step is a background one with hidden status, whatever the sender
// passes.
LRESULT OnPaginateStep(Engine& engine, const MessageArgs&) {
    PaginateStep(engine, StepKind::Background, StepStatus::Hidden);
    return 0;
}

LRESULT OnCalcPageBody(Engine& engine, const MessageArgs& args) {
    return CalcPageBodyRequest(engine, args.LParam);
}

LRESULT OnGotoPage(Engine& engine, const MessageArgs& args) {
    GotoPage(engine, LOWORD(args.WParam));
    return 0;
}

// The measuring function is a template argument, so each use is a plain handler that fits a
// MessageRow, and a new measure needs only a row.
template <i32 (*Measure)(Engine&)>
LRESULT AnswerMeasure(Engine& engine, const MessageArgs&) {
    return Measure(engine);
}

// The handlers above do not test their gate, so this column is where it is chosen: the margin
// setters take Unlocked, the two paginating requests Common, and the rest None.
constexpr MessageRow kPageRows[] = {
    {WLM_SETUNITS, Gate::None, OnSetUnits},
    {WLM_GETUNITS, Gate::None, AnswerViewField<&EngineView::Unit>},
    {WLM_SETLEFTMARGIN, Gate::Unlocked, OnSetLeftMargin},
    {WLM_SETTOPMARGIN, Gate::Unlocked, OnSetTopMargin},
    {WLM_SETLEFTTOPMARGINS, Gate::Unlocked, OnSetLeftTopMargins},
    {WLM_GETLEFTTOPMARGINS, Gate::None, OnGetLeftTopMargins},
    {WLM_GETTEXTWIDTH, Gate::None, AnswerViewField<&EngineView::TextWidth>},
    {WLM_GETTEXTAREA, Gate::None, OnGetTextArea},
    {WLM_SETRIGHTBOTTOMMARGINS, Gate::Unlocked, OnSetRightBottomMargins},
    {WLM_GETRIGHTBOTTOMMARGINS, Gate::None, OnGetRightBottomMargins},
    {WLM_SELECTPRINTER, Gate::None, OnSelectPrinter},
    {WLM_APPLYPAGESETUP, Gate::None, OnApplyPageSetup},
    {WLM_GETDEVNAMES, Gate::None, OnGetDevNames},
    {WLM_GETPHYSPAGESIZE, Gate::None, OnGetPhysicalSize},
    {WLM_GETPRINTINGOFFSET, Gate::None, OnGetPrintingOffset},
    {WLM_GETPRINTABLESIZE, Gate::None, OnGetPrintableSize},
    {WLM_PAGINATEALL, Gate::Common, OnPaginateAll},
    {WLM_PAGINATESTEP, Gate::Common, OnPaginateStep},
    {WLM_CALCPAGEBODY, Gate::None, OnCalcPageBody},
    {WLM_GOTOPAGE, Gate::None, OnGotoPage},
    {WLM_GETDOCHEIGHT, Gate::None, AnswerMeasure<DocHeightForPrint>},
    {WLM_GETCARETLINEHEIGHT, Gate::None, AnswerMeasure<CaretLineHeight>},
    {WLM_GETHEIGHTTOCARET, Gate::None, AnswerMeasure<DocHeightFromCaret>},
    {WLM_GETCARETLINEWIDTH, Gate::None, AnswerMeasure<CaretLineNaturalWidth>},
};

}  // namespace

// The rows have static storage, so a family that refers to them stays valid after the return.
MessageFamily PageMessages() {
    return kPageRows;
}
