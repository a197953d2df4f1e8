#include "host/sheets/caret_sheet.h"

#include "host/control/caret_object.h"
#include "host/control/control.h"
#include "host/fields/field_names.h"
#include "host/sheets/sheets.h"
#include "host/wrappers/engine_request.h"
#include "include/engine/text_messages.h"

int RtcCaretSheetOpen(const RtcControl& control) {
    const CaretObject object = RtcCaretObject(control);
    if (object.InField()) {
        const u32 id = object.FieldId();
        return RtcFieldRecord(control, id) ? RtcComputeSheetOpen(control.Window, id)
                                           : RtcInputFieldSheetOpen(control.Window, id);
    }
    if (SendEngine(control, WLM_GETSELEXTENT) != 0) return RtcSelectedTextSheetOpen(control.Window);
    if (object.IsPicture()) return RtcBitmapSheetOpen(control.Window);
    return RtcControlSheetOpen(control.Window);
}
