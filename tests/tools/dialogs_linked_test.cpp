/*
 * Opens dialogs and works them from inside: Run starts one, the actions click and type in it, and
 * the test then checks the result and the block the dialog was given. Dialogs that talk to the
 * engine get a FakeEngine window, whose handlers supply the answers and whose Last map shows what
 * was sent. SearchedLine extends it to an engine that can search and edit one line. The remaining
 * tests call the date, number, printer, metafile and placement helpers directly.
 */
#include "base/global_memory.h"
#include "base/text.h"
#include "include/doc_info.h"
#include "include/reply_cell.h"
#include "resources/dialog_ids.h"
#include "tests/support/dib_samples.h"
#include "tests/support/printers.h"
#include "tests/support/snapshot.h"
#include "tests/tools/fake_engine.h"
#include "tools/dialogs/color_dialogs.h"
#include "tools/dialogs/default_printer.h"
#include "tools/dialogs/dialog_frame.h"
#include "tools/dialogs/doc_format_dialog.h"
#include "tools/dialogs/doc_info_dialog.h"
#include "tools/dialogs/file_dialogs.h"
#include "tools/dialogs/measure_text.h"
#include "tools/dialogs/picture_preview.h"
#include "tools/dialogs/search_dialogs.h"

namespace {

INT_PTR Run(auto open, auto& block, const ModalDialog::Actions& actions) {
    return ModalDialog::Run([&] { return open(nullptr, &block); }, actions);
}

// One line of text, in which the hit is the selected "a" at the caret.
struct SearchedLine : FakeEngine {
    // The handlers hold this, and the engine window hands out the address of Caret, so the object
    // must stay where it was built. Whoever reads through that address sees each later move of the
    // caret.
    SearchedLine(std::wstring text, u32 hit) : Text(std::move(text)), Caret{hit, 0} {
        Answer(WLM_GETCARETPOS, reinterpret_cast<LRESULT>(&Caret));
        On[WLM_SETCARETPOS] = [this](WPARAM column, LPARAM) { return Caret.First = static_cast<u32>(column); };
        On[WM_CLEAR] = [this](WPARAM, LPARAM) { return Replace(L""); };
        On[WLM_INSERTSTRING] = [this](WPARAM, LPARAM typed) { return Replace(reinterpret_cast<wchar_t*>(typed)); };
        On[WLM_FINDTEXT] = [this](WPARAM options, LPARAM) {
            const bool backward = options & static_cast<u16>(FindOption::Backward);
            // A search that goes on from an earlier one starts one place past the caret.
            const size_t from = Caret.First + ((options & static_cast<u16>(FindOption::NewSearch)) ? 0 : 1);
            // Backward looks only before the caret: in "x a a a" with the caret at 6 the next hit
            // is 4. Going on forward from 2, the search starts at 3 and also finds 4.
            const size_t at = backward ? Text.substr(0, Caret.First).rfind(L'a') : Text.find(L'a', from);
            Caret.First = static_cast<u32>(at);
            // A miss is not counted, since && stops before the increment, so Searches is the
            // number of hits.
            return at != Text.npos && ++Searches < 50;  // a loop that never ends fails rather than hangs
        };
    }

    // Puts the text in the place of the one character at the caret and moves the caret past it. An
    // empty text deletes the character and leaves the caret where it is. The true it returns
    // becomes the engine's nonzero answer.
    bool Replace(std::wstring_view text) {
        Text.replace(Caret.First, 1, text);
        Caret.First += static_cast<u32>(text.size());
        return true;
    }

    std::wstring Text;
    ReplyCell Caret;
    int Searches = 0;
};

}  // namespace

TEST_CASE("The colour dialog answers an index, and its colour follows the selection even on Cancel") {
    COLORREF color = RGB(1, 2, 3);
    CHECK(Run(ColorDialogBox, color, [](const ModalDialog& dialog) { dialog.Click(IDOK); }) == 15);
    CHECK(color == 0);
    // This run begins with the black left by the first one; one step up in the list is white, and
    // it stays in color although the result is -1.
    CHECK(Run(ColorDialogBox, color, [](const ModalDialog& dialog) {
              SendMessageW(dialog.Item(IDC_COLOR_LIST), WM_KEYDOWN, VK_UP, 0);
              dialog.Click(IDCANCEL);
          }) == -1);
    CHECK(color == 0xFFFFFF);
}

TEST_CASE_FIXTURE(FakeEngine, "The format dialog sets the text area, unless the margins exceed the page") {
    Answer(WLM_GETPHYSPAGESIZE, MAKELONG(8500, 11000));
    Answer(WLM_GETPRINTINGOFFSET, MAKELONG(200, 300));
    Answer(WLM_GETPRINTABLESIZE, MAKELONG(8000, 10000));
    DocFormatDlgBlock block{Window.Get()};
    CHECK(Run(DocFormatDialogBox, block, [&](const ModalDialog& dialog) {
              // Nine is read as 9000, more than the page width of 8500, so OK leaves the dialog
              // open and sends no text area.
              dialog.Type(IDC_FORMAT_LEFT, L"9");
              dialog.Click(IDOK);
              CHECK(!Last.contains(WLM_SETTEXTAREA));
              // The printer button takes the margins from the printing offset and the area from
              // the printable size, which fit the page: 200 + 8000 is below 8500.
              dialog.Click(IDC_FORMAT_PRINTER);
              dialog.Click(IDOK);
          }) == TRUE);
    CHECK(Last[WLM_SETLEFTTOPMARGINS].second == MAKELONG(200, 300));
    CHECK(Last[WLM_SETTEXTAREA].second == MAKELONG(8000, 10000));
}

TEST_CASE_FIXTURE(FakeEngine, "The information dialog shows the texts that exist and stores what is typed") {
    // Release gives up the memory, so the text outlives this handler. The version 0x00020562 reads
    // as 2 in the high word, 05 in the next byte and 0x62, the letter b, in the last: 2.05b.
    On[WLM_GETDOCINFO] = [](WPARAM, LPARAM info) {
        *reinterpret_cast<DocInfoBlock*>(info) = {{GlobalCopyOf<wchar_t>(L"Plan").Release()}, 1, 0x00020562};
        return TRUE;
    };
    std::wstring author;
    On[WLM_SETDOCINFO] = [&](WPARAM, LPARAM info) {
        author = static_cast<wchar_t*>(reinterpret_cast<DocInfoBlock*>(info)->Texts[3]);
        return TRUE;
    };
    DocInfoDlgBlock block{Window.Get()};
    Run(DocInfoDialogBox, block, [](const ModalDialog& dialog) {
        CHECK(dialog.Text(IDC_INFO_TITLE) == L"Plan");
        CHECK(dialog.Text(IDC_INFO_VERSION) == L"2.05b");
        dialog.Type(IDC_INFO_AUTHOR, L"Ann");
        dialog.Click(IDOK);
    });
    CHECK(author == L"Ann");
}

TEST_CASE("A stored date is written in the user's order and with the user's separators") {
    // The parts are stored without leading zeros and are padded to two digits, so 3-9 becomes
    // 03/09. An order that is none of the three, here 7, leaves out the date but keeps the blank
    // and the time.
    const std::pair<DateStyle, std::wstring_view> cases[] = {
        {{DateOrder::MonthDayYear, '/', ':'}, L"03/09/2026 03:04:05"},
        {{DateOrder::DayMonthYear, '.', ':'}, L"09.03.2026 03:04:05"},
        {{DateOrder::YearMonthDay, '-', '.'}, L"2026-03-09 03.04.05"},
        {{static_cast<DateOrder>(7), '-', ':'}, L" 03:04:05"},
    };
    for (const auto& [style, shown] : cases) CHECK(TextIn(DocInfoFormatDate(L"2026-3-9-3.4.5", style)) == shown);
    CHECK(TextIn(DocInfoFormatDate(L"", {DateOrder::DayMonthYear, '.', ':'})).empty());
}

TEST_CASE("The search dialog shows the option bits in its boxes and gives back what the user chose") {
    SearchDlgBlock block{.Options = {FindOption::IgnoreCase, FindOption::Backward}};
    CopyTruncated(block.SearchText, L"old");
    CHECK(Run(SearchDialogBox, block, [](const ModalDialog& dialog) {
              CHECK(IsDlgButtonChecked(dialog.Handle(), IDC_SEARCH_IGNORE_CASE));
              CHECK(IsDlgButtonChecked(dialog.Handle(), IDC_SEARCH_BACKWARD));
              CHECK(!IsDlgButtonChecked(dialog.Handle(), IDC_SEARCH_WHOLE_WORDS));
              CHECK(!IsDlgButtonChecked(dialog.Handle(), IDC_SEARCH_FROM_CARET));
              // A click flips a check box: IgnoreCase goes off, WholeWords and FromCaret go on.
              // Forward and Backward exclude each other, so choosing one clears the other.
              dialog.Click(IDC_SEARCH_IGNORE_CASE);
              dialog.Click(IDC_SEARCH_WHOLE_WORDS);
              dialog.Click(IDC_SEARCH_FROM_CARET);
              dialog.Click(IDC_SEARCH_FORWARD);
              dialog.Type(IDC_SEARCH_TEXT, L"new");
              dialog.Click(IDOK);
          }) == TRUE);
    CHECK(TextIn(block.SearchText) == L"new");
    CHECK(block.Options == Flags<FindOption>{FindOption::WholeWords, FindOption::FromCaret, FindOption::NewSearch});
}

TEST_CASE("Replace and Skip in the confirmation go on from hit to hit, and the last one ends it") {
    SearchedLine line(L"x a a a", 2);
    SearchDlgBlock block{.Engine = line.Window.Get()};
    CopyTruncated(block.SearchText, L"a");
    CopyTruncated(block.Replacement, L"b");
    CHECK(Run(ReplaceAskDialogBox, block, [](const ModalDialog& ask) {
              // The line has its hits at 2, 4 and 6. Skip goes from 2 to 4, OK replaces 4 and goes
              // on to 6, and the last Skip finds nothing more and hides the dialog.
              ask.Click(IDC_ASK_SKIP);
              ask.Click(IDOK);
              CHECK(IsWindowVisible(ask.Handle()));
              ask.Click(IDC_ASK_SKIP);
              CHECK(!IsWindowVisible(ask.Handle()));
          }) == 0);
    CHECK(line.Text == L"x a b a");
    CHECK(block.Options == Flags<FindOption>(FindOption::NewSearch));
}

TEST_CASE("The search dialog needs a text, and Replace all makes one pass whatever the replacement") {
    for (const bool backward : {false, true}) {
        SearchedLine line(L"x a a a", backward ? 6 : 2);
        SearchDlgBlock block{.Engine = line.Window.Get()};
        CHECK(Run(SearchReplaceDialogBox, block, [&](const ModalDialog& dialog) {
                  CHECK(!dialog.IsEnabled(IDOK));
                  dialog.Type(IDC_SEARCH_TEXT, L"a");
                  // The replacement contains the searched text. Backward, the caret stands at 8
                  // after "aa" has gone in at 6, and a search from there would find the new "a" at
                  // 7 again, so the dialog has to move the caret back first.
                  dialog.Type(IDC_SEARCH_REPLACEMENT, L"aa");
                  if (backward) dialog.Click(IDC_SEARCH_BACKWARD);
                  dialog.Click(IDC_SEARCH_REPLACE_ALL);
              }) == kReplaceAllChosen);
        CHECK(Run(ReplaceAskDialogBox, block, [](const ModalDialog& ask) { ask.Click(IDC_ASK_REPLACE_ALL); }) == 0);
        CHECK(line.Text == L"x aa aa aa");
    }
}

TEST_CASE("Replace all ends at the first replacement the engine refuses, and the options come back as they were") {
    SearchedLine line(L"x a a a", 2);
    // Refuses from column 4 on. The hit at 2 is replaced, the search moves to 4, and there the
    // refusal ends the loop, so one search is counted and the last two hits stay.
    line.On[WLM_INSERTSTRING] = [&line](WPARAM, LPARAM typed) {
        return line.Caret.First < 4 && line.Replace(reinterpret_cast<wchar_t*>(typed));
    };
    SearchDlgBlock block{.Engine = line.Window.Get()};
    CopyTruncated(block.SearchText, L"a");
    CopyTruncated(block.Replacement, L"b");
    CHECK(Run(ReplaceAskDialogBox, block, [](const ModalDialog& ask) { ask.Click(IDC_ASK_REPLACE_ALL); }) == 0);
    CHECK(line.Text == L"x b a a");
    CHECK(line.Searches == 1);
    CHECK(block.Options == Flags<FindOption>(FindOption::NewSearch));
}

TEST_CASE("The file dialogs report only a file that exists and whose name fits") {
    const ScratchFolder folder;
    wchar_t start[MAX_PATH]{};
    // The dialogs may change the current directory of the process, and Windows does not remove a
    // directory that is current, so this one is put back before the clean-up.
    GetCurrentDirectoryW(MAX_PATH, start);
    const std::wstring longName = std::wstring(25, L'n') + L".BMP";
    folder.Write(longName, "");
    folder.Write(L"pic.bmp", GradedDib(2, 2));
    // Two levels of it make a directory too long for the block, though each can be typed.
    const std::wstring deep(60, L'd');
    const std::wstring deeper = deep + L"\\" + deep;
    CreateDirectoryW(folder.PathOf(deep).c_str(), nullptr);
    CreateDirectoryW(folder.PathOf(deeper).c_str(), nullptr);
    folder.Write(deeper + L"\\a.BMP", "");
    FileDlgBlock block;
    CopyTruncated(block.Directory, folder.PathOf(L""));
    CHECK(Run(InsertPictureDialogBox, block, [&](const ModalDialog& dialog) {
              CHECK(SendMessageW(dialog.Item(IDC_FILE_FILES), LB_GETCOUNT, 0, 0) == 2);
              // The place for a metafile's header is there and zeroed, and no metafile yet.
              const auto header = static_cast<HLOCAL>(GetPropW(dialog.Handle(), L"METAFILEHEADER"));
              REQUIRE(LocalSize(header) == 32);
              const auto* bytes = static_cast<const u8*>(LocalLock(header));
              CHECK(std::all_of(bytes, bytes + 32, [](u8 byte) { return byte == 0; }));
              LocalUnlock(header);
              CHECK(!GetPropW(dialog.Handle(), L"METAFILE"));
              dialog.Type(IDC_FILE_NAME, L"pic.bmp");
              dialog.Click(IDC_FILE_PREVIEW);
              // A picture of 2 x 2 can fill over 100 pixels with one colour only if the preview
              // enlarges it.
              CHECK(Snapshot(dialog.Handle()).Count(GradedColor(1, 1)) > 100);
              for (const std::wstring& name :
                   {longName, std::wstring(L"missing"), deep, deep, std::wstring(L"a"), std::wstring(L"..\\..\\pic")}) {
                  // Checked before each name, so it shows that the one before did not close the
                  // dialog. Typing deep twice goes down two levels, "a" exists there but its
                  // directory is too long, and the last name climbs back to pic.
                  CHECK(IsWindowVisible(dialog.Handle()));
                  dialog.Type(IDC_FILE_NAME, name);
                  dialog.Click(IDOK);
              }
          }) == TRUE);
    CHECK(TextIn(block.FileName) == L"pic.BMP");
    CHECK(TextIn(block.Directory) == folder.PathOf(L""));
    SetCurrentDirectoryW(start);
    DeleteFileW(folder.PathOf(deeper + L"\\a.BMP").c_str());
    RemoveDirectoryW(folder.PathOf(deeper).c_str());
    RemoveDirectoryW(folder.PathOf(deep).c_str());
}

TEST_CASE("Cancel gives the block back as it was, whatever the user chose and where he went") {
    const ScratchFolder folder;
    wchar_t start[MAX_PATH]{};
    GetCurrentDirectoryW(MAX_PATH, start);
    CreateDirectoryW(folder.PathOf(L"sub").c_str(), nullptr);
    FileDlgBlock block{.Format = 1};
    CopyTruncated(block.Directory, folder.PathOf(L""));
    CopyTruncated(block.FileName, L"old.txt");
    CHECK(Run(OpenFileDialogBox, block, [](const ModalDialog& dialog) {
              CHECK(!GetPropW(dialog.Handle(), L"METAFILEHEADER"));
              dialog.Click(IDC_FILE_RTF);
              CHECK(dialog.Text(IDC_FILE_NAME) == L"*.RTF");
              // A directory's name with OK enters it and leaves the dialog open, so Cancel comes
              // after a change of both directory and format.
              dialog.Type(IDC_FILE_NAME, L"sub");
              dialog.Click(IDOK);
              CHECK(IsWindowVisible(dialog.Handle()));
              dialog.Click(IDCANCEL);
          }) == FALSE);
    CHECK(block.Format == 1);
    CHECK(TextIn(block.Directory) == folder.PathOf(L""));
    CHECK(TextIn(block.FileName) == L"old.txt");
    CHECK(TextIn(block.DocumentExtensions[0]).empty());
    SetCurrentDirectoryW(start);
    RemoveDirectoryW(folder.PathOf(L"sub").c_str());
}

TEST_CASE("A placeable metafile is read only if it is as long as it says") {
    const ScratchFolder folder;
    for (const u16 words : {12, 13}) {
        const u16 file[] = {0xCDD7, 0x9AC6, 0, 0, 0, 9, 9, 96, 0, 0, 0, 1, 9, 0x300, words, 0, 0, 3, 0, 0, 3, 0, 0};
        // Both sides are true for 13 only: a length of 12 gives a metafile, and one word more
        // gives none.
        CHECK(!DlgReadMetafile(folder.Write(L"a.wmf", BytesOf(file)).c_str()).Metafile == (words == 13));
    }
}

TEST_CASE("Scaled values round from five tenths up, and typed numbers stop at the first character of no number") {
    CHECK(MulDivRound(3, 10, 1) == 3);            // 3.33
    CHECK(MulDivRound(3, 20, 1) == 7);            // 6.67
    CHECK(MulDivRound(4, 10, 1) == 3);            // 2.5 goes up
    CHECK(MulDivRound(0, 10, 1) == 0);            // nothing to divide by
    CHECK(MulDivRound(1, 1 << 30, 1 << 30) > 0);  // saturates, never wraps

    CHECK(DlgTextToLong(L"  42 mm") == 42);
    CHECK(DlgTextToLong(L"-17") == -17);
    CHECK(DlgTextToLong(L"+8x9") == 8);
    CHECK(DlgTextToLong(L"x9") == 0);
    CHECK(DlgTextToLong(L"") == 0);
}

TEST_CASE("The default printer gives both kinds of context, and neither without a printer") {
    InstallTestPrinters();
    UsePrinter(kPrinter300);
    const UniqueDC measuring = PrinterCreateIC();
    const UniqueDC drawing = PrinterCreateDC();
    REQUIRE(measuring);
    REQUIRE(drawing);
    CHECK(GetDeviceCaps(drawing.Get(), LOGPIXELSX) == 300);
    CHECK(GetDeviceCaps(drawing.Get(), TECHNOLOGY) == DT_RASPRINTER);

    UsePrinter(kNoPrinter);
    CHECK_FALSE(PrinterCreateIC());
    CHECK_FALSE(PrinterCreateDC());
}

TEST_CASE("Lengths and font sizes are written and read with the user's separator") {
    const struct {
        int Units;
        const wchar_t* Shown;
    } lengths[] = {{1500, L"1,500"}, {-250, L"-0,250"}, {-1500, L"-1,500"}, {12000, L"12,000"}, {0, L"0,000"}};
    for (const auto& length : lengths) {
        CAPTURE(length.Units);
        // Units are thousandths. The case of -250 is there because its whole part is 0 and the
        // sign must be written all the same.
        CHECK(std::wstring(LengthFormat(length.Units).data()) == Local(length.Shown));
        CHECK(LengthParse(Local(length.Shown)) == length.Units);
    }

    // Digits past the third are cut off, not rounded, and text after the number is ignored; no
    // number at all is 0.
    const struct {
        const wchar_t* Typed;
        int Units;
    } typed[] = {{L"1,2345", 1234}, {L"12", 12000}, {L"-1,5", -1500}, {L"x", 0}, {L"2 in", 2000}};
    for (const auto& text : typed) {
        CAPTURE(Local(text.Typed));
        CHECK(LengthParse(Local(text.Typed)) == text.Units);
    }

    // Sizes go to the nearest quarter point: 10.62 is 42.48 quarters and gives 42, 10.9 is 43.6
    // and gives 44.
    const struct {
        const wchar_t* Typed;
        int Quarters;
    } sizes[] = {{L"10", 40},    {L"10,12", 40}, {L"10,3", 41}, {L"10,5", 42},
                 {L"10,62", 42}, {L"10,75", 43}, {L"10,9", 44}};
    for (const auto& size : sizes) {
        CAPTURE(Local(size.Typed));
        CHECK(FontSizeParse(Local(size.Typed)) == size.Quarters);
    }
    CHECK(std::wstring(FontSizeFormat(42).data()) == Local(L"10,50"));
    CHECK(std::wstring(FontSizeFormat(48).data()) == L"12");
    // 48 quarters are 12 points, and 12 * 300 / 72 is 50.
    CHECK(QuarterPointsToPixels(300, 48) == 50);
    CHECK(QuarterPointsToPixels(96, 42) == 14);  // 14.0
    CHECK(QuarterPointsToPixels(96, 41) == 14);  // 13.67
}

TEST_CASE("A dialog is centred on its reference window, but stays on the screen") {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The first reference has its centre at (350, 200), and half of 100 x 60 taken off gives (300,
    // 170). The third would give (-60, -40) and is moved to the corner of the screen.
    const struct {
        RECT Reference;
        POINT Corner;  // of a dialog of 100 x 60
    } cases[] = {
        {{200, 100, 500, 300}, {300, 170}},
        {{screenWidth - 40, screenHeight - 20, screenWidth, screenHeight}, {screenWidth - 100, screenHeight - 60}},
        {{-30, -30, 10, 10}, {0, 0}},
        {{200, 100, 200, 100}, {screenWidth / 2 - 50, screenHeight / 2 - 30}},  // no extent: the screen
    };
    for (const auto& [area, corner] : cases) {
        const UniqueWindow reference(CreateWindowW(L"Static", nullptr, WS_POPUP, area.left, area.top,
                                                   area.right - area.left, area.bottom - area.top, nullptr, nullptr,
                                                   nullptr, nullptr));
        // Created hidden, so the visibility check below proves that DlgCenter also shows the
        // window.
        const UniqueWindow dialog(
            CreateWindowW(L"Static", nullptr, WS_POPUP, 0, 0, 100, 60, nullptr, nullptr, nullptr, nullptr));
        DlgCenter(reference.Get(), dialog.Get());
        RECT frame{};
        GetWindowRect(dialog.Get(), &frame);
        CHECK(frame.left == corner.x);
        CHECK(frame.top == corner.y);
        CHECK(IsWindowVisible(dialog.Get()));
    }
}
