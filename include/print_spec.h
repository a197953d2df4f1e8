// The settings of a print job, as the control keeps them, RCM_PRINT takes them and the host's report engine fills them.
#pragma once

#include <windows.h>

#include <cstddef>

#include "include/integers.h"

enum class PageParity : u16 { All, SkipOdd, SkipEven };

// Not the numbers of DEVMODE, where portrait comes first.
enum class PrintOrientation : u16 { Default, Landscape, Portrait };

// The strings of a control's own record belong to its memory context. Any may be null.
#pragma pack(push, 2)
struct RtcPrintSpec {
    wchar_t* PageRange;     // such as "1-3,5"; empty for every page
    wchar_t* DocumentName;  // for the spooler
    wchar_t* PrinterDevice;
    wchar_t* PrinterPort;
    i32 MarginLeft;  // the margins are in document units
    i32 MarginRight;
    i32 MarginTop;
    i32 MarginBottom;
    i16 Copies;
    PageParity Parity;
    u16 PaperSize;    // a DMPAPER_ code, 0 for the default
    u16 PaperSource;  // a DMBIN_ code, 0 for the default
    PrintOrientation Orientation;
    BOOL Collate;
    BOOL IntoOpenJob;  // the caller starts and ends the spooler's document
    BOOL NoCancelDialog;
    BOOL PromptBeforePrinting;  // kept for the host; the job heeds Prompt
    BOOL AlsoNoCancelDialog;    // either of the two keeps the dialog away
    BOOL Prompt;                // ask for the printer, unless a device context is given
};
#pragma pack(pop)

#ifndef _WIN64
static_assert(sizeof(RtcPrintSpec) == 66);
static_assert(offsetof(RtcPrintSpec, MarginLeft) == 16 && offsetof(RtcPrintSpec, Copies) == 32);
static_assert(offsetof(RtcPrintSpec, Collate) == 42 && offsetof(RtcPrintSpec, Prompt) == 62);
#endif
