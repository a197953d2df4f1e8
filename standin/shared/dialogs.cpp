// Placing and running dialogs, and choosing a file.
#include "base/text.h"
#include "standin/shared/state.h"

void WINAPI HostShrDialogInit(HWND dialog) {
    RECT area{};
    RECT frame{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    GetWindowRect(dialog, &frame);
    const int x = (area.left + area.right - (frame.right - frame.left)) / 2;
    const int y = (area.top + area.bottom - (frame.bottom - frame.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR WINAPI HostShrDialogBoxHelp(HINSTANCE instance, const wchar_t* dialogTemplate, HWND owner, DLGPROC procedure,
                                    LPARAM parameter) {
    return DialogBoxParamW(instance, dialogTemplate, owner, procedure, parameter);
}

BOOL WINAPI HostShrFileDialog(OPENFILENAMEW* request) {
    if (!cues.FileDialogAnswer) return GetOpenFileNameW(request);
    if (cues.FileDialogAnswer->empty()) return FALSE;
    CopyTruncated({request->lpstrFile, request->nMaxFile}, *cues.FileDialogAnswer);
    return TRUE;
}
