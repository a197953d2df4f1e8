// Property sheets, their pages and their colour lists. This stand-in shows none yet: a sheet is refused.
#include "include/host_shared.h"

extern "C" {

HostList* WINAPI HostShrListCreate(HostContext*, HostPool*) {
    return nullptr;
}
BOOL WINAPI HostShrListAppend(HostList*, void*) {
    return FALSE;
}
INT_PTR WINAPI HostShrPropertySheet(PROPSHEETHEADERW*) {
    return -1;
}
void* WINAPI HostShrPageAttach(HWND, void*) {
    return nullptr;
}
void* WINAPI HostShrPageGetData(HWND) {
    return nullptr;
}
void WINAPI HostShrPageRelease(HWND, UINT) {}
void WINAPI HostShrPageCommand(HWND, UINT, WPARAM, LPARAM) {}
BOOL WINAPI HostShrPageCanApply(HWND) {
    return FALSE;
}
HINSTANCE WINAPI HostShrPageModule() {
    return nullptr;
}
void WINAPI HostShrPrepareString(wchar_t*) {}
INT_PTR CALLBACK HostShrFontPageProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}
INT_PTR CALLBACK HostShrPointerPageProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}
void WINAPI HostShrColorComboFill(u32, HWND, COLORREF, u32) {}
void WINAPI HostShrColorComboMeasure(HWND, MEASUREITEMSTRUCT*) {}
void WINAPI HostShrColorComboDraw(DRAWITEMSTRUCT*) {}
}
