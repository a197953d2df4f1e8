/*
 * Sends the engine's printing messages to a window and checks what reaches a printer's tray or a
 * recording metafile. A range runs either in one message, or is started, built and played record
 * by record, and finished. PrintAsHost takes the first way with a real document around it, while
 * Recording keeps the drawing calls for comparison by text or by bytes. The running range, the
 * job's dialog and the printer DCs are state that outlives a message, so many tests check what is
 * refused or still allowed between start and finish.
 */
#include <windows.h>

#include <doctest/doctest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "base/gdi.h"
#include "include/engine/format_messages.h"
#include "include/engine/styles.h"
#include "include/page_record.h"
#include "include/print_blocks.h"
#include "resources/print_ids.h"
#include "standin/shared/testing.h"
#include "tests/support/printed_pages.h"
#include "tests/support/printers.h"
#include "tests/view/engine_window.h"

namespace {

// These go in the WPARAM of WLM_PRINT. A range opened with kStart lasts until kFinish; kRange does
// the whole of it within one message.
constexpr WPARAM kFinish = 0;
constexpr WPARAM kStart = 1;
constexpr WPARAM kRange = 5;

struct Panes {
    HWND Header = nullptr;
    HWND Footer = nullptr;
};

Panes PanesOf(const EngineWindow& body) {
    // The array is zeroed, so a pane that the message does not fill in reads as null. The header
    // comes first, then the footer.
    HWND panes[2]{};
    body.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
    return {panes[0], panes[1]};
}

void Insert(HWND window, const std::wstring& text) {
    SendMessageW(window, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring NumberedLines(const wchar_t* stem, int count) {
    std::wstring text;
    for (int line = 1; line <= count; ++line) {
        if (line > 1) text += L"\r\n";
        text += stem + std::to_wstring(line);
    }
    return text;
}

// The whole document is paginated first, so that the high word of the page position counts its
// pages to the end.
u16 PageCount(const EngineWindow& engine) {
    engine.Send(WLM_PAGINATEALL);
    return HIWORD(engine.Send(WLM_GETPAGEPOS));
}

// A `last` of 0 runs to the document's end: on a document of two pages, first 1 and last 0 put out
// both.
PrintPageBlock PagesOn(HDC dc, u16 first, u16 last) {
    PrintPageBlock block{};
    block.Target = dc;
    block.FirstPage = first;
    block.LastPage = last;
    block.ShownFirstPage = 1;
    return block;
}

// The block is taken by value, so what the message writes into it does not reach the caller.
LRESULT PrintPages(const EngineWindow& engine, PrintPageBlock block) {
    return engine.Send(WLM_PRINT, kRange, reinterpret_cast<LPARAM>(&block));
}

UniqueDC OpenPrinter(const wchar_t* device = kPrinter600) {
    return UniqueDC(CreateDCW(L"winspool", device, nullptr, nullptr));
}

// The host's own job: a document on a printer, each page a range of its own between StartPage and EndPage.
std::vector<std::string> PrintAsHost(const EngineWindow& engine, u16 pages, const wchar_t* device = kPrinter600) {
    // The tray is in place before the document starts and is emptied after EndDoc, when the job is
    // complete.
    const PrinterTray tray;
    const UniqueDC printer = OpenPrinter(device);
    REQUIRE(printer);
    const DOCINFOW job{sizeof job, L"Pages"};
    REQUIRE(StartDocW(printer.Get(), &job) > 0);
    for (u16 page = 1; page <= pages; ++page) {
        StartPage(printer.Get());
        // The range draws the page's content only. StartPage and EndPage belong to this loop, so
        // the tray should hold as many pages as were asked for.
        CHECK(PrintPages(engine, PagesOn(printer.Get(), page, page)) == 1);
        EndPage(printer.Get());
    }
    EndDoc(printer.Get());
    return PrintedPages(tray.Take());
}

bool Holds(const std::string& page, const char* text) {
    return page.find(text) != std::string::npos;
}

// What a range drew: the texts of a recording DC, in the order they were drawn.
class Recording {
public:
    // The members are initialised in the order of their declaration, so the printer DC exists when
    // the metafile takes its resolution from it.
    Recording() : reference_(OpenPrinter()), dc_(CreateEnhMetaFileW(reference_.Get(), nullptr, nullptr, nullptr)) {}
    // Close returns the same handle however often it is called, so the metafile is deleted once
    // here whether or not Texts or Bytes has ended the recording before.
    ~Recording() { DeleteEnhMetaFile(Close()); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    HDC Dc() const { return dc_; }

    // Ends the recording: every text drawn, and the metafile's bytes.
    std::vector<std::wstring> Texts() {
        std::vector<std::wstring> texts;
        EnumEnhMetaFile(nullptr, Close(), Collect, &texts, nullptr);
        return texts;
    }
    // The records, where a font's record keeps only its LOGFONTW: the system leaves the rest of it unset.
    std::vector<BYTE> Bytes() {
        const HENHMETAFILE metafile = Close();
        // The first call, without a buffer, returns the size; the second fills the bytes.
        std::vector<BYTE> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
        GetEnhMetaFileBits(metafile, static_cast<UINT>(bytes.size()), bytes.data());
        // The record's header takes 8 bytes, the font's index 4 and LOGFONTW 92, so the first 104
        // bytes of a font record are compared and the rest is zeroed.
        constexpr size_t kFontKept = offsetof(EMREXTCREATEFONTINDIRECTW, elfw) + sizeof(LOGFONTW);
        for (size_t at = 0; at + sizeof(EMR) <= bytes.size();) {
            EMR record;
            // The header is copied out, because a position in a byte array need not be aligned for
            // an EMR.
            std::memcpy(&record, &bytes[at], sizeof record);
            // A size below the header's own 8 bytes could keep the walk in place, and one beyond
            // the buffer would carry the fill past its end. Either stops the walk.
            if (record.nSize < sizeof(EMR) || at + record.nSize > bytes.size()) break;
            if (record.iType == EMR_EXTCREATEFONTINDIRECTW && record.nSize > kFontKept)
                std::fill(bytes.begin() + static_cast<ptrdiff_t>(at + kFontKept),
                          bytes.begin() + static_cast<ptrdiff_t>(at + record.nSize), BYTE{0});
            at += record.nSize;
        }
        return bytes;
    }

private:
    HENHMETAFILE Close() {
        // The DC is set to null as it is closed, because CloseEnhMetaFile may take it only once.
        // Later calls go straight to the kept handle.
        if (dc_) metafile_ = CloseEnhMetaFile(std::exchange(dc_, nullptr));
        return metafile_;
    }

    static int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM texts) {
        // Returning 1 goes on to the next record; 0 would end the enumeration and lose the texts
        // after it.
        if (record->iType != EMR_EXTTEXTOUTW) return 1;
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        // offString counts bytes from the start of the record, hence the step through BYTE. The
        // length comes from nChars, not from a terminator.
        const auto* characters =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
        reinterpret_cast<std::vector<std::wstring>*>(texts)->emplace_back(characters, text->emrtext.nChars);
        return 1;
    }

    // Must stay declared before dc_, whose initialiser uses it.
    UniqueDC reference_;
    HDC dc_;
    HENHMETAFILE metafile_ = nullptr;
};

bool Drawn(const std::vector<std::wstring>& texts, const wchar_t* text) {
    return std::ranges::find(texts, std::wstring(text)) != texts.end();
}

// A body of two pages, split by a manual page break, under a header.
struct TwoPages {
    EngineWindow Engine{WLS_BROADCAST};

    TwoPages() {
        UsePrinter(kPrinter600);
        Insert(PanesOf(Engine).Header, L"The header");
        Insert(Engine.Window(), L"First page\r\nSecond page");
        // The break is toggled with the caret in the first line, and the second line then starts
        // page 2.
        Engine.Send(WLM_GOTODOCSTART);
        Engine.Send(WLM_TOGGLEPAGEBREAK);
    }

    // A recording of its own for each call keeps the texts of one page apart from those of
    // another.
    std::vector<std::wstring> RecordPage(u16 page) const {
        Recording recording;
        CHECK(PrintPages(Engine, PagesOn(recording.Dc(), page, page)) == 1);
        return recording.Texts();
    }
};

}  // namespace

TEST_CASE("The host's job prints the engine's pages, each with its header and footer, and loses no line") {
    UsePrinter(kPrinter600);
    EngineWindow engine(WLS_BROADCAST);
    const Panes panes = PanesOf(engine);
    Insert(panes.Header, L"Running header");
    Insert(panes.Footer, L"Running footer");
    Insert(engine.Window(), NumberedLines(L"Body line ", 150));
    const u16 pages = PageCount(engine);
    // With three pages or more there is at least one between the first and the last.
    REQUIRE(pages >= 3);

    const std::vector<std::string> printed = PrintAsHost(engine, pages);
    REQUIRE(printed.size() == pages);
    std::string all;
    for (const std::string& page : printed) {
        CHECK(Holds(page, "Running header"));
        CHECK(Holds(page, "Running footer"));
        all += page;
    }
    for (int line = 1; line <= 150; ++line) {
        const std::string text = "Body line " + std::to_string(line) + "\n";
        CHECK_MESSAGE(Holds(all, text.c_str()), text);
    }
    CHECK(Holds(printed.front(), "Body line 1\n"));
    CHECK(Holds(printed.back(), "Body line 150"));
}

TEST_CASE("A printer of another resolution prints the pages where the document's own printer would") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    // Centred lines do not start at the left margin, so a wrong scale shows in their position.
    engine.Send(WLM_SETALIGNMENT, 2);
    Insert(engine.Window(), NumberedLines(L"Centred line ", 3));
    const u16 pages = PageCount(engine);
    const std::vector<std::string> own = PrintAsHost(engine, pages);
    REQUIRE(own.size() == pages);
    REQUIRE(Holds(own[0], "Centred line 3"));
    // Laid out as text, a page keeps each line where it stands: twice the size would move the lines right.
    CHECK(PrintAsHost(engine, pages, kPrinter300) == own);
}

TEST_CASE("A range of one page draws its header and that page alone, and leaves the page's end to the caller") {
    TwoPages document;
    // Page 2 is asked for alone: the text of page 1 must not be drawn, though it decides where
    // page 2 begins.
    const std::vector<std::wstring> second = document.RecordPage(2);
    CHECK(Drawn(second, L"The header"));
    CHECK(Drawn(second, L"Second page"));
    CHECK_FALSE(Drawn(second, L"First page"));

    const PrinterTray tray;
    const UniqueDC printer = OpenPrinter();
    const DOCINFOW job{sizeof job, L"One page"};
    REQUIRE(StartDocW(printer.Get(), &job) > 0);
    StartPage(printer.Get());
    CHECK(PrintPages(document.Engine, PagesOn(printer.Get(), 2, 2)) == 1);
    EndPage(printer.Get());
    EndDoc(printer.Get());
    const std::vector<std::string> printed = PrintedPages(tray.Take());
    // The caller ended one page. A page end from the range as well would show up as a further
    // page.
    REQUIRE(printed.size() == 1);
    CHECK(Holds(printed[0], "Second page"));
}

TEST_CASE("A parent that answers for the header or the footer leaves the pane out") {
    TwoPages document;
    Insert(PanesOf(document.Engine).Footer, L"The footer");
    int asked = 0;
    // The answer 1 claims the header for the parent, and 0 leaves the engine to draw. The footer's
    // notification gets 0 here, so its pane still prints.
    document.Engine.Parent().Answer([&asked](Notification notification) -> LRESULT {
        if (notification.Code != WLN_PRINTHEADER) return 0;
        ++asked;
        return 1;
    });
    const std::vector<std::wstring> first = document.RecordPage(1);
    // One page asks for its header once.
    CHECK(asked == 1);
    CHECK_FALSE(Drawn(first, L"The header"));
    CHECK(Drawn(first, L"The footer"));
    CHECK(Drawn(first, L"First page"));

    // This replaces the first answer, so the header is the engine's again and the footer is the
    // parent's.
    document.Engine.Parent().Answer(
        [](Notification notification) -> LRESULT { return notification.Code == WLN_PRINTFOOTER ? 1 : 0; });
    const std::vector<std::wstring> again = document.RecordPage(1);
    CHECK(Drawn(again, L"The header"));
    CHECK_FALSE(Drawn(again, L"The footer"));
}

TEST_CASE("Printing a page from the remembered page starts draws what printing from the first page draws") {
    UsePrinter(kPrinter600);
    EngineWindow engine(WLS_BROADCAST);
    Insert(PanesOf(engine).Header, L"Header");
    Insert(engine.Window(), NumberedLines(L"Line ", 200));
    const u16 pages = PageCount(engine);
    REQUIRE(pages >= 3);
    // The high word is the top margin; sending that same value back below leaves the layout as it
    // is.
    const LRESULT margins = engine.Send(WLM_GETLEFTTOPMARGINS);

    for (u16 page = 1; page <= pages; ++page) {
        Recording remembered;
        // This range comes first, while the page starts from the pagination, or from the round
        // before, can still be used.
        REQUIRE(PrintPages(engine, PagesOn(remembered.Dc(), page, page)) == 1);
        // Setting a margin, even to what it was, makes the next range build every page before its own again.
        engine.Send(WLM_SETTOPMARGIN, HIWORD(margins));
        Recording afresh;
        REQUIRE(PrintPages(engine, PagesOn(afresh.Dc(), page, page)) == 1);
        // The bytes also hold positions and fonts, which a comparison of the texts would miss.
        CHECK_MESSAGE(remembered.Bytes() == afresh.Bytes(), "page ", page);
    }
}

TEST_CASE("A block without a DC outputs on the window's printer DC; without a printer a range answers 0") {
    for (const wchar_t* printer : {kPrinter600, kNoPrinter}) {
        CAPTURE(printer == kNoPrinter);
        UsePrinter(printer);
        EngineWindow engine;
        Insert(engine.Window(), L"On the printer");
        // No target is given, so the engine has to supply the DC from the window's printer.
        PrintPageBlock block = PagesOn(nullptr, 1, 0);
        if (printer == kNoPrinter) {
            // Without a printer the start fails as well, so there is no range from which a record
            // could be built or that could be finished.
            CHECK(engine.Send(WLM_PRINT, kRange, reinterpret_cast<LPARAM>(&block)) == 0);
            CHECK(engine.Send(WLM_PRINT, kStart) == 0);
            CHECK(engine.Send(WLM_BUILDPAGERECORDS) == 0);
            CHECK(engine.Send(WLM_PRINT, kFinish) == 0);
            continue;
        }
        REQUIRE(engine.Send(WLM_PRINT, kStart, reinterpret_cast<LPARAM>(&block)) == 1);
        // The start writes the page's body into the caller's block, even though the block came
        // with no DC.
        CHECK(block.Body.right > block.Body.left);
        const auto* record = reinterpret_cast<const PageRecord*>(engine.Send(WLM_BUILDPAGERECORDS));
        REQUIRE(record);
        // The record is only looked at, not played: its target shows which DC the output would go
        // to.
        CHECK(record->Target == reinterpret_cast<HDC>(engine.Send(WLM_GETPRINTERDC)));
        CHECK(engine.Send(WLM_PRINT, kFinish) == 1);
    }
}

TEST_CASE("Records are built and played only inside a started range") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    Insert(engine.Window(), L"One line");
    CHECK(engine.Send(WLM_BUILDPAGERECORDS) == 0);
    // A record that no range has built is refused when no range is started.
    PageRecord stranger{};
    CHECK(engine.Send(WLM_PLAYPAGERECORDS, 0, reinterpret_cast<LPARAM>(&stranger)) == 0);
    CHECK(engine.Send(WLM_PRINT, kFinish) == 0);
    CHECK(engine.Send(WLM_PRINT, 2) == 0);

    Recording recording;
    PrintPageBlock block = PagesOn(recording.Dc(), 1, 0);
    REQUIRE(engine.Send(WLM_PRINT, kStart, reinterpret_cast<LPARAM>(&block)) == 1);
    // The started range counts as a running job, so the printer DCs may not be deleted until it is
    // finished.
    CHECK(engine.Send(WLM_DELETEPRINTERDCS) == 0);
    int records = 0;
    // A record is played before the next one is built, and an answer of 0 ends the range's output.
    while (const LRESULT record = engine.Send(WLM_BUILDPAGERECORDS)) {
        engine.Send(WLM_PLAYPAGERECORDS, 0, record);
        ++records;
    }
    CHECK(records >= 1);
    CHECK(engine.Send(WLM_PRINT, kFinish) == 1);
    // A second finish must not count the running jobs below none, which would keep printer DCs for ever.
    CHECK(engine.Send(WLM_PRINT, kFinish) == 0);
    CHECK(engine.Send(WLM_DELETEPRINTERDCS) == 1);
    CHECK(Drawn(recording.Texts(), L"One line"));
}

TEST_CASE("The printer's contexts stay while a job is running") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    Insert(engine.Window(), L"Text");
    const LRESULT dc = engine.Send(WLM_GETPRINTERDC);
    REQUIRE(dc != 0);
    CHECK(engine.Send(WLM_GETPRINTERIC) != 0);
    // A start without a block is accepted too, and counts as a running job.
    REQUIRE(engine.Send(WLM_PRINT, kStart) == 1);
    CHECK(engine.Send(WLM_DELETEPRINTERDCS) == 0);
    // The same handle shows that the refused deletion left the DC in place.
    CHECK(engine.Send(WLM_GETPRINTERDC) == dc);
    CHECK(engine.Send(WLM_PRINT, kFinish) == 1);
    CHECK(engine.Send(WLM_DELETEPRINTERDCS) == 1);
}

// The order matters here: the dialog comes first, then a started range with one record built, then
// Cancel. The output stops, yet the range stays open until it is finished.
TEST_CASE("Cancel in the job's dialog stops the output at the next record") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    Insert(engine.Window(), NumberedLines(L"Line ", 20));
    Recording recording;
    PrintJobInfo job{};
    job.Printer = recording.Dc();
    job.Owner = engine.Parent().Handle();
    job.PageNumber = 1;
    job.DocumentName = L"Minutes";
    engine.Send(WLM_PRINTJOB, 0, reinterpret_cast<LPARAM>(&job));
    // The message writes the dialog and its page text back into the caller's block, and the checks
    // below use these handles.
    REQUIRE(job.CancelDialog);
    CHECK(job.PageText == GetDlgItem(job.CancelDialog, IDC_PRINT_PAGE));
    wchar_t text[64]{};
    GetWindowTextW(job.PageText, text, 64);
    CHECK(std::wstring(text) == L"Print Page 1 of");
    GetDlgItemTextW(job.CancelDialog, IDC_PRINT_DOCUMENT, text, 64);
    CHECK(std::wstring(text) == L"'Minutes'");
    // The owner is disabled while the dialog stands, and Cancel must enable it again.
    CHECK_FALSE(IsWindowEnabled(job.Owner));

    PrintPageBlock block = PagesOn(recording.Dc(), 1, 0);
    REQUIRE(engine.Send(WLM_PRINT, kStart, reinterpret_cast<LPARAM>(&block)) == 1);
    // One record is built before Cancel, so the 0 afterwards comes from the cancelling and not
    // from an empty range.
    CHECK(engine.Send(WLM_BUILDPAGERECORDS) != 0);
    // SendMessageW returns after the dialog has handled the command, so its effects can be checked
    // at once.
    SendMessageW(job.CancelDialog, WM_COMMAND, IDCANCEL, 0);
    CHECK_FALSE(IsWindow(job.CancelDialog));
    CHECK(IsWindowEnabled(job.Owner));
    CHECK(engine.Send(WLM_BUILDPAGERECORDS) == 0);
    // Cancelling does not finish the range: the caller still has to, and gets 1 for it.
    CHECK(engine.Send(WLM_PRINT, kFinish) == 1);

    // The dialog destroyed itself: ending the job leaves it alone, and a job after it starts afresh.
    engine.Send(WLM_PRINTJOB, 0, 0);
    CHECK(IsWindowEnabled(job.Owner));
    REQUIRE(engine.Send(WLM_PRINT, kStart, reinterpret_cast<LPARAM>(&block)) == 1);
    CHECK(engine.Send(WLM_BUILDPAGERECORDS) != 0);
    CHECK(engine.Send(WLM_PRINT, kFinish) == 1);
}

TEST_CASE("After a job with the dialog has ended, printing calls no abort procedure") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    Insert(engine.Window(), NumberedLines(L"Line ", 5));
    Recording recording;
    PrintPageBlock prepared = PagesOn(recording.Dc(), 1, 0);
    engine.Send(WLM_PRINT, 7, reinterpret_cast<LPARAM>(&prepared));
    PrintJobInfo job{};
    job.Printer = recording.Dc();
    engine.Send(WLM_PRINTJOB, 0, reinterpret_cast<LPARAM>(&job));
    // A null job ends the running one and takes its dialog away.
    engine.Send(WLM_PRINTJOB, 1, 0);
    CHECK_FALSE(IsWindow(job.CancelDialog));
    // This prints on the same DC that the ended job used, where an abort procedure left behind
    // would still take effect.
    CHECK(PrintPages(engine, PagesOn(recording.Dc(), 1, 0)) == 1);
    CHECK(Drawn(recording.Texts(), L"Line 5"));
}

TEST_CASE("The job's texts take one value each, and a long one is cut") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    const std::wstring name(300, L'n');
    PrintJobInfo job{};
    job.PageNumber = 7;
    // Only the first %u takes the page number. The other specifiers have no value to go with them
    // and must come out as plain characters.
    job.PageFormat = L"Page %u of %u, %s %n %d";
    job.DocumentName = name.c_str();
    job.Owner = engine.Parent().Handle();
    engine.Send(WLM_PRINTJOB, 0, reinterpret_cast<LPARAM>(&job));
    REQUIRE(job.CancelDialog);
    wchar_t text[512]{};
    GetDlgItemTextW(job.CancelDialog, IDC_PRINT_PAGE, text, 512);
    CHECK(std::wstring(text) == L"Page 7 of %u, %s %n %d");
    GetDlgItemTextW(job.CancelDialog, IDC_PRINT_DOCUMENT, text, 512);
    // The text is cut at 127 characters: the opening quote and 126 of the name's 300. The closing
    // quote is lost with the rest.
    CHECK(std::wstring(text) == L"'" + name.substr(0, 126));
    GetDlgItemTextW(job.CancelDialog, IDC_PRINT_DEVICE, text, 512);
    // The job gives no printer DC, so the device's name is that of the printer chosen by
    // UsePrinter.
    CHECK(std::wstring(text) == std::wstring(L"to ") + kPrinter600 + L" ");

    // The number is put into the format anew, not into the shown text, so 12 takes the place of 7
    // and the rest stays.
    engine.Send(WLM_SHOWPRINTPAGE, 12);
    GetDlgItemTextW(job.CancelDialog, IDC_PRINT_PAGE, text, 512);
    CHECK(std::wstring(text) == L"Page 12 of %u, %s %n %d");
    engine.Send(WLM_PRINTJOB, 0, 0);
    CHECK_FALSE(IsWindow(job.CancelDialog));
    CHECK(IsWindowEnabled(job.Owner));
}

TEST_CASE("A range that runs out of memory for its text answers 0") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    Insert(engine.Window(), NumberedLines(L"Line ", 12));
    Recording recording;
    PrintPageBlock block = PagesOn(recording.Dc(), 1, 0);
    // The range is started before the failure is set up, so that the failure meets the building of
    // a record and not the start.
    REQUIRE(engine.Send(WLM_PRINT, kStart, reinterpret_cast<LPARAM>(&block)) == 1);
    // The first text record takes the advance widths' array from the host.
    SharedStandin().FailAllocation(1);
    CHECK(engine.Send(WLM_BUILDPAGERECORDS) == 0);
    // The failure has been used up, so the 0 above does come from the failed allocation.
    CHECK_FALSE(SharedStandin().AllocationFailurePending());
    // A failed record leaves the range started, and it still has to be finished.
    CHECK(engine.Send(WLM_PRINT, kFinish) == 1);

    SharedStandin().FailAllocation(1);
    CHECK(PrintPages(engine, PagesOn(recording.Dc(), 1, 0)) == 0);
    CHECK_FALSE(SharedStandin().AllocationFailurePending());
    // The failed range before this one must have left nothing started, or this one could not run.
    CHECK(PrintPages(engine, PagesOn(recording.Dc(), 1, 0)) == 1);
    CHECK(Drawn(recording.Texts(), L"Line 12"));
}

TEST_CASE("The page's body lies inside the margins, and the header and footer take their heights off it") {
    UsePrinter(kPrinter600);
    EngineWindow engine(WLS_BROADCAST);
    constexpr int kDpi = 600;
    engine.Send(WLM_SETUNITS, 1000);
    // With 1000 units to the inch, the left margin of 1000 is 600 pixels at 600 dpi and the top
    // margin of 500 is 300.
    engine.Send(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(1000, 500));
    const LRESULT offset = engine.Send(WLM_GETPRINTINGOFFSET);
    // Units become pixels by the factor 600 / 1000: an offset of 250 units would be 150 pixels.
    const int offsetX = LOWORD(offset) * kDpi / 1000;
    const int offsetY = HIWORD(offset) * kDpi / 1000;
    const int width = LOWORD(engine.Send(WLM_GETTEXTAREA)) * kDpi / 1000;

    PrintPageBlock preview{};
    // With these flags no DC is filled in and the body is measured from the paper's edge, so its
    // left is the margin itself.
    engine.Send(WLM_CALCPAGERECT, MAKEWORD(0, 1), reinterpret_cast<LPARAM>(&preview));
    CHECK(preview.Target == nullptr);
    CHECK(preview.Body.left == kDpi);
    CHECK(preview.Body.top == kDpi / 2);
    CHECK(preview.Body.right - preview.Body.left == width);
    PrintPageBlock paper{};
    // With the flags the other way round the printer's DC is filled in, and the body is measured
    // from where printing can begin. The printing offset therefore comes off the margins.
    engine.Send(WLM_CALCPAGERECT, MAKEWORD(1, 0), reinterpret_cast<LPARAM>(&paper));
    CHECK(paper.Target == reinterpret_cast<HDC>(engine.Send(WLM_GETPRINTERDC)));
    CHECK(paper.Body.left == kDpi - offsetX);
    CHECK(paper.Body.top == kDpi / 2 - offsetY);

    const Panes panes = PanesOf(engine);
    Insert(panes.Header, L"Header");
    // A footer of two lines is taller than the header, so heights taken from the wrong pane would
    // be noticed.
    Insert(panes.Footer, L"Footer\r\nin two lines");
    const LRESULT headerHeight = SendMessageW(panes.Header, WLM_GETDOCHEIGHT, 0, 0);
    const LRESULT footerHeight = SendMessageW(panes.Footer, WLM_GETDOCHEIGHT, 0, 0);
    REQUIRE(headerHeight > 0);
    REQUIRE(footerHeight > headerHeight);
    // A copy, so that `paper` keeps the body from before the header and footer took their share.
    PrintPageBlock layout = paper;
    layout.Header = panes.Header;
    layout.Footer = panes.Footer;
    engine.Send(WLM_CALCPAGELAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    // The message answers with a pointer, so the rectangle is copied before further messages are
    // sent.
    const RECT header = *reinterpret_cast<const RECT*>(engine.Send(WLM_GETHEADERRECT));
    const RECT footer = *reinterpret_cast<const RECT*>(engine.Send(WLM_GETFOOTERRECT));
    CHECK(header.top == paper.Body.top);
    CHECK(header.bottom == paper.Body.top + headerHeight);
    CHECK(layout.Body.top == header.bottom);
    CHECK(footer.bottom == paper.Body.bottom);
    CHECK(footer.top == paper.Body.bottom - footerHeight);
    CHECK(layout.Body.bottom == footer.top);
    // Taking off the body's margin of 600 pixels leads back to the paper's left edge, at -offsetX;
    // from there the header's own left margin is added.
    CHECK(header.left ==
          paper.Body.left - kDpi + LOWORD(SendMessageW(panes.Header, WLM_GETLEFTTOPMARGINS, 0, 0)) * kDpi / 1000);
}

TEST_CASE("A window that goes while its range is started counts the running jobs down") {
    UsePrinter(kPrinter600);
    Recording recording;
    {
        // The inner scope destroys the window while its range is still open, without a finish.
        EngineWindow engine;
        Insert(engine.Window(), L"Left unfinished");
        PrintPageBlock block = PagesOn(recording.Dc(), 1, 0);
        REQUIRE(engine.Send(WLM_PRINT, kStart, reinterpret_cast<LPARAM>(&block)) == 1);
        CHECK(engine.Send(WLM_BUILDPAGERECORDS) != 0);
    }
    // Printer DCs would otherwise be kept for ever.
    EngineWindow next;
    // Another window asks, as the count of running jobs is not the lost window's own; the answer
    // is 1 only once no job is running.
    CHECK(next.Send(WLM_DELETEPRINTERDCS) == 1);
}

TEST_CASE("The job's page text names the pages that a range outputs, and none after its last") {
    TwoPages document;
    Recording recording;
    const HWND pageText = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 80, 20, document.Engine.Parent().Handle(),
                                          nullptr, nullptr, nullptr);
    REQUIRE(pageText);
    PrintJobInfo job{};
    job.Printer = recording.Dc();
    job.Owner = document.Engine.Parent().Handle();
    // The caller gives its own window for the page's text, which lets the test read what the job
    // shows.
    job.PageText = pageText;
    job.PageFormat = L"page %u";
    document.Engine.Send(WLM_PRINTJOB, 0, reinterpret_cast<LPARAM>(&job));
    const auto shown = [pageText] {
        wchar_t text[32]{};
        GetWindowTextW(pageText, text, 32);
        return std::wstring(text);
    };

    struct Case {
        u16 First, Last;
        const wchar_t* Shown;
    };
    // Page 1 alone must leave "page 1" standing although page 2 follows in the document. The last
    // case runs from page 1 to the end, so the text stops at page 2.
    for (const Case& range : {Case{1, 1, L"page 1"}, Case{2, 2, L"page 2"}, Case{1, 0, L"page 2"}}) {
        CAPTURE(range.First);
        CAPTURE(range.Last);
        CHECK(PrintPages(document.Engine, PagesOn(recording.Dc(), range.First, range.Last)) == 1);
        CHECK(shown() == std::wstring(range.Shown));
    }
    // The job is ended before the window that it writes its page text to is destroyed.
    document.Engine.Send(WLM_PRINTJOB, 1, 0);
    DestroyWindow(pageText);
}
