#include "edit/field_props.h"

// Placeholder definitions, replaced as the operations are built.

bool FieldReplaceText(Engine&, std::wstring_view, bool) {
    return false;
}
