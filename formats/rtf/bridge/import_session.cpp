// An import from a file or from memory: a converter of its own for the length of the call.
#include "formats/rtf/bridge/rtf_import.h"

RtfImportResult RtfImportFile(Engine&, const wchar_t*, ImportMode) {
    return RtfImportResult::Failed;
}

bool RtfImportMemory(Engine&, HGLOBAL) {
    return false;
}
