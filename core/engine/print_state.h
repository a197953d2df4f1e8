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
    LineAddr PageEndLine;  // where the search for tagged lines ends the page
    LineAddr GroupStart;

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
};
