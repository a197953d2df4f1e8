// Writing a document as RTF: the engine's side of an export. It knows the document and nothing of RTF syntax, and
// tells a converter window (formats/rtf/converter_window.h) one construct after another.
#pragma once

#include <windows.h>

#include <span>

#include "base/flags.h"
#include "core/engine/engine.h"
#include "formats/safe_save.h"
#include "include/converter_messages.h"

class ProgressDisplay;

enum class RtfExportFlag : u16 {
    IncludeHidden = 1 << 0,  // every sender sets it
    SelectionOnly = 1 << 1,
};

// What the body export of one window works from; the lParam of WLM_EXPORTRTFBODY, which the body sends its panes.
struct RtfExportBlock {
    HWND Converter = nullptr;
    // The RTF font number of each of the exporting window's fonts; a font past its end is written as font 0.
    std::span<const u16> FontMap;
    u32 Spare = 0;
    CvTarget Target = CvTarget::File;
    Flags<RtfExportFlag> Options;
    SelBlock Selection;  // a copy of the head range; its link is not read
};

struct RtfExportRequest {
    const wchar_t* File = nullptr;  // null for the memory target
    Flags<RtfExportFlag> Options{RtfExportFlag::IncludeHidden};
    u32 Spare = 0;
    CvTarget Target = CvTarget::File;
};

// The whole document, or with SelectionOnly the selection, into a file or, for the memory target, into the block that
// the converter hands over (EngineView::Rtf.MemoryText). A file is written through SafeSave, so a failure leaves what
// was there. InUse when the file is held by another process; Failed for every other failure, including a construct
// the converter refused.
[[nodiscard]] SaveStatus RtfExportFile(Engine& engine, const RtfExportRequest& request);

// The selection as NUL-terminated UTF-16 RTF in a new global block, which the caller owns. Null on failure.
[[nodiscard]] HGLOBAL RtfExportToMemory(Engine& engine);

// The lines of this window's document, from CVM_PARD on. False at the first construct refused. `progress` may be null.
[[nodiscard]] bool RtfExportBody(Engine& engine, ProgressDisplay* progress, const RtfExportBlock& block);
