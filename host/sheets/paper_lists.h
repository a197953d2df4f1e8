// The papers and paper bins of the default printer, as the Print Specifications page lists them. Each list starts
// with a "Default" entry of code 0 and holds the rest in the driver's order.
#pragma once

#include <windows.h>

#include "include/host_shared.h"
#include "include/integers.h"

constexpr size_t kPaperSizeNameLength = 64;
constexpr size_t kPaperSourceNameLength = 24;

struct PaperSizeEntry {
    wchar_t Name[kPaperSizeNameLength];
    u16 Code;  // a DMPAPER_ code
};

struct PaperSourceEntry {
    wchar_t Name[kPaperSourceNameLength];
    u16 Code;  // a DMBIN_ code
};

// The lists, their nodes and their entries stay in the memory context and pool. Null when memory refused even the
// list; a list cut short by memory ends where it was refused.
HostList* RtcFillPaperSizes(HostContext* context, HostPool* pool, HINSTANCE library);
HostList* RtcFillPaperSources(HostContext* context, HostPool* pool, HINSTANCE library);

// 1 with the default printer's three names, which stay the host's until its next call; 0 when there is none.
int RtcGetDefaultPrinter(const wchar_t** driver, const wchar_t** device, const wchar_t** port);
