// The cancel dialog of the control's print job and the abort procedure that keeps it answering while the spooler
// works. One job runs at a time in the process, so their state is the process's.
#pragma once

#include <windows.h>

// Set by the Cancel button, by WM_QUIT seen while printing and by a document that could not be started; cleared when
// a job starts.
bool& PrintJobCancelled();
// The dialog of the running job, null when it has none or the user closed it.
HWND& PrintCancelDialog();

// While one lives a job runs, and every other job is refused: the abort procedure dispatches messages, through which a
// click or a key may ask for a second job that would take over the state above.
class [[nodiscard]] PrintJobClaim {
public:
    PrintJobClaim();
    ~PrintJobClaim();
    PrintJobClaim(const PrintJobClaim&) = delete;
    PrintJobClaim& operator=(const PrintJobClaim&) = delete;

    explicit operator bool() const { return claimed_; }

private:
    bool claimed_;
};

bool PrintJobRunning();

extern "C" INT_PTR CALLBACK RTC_PrtAbortDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" BOOL CALLBACK RTC_PrtAbortProc(HDC printer, int error);
