// The input field at the caret as the field editor and the storing of a typed value find it: the run that holds the
// caret column, when it is a field, its object record and its value.
#pragma once

#include <optional>
#include <span>

#include "core/document/record_ref.h"
#include "core/fields/field_data.h"

struct CaretField {
    LineAddr Line;
    RunAddr Run;
    RunType Type;    // the field's id
    VHandle Object;  // its FieldObj

    u16 Id() const { return static_cast<u16>(Type); }
};

// Nothing when the caret stands on no field.
std::optional<CaretField> CaretFieldOf(Engine& engine);

constexpr wchar_t kFieldLineEnd = L'\r';  // between the lines of a multi-line value

// The text in the field's record: a table field's name, an inline field's value.
std::span<const wchar_t> FieldOwnText(const VMemView<const FieldObj>& head);

// The value the field shows: a table field's data, which `data` is left holding, else its own text.
std::span<const wchar_t> FieldValueText(Engine& engine, const CaretField& field, const VMemView<const FieldObj>& head,
                                        VMemView<const wchar_t>& data);

// The text of a NUL-terminated block or piece, without its terminator.
std::span<const wchar_t> TextBeforeNul(std::span<const wchar_t> text);
