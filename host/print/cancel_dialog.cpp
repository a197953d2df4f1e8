/*
 * Keeps the thread's messages moving while a job prints, so that the cancel dialog can answer. A
 * command in the dialog sets the shared flag, and the abort procedure answers FALSE from then
 * until the flag is cleared.
 */
#include "host/print/cancel_dialog.h"

#include "include/host_shared.h"

namespace {

bool cancelled = false;
HWND cancelDialog = nullptr;
bool running = false;

// Hands one message to the dialog, or to its window when the dialog does not take it.
void Dispatch(MSG& message) {
    if (cancelDialog && IsDialogMessageW(cancelDialog, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

bool& PrintJobCancelled() {
    return cancelled;
}

HWND& PrintCancelDialog() {
    return cancelDialog;
}

PrintJobClaim::PrintJobClaim() : claimed_(!running) {
    running = true;
}

PrintJobClaim::~PrintJobClaim() {
    // A refused claim leaves the flag alone, since it belongs to the job still running.
    if (claimed_) running = false;
}

bool PrintJobRunning() {
    return running;
}

extern "C" INT_PTR CALLBACK RTC_PrtAbortDlg(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        if (lParam) SetWindowTextW(dialog, reinterpret_cast<const wchar_t*>(lParam));
        EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        HostShrDialogInit(dialog);
        return TRUE;
    case WM_COMMAND:
        DestroyWindow(dialog);
        cancelled = true;
        // Dispatch must not offer further messages to the destroyed window.
        cancelDialog = nullptr;
        return TRUE;
    default: return FALSE;
    }
}

extern "C" BOOL CALLBACK RTC_PrtAbortProc(HDC, int) {
    if (cancelled) return FALSE;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            cancelled = true;
            // The peek took WM_QUIT off the queue; posting it again lets the outer message loop
            // end with the same exit code.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        Dispatch(message);
        if (cancelled) break;
    }
    return cancelled ? FALSE : TRUE;
}
