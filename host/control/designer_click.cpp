/*
 * Answers a click in the designer by filling a record that hangs on the control's parent and
 * telling the designer about it in stages. The document is first marked as needing a save, then
 * the record gets the caret's place, the format and the object at the caret, and the closing
 * notice says that it can be read. Calls out of here may destroy the control, so Gone() is asked
 * between the stages, and the caller needs a ControlHold for the record to stay readable that
 * long.
 */
#include "host/control/designer_click.h"

#include <new>
#include <span>

#include "host/control/caret_object.h"
#include "host/control/control.h"
#include "host/control/control_instance.h"
#include "host/control/designer_library.h"
#include "host/control/designer_window.h"
#include "host/wrappers/engine_request.h"
#include "host/wrappers/fields.h"
#include "host/wrappers/selection.h"
#include "include/click_record.h"
#include "include/control_events.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/font_param.h"

namespace {

// The parent's record, made at the first click. Null when there is no memory for it or no parent to keep it.
RtcClickRecord* ClickRecordOf(RtcControl& control) {
    const HWND parent = GetParent(control.Window);
    if (!parent) return nullptr;
    // A record already there is reused, even when another control made it. ClickRecord then stays
    // as it was, so this control's teardown does not remove a property that belongs to another.
    if (void* record = RtcPropRecord(parent, ControlProperty::ClickRecord)) return static_cast<RtcClickRecord*>(record);
    void* memory = HostShrAlloc(control.Context, sizeof(RtcClickRecord), control.Pool);
    if (!memory) return nullptr;
    auto* record = new (memory) RtcClickRecord{};
    // Without the property nobody could find the record, so its memory goes back at once.
    if (!RtcSetProp(parent, record, ControlProperty::ClickRecord)) {
        HostShrFree(control.Context, record);
        return nullptr;
    }
    // Teardown compares this with the parent's property before removing it; the memory itself goes
    // with the control's context.
    control.ClickRecord = record;
    return record;
}

void FillFormat(const RtcControl& control, RtcClickRecord& record) {
    FontParam format{};
    SendEngine(control, WLM_GETCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&format));
    record.Font = format.Font;
    // The record carries the size in points here, not the device height that lfHeight usually
    // holds.
    record.Font.lfHeight = format.Size / kQuartersPerPoint;
    record.ColorIndex = static_cast<u32>(SendEngine(control, WLM_GETCOLORINDEX));
    record.Alignment = static_cast<u16>(SendEngine(control, WLM_GETALIGNMENT) & 0xFFFF);
    record.Zero = 0;
}

// The field's or the selection's state, in the record and on the designer's status line.
void FillCaretObject(RtcControl& control, RtcClickRecord& record, const CaretObject& caret) {
    if (caret.InField()) {
        record.InField = 1;
        record.BackColor = static_cast<COLORREF>(SendEngine(control, WLM_GETFIELDBACKCOLOR));
        const std::span<wchar_t> name(control.NameBuffer, kNameBufferLength);
        // The buffer is shared and may still hold an earlier name; emptied first, it cannot show
        // that one if no name is copied.
        name.front() = L'\0';
        RtcFieldCopyCurrentName(control.Window, name);
        RtcDesignerStatusText(control, DesignerStatus::Field, name.data());
        return;
    }
    record.InField = 0;
    // Outside a field the control's own background stands in for the field's.
    record.BackColor = control.BackColor;
    DesignerStatus status = DesignerStatus::Nothing;
    if (caret.IsPicture()) {
        status = DesignerStatus::Picture;
    } else if (RtcGetSelLength(control.Window) > 0) {
        status = DesignerStatus::Text;
    }
    RtcDesignerStatusText(control, status);
}

}  // namespace

void RtcDesignerClick(RtcControl& control) {
    RtcDesignerCall<DesignerEntry::SetNeedSave>(control);
    if (control.Gone()) return;
    RtcClickRecord* record = ClickRecordOf(control);
    if (!record) return;
    const EnginePlace caret = CaretOf(control);
    record->Control = control.Window;
    record->CaretColumn = static_cast<u16>(caret.Column);
    record->CaretLine = caret.Line;
    // At this notice only the control and the caret's place are new; the other members still hold
    // the previous click's values, or zeros at the first.
    if (control.Options.Has(ControlFlag::DesignerClickNotice)) RtcDesignerNotice(control, RCN_PAINTERCLICK);
    if (control.Gone()) return;
    FillFormat(control, *record);
    const CaretObject object = RtcCaretObject(control);
    FillCaretObject(control, *record, object);
    if (control.Gone()) return;
    RtcDesignerNotice(control, RCN_PAINTERCLICKDONE);
    if (control.Gone()) return;
    // A click on a picture leaves the focus where it is; after any other click it goes to the
    // designer's window, if there is one.
    if (!object.IsPicture()) {
        if (const HWND designer = RtcDesignerWindow(control)) SetFocus(designer);
    }
}
