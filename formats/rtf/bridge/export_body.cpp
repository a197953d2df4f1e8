// The lines of one window's document, told to the converter construct by construct.
#include "formats/rtf/bridge/rtf_export.h"

bool RtfExportBody(Engine&, ProgressDisplay*, const RtfExportBlock&) {
    return false;
}
