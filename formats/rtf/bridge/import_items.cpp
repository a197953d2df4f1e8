// What each notification of the converter does to the document.
#include "formats/rtf/bridge/rtf_import.h"

LRESULT RtfImportItem(Engine&, WORD) {
    return -1;
}
