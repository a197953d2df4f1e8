// What each notification of the converter does to the document.
#include "formats/rtf/bridge/rtf_import.h"
#include "include/converter_messages.h"

LRESULT RtfImportItem(Engine& engine, WORD code) {
    // The end of an export into memory: the text is the engine's now, and the export takes it from the view.
    if (code == CVN_MEMORYDONE) {
        const LRESULT text = SendMessageW(engine.View.Rtf.Converter, CVM_GETEVENTVALUE, 0, 0);
        engine.View.Rtf.MemoryText = reinterpret_cast<HGLOBAL>(text);
        return 0;
    }
    return -1;
}
