// An export into a file or memory: the converter, the tables, the information and page groups, then the bodies.
#include "formats/rtf/bridge/rtf_export.h"

SaveStatus RtfExportFile(Engine&, const RtfExportRequest&) {
    return SaveStatus::Failed;
}

HGLOBAL RtfExportToMemory(Engine&) {
    return nullptr;
}
