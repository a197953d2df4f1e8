// The state of one import, from its set-up to its clean-up.
#include "formats/rtf/bridge/rtf_import.h"

u16 PageSetupDefaults(Engine&, HWND, ImportMode) {
    return 0;
}

void RtfImportFinish(Engine&, bool, bool) {}

void RtfImportDiscard(EngineView&) {}
