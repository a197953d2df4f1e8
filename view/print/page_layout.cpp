// Where a page's body, header and footer lie on the paper, the panes printed into theirs, and the device made ready.
#include <algorithm>

#include "base/user.h"
#include "core/device/device_table.h"
#include "include/engine/page_messages.h"
#include "include/engine/view_messages.h"
#include "view/print/page_output.h"

namespace {

// What a header or footer window's page leaves it of the body: its height, its left edge and its width, in pixels
// of this window's printer. Nothing when it has no height that fits.
struct PaneBand {
    bool Fits = false;
    i32 Height = 0;
    i32 Left = 0;
    i32 Width = 0;
};

PaneBand BandOf(Engine& engine, HWND pane, const RECT& body) {
    if (!pane) return {};
    const LRESULT height = SendMessageW(pane, WLM_GETDOCHEIGHT, 0, 0);
    if (height == -1 || height >= body.bottom - body.top) return {};
    const int unit = static_cast<int>(SendMessageW(pane, WLM_GETUNITS, 0, 0));
    const DeviceScale scale = engine.Device().Scale();
    const int margin = LOWORD(SendMessageW(pane, WLM_GETLEFTTOPMARGINS, 0, 0));
    const int width = LOWORD(SendMessageW(pane, WLM_GETTEXTAREA, 0, 0));
    return {true, static_cast<i32>(height), body.left - engine.View.LeftMarginPx + UnitsToDevX(unit, scale, margin),
            UnitsToDevX(unit, scale, width)};
}

// The pane prints its whole document into its rectangle.
void PrintPane(Engine& engine, HWND pane, const RECT& rect) {
    if (!pane) return;
    PrintPageBlock block{};
    block.Target = engine.View.Print.Output ? engine.View.Print.Output : DeviceGetDC(engine.View.DeviceIndex);
    block.Body = rect;
    block.FirstPage = 1;
    block.ShownFirstPage = 1;
    SendMessageW(pane, WLM_PRINT, static_cast<WPARAM>(PrintPhase::Range), reinterpret_cast<LPARAM>(&block));
}

}  // namespace

void PageCalcRect(Engine& engine, PrintPageBlock& block, const DeviceInfo* record, bool fetchDC, bool preview) {
    const DeviceInfo& device = record ? *record : engine.Device();
    const EngineView& view = engine.View;
    RECT& body = block.Body;
    if (preview) {
        body.left = view.LeftMarginPx;
        body.top = view.TopMarginPx;
    } else {
        body.left = device.Printable.left + view.LeftMarginPx - device.PrintingOffset.x;
        body.top = device.Printable.top + view.TopMarginPx - device.PrintingOffset.y;
    }
    body.right = body.left + view.TextWidthPx;
    body.bottom = body.top + view.TextHeightPx;
    if (fetchDC) block.Target = DeviceGetDC(view.DeviceIndex);
}

void PageLayoutCalc(Engine& engine, PrintPageBlock& block) {
    PrintState& print = engine.View.Print;
    print.Body = block.Body;
    print.HeaderRect = {};
    print.FooterRect = {};
    if (const PaneBand header = BandOf(engine, block.Header, print.Body); header.Fits) {
        print.HeaderRect = {header.Left, print.Body.top, header.Left + header.Width, print.Body.top + header.Height};
        print.Body.top += header.Height;
    }
    if (const PaneBand footer = BandOf(engine, block.Footer, print.Body); footer.Fits) {
        print.FooterRect = {footer.Left, print.Body.bottom - footer.Height, footer.Left + footer.Width,
                            print.Body.bottom};
        print.Body.bottom -= footer.Height;
    }
    block.Body.top = print.Body.top;
    block.Body.bottom = print.Body.bottom;
}

void PagePrintHeader(Engine& engine) {
    PrintPane(engine, engine.View.HeaderPane, engine.View.Print.HeaderRect);
}

void PagePrintFooter(Engine& engine) {
    PrintPane(engine, engine.View.FooterPane, engine.View.Print.FooterRect);
}

void PrintPrepareDevice(Engine& engine, PrintPageBlock& block) {
    const auto wait = ShowWaitCursor();
    const bool fetched = !block.Target;
    if (fetched) PageCalcRect(engine, block, nullptr, true, false);
    if (engine.View.Print.PrintFlags.Has(PrintFlag::WithJob)) {
        PrintJobInfo job{};
        job.Printer = block.Target;
        job.PageNumber = block.ShownFirstPage;
        job.DocumentName = block.DocumentName;
        PrintJobBeginEnd(engine, &job, false);
        PrintJobBeginEnd(engine, nullptr, true);
    }
    if (block.Target) SetStretchBltMode(block.Target, COLORONCOLOR);
    if (RunningPrintJobs() > 0) return;
    PrintCancelled() = false;
    if (!fetched) return;
    DeviceDeleteDCs(engine.View.DeviceIndex);
    // The caller must not draw on the context that went with it.
    block.Target = nullptr;
}
