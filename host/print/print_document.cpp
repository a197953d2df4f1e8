#include "host/print/print_document.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "base/gdi.h"
#include "host/control/control.h"
#include "host/control/events.h"
#include "host/fields/data_link.h"
#include "host/print/cancel_dialog.h"
#include "host/print/page_ranges.h"
#include "host/print/print_settings.h"
#include "host/wrappers/engine_request.h"
#include "host/wrappers/pages.h"
#include "include/control_events.h"
#include "include/control_messages.h"
#include "include/engine/page_messages.h"
#include "include/host_grid.h"
#include "include/print_blocks.h"
#include "resources/control_print_ids.h"

namespace {

constexpr WPARAM kRenderPages = 5;  // the WLM_PRINT phase that outputs a range from start to finish
constexpr size_t kProfileValueLength = 300;
constexpr size_t kTextLength = 1024;  // wsprintfW writes no more

using Text = std::array<wchar_t, kTextLength>;

Text LoadText(const RtcControl& control, UINT id) {
    Text text{};
    LoadStringW(control.LibraryInstance, id, text.data(), static_cast<int>(text.size()));
    return text;
}

bool IsEmpty(const wchar_t* text) {
    return !text || !*text;
}

// One job on one control, from its settings to the last page. The clean-up runs however the job ends.
class ControlPrintJob {
public:
    ControlPrintJob(RtcControl& control, RtcPrintSpec& print) : control_(control), print_(print) {
        control_.Options.Set(ControlFlag::Printing);
        PausePreview();
    }
    ~ControlPrintJob() { Finish(); }
    ControlPrintJob(const ControlPrintJob&) = delete;
    ControlPrintJob& operator=(const ControlPrintJob&) = delete;

    int Run(HDC given, bool noCancelDialog) {
        const Text name = DocumentName();
        if (!PrepareSettings()) return -1;
        // Embedded, the report's settings give the page; otherwise the control's own do.
        const bool embedded = control_.Options.Has(ControlFlag::Embedded);
        RtcSetPageMargins(control_.Window, MarginsOf(embedded ? print_ : control_.Print));
        const bool withDialog = !print_.AlsoNoCancelDialog && !noCancelDialog;
        if (control_.Gone() || !TakePrinter(given)) return -1;
        if (withDialog) OpenCancelDialog();
        StartDocument(name.data());
        PrintPages();
        EndDocument();
        if (!control_.Gone()) TellReportDone();
        return 1;
    }

private:
    static PageMargins MarginsOf(const RtcPrintSpec& print) {
        return {print.MarginLeft, print.MarginRight, print.MarginTop, print.MarginBottom};
    }

    void PausePreview() {
        previewWasOn_ = RtcIsPreview(control_.Window) == 1;
        if (!previewWasOn_) return;
        SendMessageW(control_.Window, WM_SETREDRAW, FALSE, 0);
        RtcPreview(control_.Window, 0);
    }

    Text DocumentName() const {
        if (IsEmpty(print_.DocumentName)) return LoadText(control_, IDS_CONTROL_PRINT_DOCUMENT);
        Text name{};
        lstrcpynW(name.data(), print_.DocumentName, static_cast<int>(name.size()));
        return name;
    }

    // A malformed range prints what was read before the fault, so its answer changes nothing. A range that could not
    // be read for want of memory prints nothing rather than every page.
    bool PrepareSettings() {
        PrintJobCancelled() = false;
        RtcPageRangeParse(print_.PageRange, control_, ranges_);
        print_.Copies = std::max<i16>(print_.Copies, 1);
        return !ranges_.Refused();
    }

    bool TakePrinter(HDC given) {
        if (given) {
            printer_ = given;
            givenPrinter_ = true;
        } else if (print_.Prompt) {
            AskForPrinter();
        } else {
            printer_ = reinterpret_cast<HDC>(SendEngine(control_, WLM_GETPRINTERDC));
        }
        return printer_ != nullptr && !control_.Gone();
    }

    void AskForPrinter() {
        constexpr u32 kNameBytes = kHostPrinterSetupNameLength * sizeof(wchar_t);
        auto* device = static_cast<wchar_t*>(HostShrAlloc(control_.Context, kNameBytes, control_.Pool));
        if (device) std::fill_n(device, kHostPrinterSetupNameLength, L'\0');
        HostPrinterSetup setup{};
        setup.FromPage = setup.ToPage = setup.MinPage = 1;
        setup.Collate = LOWORD(print_.Collate);
        setup.Copies = print_.Copies;
        setup.DeviceName = device;
        if (HostShrPrinterSetup(control_.Window, &setup)) TakeChosenPrinter(setup);
        if (device) HostShrFree(control_.Context, device);
    }

    void TakeChosenPrinter(const HostPrinterSetup& setup) {
        printer_ = setup.Printer;
        ownsPrinter_ = printer_ != nullptr;
        print_.Copies = static_cast<i16>(LOWORD(setup.Copies));
        print_.Collate = static_cast<i16>(setup.Collate);
        if (IsEmpty(setup.DeviceName)) return;
        std::array<wchar_t, kProfileValueLength + 1> entry{};
        GetProfileStringW(L"devices", setup.DeviceName, L"", entry.data(), static_cast<DWORD>(entry.size()));
        if (!entry[0]) return;
        // "driver,port"; an entry without a port leaves the printer without one.
        const wchar_t* comma = wcschr(entry.data(), L',');
        RtcPrintSpecSetString(control_, print_.PrinterDevice, setup.DeviceName);
        RtcPrintSpecSetString(control_, print_.PrinterPort, comma ? comma + 1 : nullptr);
    }

    void OpenCancelDialog() {
        Text caption{};
        if (!IsEmpty(print_.PrinterDevice) && !IsEmpty(print_.PrinterPort)) {
            wsprintfW(caption.data(), LoadText(control_, IDS_CONTROL_PRINT_TITLE).data(), print_.PrinterDevice,
                      print_.PrinterPort);
        } else {
            caption = LoadText(control_, IDS_CONTROL_PRINT_PLAIN_TITLE);
        }
        SetAbortProc(printer_, RTC_PrtAbortProc);
        abortProcInstalled_ = true;
        PrintCancelDialog() =
            CreateDialogParamW(control_.LibraryInstance, MAKEINTRESOURCEW(IDD_CONTROL_PRINT_CANCEL), control_.Window,
                               RTC_PrtAbortDlg, reinterpret_cast<LPARAM>(caption.data()));
    }

    void StartDocument(const wchar_t* name) {
        ownsDocument_ = !print_.IntoOpenJob || ownsPrinter_;
        if (!ownsDocument_) {
            savedState_ = SaveState(printer_);
            SetWindowOrgEx(printer_, 0, 0, nullptr);
            SetViewportOrgEx(printer_, 0, 0, nullptr);
            SetMapMode(printer_, MM_TEXT);
            return;
        }
        const DOCINFOW document{.cbSize = sizeof(DOCINFOW), .lpszDocName = name};
        if (StartDocW(printer_, &document) <= 0) PrintJobCancelled() = true;
    }

    bool Embedded() const { return control_.Options.Has(ControlFlag::Embedded); }

    // Bound to a report, the document prints once for each of its rows, from the first, with that row's values in
    // the fields; the row that was current comes back at the end.
    int TakeRows() {
        if (!control_.BoundGrid) return 1;
        const LRESULT rows = SendMessageW(control_.BoundGrid, RCM_GRID_ROWCOUNT, 0, 0);
        if (control_.Gone()) return 0;
        savedRow_ = control_.CurrentRow;
        rowsTaken_ = true;
        FirstRow();
        return static_cast<int>(std::clamp<LRESULT>(rows, 1, 0xFFFF));
    }

    void FirstRow() {
        control_.CurrentRow = 1;
        RtcRowToFields(control_, RowRepaint::No);
    }

    void NextRow() {
        ++control_.CurrentRow;
        RtcRowToFields(control_, RowRepaint::No);
    }

    void PrintPages() {
        const int rows = TakeRows();
        if (control_.Gone()) return;
        SendEngine(control_, WLM_PAGINATEALL);
        if (control_.Gone()) return;
        const int perRow = HIWORD(SendEngine(control_, WLM_GETPAGEPOS));
        const int pages = static_cast<int>(std::min<long long>(static_cast<long long>(perRow) * rows, INT_MAX));
        control_.PrintPageCount = pages;
        if (Embedded()) RtcFireEvent(control_, RCE_PRINTSTART, {GridValue(0, pages)});
        const bool collate = print_.Collate != 0;
        const int copies = print_.Copies;
        for (int pass = 1; pass <= (collate ? copies : 1); ++pass) {
            // Every collated copy starts again with the first row.
            if (pass > 1 && rowsTaken_) FirstRow();
            int pageOfRow = 1;
            for (int page = 1; page <= pages; ++page) {
                if (control_.Gone()) return;
                control_.PrintPage = page;
                if (Selected(page) && !PrintCopies(page, pageOfRow, pages, pass)) return;
                if (++pageOfRow > perRow && page < pages) {
                    pageOfRow = 1;
                    NextRow();
                }
            }
        }
    }

    // The copies of one page that go out in a row; a report that answers its page event with non-zero skips that
    // copy. False when the job stops here.
    bool PrintCopies(int page, int pageOfRow, int pages, int pass) {
        const bool collate = print_.Collate != 0;
        const int copies = print_.Copies;
        for (int copy = 1; copy <= (collate ? 1 : copies); ++copy) {
            if (PrintJobCancelled()) return false;
            if (Embedded() && control_.BoundGrid) {
                const LRESULT skip = RtcFireEvent(control_, RCE_PRINTPAGE, {GridValue(0, page)});
                if (!control_.Gone()) RtcComputedFieldsFetch(control_);
                if (control_.Gone()) return false;
                if (skip != 0) continue;
            }
            if (!OutputPage(pageOfRow)) return false;
            ShowProgress(page, pages, collate && copies > 1 ? pass : 0);
        }
        return true;
    }

    // The report hears that the job ended, and the row that was current before it is shown again.
    void TellReportDone() {
        if (Embedded()) {
            HostGridPrintEnd(control_.Window);
            if (!control_.Gone()) RtcFireEvent(control_, RCE_PRINTEND);
        }
        if (!rowsTaken_ || control_.Gone()) return;
        control_.CurrentRow = savedRow_;
        RtcRowToFields(control_, RowRepaint::Yes);
    }

    bool Selected(int page) const {
        if (!ranges_.Holds(page)) return false;
        switch (print_.Parity) {
        case PageParity::SkipOdd: return page % 2 == 0;
        case PageParity::SkipEven: return page % 2 != 0;
        default: return true;
        }
    }

    // One page of the document on a sheet of its own. False when the control went meanwhile.
    bool OutputPage(int page) {
        StartPage(printer_);
        PrintPageBlock block{};
        block.Target = printer_;
        block.FirstPage = block.LastPage = static_cast<u16>(std::min(page, 0xFFFF));
        // Page numbers in the header and footer count from 1.
        block.ShownFirstPage = 1;
        SendEngine(control_, WLM_PRINT, kRenderPages, reinterpret_cast<LPARAM>(&block));
        EndPage(printer_);
        if (control_.Gone()) return false;
        // Not every spooler calls the procedure after each page; the Cancel button must still be heard.
        if (abortProcInstalled_) RTC_PrtAbortProc(printer_, 0);
        return !control_.Gone();
    }

    // `copy` 0 names no copy.
    void ShowProgress(int page, int pages, int copy) const {
        const HWND dialog = PrintCancelDialog();
        if (!dialog) return;
        Text line{};
        if (copy > 0) {
            wsprintfW(line.data(), LoadText(control_, IDS_CONTROL_PRINT_PROGRESS_COPY).data(), static_cast<long>(page),
                      static_cast<long>(pages), copy);
        } else {
            wsprintfW(line.data(), LoadText(control_, IDS_CONTROL_PRINT_PROGRESS).data(), static_cast<long>(page),
                      static_cast<long>(pages));
        }
        SetDlgItemTextW(dialog, IDC_CONTROL_PRINT_PROGRESS, line.data());
    }

    void EndDocument() {
        if (!ownsDocument_) {
            savedState_.Reset();
            return;
        }
        if (!PrintJobCancelled() && !control_.Gone()) {
            EndDoc(printer_);
            return;
        }
        AbortDoc(printer_);
        // Some drivers start no further document on a DC whose last one was aborted, so the engine makes a new one
        // for the next job.
        if (!ownsPrinter_ && !givenPrinter_ && !control_.Gone()) SendEngine(control_, WLM_DELETEPRINTERDCS);
    }

    void Finish() {
        if (ownsPrinter_) DeleteDC(printer_);
        if (const HWND dialog = std::exchange(PrintCancelDialog(), nullptr); IsWindow(dialog)) DestroyWindow(dialog);
        if (!control_.Gone()) RestoreView();
        control_.Options.Clear(ControlFlag::Printing);
    }

    void RestoreView() {
        if (previewWasOn_) {
            RtcPreview(control_.Window, 1);
            if (control_.Gone()) return;
            SendMessageW(control_.Window, WM_SETREDRAW, TRUE, 0);
        }
        SendEngine(control_, WM_SETREDRAW, TRUE);
        InvalidateRect(control_.Engine, nullptr, TRUE);
        UpdateWindow(control_.Engine);
    }

    RtcControl& control_;
    RtcPrintSpec& print_;
    PageRanges ranges_;
    HDC printer_ = nullptr;
    SavedDC savedState_;
    bool ownsPrinter_ = false;
    bool givenPrinter_ = false;
    bool ownsDocument_ = false;
    bool abortProcInstalled_ = false;
    bool previewWasOn_ = false;
    bool rowsTaken_ = false;
    int savedRow_ = 0;
};

}  // namespace

int RtcPrintDocument(HWND window, HDC printer, RtcPrintSpec& print, bool noCancelDialog) {
    const ControlHold control(window);
    if (!control) return -1;
    const PrintJobClaim claim;
    if (!claim) return -1;
    ControlPrintJob job(*control, print);
    return job.Run(printer, noCancelDialog);
}

int RtcPrintOwnSettings(RtcControl& control) {
    return RtcPrintDocument(control.Window, nullptr, control.Print, control.Print.NoCancelDialog != FALSE);
}

int RtcPrintReportSettings(RtcControl& control, HDC printer, bool noCancelDialog, RtcPrintSpec& print) {
    print = {};
    if (!HostGridGetPrintSpec(control.Window, &print)) return -1;
    // A printer that the user picks replaces the printer's names, which are the report's: the job gets copies of
    // its own to replace.
    RtcPrintSpec job = print;
    job.PrinterDevice = job.PrinterPort = nullptr;
    const bool copied = RtcPrintSpecSetString(control, job.PrinterDevice, print.PrinterDevice) &&
                        RtcPrintSpecSetString(control, job.PrinterPort, print.PrinterPort);
    const int answer = copied ? RtcPrintDocument(control.Window, printer, job, noCancelDialog) : -1;
    if (control.Gone()) return answer;
    RtcPrintSpecSetString(control, job.PrinterDevice, nullptr);
    RtcPrintSpecSetString(control, job.PrinterPort, nullptr);
    return answer;
}
