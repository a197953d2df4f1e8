// Reads RTF and reports each construct as a notification. It builds no document.
#pragma once

#include <string_view>

#include "formats/rtf/rtf_events.h"

enum class RtfReadResult {
    Failed,  // the file cannot be opened or read, or memory ran out
    NotRtf,
    CutOff,  // the input ended, or the converter was destroyed, before the document's group closed
    Complete,
};

RtfReadResult RtfReadFile(RtfEvents& events, const wchar_t* name);
RtfReadResult RtfReadMemory(RtfEvents& events, std::wstring_view text);
