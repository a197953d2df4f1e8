// The value typed into the field at the caret: a table field's data, or an inline field's own text.
#include "core/fields/field_data_set.h"
#include "core/fields/field_table.h"
#include "core/format/caret_format.h"
#include "edit/field_caret.h"
#include "edit/field_props.h"

bool FieldReplaceText(Engine& engine, std::wstring_view text, bool namesShown) {
    if (text.size() > kMaxFieldData) return false;
    const std::optional<ObjectPlace> field = CaretFieldOnceModified(engine);
    if (!field) return false;
    bool table = false;
    if (const VMemView<FieldObj> head(engine.Heap, field->Object); head) {
        table = head->FieldFlags().Has(FieldFlag::Table);
    }
    if (table && !namesShown) return FieldDataSet(engine, field->Id(), text);
    if (!FieldSetOwnText(engine, *field, text)) return false;
    LineMeasureAgain(engine, field->Line);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    return true;
}
