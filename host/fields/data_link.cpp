#include "host/fields/data_link.h"

// Not built yet: every routine refuses.

int RtcShareDataCall(HWND, HWND) {
    return -1;
}
int RtcShareData(RtcControl&, HWND, BindFill) {
    return -1;
}
int RtcRowToFields(RtcControl&, RowRepaint) {
    return -1;
}
int RtcGridGetString(RtcControl&, HWND, int, int, u32) {
    return -1;
}
LRESULT RtcFieldsRefresh(RtcControl&) {
    return 0;
}
int RtcGridRowFocus(RtcControl&, int) {
    return -1;
}
int RtcGridRetrieve(RtcControl&, LPARAM) {
    return -1;
}
void RtcFieldsUnknown(RtcControl&) {}
BOOL RtcGridStoreValue(RtcControl&, int, u32, const wchar_t*, int, int) {
    return FALSE;
}
void RtcComputedFieldsFetch(RtcControl&) {}
bool RtcGridHasObject(const RtcControl&) {
    return false;
}
