#include "edit/field_caret.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/engine/doc_modified.h"
#include "core/fields/field_table.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/measure/line_height.h"
#include "core/upcalls.h"

std::optional<ObjectPlace> CaretObject(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line) return std::nullopt;
    const u16 column = engine.View.CaretColumn;
    const RunPosition found = LineFindRun(engine, *line, column);
    // Past the text the last run is found, which holds no column there.
    if (!found.Run || column >= line->Count) return std::nullopt;
    const RunRef run = RunAt(engine, found.Run);
    if (!run || !run->IsObject()) return std::nullopt;
    return ObjectPlace{line.Address(), found.Run, found.Start, run->Type, run->ObjectHandle};
}

std::optional<ObjectPlace> CaretField(Engine& engine) {
    const std::optional<ObjectPlace> object = CaretObject(engine);
    if (!object || !IsFieldRun(object->Type)) return std::nullopt;
    const VMemView<FieldObj> head(engine.Heap, object->Object);
    return head ? object : std::nullopt;
}

std::optional<ObjectPlace> CaretFieldOnceModified(Engine& engine) {
    DocSetModified(engine, true);
    if (EngineGone(engine)) return std::nullopt;
    return CaretField(engine);
}

size_t FieldOwnTextCapacity() {
    return (kVMemMaxPayload - sizeof(FieldObj)) / sizeof(wchar_t);
}

bool FieldSetOwnText(Engine& engine, const ObjectPlace& field, std::wstring_view text) {
    if (text.size() > FieldOwnTextCapacity()) return false;
    VHandle object = field.Object;
    const size_t bytes = sizeof(FieldObj) + text.size() * sizeof(wchar_t);
    if (VMemSize(engine.Heap, object) != bytes) {
        object = VMemReAlloc(engine.Heap, object, bytes);
        if (object == VHandle::None) return false;
        RunRef run = RunAt(engine, field.Run);
        if (run) run->ObjectHandle = object;
    }
    const VMemView<FieldObj> head(engine.Heap, object);
    if (!head) return false;
    std::ranges::copy(text, head.Trailing<wchar_t>().begin());
    head->TextLength = static_cast<u16>(text.size());
    return true;
}

int DeviceTextWidth(Engine& engine, u16 font, std::wstring_view text) {
    const VMemView<FontRec> record = FontTableLockRecord(engine, font);
    if (!record) return 0;
    CharWidths widths(engine, *record);
    int width = 0;
    for (const wchar_t character : text) width += widths.Width(FontSide::Device, character);
    return width;
}

int DeviceCharWidth(Engine& engine, u16 font, wchar_t character) {
    return DeviceTextWidth(engine, font, {&character, 1});
}

bool HasSettableWidth(const FieldObj& field) {
    const Flags<FieldFlag> flags = field.FieldFlags();
    return flags.Has(FieldFlag::FixedWidth) || !flags.Has(FieldFlag::Table);
}

void FieldSetFlags(LineRef& line, FieldObj& field, u16 flags) {
    const Flags<FieldFlag> before = field.FieldFlags();
    const Flags<FieldFlag> after = Flags<FieldFlag>::FromBits(flags);
    field.FlagWord = flags;
    if (!before.Has(FieldFlag::HidesLine) && !after.Has(FieldFlag::HidesLine)) return;
    const bool hidden = after.Has(FieldFlag::HidesLine) && !after.Has(FieldFlag::Enabled);
    line->Set(LineFlag::Hidden, hidden && !line.Address().IsClosing());
}

void LineMeasureAgain(Engine& engine, LineAddr at) {
    LineRef line = LineAt(engine, at);
    if (line) engine.View.DocHeight += LineCalcHeight(engine, *line);
}
