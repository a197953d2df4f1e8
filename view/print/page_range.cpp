// The phases of WLM_PRINT: a range of pages started, output record by record and finished, and the device made
// ready for a job.
#include <algorithm>

#include "core/device/device_table.h"
#include "core/document/line_walks.h"
#include "core/pages/repaginate.h"
#include "core/time_stamp.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/field_edit.h"
#include "view/print/page_output.h"
#include "view/print/page_starts.h"
#include "view/print/record_items.h"

namespace {

constexpr size_t kPrintTime = 8;  // of the document information's texts

bool IsAllZero(const RECT& rect) {
    return rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0;
}

// The document is laid out in pixels of its printer. A DC of another resolution, such as that of another printer
// picked in the host's print dialog, is mapped for the range so that those pixels land where they would on paper.
void MapOutputToRecord(Engine& engine, PrintState& print) {
    const HDC dc = print.Output;
    const DeviceInfo& device = engine.Device();
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    if (GetMapMode(dc) != MM_TEXT || dpiX <= 0 || dpiY <= 0 || device.ResolutionX == 0 || device.ResolutionY == 0)
        return;
    if (dpiX == device.ResolutionX && dpiY == device.ResolutionY) return;
    print.SavedOutput = SaveDC(dc);
    if (!print.SavedOutput) return;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, device.ResolutionX, device.ResolutionY, nullptr);
    SetViewportExtEx(dc, dpiX, dpiY, nullptr);
}

void UnmapOutput(PrintState& print) {
    if (print.SavedOutput && print.Output) RestoreDC(print.Output, print.SavedOutput);
    print.SavedOutput = 0;
}

// The text area on the DC: its printable area, moved in by the margins that the printer's own edge leaves over.
RECT BodyOnDC(Engine& engine, HDC dc) {
    const EngineView& view = engine.View;
    RECT body{};
    GetClipBox(dc, &body);
    // The edge is measured in the DC's own pixels.
    POINT edge[2] = {{0, 0}, {GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY)}};
    DPtoLP(dc, edge, 2);
    body.left += view.LeftMarginPx - (edge[1].x - edge[0].x);
    body.top += view.TopMarginPx - (edge[1].y - edge[0].y);
    body.right = body.left + view.TextWidthPx;
    body.bottom = body.top + view.TextHeightPx;
    return body;
}

void ClearLineState(PrintState& print) {
    print.LineHeight = 0;
    print.Surplus = 0;
    print.Ascent = 0;
    print.LeftIndent = 0;
    print.FirstIndent = 0;
    print.TabWork = 0;
    print.AlignOffset = 0;
    print.Column = 0;
    print.LineX = 0;
    print.Y = 0;
    print.Page = 0;
    print.GroupLevel = 0;
    print.LineIndex = 0;
    print.PageEndLine = kClosingLine;
    print.GroupStart = kClosingLine;
    print.BrokeBefore = kNoPrintLine;
    print.OutOfMemory = false;
    print.AskedParent = false;
}

LineAddr FirstLine(Engine& engine) {
    const LineRef closing = LineAt(engine, kClosingLine);
    return closing ? closing->Next : kClosingLine;
}

// The running jobs are counted down even for a window that went during its range, so that printer DCs can go again.
void EndRunning(PrintState& print) {
    UnmapOutput(print);
    print.RangeStarted = false;
    if (--RunningPrintJobs() <= 0) {
        RunningPrintJobs() = 0;
        PrintCancelled() = false;
    }
}

LRESULT Finish(Engine& engine) {
    PrintState& print = engine.View.Print;
    if (!print.RangeStarted) return 0;
    EndRunning(print);
    if (EngineGone(engine)) return 1;
    PrintRecordReleaseAdvances(engine);
    PrintRecordFree(engine);
    return 1;
}

LRESULT Start(Engine& engine, PrintPageBlock* block) {
    EngineView& view = engine.View;
    PrintState& print = view.Print;
    if (print.RangeStarted) Finish(engine);
    DocInfoStampTime(engine.Heap, view.DocInfo.Texts[kPrintTime]);
    ClearLineState(print);
    print.LineCountAtStart = view.LineCount;
    // A block without a DC outputs on the printer's, as no block does.
    print.Output = block && block->Target ? block->Target : DeviceGetDC(view.DeviceIndex);
    if (!print.Output) return 0;
    MapOutputToRecord(engine, print);
    print.Body = block ? block->Body : RECT{};
    if (IsAllZero(print.Body)) print.Body = BodyOnDC(engine, print.Output);
    if (block) block->Body = print.Body;
    if (!PrintLineMoveTo(engine, FirstLine(engine))) {
        UnmapOutput(print);
        return 0;
    }
    if (++RunningPrintJobs() == 1) PrintCancelled() = false;
    print.RangeStarted = true;
    PrintLineSetup(engine);
    if (PrintRecordMake(engine)) return 1;
    Finish(engine);
    return 0;
}

LRESULT NewRecord(Engine& engine) {
    return engine.View.Print.RangeStarted && PrintRecordMake(engine) ? 1 : 0;
}

LRESULT Range(Engine& engine, PrintPageBlock* block) {
    if (!block || !Start(engine, block)) return 0;
    const bool whole = PageRenderRange(engine, *block);
    Finish(engine);
    return whole && !EngineGone(engine) ? 1 : 0;
}

LRESULT Prepare(Engine& engine, u8 phase, PrintPageBlock* block) {
    engine.View.Print.PrintFlags.Set(PrintFlag::WithJob, phase == static_cast<u8>(PrintPhase::PrepareWithJob));
    PrintPageBlock zeroed{};
    zeroed.ShownFirstPage = 1;
    PrintPageBlock& used = block ? *block : zeroed;
    PrintPrepareDevice(engine, used);
    return 1;
}

// The first page of the preview is the caret's: the output starts at the first line of the caret's page.
bool StartAtCaretPage(Engine& engine, const PrintPageBlock& block) {
    EngineView& view = engine.View;
    if (!view.PreviewWindow || block.FirstPage != view.CaretPage + 1) return false;
    PrintState& print = view.Print;
    print.Job.PageNumber = static_cast<u16>(print.Job.PageNumber + view.CaretPage);
    print.Page = static_cast<u16>(view.CaretPage + 1);
    const LinePlace start = LineFindPageStart(engine, CaretPlaceOf(engine));
    print.Line = start.Line;
    print.LineIndex = start.Index;
    PrintLineSetup(engine);
    return true;
}

void NormaliseRange(PrintPageBlock& block) {
    block.FirstPage = std::max<u16>(block.FirstPage, 1);
    if (block.LastPage == 0) block.LastPage = 0xFFFF;
    block.LastPage = std::max(block.LastPage, block.FirstPage);
}

}  // namespace

LRESULT PrintJob(Engine& engine, u8 phase, PrintPageBlock* block) {
    if (!FieldEditEnd(engine, true) || EngineGone(engine)) return 0;
    if (!ViewEndPendingEdit(engine)) return 0;
    engine.View.Print.Phase = phase;
    switch (static_cast<PrintPhase>(phase)) {
    case PrintPhase::Finish: return Finish(engine);
    case PrintPhase::Start: return Start(engine, block);
    case PrintPhase::NewRecord:
    case PrintPhase::NewRecordAlso: return NewRecord(engine);
    case PrintPhase::Range: return Range(engine, block);
    case PrintPhase::Prepare:
    case PrintPhase::PrepareWithJob: return Prepare(engine, phase, block);
    default: return 0;
    }
}

bool PageRenderRange(Engine& engine, PrintPageBlock& block) {
    EngineView& view = engine.View;
    PrintState& print = view.Print;
    print.Job.PageNumber = block.ShownFirstPage;
    print.Page = 1;
    const bool panes = view.PaneFlags.Has(PaneFlag::Broadcast);
    if (!block.Header && panes) block.Header = view.HeaderPane;
    if (!block.Footer && panes) block.Footer = view.FooterPane;
    PageLayoutCalc(engine, block);
    NormaliseRange(block);
    if (!StartAtCaretPage(engine, block)) PageStartsResume(engine, block);
    // The header of the first page is printed only when that page is output.
    if (print.Page >= block.FirstPage) PagePrintRangeHeader(engine, block);
    if (EngineGone(engine)) return false;
    if (print.PrintFlags.Has(PrintFlag::WithJob)) PrintJobShowPage(engine);
    while (PageRecord* record = PageRecordsBuild(engine, &block)) {
        PageRecordsPlay(engine, *record, &block);
        if (EngineGone(engine)) return false;
    }
    if (EngineGone(engine)) return false;
    if (print.Page >= block.FirstPage && print.Page <= block.LastPage) PagePrintRangeFooter(engine, block);
    return !print.OutOfMemory;
}

void PrintRangeAbandon(Engine& engine) {
    PrintState& print = engine.View.Print;
    if (!print.RangeStarted) return;
    EndRunning(print);
    PrintRecordReleaseAdvances(engine);
    PrintRecordFree(engine);
}

void PreviewPageShow(Engine& engine, PrintPageBlock& block) {
    if (!Start(engine, &block)) return;
    PageRenderRange(engine, block);
    Finish(engine);
}
