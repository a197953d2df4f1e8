// The input field at the caret as the field editor and the storing of a typed value find it: the run that holds the
// caret column, when it is a field, and its object record.
#pragma once

#include <optional>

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
