// A print job with a cancel dialog: begun and ended by WLM_PRINTJOB, it shows the page going out and lets the user
// stop the output between lines.
#include <windows.h>

#include "base/module.h"
#include "core/device/device_table.h"
#include "core/dialog_items.h"
#include "core/upcalls.h"
#include "resources/print_ids.h"
#include "view/print/cancel_dialog.h"
#include "view/print/page_output.h"
#include "view/print/print_texts.h"

namespace {

constexpr COLORREF kDialogGray = RGB(0xC0, 0xC0, 0xC0);

void SetItemText(HWND dialog, int item, const PrintText& text) {
    if (dialog) SetDlgItemTextW(dialog, item, text.data());
}

// Fills the caller's empty fields with the engine's choices, which the caller then finds in its block.
void FillDefaults(Engine& engine, PrintJobInfo& job) {
    Flags<PrintFlag>& flags = engine.View.Print.PrintFlags;
    if (!job.Printer) job.Printer = DeviceGetDC(engine.View.DeviceIndex);
    flags.Set(PrintFlag::OwnAbortProc, !job.AbortProc);
    if (!job.AbortProc) job.AbortProc = PrinterAbortProc;
    if (!job.Owner) job.Owner = GetActiveWindow();
    flags.Set(PrintFlag::OwnDialog, !job.CancelDialog);
    if (!job.CancelDialog) job.CancelDialog = CancelDialogCreate(job.Owner, engine.Device());
    if (!job.PageText && job.CancelDialog) job.PageText = GetDlgItem(job.CancelDialog, IDC_PRINT_PAGE);
    if (!job.PageFormat) job.PageFormat = PrintString(IDS_PRINT_PAGE);
}

void JobBegin(Engine& engine, PrintJobInfo& job) {
    PrintState& print = engine.View.Print;
    print.PrintFlags.Set(PrintFlag::WithJob);
    FillDefaults(engine, job);
    if (print.PrintFlags.Has(PrintFlag::OwnDialog)) print.OwnDialogProc = PrinterDlgProc;
    print.Job = {job.Printer,    job.CancelDialog, job.Owner,        job.PageText,
                 job.PageNumber, job.PageFormat,   job.DocumentName, job.AbortProc};
    SetItemText(job.CancelDialog, IDC_PRINT_DOCUMENT,
                FormatText(PrintString(IDS_PRINT_DOCUMENT), job.DocumentName ? job.DocumentName : L""));
    PrintJobShowPage(engine);
    if (job.Printer) SetAbortProc(job.Printer, job.AbortProc);
    if (job.CancelDialog) ShowWindow(job.CancelDialog, SW_SHOWNORMAL);
    if (job.Owner) EnableWindow(job.Owner, FALSE);
}

// After a cancel the dialog has gone by itself and given the owner back, unless the caller asks to close it anyway.
void JobEnd(Engine& engine, bool closeCancelled) {
    PrintState& print = engine.View.Print;
    PrintJobValues& job = print.Job;
    if (!PrintCancelled() || closeCancelled) {
        if (job.Owner) EnableWindow(job.Owner, TRUE);
        if (job.CancelDialog && IsWindow(job.CancelDialog)) DestroyWindow(job.CancelDialog);
    }
    if (job.Printer) SetAbortProc(job.Printer, nullptr);
    // Output between lines calls the procedure only while a job has one installed.
    const u16 page = job.PageNumber;
    job = {};
    job.PageNumber = page;
    if (print.PrintFlags.Has(PrintFlag::OwnDialog)) print.OwnDialogProc = nullptr;
    print.PrintFlags.Clear({PrintFlag::OwnDialog, PrintFlag::OwnAbortProc});
}

}  // namespace

void PrintJobBeginEnd(Engine& engine, PrintJobInfo* job, bool closeCancelled) {
    if (job) {
        JobBegin(engine, *job);
    } else {
        JobEnd(engine, closeCancelled);
    }
}

void PrintJobShowPage(Engine& engine) {
    const PrintJobValues& job = engine.View.Print.Job;
    if (!job.PageText || !job.PageFormat) return;
    SetWindowTextW(job.PageText, FormatNumber(job.PageFormat, job.PageNumber).data());
}

bool PrintJobContinue(Engine& engine) {
    const PrintState& print = engine.View.Print;
    if (!print.PrintFlags.Has(PrintFlag::WithJob) || !print.Job.AbortProc) return true;
    if (print.Job.AbortProc(print.Job.Printer, 0)) return true;
    PrintCancelled() = true;
    return false;
}

HWND CancelDialogCreate(HWND owner, const DeviceInfo& printer) {
    return CreateDialogParamW(ThisModule(), MAKEINTRESOURCEW(IDD_PRINT_CANCEL), owner, PrinterDlgProc,
                              reinterpret_cast<LPARAM>(&printer));
}

BOOL CALLBACK PrinterAbortProc(HDC, int) {
    MSG message;
    while (!PrintCancelled() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return PrintCancelled() ? FALSE : TRUE;
}

INT_PTR CALLBACK PrinterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto* printer = reinterpret_cast<const DeviceInfo*>(lParam);
        DlgCenterOnOwner(GetParent(dialog), dialog);
        if (printer)
            SetItemText(dialog, IDC_PRINT_DEVICE, FormatText(PrintString(IDS_PRINT_DEVICE), printer->Device()));
        return TRUE;
    }
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(dialog, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), kDialogGray);
        return reinterpret_cast<INT_PTR>(GetStockObject(LTGRAY_BRUSH));
    case WM_COMMAND:
        if (LOWORD(wParam) != IDCANCEL) return FALSE;
        PrintCancelled() = true;
        EnableWindow(GetParent(dialog), TRUE);
        DestroyWindow(dialog);
        return TRUE;
    default: return FALSE;
    }
}
