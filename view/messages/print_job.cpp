// The print job with the cancel dialog, the page layout and the printer's contexts.
#include "core/device/device_table.h"
#include "include/engine/page_messages.h"
#include "view/dispatch.h"
#include "view/print/page_output.h"

namespace {

LRESULT OnPrintJob(Engine& engine, const MessageArgs& args) {
    PrintJobBeginEnd(engine, reinterpret_cast<PrintJobInfo*>(args.LParam), args.WParam != 0);
    return 0;
}

LRESULT OnShowPrintPage(Engine& engine, const MessageArgs& args) {
    engine.View.Print.Job.PageNumber = LOWORD(args.WParam);
    PrintJobShowPage(engine);
    return 0;
}

LRESULT OnCalcPageRect(Engine& engine, const MessageArgs& args) {
    auto* block = reinterpret_cast<PrintPageBlock*>(args.LParam);
    const bool fetchDC = LOBYTE(LOWORD(args.WParam)) != 0;
    const bool preview = HIBYTE(LOWORD(args.WParam)) != 0;
    if (block) PageCalcRect(engine, *block, nullptr, fetchDC, preview);
    return 0;
}

LRESULT OnCalcPageLayout(Engine& engine, const MessageArgs& args) {
    if (auto* block = reinterpret_cast<PrintPageBlock*>(args.LParam)) PageLayoutCalc(engine, *block);
    return 0;
}

// While a preview shows a page, the DC that its page is output on.
LRESULT OnGetPrinterDC(Engine& engine, const MessageArgs&) {
    const PrintState& print = engine.View.Print;
    if (engine.View.PreviewWindow && print.Output) return reinterpret_cast<LRESULT>(print.Output);
    return reinterpret_cast<LRESULT>(DeviceGetDC(engine.View.DeviceIndex));
}

LRESULT OnGetPrinterIC(Engine& engine, const MessageArgs&) {
    return reinterpret_cast<LRESULT>(DeviceGetIC(engine.View.DeviceIndex));
}

// A job may be drawing on them: the output of a range, or a job begun with its cancel dialog.
LRESULT OnDeletePrinterDCs(Engine& engine, const MessageArgs&) {
    if (RunningPrintJobs() > 0 || engine.View.Print.Job.AbortProc) return 0;
    DeviceDeleteDCs(engine.View.DeviceIndex);
    return 1;
}

constexpr MessageRow kPrintJobRows[] = {
    {WLM_PRINTJOB, Gate::None, OnPrintJob},
    {WLM_SHOWPRINTPAGE, Gate::None, OnShowPrintPage},
    {WLM_CALCPAGERECT, Gate::None, OnCalcPageRect},
    {WLM_CALCPAGELAYOUT, Gate::None, OnCalcPageLayout},
    {WLM_GETPRINTERDC, Gate::None, OnGetPrinterDC},
    {WLM_GETPRINTERIC, Gate::None, OnGetPrinterIC},
    {WLM_DELETEPRINTERDCS, Gate::None, OnDeletePrinterDCs},
};

}  // namespace

MessageFamily PrintJobMessages() {
    return kPrintJobRows;
}
