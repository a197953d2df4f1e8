// Placeholder definitions, replaced as the operations are built.
#include "edit/typing.h"

bool TypeChar(Engine&, wchar_t, WithUndo) {
    return false;
}
bool TextInsertBreak(Engine&, const BreakOptions&) {
    return false;
}
bool TextInsertLineAbove(Engine&, WithUndo) {
    return false;
}
bool TextInsertAtCaret(Engine&, std::span<const wchar_t>, RunType) {
    return false;
}
