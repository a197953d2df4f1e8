// The value typed into the field at the caret: a table field's data, or an inline field's own text.
#include <algorithm>

#include "core/engine/doc_modified.h"
#include "core/fields/field_data_set.h"
#include "core/fields/field_table.h"
#include "core/format/caret_format.h"
#include "core/measure/line_height.h"
#include "core/memory/vmem.h"
#include "edit/field_edit_caret.h"
#include "edit/field_props.h"

namespace {

bool IsTableField(Engine& engine, VHandle object) {
    const VMemView<FieldObj> head(engine.Heap, object);
    return head && head->FieldFlags().Has(FieldFlag::Table);
}

// The record grows or shrinks to the text, which may move it; the run follows it to its new handle.
bool ReplaceInlineText(Engine& engine, const CaretField& field, std::wstring_view text) {
    const VHandle resized = VMemReAlloc(engine.Heap, field.Object, sizeof(FieldObj) + text.size() * sizeof(wchar_t));
    if (resized == VHandle::None) return false;
    if (resized != field.Object) RunAt(engine, field.Run)->ObjectHandle = resized;
    const VMemView<FieldObj> head(engine.Heap, resized);
    if (!head) return false;
    head->TextLength = static_cast<u16>(text.size());
    std::ranges::copy(text, head.Trailing<wchar_t>().begin());
    return true;
}

}  // namespace

bool FieldReplaceText(Engine& engine, std::wstring_view text, bool namesShown) {
    if (text.size() > kMaxFieldData) return false;
    const std::optional<CaretField> field = CaretFieldOf(engine);
    if (!field) return false;
    DocSetModified(engine, true);
    if (IsTableField(engine, field->Object) && !namesShown) return FieldDataSet(engine, field->Id(), text);
    if (!ReplaceInlineText(engine, *field, text)) return false;
    if (LineRef line = LineAt(engine, field->Line)) engine.View.DocHeight += LineCalcHeight(engine, *line);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    return true;
}
