// Placeholder definitions, replaced as the operations are built.
#include "edit/view_commands.h"

bool ViewInsertString(Engine&, std::wstring_view, bool) {
    return false;
}
bool ViewSelectAll(Engine&) {
    return false;
}
void ViewCaretToDocEdge(Engine&, DocEdge) {}
bool ViewCaretToLineCol(Engine&, u16, u32) {
    return false;
}
u16 ParaFlagsModify(u16 flags, u16, ParaFlagMode) {
    return flags;
}
void ParaApplyFlags(Engine&, u16, ParaFlagMode, Remeasure, WholeParagraph) {}
void ViewSetParaAlign(Engine&, u16) {}
void ViewSetLineSpacing(Engine&, u16) {}
bool ViewSetParaEditable(Engine&, bool) {
    return false;
}
bool ViewSetParaFlag2000(Engine&, bool) {
    return false;
}
u16 ViewGetCaretChars(Engine&) {
    return 0;
}
i32 ViewCaretColumnUnits(Engine&) {
    return 0;
}
void ViewSetRedrawEx(Engine&, bool, bool, bool) {}
