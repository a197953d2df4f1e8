// The print preview of an engine window: opening and closing it, its panel's page number, buttons and margins, and
// the page window's place in the frame.
#include <windows.h>

#include <doctest/doctest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/user.h"
#include "include/engine/styles.h"
#include "include/print_blocks.h"
#include "include/tool_messages.h"
#include "resources/preview_ids.h"
#include "tests/edit/held_keys.h"
#include "tests/support/printers.h"
#include "tests/support/snapshot.h"
#include "tests/view/engine_window.h"

namespace {

constexpr LONG kScrollBars = WS_HSCROLL | WS_VSCROLL;

void Insert(HWND window, const std::wstring& text) {
    SendMessageW(window, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// The lines of `text`, each on a page of its own.
void InsertPages(const EngineWindow& engine, const std::wstring& text, int pages) {
    Insert(engine.Window(), text);
    for (int line = 0; line + 1 < pages; ++line) {
        engine.Send(WLM_SETCARETPOS, 0, line);
        engine.Send(WLM_TOGGLEPAGEBREAK);
    }
    engine.Send(WLM_GOTODOCSTART);
}

std::wstring TextOf(HWND window) {
    // Longer texts are cut at 63 characters, which is ample for the panel's numbers.
    wchar_t text[64]{};
    GetWindowTextW(window, text, 64);
    return text;
}

RECT BoundsIn(HWND window, HWND parent) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    // Maps both corners in one call, from the screen to the parent's client area.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

HWND CaretWindow() {
    // The size has to be filled in, or the call fails; the caret's window is null when the thread
    // shows no caret.
    GUITHREADINFO info{sizeof info};
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return info.hwndCaret;
}

// The dark pixels of what a window shows.
int InkOf(HWND window) {
    const Snapshot shot(window);
    int ink = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        // The red value alone decides, which is enough to tell black text from a white page.
        for (int x = 0; x < shot.Width(); ++x) ink += GetRValue(shot.At(x, y)) < 0x80 ? 1 : 0;
    }
    return ink;
}

// An engine window on the finer test printer, with its preview's windows once it is open.
class Preview {
public:
    // The comma operator picks the printer before the engine window is constructed, so the window
    // starts out with it.
    explicit Preview(DWORD style = kScrollBars) : engine_((UsePrinter(kPrinter600), style)) {}

    const EngineWindow& Engine() const { return engine_; }
    EngineWindow& Engine() { return engine_; }

    LRESULT Toggle() const {
        const LRESULT answer = engine_.Send(WLM_TOGGLEPREVIEW);
        // Handles what opening or closing has posted, so that a caller sees the final state.
        PumpMessages();
        return answer;
    }
    bool IsOpen() const { return engine_.Send(WLM_ISPREVIEW) == 1; }

    HWND Frame() const { return GetDlgItem(engine_.Window(), IDC_PREVIEW); }
    // #32770 is the class of dialog windows. The frame has to be open: with a null parent the
    // search would go through the top-level windows instead.
    HWND Panel() const { return FindWindowExW(Frame(), nullptr, L"#32770", nullptr); }
    HWND Monitor() const { return GetDlgItem(Frame(), IDC_PREVIEWMONITOR); }
    HWND Item(int id) const { return GetDlgItem(Panel(), id); }

    std::wstring Shown(int id) const { return TextOf(Item(id)); }
    // Counts from 0, while the panel counts from 1: on the second page this is 1 and the panel
    // shows 2.
    u16 CaretPage() const { return LOWORD(engine_.Send(WLM_GETPAGEPOS)); }

    // Return in an edit takes what it holds, Escape gives it back.
    void Enter(int id, const std::wstring& text, UINT key = VK_RETURN) const {
        // The text is put in whole and the key sent straight to the edit, so nothing depends on
        // which window has the focus.
        SetWindowTextW(Item(id), text.c_str());
        SendMessageW(Item(id), WM_KEYDOWN, key, 0);
        PumpMessages();
    }

private:
    EngineWindow engine_;
};

// A value as the panel shows it, in thousandths, with the separator that the panel uses.
std::wstring Fixed(int thousandths, const std::wstring& like) {
    // Takes the first character of `like` that is not a digit: "1,00" gives a comma. A text of
    // digits alone gives a point.
    const wchar_t separator = like.find_first_not_of(L"0123456789") == std::wstring::npos
                                  ? L'.'
                                  : like[like.find_first_not_of(L"0123456789")];
    wchar_t text[32];
    // 1500 becomes 1 and 500 / 10 = 50, shown as "1.50". The last digit is dropped, so 1505 gives
    // the same text.
    swprintf(text, 32, L"%d%c%02d", thousandths / 1000, separator, thousandths % 1000 / 10);
    return text;
}

int Thousandths(const std::wstring& shown) {
    std::wstring digits;
    // Whatever separates the digits becomes a point, as wcstod expects in the C locale: "1,75" is
    // read as 1.75 and gives 1750. Adding 0.5 rounds away the error of the multiplication.
    for (const wchar_t c : shown) digits += iswdigit(c) ? c : L'.';
    return static_cast<int>(std::wcstod(digits.c_str(), nullptr) * 1000 + 0.5);
}

// Whether one half of the button group shows its arrow in black, as an enabled button does: the arrow's middle row is
// the only black run of six pixels in a cell.
bool ArrowIsBlack(HWND group, bool rightHalf) {
    const Snapshot shot(group);
    // The previous page's button is in the left half of the group and the next page's in the
    // right.
    const int from = rightHalf ? shot.Width() / 2 : 0;
    const int to = rightHalf ? shot.Width() : shot.Width() / 2;
    for (int y = 0; y < shot.Height(); ++y) {
        int run = 0;
        for (int x = from; x < to; ++x) {
            if (shot.At(x, y) == RGB(0, 0, 0)) {
                ++run;
                continue;
            }
            // Tested where a run ends, and for exactly six, so the longer lines of a button's
            // frame do not pass for an arrow.
            if (run == 6) return true;
            run = 0;
        }
    }
    return false;
}

// Makes the creation of every preview frame fail.
LRESULT CALLBACK RefusePreview(int code, WPARAM wParam, LPARAM lParam) {
    // A CBT hook that answers nonzero here makes the creation fail. The window already has its
    // handle and class at this point, so other windows can be let through.
    if (code == HCBT_CREATEWND) {
        wchar_t name[32]{};
        GetClassNameW(reinterpret_cast<HWND>(wParam), name, 32);
        if (std::wstring(name) == kPreviewClass) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// What the caller's output was given, and what the engine answered it.
struct Drawn {
    HWND Engine = nullptr;
    HDC Target = nullptr;
    HDC Printer = nullptr;
    HWND Header = nullptr;
    RECT Body{};
    u16 First = 0;
    u16 Last = 0;
    int Calls = 0;
};
// Global because the output callback is given no pointer of the caller's.
Drawn drawn;

void CALLBACK RecordOutput(HWND window, PrintPageBlock* page) {
    // Asked from within the output, as the case wants to know which printer DC the engine names
    // while a page is being drawn.
    const auto printer = reinterpret_cast<HDC>(SendMessageW(window, WLM_GETPRINTERDC, 0, 0));
    // The whole record is replaced at each call, so the count is carried over from the old one.
    drawn = {window, page->Target, printer, page->Header, page->Body, page->FirstPage, page->LastPage, drawn.Calls + 1};
}

}  // namespace

TEST_CASE("The preview covers the window without scroll bars or caret, and closing brings them back") {
    Preview preview;
    const EngineWindow& engine = preview.Engine();
    // The preview shows the caret's page from its first line, where the caret then stays.
    InsertPages(engine, L"First page\r\nSecond page", 2);
    // Column 4 of the second page's line: the panel then has to open at page 2, and the caret has
    // to be at column 0 of that line after closing.
    engine.Send(WLM_SETCARETPOS, 4, 1);
    SetFocus(engine.Window());
    REQUIRE(CaretWindow() == engine.Window());

    REQUIRE(preview.Toggle() == 1);
    CHECK(preview.IsOpen());
    CHECK((GetWindowLongW(engine.Window(), GWL_STYLE) & kScrollBars) == 0);
    const RECT client = ClientRectOf(engine.Window());
    const RECT frame = BoundsIn(preview.Frame(), engine.Window());
    CHECK(EqualRect(&client, &frame));
    CHECK(CaretWindow() != engine.Window());
    CHECK(GetFocus() == preview.Item(IDC_PREVIEW_PAGE));
    CHECK(preview.Shown(IDC_PREVIEW_PAGE) == L"2");
    // Selected, so that a number typed replaces it.
    CHECK(SendMessageW(preview.Item(IDC_PREVIEW_PAGE), EM_GETSEL, 0, 0) == MAKELONG(0, 1));

    REQUIRE(preview.Toggle() == 1);
    CHECK_FALSE(preview.IsOpen());
    CHECK_FALSE(preview.Frame());
    CHECK((GetWindowLongW(engine.Window(), GWL_STYLE) & kScrollBars) == kScrollBars);
    const auto* caret = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS));
    CHECK(caret->First == 0);
    CHECK(caret->Second == 1);
    CHECK(GetFocus() == engine.Window());
    CHECK(CaretWindow() == engine.Window());
    // Redraw is on again: the text is painted.
    RepaintNow(engine.Window());
    CHECK(InkOf(engine.Window()) > 0);
}

TEST_CASE("A window that cannot make the preview keeps its scroll bars and its painting, and answers 0") {
    Preview preview;
    const EngineWindow& engine = preview.Engine();
    Insert(engine.Window(), L"Some text");
    // Set once the engine window exists, and for this thread only, so that just the opening of the
    // preview meets it.
    const HHOOK refuse = SetWindowsHookExW(WH_CBT, RefusePreview, nullptr, GetCurrentThreadId());
    REQUIRE(refuse);
    const LRESULT answer = preview.Toggle();
    // Taken off right after the attempt, so that previews of later cases can be created.
    UnhookWindowsHookEx(refuse);

    CHECK(answer == 0);
    CHECK_FALSE(preview.IsOpen());
    CHECK((GetWindowLongW(engine.Window(), GWL_STYLE) & kScrollBars) == kScrollBars);
    RepaintNow(engine.Window());
    CHECK(InkOf(engine.Window()) > 0);
}

TEST_CASE("Without a printer to measure the page on, the preview opens empty and closes again") {
    // The Preview class is not used here, as its constructor would choose a printer.
    UsePrinter(kNoPrinter);
    EngineWindow engine(kScrollBars);
    Insert(engine.Window(), L"Text");
    REQUIRE(engine.Send(WLM_TOGGLEPREVIEW) == 1);
    PumpMessages();
    const HWND frame = GetDlgItem(engine.Window(), IDC_PREVIEW);
    REQUIRE(frame);
    // Neither the panel nor the page window was made; the frame stands alone.
    CHECK_FALSE(GetWindow(frame, GW_CHILD));
    // Focus and painting have to work in a frame with no panel to pass them to.
    SetFocus(frame);
    RepaintNow(frame);
    CHECK(engine.Send(WLM_TOGGLEPREVIEW) == 1);
    CHECK(engine.Send(WLM_ISPREVIEW) == 0);
    CHECK((GetWindowLongW(engine.Window(), GWL_STYLE) & kScrollBars) == kScrollBars);
}

// The page window is made as high as the text shown, which may be nothing yet, and its border takes what little there
// is.
TEST_CASE("A preview opened in a window of little or no size divides by nothing") {
    UsePrinter(kPrinter600);
    for (const SIZE size : {SIZE{0, 0}, SIZE{3, 2}}) {
        CAPTURE(size.cy);
        ParentWindow parent;
        // Created directly under a parent, so that the window has this size from the start.
        const HWND engine = parent.CreateChild(kEngineClass, IDC_ENGINE, {0, 0, size.cx, size.cy});
        REQUIRE(engine);
        Insert(engine, L"Text");
        CHECK(SendMessageW(engine, WLM_TOGGLEPREVIEW, 0, 0) == 1);
        PumpMessages();
        CHECK(SendMessageW(engine, WLM_ISPREVIEW, 0, 0) == 1);
        CHECK(SendMessageW(engine, WLM_TOGGLEPREVIEW, 0, 0) == 1);
    }
}

TEST_CASE("A one-page preview has both buttons disabled; on the first of two only the next one is enabled") {
    struct Case {
        int Pages;
        bool Next;
    };
    // With one page InsertPages sets no break, so both lines share a page and there is nowhere to
    // go.
    for (const Case row : {Case{1, false}, Case{2, true}}) {
        CAPTURE(row.Pages);
        Preview preview;
        InsertPages(preview.Engine(), L"One\r\nTwo", row.Pages);
        REQUIRE(preview.Toggle() == 1);
        // Painting the page brings the panel up to date, so it comes before the look at the
        // buttons.
        RepaintNow(preview.Monitor());
        const HWND group = preview.Item(IDC_PREVIEW_BUTTONS);
        CHECK_FALSE(ArrowIsBlack(group, false));
        CHECK(ArrowIsBlack(group, true) == row.Next);
    }
}

// The rows of the group's right half, where the next page button is, that hold a black line as long as a button: the
// top and bottom edges of its frame, and of the focus frame round it.
int BlackEdgesOfNextButton(HWND group) {
    // The bitmaps are 16 pixels square, and a button is 6 more.
    constexpr int kButton = 22;
    const Snapshot shot(group);
    int edges = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = shot.Width() / 2; x < shot.Width(); ++x) {
            // A pixel that is not black starts the count again, and the longest run of the row is
            // kept.
            run = shot.At(x, y) == RGB(0, 0, 0) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        // A row counts once, however many runs it has. The arrow's black rows are far shorter than
        // a button and add nothing.
        edges += longest >= kButton ? 1 : 0;
    }
    return edges;
}

TEST_CASE("The buttons' frames are shown whole, and the focus frame round the button that has the focus") {
    Preview preview;
    InsertPages(preview.Engine(), L"One\r\nTwo", 2);
    REQUIRE(preview.Toggle() == 1);
    RepaintNow(preview.Monitor());
    const HWND group = preview.Item(IDC_PREVIEW_BUTTONS);
    // The top and the bottom edge of the button's own frame.
    CHECK(BlackEdgesOfNextButton(group) == 2);
    // Tab from the page number brings the focus to the one enabled button.
    const HeldKeys tab{VK_TAB};
    // A sent WM_KEYDOWN does not change the key state, so HeldKeys supplies that for Tab.
    SendMessageW(preview.Item(IDC_PREVIEW_PAGE), WM_KEYDOWN, VK_TAB, 0);
    REQUIRE(GetFocus() == group);
    // The focus frame adds a top and a bottom edge of its own to the two from before.
    CHECK(BlackEdgesOfNextButton(group) == 4);
}

TEST_CASE("Tab goes from the page number to the buttons, while one is enabled, then through the margins and round") {
    for (const int pages : {1, 2}) {
        CAPTURE(pages);
        Preview preview;
        InsertPages(preview.Engine(), L"One\r\nTwo", pages);
        REQUIRE(preview.Toggle() == 1);
        std::wstring order;
        // Gives the walk a fixed start, whatever had the focus after opening.
        SetFocus(preview.Item(IDC_PREVIEW_PAGE));
        const HeldKeys tab{VK_TAB};
        // One page makes a round of five, so the sixth step comes to 104 again. With two pages the
        // button group, 108, joins ahead of the margins, and six steps are exactly one round.
        for (int step = 0; step < 6; ++step) {
            SendMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
            order += std::to_wstring(GetDlgCtrlID(GetFocus())) + L" ";
        }
        // The group takes Tab from its button to the next control.
        CHECK(order == (pages == 1 ? L"104 105 103 106 107 104 " : L"108 104 105 103 106 107 "));
    }
}

TEST_CASE("The buttons show the pages before and after, and the page number follows") {
    Preview preview;
    InsertPages(preview.Engine(), L"One\r\nTwo\r\nThree", 3);
    REQUIRE(preview.Toggle() == 1);
    const HWND group = preview.Item(IDC_PREVIEW_BUTTONS);
    // Does what a click does, in its order: the button is checked first, and then the group
    // notifies the panel. Button 0 goes back and button 1 goes on.
    const auto press = [&](int button) {
        SendMessageW(group, TBM_SETCHECK, button, TRUE);
        SendMessageW(preview.Panel(), WM_COMMAND, MAKEWPARAM(IDC_PREVIEW_BUTTONS, TBN_CLICKED),
                     reinterpret_cast<LPARAM>(group));
        RepaintNow(preview.Monitor());
    };
    press(1);
    CHECK(preview.Shown(IDC_PREVIEW_PAGE) == L"2");
    press(1);
    CHECK(preview.Shown(IDC_PREVIEW_PAGE) == L"3");
    CHECK(ArrowIsBlack(group, false));
    CHECK_FALSE(ArrowIsBlack(group, true));
    // The third page is the last, so another press has to leave the caret there, at 2 counted from
    // 0.
    press(1);
    CHECK(preview.CaretPage() == 2);
    press(0);
    CHECK(preview.Shown(IDC_PREVIEW_PAGE) == L"2");
    CHECK(preview.CaretPage() == 1);
}

TEST_CASE("A command from the buttons while none of them is chosen moves to no page") {
    Preview preview;
    InsertPages(preview.Engine(), L"One\r\nTwo\r\nThree", 3);
    // The middle page of three, so that a wrong move in either direction would show.
    preview.Engine().Send(WLM_SETCARETPOS, 0, 1);
    REQUIRE(preview.Toggle() == 1);
    const HWND group = preview.Item(IDC_PREVIEW_BUTTONS);
    // With no button checked, the command below has no direction to follow.
    REQUIRE(SendMessageW(group, TBM_GETVALUE, 0, 0) == kNoButton);
    SendMessageW(preview.Panel(), WM_COMMAND, MAKEWPARAM(IDC_PREVIEW_BUTTONS, TBN_CLICKED),
                 reinterpret_cast<LPARAM>(group));
    RepaintNow(preview.Monitor());
    CHECK(preview.CaretPage() == 1);
    CHECK(preview.Shown(IDC_PREVIEW_PAGE) == L"2");
}

TEST_CASE("A typed page number goes to that page, the first for 0 and the last beyond it, and Escape gives it back") {
    Preview preview;
    InsertPages(preview.Engine(), L"One\r\nTwo\r\nThree", 3);
    REQUIRE(preview.Toggle() == 1);
    struct Case {
        const wchar_t* Typed;
        const wchar_t* Shown;
    };
    // The rows share one preview and follow on from each other: the page goes from 1 to 2, 3, 1, 3
    // and 1, so each entry has to move. The last leaves page 1 for Escape to give back.
    for (const Case row : {Case{L"2", L"2"}, Case{L"9", L"3"}, Case{L"0", L"1"}, Case{L"3", L"3"}, Case{L"1", L"1"}}) {
        CAPTURE(std::wstring(row.Typed));
        preview.Enter(IDC_PREVIEW_PAGE, row.Typed);
        CHECK(preview.Shown(IDC_PREVIEW_PAGE) == row.Shown);
        CHECK(preview.CaretPage() + 1 == std::stoi(row.Shown));
    }
    preview.Enter(IDC_PREVIEW_PAGE, L"3", VK_ESCAPE);
    CHECK(preview.Shown(IDC_PREVIEW_PAGE) == L"1");
    CHECK(preview.CaretPage() == 0);
}

TEST_CASE("A margin that would leave no text area is refused, and one that leaves some goes to the engine") {
    Preview preview;
    const EngineWindow& engine = preview.Engine();
    // At 1000 units the messages use the same thousandths as Fixed and Thousandths.
    engine.Send(WLM_SETUNITS, 1000);
    engine.Send(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(1000, 1000));
    engine.Send(WLM_SETRIGHTBOTTOMMARGINS, 0, MAKELONG(1000, 1000));
    InsertPages(engine, L"One\r\nTwo", 2);
    REQUIRE(preview.Toggle() == 1);
    // Off the first page, so that the check after the new layout can tell staying from starting
    // over.
    preview.Enter(IDC_PREVIEW_PAGE, L"2");
    const int width = Thousandths(preview.Shown(IDC_PREVIEW_WIDTH));
    const int height = Thousandths(preview.Shown(IDC_PREVIEW_HEIGHT));
    // More than the two margins of 1000 together, so that there is a text area to begin with.
    REQUIRE(width > 2000);
    REQUIRE(height > 2000);
    // Serves both as the text a refused margin has to show again and as the pattern for the
    // separator.
    const std::wstring like = preview.Shown(IDC_PREVIEW_LEFT);
    REQUIRE(Thousandths(like) == 1000);

    // Each margin may come up to the one opposite, but not reach it.
    struct Case {
        int Item;
        int Room;
    };
    for (const Case row : {Case{IDC_PREVIEW_LEFT, width}, Case{IDC_PREVIEW_RIGHT, width}, Case{IDC_PREVIEW_TOP, height},
                           Case{IDC_PREVIEW_BOTTOM, height}}) {
        CAPTURE(row.Item);
        // Together with the opposite margin of 1000 this takes up the whole side: on paper 8500
        // wide, 7500 + 1000 leaves 0, which has to be refused.
        preview.Enter(row.Item, Fixed(row.Room - 1000, like));
        CHECK(preview.Shown(row.Item) == like);
        CHECK(engine.Send(WLM_GETLEFTTOPMARGINS) == MAKELONG(1000, 1000));
        CHECK(engine.Send(WLM_GETRIGHTBOTTOMMARGINS) == MAKELONG(1000, 1000));
    }

    preview.Enter(IDC_PREVIEW_LEFT, Fixed(2000, like));
    CHECK(Thousandths(preview.Shown(IDC_PREVIEW_LEFT)) == 2000);
    // Left is in the low word and top in the high one, so only the low word may have changed.
    CHECK(engine.Send(WLM_GETLEFTTOPMARGINS) == MAKELONG(2000, 1000));
    CHECK(engine.Send(WLM_GETRIGHTBOTTOMMARGINS) == MAKELONG(1000, 1000));
    preview.Enter(IDC_PREVIEW_BOTTOM, Fixed(1500, like));
    // In this pair the bottom margin is the high word; right keeps its 1000.
    CHECK(engine.Send(WLM_GETRIGHTBOTTOMMARGINS) == MAKELONG(1000, 1500));
    CHECK(Thousandths(preview.Shown(IDC_PREVIEW_RIGHT)) == 1000);
    // The document is laid out anew for the new margins, and the preview stays on its page.
    CHECK(preview.Shown(IDC_PREVIEW_PAGE) == L"2");
    CHECK(preview.CaretPage() == 1);
    // Escape shows the stored value again.
    preview.Enter(IDC_PREVIEW_TOP, Fixed(3000, like), VK_ESCAPE);
    CHECK(Thousandths(preview.Shown(IDC_PREVIEW_TOP)) == 1000);
}

TEST_CASE("Ctrl+F2 in the page number closes the preview") {
    Preview preview;
    Insert(preview.Engine().Window(), L"Text");
    REQUIRE(preview.Toggle() == 1);
    {
        // The inner block lets Ctrl go before the pending messages are handled.
        const HeldKeys control{VK_CONTROL};
        SendMessageW(preview.Item(IDC_PREVIEW_PAGE), WM_KEYDOWN, VK_F2, 0);
    }
    PumpMessages();
    CHECK_FALSE(preview.IsOpen());
    CHECK_FALSE(preview.Frame());
}

TEST_CASE(
    "The page keeps the paper's proportions as the frame changes size, beside the panel and never below 10 pixels") {
    Preview preview;
    const HWND engine = preview.Engine().Window();
    Insert(engine, L"Text");
    REQUIRE(preview.Toggle() == 1);
    const LRESULT paper = preview.Engine().Send(WLM_GETPHYSPAGESIZE);
    const int paperWidth = LOWORD(paper);
    const int paperHeight = HIWORD(paper);
    REQUIRE(paperWidth > 0);
    const RECT panel = BoundsIn(preview.Panel(), preview.Frame());
    CHECK(BoundsIn(preview.Monitor(), preview.Frame()).left >= panel.right);
    // A wide frame, a tall one, one with just 30 pixels beside the panel, and one only 8 high,
    // where the page has to keep its 10 pixels even though they do not fit.
    for (const SIZE size : {SIZE{700, 500}, SIZE{400, 700}, SIZE{panel.right + 30, 600}, SIZE{60, 8}}) {
        CAPTURE(size.cx);
        CAPTURE(size.cy);
        MoveWindow(engine, 0, 0, size.cx, size.cy, TRUE);
        PumpMessages();
        const RECT page = BoundsIn(preview.Monitor(), preview.Frame());
        const int width = page.right - page.left;
        const int height = page.bottom - page.top;
        CHECK(width >= 10);
        CHECK(height >= 10);
        CHECK(page.left >= panel.right);
        // A side held at the minimum gives up the proportions, so they are compared only when both
        // sides are above it.
        if (width > 10 && height > 10) {
            // Within a pixel of the paper's proportions.
            CHECK(std::abs(width * paperHeight - height * paperWidth) <= std::max(paperWidth, paperHeight));
        }
    }
    // The side that gives way follows from the other with the fraction dropped: 378.6 and 442.6 on letter paper.
    const int room = 342;
    struct Case {
        SIZE Frame;
        SIZE Page;
    };
    // The first frame is limited by its height, of which the page gets 500 - 10 = 490. The second
    // is so tall that the width decides: what is right of the panel, less 1 and 10, is the room.
    for (const Case row : {Case{{1000, 500}, {490 * paperWidth / paperHeight, 490}},
                           Case{{panel.right + 1 + 10 + room, 2000}, {room, room * paperHeight / paperWidth}}}) {
        CAPTURE(row.Frame.cy);
        MoveWindow(engine, 0, 0, row.Frame.cx, row.Frame.cy, TRUE);
        PumpMessages();
        const RECT page = BoundsIn(preview.Monitor(), preview.Frame());
        CHECK(page.right - page.left == row.Page.cx);
        CHECK(page.bottom - page.top == row.Page.cy);
    }
}

// The first and last columns with dark pixels, and how far apart they are.
struct InkSpan {
    // The start values lie beyond any column, so the first dark pixel replaces both.
    int Left = INT_MAX;
    int Right = -1;
    int Width() const { return Right - Left; }
};

InkSpan InkSpanOf(HWND window) {
    const Snapshot shot(window);
    InkSpan span;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            if (GetRValue(shot.At(x, y)) >= 0x80) continue;
            span.Left = std::min(span.Left, x);
            span.Right = std::max(span.Right, x);
        }
    }
    return span;
}

TEST_CASE("A right-aligned line is shown whole, up to the right margin, at the page window's scale") {
    InkSpan spans[2];
    int margin[2]{};
    // The number is both the alignment sent, 0 for left and 1 for right, and the index of its
    // results.
    for (const int alignment : {0, 1}) {
        CAPTURE(alignment);
        Preview preview;
        const EngineWindow& engine = preview.Engine();
        // As large as its parent lets it be seen.
        MoveWindow(engine.Window(), 0, 0, 800, 600, TRUE);
        engine.Send(WLM_SETUNITS, 1000);
        engine.Send(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(1000, 1000));
        engine.Send(WLM_SETRIGHTBOTTOMMARGINS, 0, MAKELONG(1000, 1000));
        Insert(engine.Window(), L"Millbrook, 29 December 2026");
        engine.Send(WLM_SETALIGNMENT, alignment);
        REQUIRE(preview.Toggle() == 1);
        // In thousandths too, as the units were set to 1000, and so comparable with the margins.
        const int paperWidth = LOWORD(engine.Send(WLM_GETPHYSPAGESIZE));
        const int width = ClientRectOf(preview.Monitor()).right;
        spans[alignment] = InkSpanOf(preview.Monitor());
        // Scales the margin's place on the paper to the page window. On paper 8500 wide in a
        // window of 425, the left margin is at 425 * 1000 / 8500 = 50 and the right one at 425 *
        // 7500 / 8500 = 375.
        margin[alignment] = width * (alignment == 0 ? 1000 : paperWidth - 1000) / paperWidth;
    }
    // Two pixels allow for the dropped fraction and for the blank edge of a letter.
    CHECK(std::abs(spans[0].Left - margin[0]) <= 2);
    CHECK(std::abs(spans[1].Right - margin[1]) <= 2);
    // Nothing of it is cut off: it is as wide as the same line on the left.
    CHECK(std::abs(spans[1].Width() - spans[0].Width()) <= 2);
}

TEST_CASE("The caller's output draws the page shown on the page window's DC, which is then the printer's DC") {
    // The record is global, so the count has to start from 0 here.
    drawn = {};
    Preview preview;
    const EngineWindow& engine = preview.Engine();
    InsertPages(engine, L"One\r\nTwo", 2);
    // The second page, which the output below is told as 2: its page numbers count from 1.
    engine.Send(WLM_SETCARETPOS, 0, 1);
    EngineWindow header;
    Insert(header.Window(), L"A header");
    PreviewCreateBlock create{};
    create.Output = RecordOutput;
    create.Header = header.Window();
    REQUIRE(engine.Send(WLM_TOGGLEPREVIEWEX, 0, reinterpret_cast<LPARAM>(&create)) == 1);
    RepaintNow(preview.Monitor());
    // Filled in by the engine, as the block was all zero apart from the output and the header.
    CHECK(create.Instance);
    CHECK(drawn.Calls > 0);
    CHECK(drawn.Engine == engine.Window());
    // Comparing handles works because the page window gives out the same DC at each request.
    CHECK(drawn.Target == GetDC(preview.Monitor()));
    CHECK(drawn.Printer == drawn.Target);
    CHECK(drawn.First == 2);
    CHECK(drawn.Last == 2);
    CHECK(drawn.Header == header.Window());
    // The text area, measured from the paper's edge in printer pixels.
    CHECK(drawn.Body.left > 0);
    CHECK(drawn.Body.top > 0);
    CHECK(drawn.Body.right > drawn.Body.left);
    CHECK(drawn.Body.bottom > drawn.Body.top);
    CHECK(preview.Shown(IDC_PREVIEW_PAGE) == L"2");
}

// Whether the preview's frame was still there when the engine window heard WM_DESTROY.
WNDPROC engineProc = nullptr;
// -1 stands for no WM_DESTROY heard, so that 0 can only come from one that found no frame.
int framesAtDestroy = -1;

LRESULT CALLBACK CountFramesAtDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A parent hears WM_DESTROY while its children still exist, so a frame that had not been
    // closed before would be found here.
    if (message == WM_DESTROY) framesAtDestroy = GetDlgItem(window, IDC_PREVIEW) ? 1 : 0;
    // Everything goes on to the engine's own procedure, which still has to do its cleaning up.
    return CallWindowProcW(engineProc, window, message, wParam, lParam);
}

TEST_CASE("The engine draws the page itself, and WM_CLOSE closes the preview before the window goes") {
    Preview preview(WS_VSCROLL | WLS_BROADCAST);
    const EngineWindow& engine = preview.Engine();
    HWND panes[2]{};
    engine.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
    // The first of the panes is the header.
    Insert(panes[0], L"The header of the letter");
    InsertPages(engine, L"Dear reader,\r\nThe second page", 2);
    REQUIRE(preview.Toggle() == 1);
    RepaintNow(preview.Monitor());
    CHECK(InkOf(preview.Monitor()) > 0);
    if (const char* folder = std::getenv("WORDLOOM_SHOTS"))
        Snapshot(preview.Frame()).Save(std::string(folder) + "/preview.bmp");

    // Reset because the variable outlives the case.
    framesAtDestroy = -1;
    // Put in only after the preview is open, so opening runs with the engine's own procedure.
    engineProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(engine.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountFramesAtDestroy)));
    engine.Send(WM_CLOSE);
    CHECK_FALSE(IsWindow(engine.Window()));
    // 0 and not -1: the message was heard, and the frame had gone before it.
    CHECK(framesAtDestroy == 0);
}

TEST_CASE("A window destroyed with its preview open takes the preview along, and a margin being typed is dropped") {
    Preview preview;
    Insert(preview.Engine().Window(), L"Text");
    REQUIRE(preview.Toggle() == 1);
    // Kept in a variable, as Item could not find the edit once its parents are gone.
    const HWND margin = preview.Item(IDC_PREVIEW_LEFT);
    SetFocus(margin);
    // Not confirmed with Return, so the value is still pending when the window is destroyed and
    // the edit loses the focus.
    SetWindowTextW(margin, L"2");
    DestroyWindow(preview.Engine().Window());
    PumpMessages();
    CHECK_FALSE(IsWindow(margin));
}

TEST_CASE("A parent may destroy the window while the preview shows its page") {
    for (const int code : {WLN_STATUSCHANGED, WLN_PAGECOUNTCHANGED}) {
        CAPTURE(code);
        // A new preview for each notification, as the one before has lost its window.
        Preview preview;
        EngineWindow& engine = preview.Engine();
        InsertPages(engine, L"One\r\nTwo\r\nThree\r\nFour", 4);
        REQUIRE(preview.Toggle() == 1);
        // The handle is kept apart from the preview, to ask about it after the window is gone.
        const HWND window = engine.Window();
        // Set after the preview has opened, so that notifications from the set-up do not end the
        // window too early.
        engine.Parent().Answer([&](Notification notification) -> LRESULT {
            // The test for a live window keeps a further notification of the same code from
            // destroying it twice.
            if (notification.Code == code && IsWindow(window)) DestroyWindow(window);
            return 0;
        });
        // The page is reached and drawn from the panel, which goes with the window.
        preview.Enter(IDC_PREVIEW_PAGE, L"4");
        // Also shows that the notification did arrive; otherwise the window would still be there.
        CHECK_FALSE(IsWindow(window));
    }
}

TEST_CASE("A change of the page set-up shows in the panel at the next paint") {
    Preview preview;
    const EngineWindow& engine = preview.Engine();
    engine.Send(WLM_SETUNITS, 1000);
    engine.Send(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(1000, 1000));
    Insert(engine.Window(), L"Text");
    REQUIRE(preview.Toggle() == 1);
    REQUIRE(Thousandths(preview.Shown(IDC_PREVIEW_TOP)) == 1000);
    // The top margin is the high word; 1750 differs from the 1000 that the panel shows so far.
    engine.Send(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(1000, 1750));
    engine.Send(WLM_APPLYPAGESETUP);
    // The panel takes over the new margin when the page is painted, so the check has to wait for
    // this.
    RepaintNow(preview.Monitor());
    CHECK(Thousandths(preview.Shown(IDC_PREVIEW_TOP)) == 1750);
}
