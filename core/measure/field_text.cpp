#include "core/measure/field_text.h"

#include <algorithm>

FieldText::FieldText(Engine& engine, const RunRec& run) : head_(engine.Heap, run.Object()) {
    if (!head_) return;
    const std::span<const wchar_t> own = head_.Trailing<wchar_t>();
    own_ = {own.data(), std::min<size_t>(own.size(), head_->TextLength)};
    if (!Has(FieldFlag::Table)) return;
    held_ = VMemView<wchar_t>(engine.Heap, FieldTableDataHandle(engine, static_cast<u16>(run.Type)));
    const std::span<const wchar_t> data = held_.Span();
    data_ = {data.begin(), std::ranges::find(data, L'\0')};
}

std::wstring_view FieldText::Shown(const EngineView& view) const {
    const bool data = Has(FieldFlag::Table) && !view.DisplayFlags.Has(DisplayFlag::ShowFieldNames);
    return data ? data_ : own_;
}

std::wstring_view FieldFirstLine(std::wstring_view text) {
    return text.substr(0, text.find(L'\r'));
}
