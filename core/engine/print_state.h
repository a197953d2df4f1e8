// Where the printed output of a window has got to: the job, the page and the line being output, and the record buffer.
#pragma once

#include <windows.h>

#include "base/flags.h"
#include "core/document/records.h"
#include "include/integers.h"

enum class PrintFlag : u8 {
    WithJob = 1 << 0,       // a job with the cancel dialog is printing
    OwnDialog = 1 << 1,     // the engine made the cancel dialog
    OwnAbortProc = 1 << 2,  // the engine installed its abort procedure
};

// The values of a job begun with WLM_PRINTJOB, each the caller's or the engine's choice.
struct PrintJobValues {
    HDC Printer = nullptr;
    HWND CancelDialog = nullptr;
    HWND Owner = nullptr;
    HWND PageText = nullptr;
    u16 PageNumber = 0;  // the number shown for the page being output
    const wchar_t* PageFormat = nullptr;
    const wchar_t* DocumentName = nullptr;
    ABORTPROC AbortProc = nullptr;  // null once the job has ended
};

constexpr u32 kNoPrintLine = 0xFFFFFFFF;

// Where a page of the last range began, so that a later range can start there instead of building the pages
// before it again. Every page begins with a line set up afresh at the top of the body.
struct PageStart {
    u16 Page = 0;  // from 1; 0: no entry
    LineAddr Line;
    u32 LineIndex = 0;
    u8 GroupLevel = 0;
    LineAddr PageEndLine;
    LineAddr GroupStart;
    u32 BrokeBefore = 0;
};

// The starts of pages that the last ranges passed, valid while the document, its printer and the body are as they
// were. It keeps every `Spacing`-th page, the spacing doubling whenever it is full.
struct PageStartCache {
    static constexpr size_t kCapacity = 128;

    bool Valid = false;
    RECT Body{};
    u32 LineCount = 0;
    i32 RatioX = 0;
    i32 RatioY = 0;
    u16 Options = 0;  // the view's option flags when the starts were found
    u16 Spacing = 1;
    u16 Count = 0;
    PageStart Starts[kCapacity]{};
};

struct PrintState {
    u8 Phase = 0;  // the last phase of WLM_PRINT
    Flags<PrintFlag> PrintFlags;

    // The line being output, measured on the reference device.
    u32 LineHeight = 0;
    u16 Surplus = 0;
    u16 Ascent = 0;
    i32 LeftIndent = 0;  // printer pixels
    i32 FirstIndent = 0;
    // Cleared for every line.
    u16 TabWork = 0;
    i32 AlignOffset = 0;
    u16 Column = 0;  // characters of the line already output
    i32 LineX = 0;   // where the next item of the line goes

    u32 LineIndex = 0;  // of the line being output
    u32 LineCountAtStart = 0;
    LineAddr Line;         // the line being output
    RunAddr Run;           // its next run; none: the line has no more
    LineAddr PageEndLine;  // where the search for tagged lines ends the page; the closing line for none
    LineAddr GroupStart;   // the closing line for none
    // The index of the line that the last page end put at the top of a page. A page ends before a line once at
    // most, so that a page end cannot repeat itself on empty pages.
    u32 BrokeBefore = kNoPrintLine;

    HDC Output = nullptr;
    RECT Body{};  // printer pixels on the output DC
    RECT HeaderRect{};
    RECT FooterRect{};
    i32 Y = 0;     // top of the line being output, within the body
    u16 Page = 0;  // the page being built, from 1
    u8 GroupLevel = 0;

    DLGPROC OwnDialogProc = nullptr;  // while PrintFlag::OwnDialog
    PrintJobValues Job;

    HGLOBAL Record = nullptr;  // the current PageRecord, and its lock
    void* RecordData = nullptr;

    bool RangeStarted = false;  // from phase 1 to phase 0
    int SavedOutput = 0;        // the output DC's state before the range mapped it to the record, or 0
    bool OutOfMemory = false;   // a record could not be had, which ended the range
    bool AskedParent = false;   // the range asked the parent about a tagged line, whose answer may change
    PageStartCache Starts;
};
