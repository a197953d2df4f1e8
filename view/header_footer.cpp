#include "view/header_footer.h"

// Placeholder definitions, replaced as the operations are built.

void HeaderFooterCreate(Engine&) {}
void HeaderFooterCopySettings(Engine&, HWND) {}
bool HeaderFooterShow(Engine&, bool) {
    return false;
}
void HeaderFooterLayout(HWND, EngineView&, int, int) {}
LRESULT HeaderFooterCommand(Engine&, int, int, HWND) {
    return 0;
}
LRESULT HeaderFooterForwardNotify(HWND, const EngineView&, int) {
    return 0;
}
