// The control's own print job, as a host starts it: which pages go out in which order, the cancel dialog, and the
// printers it goes to.
#include <windows.h>

#include <doctest/doctest.h>
#include <winspool.h>

#include <algorithm>
#include <cwchar>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "resources/control_print_ids.h"
#include "standin/shared/testing.h"
#include "tests/host/print/printing_control.h"
#include "tests/support/printed_pages.h"
#include "tests/support/printers.h"

namespace {

std::string Listed(const std::vector<int>& pages) {
    std::string text;
    for (const int page : pages) text += std::to_string(page) + ' ';
    return text;
}

std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, ARRAYSIZE(text));
    return text;
}

struct DialogSearch {
    HWND Owner;
    HWND Found = nullptr;
};

BOOL CALLBACK TakeCancelDialog(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<DialogSearch*>(lParam);
    if (GetWindow(window, GW_OWNER) != search.Owner || !GetDlgItem(window, IDC_CONTROL_PRINT_PROGRESS)) return TRUE;
    search.Found = window;
    return FALSE;
}

// The job's cancel dialog, owned by the control's top-level window; null when there is none.
HWND CancelDialogOf(HWND control) {
    DialogSearch search{GetAncestor(control, GA_ROOT)};
    EnumThreadWindows(GetCurrentThreadId(), TakeCancelDialog, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

RtcPrintSpec Quietly(RtcPrintSpec print) {
    print.NoCancelDialog = TRUE;
    return print;
}

}  // namespace

TEST_CASE("the page range and the copies choose the pages and their order") {
    struct Case {
        const char* Name;
        int Pages;
        const wchar_t* Range;
        i16 Copies;
        BOOL Collate;
        std::vector<int> Printed;
    };
    const Case cases[] = {
        {"pages and a range", 8, L"1-3,5", 1, TRUE, {1, 2, 3, 5}},
        {"one page", 8, L"2", 1, TRUE, {2}},
        {"blanks between the items", 5, L" 4 , 1 - 2", 1, TRUE, {1, 2, 4}},
        {"no range", 3, L"", 1, TRUE, {1, 2, 3}},
        {"a range without its end reads nothing", 4, L"3-", 1, TRUE, {1, 2, 3, 4}},
        {"the items before a fault", 5, L"1,4-", 1, TRUE, {1}},
        {"no copies", 2, nullptr, 0, TRUE, {1, 2}},
        {"collated copies", 3, nullptr, 2, TRUE, {1, 2, 3, 1, 2, 3}},
        {"copies of each page", 3, nullptr, 2, FALSE, {1, 1, 2, 2, 3, 3}},
    };
    const PrinterTray tray;
    for (const Case& row : cases) {
        INFO(std::string(row.Name));
        PrintingControl control;
        control.MakePages(row.Pages);
        // While it prints, the control's current page is the one being printed.
        std::vector<int> current;
        const PageWatch watch(control.Engine(), [&](u16) {
            current.push_back(static_cast<int>(SendMessageW(control.Window, RCM_CURRENTPAGE, 0, 0)));
        });
        RtcPrintSpec print{};
        print.PageRange = const_cast<wchar_t*>(row.Range);
        print.Copies = row.Copies;
        print.Collate = row.Collate;
        CHECK(control.Print(Quietly(print)) == 1);
        CHECK(Listed(watch.Pages()) == Listed(row.Printed));
        CHECK(Listed(current) == Listed(row.Printed));
        CHECK(PageMarkers(tray.Take()) == static_cast<int>(row.Printed.size()));
    }
}

TEST_CASE("the spooler's document is named as the settings say, and has a name of its own when they give none") {
    const PrinterTray tray;
    for (const wchar_t* name : {L"Minutes", static_cast<const wchar_t*>(nullptr)}) {
        PrintingControl control([name](RtcCreateBlock& block) { block.DocumentName = name; });
        control.MakePages(1);
        CHECK(control.Call(Export::rtcPrint, 1, kNull, kNull, 0).Number == 1);
        const std::string title = name ? "Minutes" : "RichTextDocument";
        CHECK(tray.Take().find("%%Title: " + title + "\n") != std::string::npos);
    }
}

TEST_CASE("a job refused memory for its page range prints nothing rather than every page") {
    constexpr int kMostRequests = 50;
    const PrinterTray tray;
    PrintingControl control;
    control.MakePages(3);
    bool ran = false;
    for (int nth = 1; nth <= kMostRequests && !ran; ++nth) {
        CAPTURE(nth);
        const PageWatch watch(control.Engine());
        SharedStandin().FailAllocation(nth);
        const LRESULT answer = control.Print(Quietly({.PageRange = const_cast<wchar_t*>(L"2"), .Copies = 1}));
        ran = SharedStandin().AllocationFailurePending();
        SharedStandin().Reset();
        CHECK(Listed(watch.Pages()) == Listed(answer == 1 ? std::vector<int>{2} : std::vector<int>{}));
        tray.Take();
    }
    CHECK(ran);
}

TEST_CASE("the cancel dialog names the printer and each page done, and the copy only when the copies are collated") {
    const PrinterTray tray;
    for (const BOOL collate : {TRUE, FALSE}) {
        CAPTURE(collate);
        PrintingControl control;
        control.MakePages(2);
        std::wstring title;
        std::vector<std::wstring> lines;
        // Each page finds the line that the page before it left.
        const PageWatch watch(control.Engine(), [&](u16) {
            const HWND dialog = CancelDialogOf(control.Window);
            REQUIRE(dialog);
            CHECK(IsWindowVisible(dialog));
            title = TextOf(dialog);
            lines.push_back(TextOf(GetDlgItem(dialog, IDC_CONTROL_PRINT_PROGRESS)));
        });
        RtcPrintSpec print{};
        print.Copies = 2;
        print.Collate = collate;
        CHECK(control.Print(print) == 1);
        CHECK(title.starts_with(std::wstring(L"Print: ") + kPrinter600 + L" on "));
        const std::vector<std::wstring> expected =
            collate ? std::vector<std::wstring>{L"", L"Preparing page 1 of 2.  Copy 1.",
                                                L"Preparing page 2 of 2.  Copy 1.", L"Preparing page 1 of 2.  Copy 2."}
                    : std::vector<std::wstring>{L"", L"Preparing page 1 of 2.", L"Preparing page 1 of 2.",
                                                L"Preparing page 2 of 2."};
        CHECK(lines == expected);
        CHECK_FALSE(CancelDialogOf(control.Window));
        CHECK(PageMarkers(tray.Take()) == 4);
    }
}

TEST_CASE("Cancel ends the job after the page it was pressed on, and the owner takes its input again") {
    const PrinterTray tray;
    PrintingControl control;
    control.MakePages(5);
    const HWND owner = GetAncestor(control.Window, GA_ROOT);
    bool clicked = false;
    const PageWatch watch(control.Engine(), [&](u16 page) {
        if (page != 2 || std::exchange(clicked, true)) return;
        const HWND dialog = CancelDialogOf(control.Window);
        REQUIRE(dialog);
        SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    });
    CHECK(control.Print({.Copies = 1, .Collate = TRUE}) == 1);
    CHECK(Listed(watch.Pages()) == Listed(std::vector<int>{1, 2}));
    CHECK_FALSE(CancelDialogOf(control.Window));
    CHECK(IsWindowEnabled(owner));
    CHECK(GetActiveWindow() == owner);
    // An aborted document never reaches the printer whole.
    CHECK(PageMarkers(tray.Take()) < 5);
    // The next job starts afresh.
    const PageWatch again(control.Engine());
    CHECK(control.Print(Quietly({.Copies = 1, .Collate = TRUE})) == 1);
    CHECK(Listed(again.Pages()) == Listed(std::vector<int>{1, 2, 3, 4, 5}));
    CHECK(PageMarkers(tray.Take()) == 5);
}

TEST_CASE("a quit message met while printing cancels the job and is left for the program's own loop") {
    const PrinterTray tray;
    PrintingControl control;
    control.MakePages(3);
    constexpr int kExitCode = 7;
    const PageWatch watch(control.Engine(), [](u16 page) {
        if (page == 1) PostQuitMessage(kExitCode);
    });
    CHECK(control.Print({.Copies = 1, .Collate = TRUE}) == 1);
    CHECK(Listed(watch.Pages()) == Listed(std::vector<int>{1}));
    MSG quit{};
    REQUIRE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    CHECK(quit.wParam == kExitCode);
}

TEST_CASE("a job asked for while another one runs is refused, and the running one goes on as it was") {
    const PrinterTray tray;
    PrintingControl control;
    PrintingControl other;
    control.MakePages(3);
    other.MakePages(2);
    std::vector<LRESULT> refused;
    const PageWatch otherPages(other.Engine());
    const PageWatch watch(control.Engine(), [&](u16 page) {
        if (page != 1) return;
        refused.push_back(SendMessageW(control.Window, RCM_PRINT, 0, 0));
        refused.push_back(other.Print(Quietly({.Copies = 1, .Collate = TRUE})));
        refused.push_back(other.Call(Export::rtcPrint, 1, kNull, kNull, 0).Number);
    });
    CHECK(control.Print({.Copies = 1, .Collate = TRUE}) == 1);
    CHECK(refused == std::vector<LRESULT>{-1, -1, -1});
    CHECK(Listed(watch.Pages()) == Listed(std::vector<int>{1, 2, 3}));
    CHECK(otherPages.Pages().empty());
    CHECK(PageMarkers(tray.Take()) == 3);
}

TEST_CASE("without a printer a job answers -1 and prints nothing") {
    UsePrinter(kNoPrinter);
    PrintingControl control;
    control.MakePages(2);
    const PageWatch watch(control.Engine());
    CHECK(control.Call(Export::rtcPrint, 1, kNull, kNull, 1).Number == -1);
    CHECK(control.Print({.Copies = 1, .Collate = TRUE}) == -1);
    CHECK(watch.Pages().empty());
    CHECK_FALSE(CancelDialogOf(control.Window));
    // The job is over: the current page is the caret's again.
    CHECK(SendMessageW(control.Window, RCM_CURRENTPAGE, 0, 0) == control.Call(Export::rtcSelectedPage).Number);
}

namespace {

// The engine of this build shows no preview of its own. This one opens and closes as the control asks, and notes
// whether it was open while each page was output.
class PreviewDuringJob {
public:
    explicit PreviewDuringJob(HWND engine)
        : intercept_(engine, [this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
              constexpr WPARAM kRange = 5;
              if (message == WLM_ISPREVIEW) return open_ ? 1 : 0;
              if (message == WLM_PRINT && wParam == kRange) openWhilePrinting_.push_back(open_);
              if (message != WLM_TOGGLEPREVIEW) return std::nullopt;
              open_ = !open_;
              return 1;
          }) {}

    bool Open() const { return open_; }
    const std::vector<bool>& OpenWhilePrinting() const { return openWhilePrinting_; }

private:
    bool open_ = false;
    std::vector<bool> openWhilePrinting_;
    Intercept intercept_;
};

// The printer's own settings, turned to landscape, for WLM_SELECTPRINTER.
class LandscapePrinter {
public:
    explicit LandscapePrinter(const wchar_t* device) {
        const std::wstring driver = L"winspool", port = L"C:printed.ps";
        const size_t units = 4 + driver.size() + 1 + std::wcslen(device) + 1 + port.size() + 1;
        blocks_[0] = GlobalAlloc(GHND, units * sizeof(wchar_t));
        auto* names = static_cast<DEVNAMES*>(GlobalLock(blocks_[0]));
        names->wDriverOffset = 4;
        names->wDeviceOffset = static_cast<WORD>(names->wDriverOffset + driver.size() + 1);
        names->wOutputOffset = static_cast<WORD>(names->wDeviceOffset + std::wcslen(device) + 1);
        auto* text = reinterpret_cast<wchar_t*>(names);
        std::wcscpy(text + names->wDriverOffset, driver.c_str());
        std::wcscpy(text + names->wDeviceOffset, device);
        std::wcscpy(text + names->wOutputOffset, port.c_str());
        GlobalUnlock(blocks_[0]);
        const LONG size = DocumentPropertiesW(nullptr, nullptr, const_cast<wchar_t*>(device), nullptr, nullptr, 0);
        REQUIRE(size > 0);
        blocks_[1] = GlobalAlloc(GHND, static_cast<SIZE_T>(size));
        auto* mode = static_cast<DEVMODEW*>(GlobalLock(blocks_[1]));
        REQUIRE(DocumentPropertiesW(nullptr, nullptr, const_cast<wchar_t*>(device), mode, nullptr, DM_OUT_BUFFER) ==
                IDOK);
        mode->dmFields |= DM_ORIENTATION;
        mode->dmOrientation = DMORIENT_LANDSCAPE;
        GlobalUnlock(blocks_[1]);
    }
    ~LandscapePrinter() {
        for (const HGLOBAL block : blocks_) GlobalFree(block);
    }
    LandscapePrinter(const LandscapePrinter&) = delete;
    LandscapePrinter& operator=(const LandscapePrinter&) = delete;

    LPARAM Blocks() const { return reinterpret_cast<LPARAM>(blocks_); }

private:
    HGLOBAL blocks_[2]{};
};

}  // namespace

TEST_CASE("printing while the preview is shown closes it for the job and shows it again afterwards") {
    PrintingControl control;
    control.MakePages(2);
    const PreviewDuringJob preview(control.Engine());
    REQUIRE(control.Call(Export::rtcPreview, 1).Number == 1);
    REQUIRE(preview.Open());
    const PrinterTray tray;
    CHECK(control.Print(Quietly({.Copies = 1, .Collate = TRUE})) == 1);
    CHECK(preview.OpenWhilePrinting() == std::vector<bool>{false, false});
    CHECK(preview.Open());
    CHECK(control.Call(Export::rtcIsPreview).Number == 1);
}

TEST_CASE("on another printer or paper the job prints all the text, within the margins of the settings") {
    struct Case {
        const char* Name;
        const wchar_t* Printer;
        bool Landscape;
    };
    for (const Case row : {Case{"300 dpi", kPrinter300, false}, Case{"landscape", kPrinter600, true}}) {
        INFO(std::string(row.Name));
        UsePrinter(row.Printer);
        PrintingControl control([](RtcCreateBlock& block) {
            block.MarginLeft = 1500;
            block.MarginRight = 1300;
            block.MarginTop = 1400;
            block.MarginBottom = 1200;
        });
        control.MakePages(3);
        std::optional<LandscapePrinter> landscape;
        if (row.Landscape) {
            landscape.emplace(row.Printer);
            REQUIRE(control.SendEngine(WLM_SELECTPRINTER, 0, landscape->Blocks()));
        }
        const PrinterTray tray;
        CHECK(control.Call(Export::rtcPrint, 1, kNull, kNull, 0).Number == 1);
        const std::vector<std::string> pages = PrintedPages(tray.Take());
        REQUIRE(pages.size() == 3);
        for (size_t page = 0; page < pages.size(); ++page)
            CHECK_MESSAGE(pages[page].find("page " + std::to_string(page + 1)) != std::string::npos, pages[page]);
        const LRESULT offset = control.SendEngine(WLM_GETPRINTINGOFFSET);
        CHECK(control.SendEngine(WLM_GETLEFTTOPMARGINS) ==
              MAKELONG(std::max<WORD>(LOWORD(offset), 1500), std::max<WORD>(HIWORD(offset), 1400)));
        CHECK(control.SendEngine(WLM_GETRIGHTBOTTOMMARGINS) == MAKELONG(1300, 1200));
    }
}

TEST_CASE("a control that its host destroys while it prints ends the job there") {
    const PrinterTray tray;
    PrintingControl control;
    control.MakePages(4);
    const HWND window = control.Window;
    // The job dispatches the thread's messages between pages, as a spooler does.
    const PageWatch watch(control.Engine(), [&](u16 page) {
        if (page == 2) PostMessageW(window, WM_CLOSE, 0, 0);
    });
    CHECK(control.Print({.Copies = 1, .Collate = TRUE}) == 1);
    CHECK_FALSE(IsWindow(window));
    CHECK(Listed(watch.Pages()) == Listed(std::vector<int>{1, 2}));
    CHECK_FALSE(CancelDialogOf(window));
    CHECK(PageMarkers(tray.Take()) < 4);
}
