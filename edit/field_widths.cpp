// The widths of input fields: the one at the caret, every field of a list, and a field filled with one character as
// often as its width holds it. Widths are kept in pixels of the reference device and given in document units.
#include <algorithm>
#include <string>

#include "base/user.h"
#include "core/document/line_storage.h"
#include "core/engine/doc_modified.h"
#include "core/fields/field_table.h"
#include "core/format/caret_format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/units.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/field_caret.h"
#include "edit/field_props.h"
#include "edit/obj_frame.h"
#include "include/engine_notifications.h"

namespace {

struct FieldWidth {
    int Pixels = 0;
    int Units = 0;
};

// A width given in document units, or in pixels of the reference device, in both.
FieldWidth BothWidths(Engine& engine, int width, bool inUnits) {
    const DeviceScale scale = engine.Device().Scale();
    const int unit = engine.View.Unit;
    if (inUnits) return {UnitsToDevX(unit, scale, width), width};
    return {width, DevToUnitsX(unit, scale, width)};
}

u16 Stored(int pixels) {
    return static_cast<u16>(std::clamp(pixels, 0, 0xFFFF));
}

// Gives the listed fields of the line that have a width the new one. Answers whether there was one.
bool SetLineWidths(Engine& engine, const LineRec& line, const FieldIdList& list, u16 pixels) {
    bool changed = false;
    for (RunRef& run : RunsOf(engine, line)) {
        if (!IsFieldRun(run->Type) || !list.Holds(static_cast<u16>(run->Type))) continue;
        const VMemView<FieldObj> field(engine.Heap, run->ObjectHandle);
        if (!field || !HasSettableWidth(*field)) continue;
        field->Width = pixels;
        changed = true;
    }
    return changed;
}

// The caret stays in front of the end mark, its x follows the widths before it, and a frame around the object at the
// caret fits it again.
void CaretAfterWidths(Engine& engine) {
    EngineView& view = engine.View;
    {
        const LineRef caret = CaretLineOf(engine);
        if (caret && caret.Address().IsClosing()) view.CaretColumn = std::min(view.CaretColumn, ReachableLength(caret));
    }
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (!EngineGone(engine) && view.ModeFlags.Has(ModeFlag::FrameShown)) static_cast<void>(ObjFrameCompute(engine));
}

void ShowWidths(Engine& engine) {
    ViewRepaint(engine, Erase::No);
    CaretUpdate(engine);
    StatusShowPosition(engine);
    ViewSyncVScroll(engine);
}

}  // namespace

int FieldWidthGet(Engine& engine) {
    const std::optional<ObjectPlace> field = CaretField(engine);
    if (!field) return -1;
    const VMemView<FieldObj> head(engine.Heap, field->Object);
    if (!HasSettableWidth(*head)) return -1;
    return DevToUnitsX(engine.View.Unit, engine.Device().Scale(), head->Width);
}

bool FieldWidthSet(Engine& engine, int width, bool inUnits) {
    const std::optional<ObjectPlace> field = CaretField(engine);
    if (!field) return false;
    {
        const VMemView<FieldObj> head(engine.Heap, field->Object);
        if (!HasSettableWidth(*head)) return false;
        head->Width = Stored(BothWidths(engine, width, inUnits).Pixels);
    }
    LineMeasureAgain(engine, field->Line);
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (EngineGone(engine)) return true;
    DocSetModified(engine, true);
    if (!EngineGone(engine)) ViewRepaint(engine, Erase::No);
    return true;
}

void FieldsSetWidth(Engine& engine, const FieldIdList& list, int width, bool inUnits, bool redraw) {
    if (list.Empty()) return;
    const auto wait = ShowWaitCursor();
    const FieldWidth given = BothWidths(engine, width, inUnits);
    // Unlike the width of the field at the caret, this leaves the document unmodified: hosts set up their fields so.
    for (LineRef& line : AllLines(engine)) {
        if (SetLineWidths(engine, *line, list, Stored(given.Pixels)))
            engine.View.DocHeight += LineCalcHeight(engine, *line);
    }
    CaretAfterWidths(engine);
    if (EngineGone(engine)) return;
    NotifyParent(engine, WLN_FIELDWIDTHSET, {.First = given.Units});
    if (!EngineGone(engine) && redraw && engine.View.StateFlags.Has(StateFlag::Redraw)) ShowWidths(engine);
}

void FieldsSetWidthBytes(Engine& engine, const u8* list, int width, bool inUnits, bool redraw) {
    FieldsSetWidth(engine, FieldIdList::FromBytes(list), width, inUnits, redraw);
}

// A character that has no width in the field's font fills nothing. The text is as long as a field's text may be.
bool FieldFillChar(Engine& engine, wchar_t character) {
    const std::optional<ObjectPlace> field = CaretField(engine);
    if (!field) return false;
    FieldObj head{};
    {
        const VMemView<FieldObj> record(engine.Heap, field->Object);
        head = *record;
    }
    const int each = DeviceCharWidth(engine, head.Format.Font, character);
    if (each <= 0) return false;
    const bool table = head.FieldFlags().Has(FieldFlag::Table);
    const size_t longest = table ? kMaxFieldData : FieldOwnTextCapacity();
    const std::wstring text(std::min<size_t>(head.Width / each, longest), character);
    if (table ? !FieldTableSetData(engine, field->Id(), text) : !FieldSetOwnText(engine, *field, text)) return false;
    DocSetModified(engine, true);
    return true;
}
