// The id lists, and what the field at the caret holds besides its width and its flags: its text, its number and its
// format, its deletion, and the two view switches of what fields show.
#include "edit/field_props.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/engine/doc_modified.h"
#include "core/fields/field_table.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/field_caret.h"
#include "edit/line_content.h"
#include "edit/undo.h"

FieldIdList FieldIdList::FromWords(const u16* words) {
    FieldIdList list;
    if (!words) return list;
    list.present_ = true;
    list.words_ = words + 1;
    list.count_ = words[0];
    return list;
}

FieldIdList FieldIdList::FromBytes(const u8* bytes) {
    FieldIdList list;
    if (!bytes) return list;
    list.present_ = true;
    list.count_ = bytes[0];
    std::copy(bytes + 1, bytes + 1 + bytes[0], list.widened_.begin());
    return list;
}

bool FieldIdList::Holds(u16 id) const {
    const std::span<const u16> ids = Ids();
    return std::ranges::find(ids, id) != ids.end();
}

int FieldTextGet(Engine& engine, wchar_t* buffer) {
    const std::optional<ObjectPlace> field = CaretField(engine);
    if (!field) return -1;
    const FieldText value(engine, field->Id(), field->Object);
    const bool table = value.Has(FieldFlag::Table);
    if (table && !value.HasData()) return 0;
    if (buffer) std::ranges::copy(value.Value(), buffer);
    const int length = static_cast<int>(value.Value().size());
    if (!table) return length;
    // A table field's data comes with its terminator.
    if (buffer) buffer[length] = L'\0';
    return length + 1;
}

int FieldTextLength(Engine& engine) {
    const std::optional<ObjectPlace> field = CaretField(engine);
    if (!field) return -1;
    return static_cast<int>(FieldText(engine, field->Id(), field->Object).Value().size());
}

u8 FieldByteGet(Engine& engine) {
    const std::optional<ObjectPlace> field = CaretField(engine);
    if (!field) return 0xFF;
    const VMemView<FieldObj> head(engine.Heap, field->Object);
    return head->Number;
}

// A table field's number is not its own to keep: the document counts as changed, and the number stays.
bool FieldByteSet(Engine& engine, u8 value) {
    if (!CaretField(engine)) return false;
    const std::optional<ObjectPlace> field = CaretFieldOnceModified(engine);
    if (!field) return false;
    const VMemView<FieldObj> head(engine.Heap, field->Object);
    if (!head->FieldFlags().Has(FieldFlag::Table)) head->Number = value;
    return true;
}

bool FieldDeleteAtCaret(Engine& engine) {
    if (!IsObjectRun(engine.View.CurRunType)) return false;
    DocSetModified(engine, true);
    if (EngineGone(engine)) return false;
    const std::optional<ObjectPlace> field = CaretField(engine);
    if (!field) return false;
    // The run goes with its object; the line's last run stays behind as an empty text run in the field's format, and
    // the text runs on both sides join. Only the text buffer's shrinking can fail, after the character went.
    static_cast<void>(LineRemoveChars(engine, field->Line, field->Column, 1));
    // The characters after the field moved without a record, so older records would undo the wrong ones.
    UndoClear(engine);
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    return true;
}

namespace {

// What the fields show changed; their lines keep their heights.
void ShowFieldsAnew(Engine& engine) {
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (!EngineGone(engine)) ViewRepaint(engine, Erase::Yes);
}

}  // namespace

void ViewSetFieldNamesVisible(Engine& engine, bool on) {
    engine.View.DisplayFlags.Set(DisplayFlag::ShowFieldNames, on);
    ShowFieldsAnew(engine);
}

void ViewSetFieldNumbersVisible(Engine& engine, bool on) {
    engine.View.OptionFlags.Set(OptionFlag::FieldView, on);
    ShowFieldsAnew(engine);
}

bool FieldApplyFormat(Engine& engine, FormatMask mask, const FontParam* request) {
    const std::optional<ObjectPlace> field = CaretField(engine);
    if (!field) return true;
    // A style variant is looked up from the current font, which the field's own stands in for meanwhile.
    const u16 font = engine.View.CurFont;
    bool applied = false;
    {
        const VMemView<FieldObj> head(engine.Heap, field->Object);
        applied = RunApplyCharFormat(engine, mask, request, head->Format);
    }
    engine.View.CurFont = font;
    if (!applied) return false;
    LineMeasureAgain(engine, field->Line);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    return true;
}

bool LineStartsWithEmptyField(Engine& engine, const LineRec& line) {
    const RunRef first = line.FirstRun() ? RunAt(engine, line.FirstRun()) : RunRef();
    if (!first || !IsFieldRun(first->Type)) return false;
    const VMemView<FieldObj> field(engine.Heap, first->ObjectHandle);
    return field && !field->FieldFlags().Has(FieldFlag::Table) && field->Width == 0;
}
