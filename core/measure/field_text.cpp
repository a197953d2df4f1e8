/*
 * Locks a field's record and table data, and hands out views into that memory.
 */
#include "core/measure/field_text.h"

#include <algorithm>

FieldText::FieldText(Engine& engine, u16 id, VHandle record) : head_(engine.Heap, record) {
    // Has reads through the head, so an unreadable record must stop here.
    if (!head_) return;
    own_ = FieldOwnText(head_);
    if (!Has(FieldFlag::Table)) return;
    held_ = VMemView<wchar_t>(engine.Heap, FieldTableDataHandle(engine, id));
    const std::span<const wchar_t> data = held_.Span();
    // Without a NUL the whole span is taken.
    data_ = {data.begin(), std::ranges::find(data, L'\0')};
}

std::wstring_view FieldText::Shown(const EngineView& view) const {
    const bool data = Has(FieldFlag::Table) && !view.DisplayFlags.Has(DisplayFlag::ShowFieldNames);
    return data ? data_ : own_;
}

std::wstring_view FieldOwnText(const VMemView<FieldObj>& head) {
    const std::span<const wchar_t> text = head.Trailing<wchar_t>();
    // The stored length is capped by what the block really holds.
    return {text.data(), std::min<size_t>(text.size(), head->TextLength)};
}

std::wstring_view FieldFirstLine(std::wstring_view text) {
    return text.substr(0, text.find(L'\r'));
}
