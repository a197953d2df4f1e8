// Printed output: a document cut into pages and drawn, page range by page range, on a printer DC or the preview's.
//
// The output is a generator. Each build makes one record (a piece of text, a picture, line graphics, a line end, a
// page end) from where the output stands, and each play draws it and moves on. A range plays every record it builds,
// and counts without drawing the pages before its first one. All geometry is in printer pixels of the view's record.
#pragma once

#include "core/engine/engine.h"
#include "include/page_record.h"
#include "include/print_blocks.h"

// The phases of WLM_PRINT.
enum class PrintPhase : u8 {
    Finish = 0,
    Start = 1,
    NewRecord = 2,  // 2 and 3 only make a new record buffer
    NewRecordAlso = 3,
    Prepare = 4,
    Range = 5,  // start, the whole range, finish
    Nothing = 6,
    PrepareWithJob = 7,
};

// One phase; 1 on success, 0 on failure.
LRESULT PrintJob(Engine& engine, u8 phase, PrintPageBlock* block);

// The range of the block, header, body and footer of each page, between the start and the finish of a job. False
// when a record could not be had, which ended the range early.
bool PageRenderRange(Engine& engine, PrintPageBlock& block);

// A window that goes while a range is started ends it, so that the running jobs are counted down again.
void PrintRangeAbandon(Engine& engine);

// One page of the preview, from start to finish.
void PreviewPageShow(Engine& engine, PrintPageBlock& block);

// The output moves to the first line from `from` that is printed, counting the lines it passes; false when the
// document ends first.
bool PrintLineMoveTo(Engine& engine, LineAddr from);
// The line becomes the one being output.
void PrintLineSetup(Engine& engine);

// The next record, null at the end. Without a block, no page range applies.
PageRecord* PageRecordsBuild(Engine& engine, const PrintPageBlock* block);
void PageRecordsPlay(Engine& engine, PageRecord& record, const PrintPageBlock* block);

// Tells the parent what the line being output holds (WLN_PRINTRUNTEXT), or another line.
void PageNotifyPrintLine(Engine& engine);
void PageNotifyLine(Engine& engine, LineAddr line);

// The body, header and footer rectangles of a page; the block's top and bottom follow the body.
void PageLayoutCalc(Engine& engine, PrintPageBlock& block);
// The view's header or footer pane, printed whole into its rectangle.
void PagePrintHeader(Engine& engine);
void PagePrintFooter(Engine& engine);
// The same for a page of a range whose block names a header or footer window: the parent hears of it first
// (WLN_PRINTHEADER, WLN_PRINTFOOTER) and may leave it out.
void PagePrintRangeHeader(Engine& engine, const PrintPageBlock& block);
void PagePrintRangeFooter(Engine& engine, const PrintPageBlock& block);

// Where the text area lies on the page; `record` null for the view's own. With `fetchDC` the block gets the
// printer DC; for the preview the margins are measured from the paper's edge.
void PageCalcRect(Engine& engine, PrintPageBlock& block, const DeviceInfo* record, bool fetchDC, bool preview);

// Phases 4 and 7.
void PrintPrepareDevice(Engine& engine, PrintPageBlock& block);

// Begins a job with the engine's cancel dialog (a block), or ends it (null). On ending, `closeCancelled` closes the
// dialog even after a cancel.
void PrintJobBeginEnd(Engine& engine, PrintJobInfo* job, bool closeCancelled);
// Shows the page number of the job in its page text.
void PrintJobShowPage(Engine& engine);
// The job's abort procedure, between lines; false, which also marks the job cancelled, when it says stop. True
// without a job or a procedure.
bool PrintJobContinue(Engine& engine);
