#include "edit/field_edit_caret.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/fields/field_table.h"

std::optional<CaretField> CaretFieldOf(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line || engine.View.CaretColumn >= line->Count) return std::nullopt;
    const RunPosition found = LineFindRun(engine, *line, engine.View.CaretColumn);
    const RunRef run = RunAt(engine, found.Run);
    if (!run || !IsFieldRun(run->Type) || run->Object() == VHandle::None) return std::nullopt;
    return CaretField{line.Address(), found.Run, run->Type, run->Object()};
}

std::span<const wchar_t> FieldOwnText(const VMemView<const FieldObj>& head) {
    const std::span<const wchar_t> text = head.Trailing<const wchar_t>();
    return text.first(std::min<size_t>(head ? head->TextLength : 0, text.size()));
}

std::span<const wchar_t> FieldValueText(Engine& engine, const CaretField& field, const VMemView<const FieldObj>& head,
                                        VMemView<const wchar_t>& data) {
    if (!head || !head->FieldFlags().Has(FieldFlag::Table)) return FieldOwnText(head);
    data = VMemView<const wchar_t>(engine.Heap, FieldTableDataHandle(engine, field.Id()));
    return TextBeforeNul(data.Span());
}

std::span<const wchar_t> TextBeforeNul(std::span<const wchar_t> text) {
    return {text.begin(), std::ranges::find(text, L'\0')};
}
