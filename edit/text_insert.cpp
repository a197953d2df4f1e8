// Placeholder definitions, replaced as the operations are built.
#include "edit/text_insert.h"

bool TextInsertString(Engine&, std::wstring_view, const InsertOptions&) {
    return false;
}
