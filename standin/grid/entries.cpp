// The report engine's entries. This stand-in has no report yet: every query finds nothing and every request is
// refused.
#include "include/host_grid.h"

extern "C" {

LRESULT CALLBACK HostGridWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}
BOOL WINAPI HostGridPreMessage(HWND, GridMessageWork*) {
    return FALSE;
}
void WINAPI HostGridPostMessage(HWND, GridMessageWork*) {}
BOOL WINAPI HostGridSetEventArg(HWND, int, LPARAM) {
    return TRUE;
}
void WINAPI HostGridSetEventArgField(HWND, int, GridObject*, u32) {}
LRESULT WINAPI HostGridFireEvent(HWND, WORD) {
    return 0;
}
BOOL WINAPI HostGridGetPrintSpec(HWND, RtcPrintSpec*) {
    return FALSE;
}
void WINAPI HostGridSetPrintSpec(HWND, const RtcPrintSpec*) {}
void WINAPI HostGridSetPrintMargins(HWND, const i32*) {}
void WINAPI HostGridPrintDone(HWND) {}
void WINAPI HostGridPrintEnd(HWND) {}
void WINAPI HostGridSetPreview(HWND, BOOL) {}
void WINAPI HostGridSetUnits(HWND, int) {}
GridObject* WINAPI HostGridGetObject(HWND) {
    return nullptr;
}
GridObject* WINAPI HostGridNextObject(GridObject*) {
    return nullptr;
}
GridObject* WINAPI HostGridNextCompute(GridObject*) {
    return nullptr;
}
BOOL WINAPI HostGridObjectTest(GridObject*) {
    return FALSE;
}
void WINAPI HostGridDescribeColumn(HWND, GridObject*, GridColumnDesc* description) {
    *description = {};
}
void WINAPI HostGridDescribeCompute(HWND, GridObject*, GridComputeDesc* description) {
    *description = {};
}
const wchar_t* WINAPI HostGridDescribe(HWND, const wchar_t*) {
    return nullptr;
}
BOOL WINAPI HostGridModify(HWND, const wchar_t*) {
    return FALSE;
}
GridObject* WINAPI HostGridFindColumn(HWND, int) {
    return nullptr;
}
const wchar_t* WINAPI HostGridGetItemDisplay(HWND, GridObject*, int, int, COLORREF*) {
    return nullptr;
}
const wchar_t* WINAPI HostGridGetItemString(HWND, GridObject*, int) {
    return nullptr;
}
int WINAPI HostGridItemTextLength(HWND, int, int, int, int) {
    return 0;
}
void WINAPI HostGridItemText(HWND, int, int, wchar_t* buffer, int capacity, int, int) {
    if (buffer && capacity > 0) *buffer = L'\0';
}
BOOL WINAPI HostGridSetItem(HWND, int, int, const wchar_t*, GridObject*, int, int) {
    return FALSE;
}
const wchar_t* WINAPI HostGridColumnText(HWND, int) {
    return nullptr;
}
int WINAPI HostGridRowStatus(HWND, int) {
    return -1;
}
int WINAPI HostGridRetrieveStatus(HWND, LPARAM) {
    return -1;
}
void WINAPI HostGridSyncObject(HWND) {}
int WINAPI HostGridFieldCheck(GridObject*, int) {
    return 0;
}
const wchar_t* WINAPI HostGridFieldFocus(GridObject*, int) {
    return nullptr;
}
}
