/*
 * Tests a body window together with its header pane, footer pane and split bar, all child windows
 * of the body. Messages go to the body, which handles them for itself or passes them to the pane
 * that is the edit target; results are read from the window concerned or, where no message shows
 * them, from its held instance. Setting the focus in the shown layout also moves the edit target,
 * so the order of focus changes, shows and hides matters. A reset replaces both panes, and their
 * handles have to be fetched again after it.
 */
#include <string>

#include "include/engine/styles.h"
#include "include/tool_messages.h"
#include "tests/support/check_document.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"
#include "view/header_footer.h"

namespace {

struct Panes {
    HWND Header;
    HWND Footer;
};

// The message fills an array of two handles, header first. The handles are good only until the
// next reset or the end of the body.
Panes PanesOf(const EngineWindow& body) {
    HWND panes[2]{};
    body.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
    return {panes[0], panes[1]};
}

HWND SplitterOf(const EngineWindow& body) {
    return GetDlgItem(body.Window(), IDC_SPLITTER);
}

// For panes and other bare handles; EngineWindow::Send reaches only the body.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(window, message, wParam, lParam);
}

std::wstring TextOf(HWND window) {
    // Longer text would be cut to 255 characters and the terminator, so the cases compare short
    // texts.
    wchar_t text[256]{};
    Send(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

// The message goes to the body's window, but the current edit target decides which document takes
// the text.
void Insert(const EngineWindow& body, const wchar_t* text) {
    body.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// Where a child lies in its parent's client area.
RECT PlaceOf(HWND child) {
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// As text, so that a failed check shows it.
std::string Sides(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

bool Visible(HWND window) {
    // Reads the window's own style bit. IsWindowVisible would also depend on whether the parents
    // are shown.
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

int ClientHeight(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client.bottom;
}

// Drags the split bar to a y of the body's client area and lets go.
void DragSplitTo(HWND bar, int bodyY) {
    // Mouse messages carry coordinates of the bar's client area, so the bar's origin is taken off
    // the wanted y. The bar's top lies one pixel above the split, so the press at y 1 is on the
    // split itself and the split follows the mouse exactly.
    POINT origin{};
    MapWindowPoints(bar, GetParent(bar), &origin, 1);
    const LPARAM at = MAKELPARAM(2, 1);
    // A target above the bar is negative and has to survive as a signed 16-bit word: with the bar
    // at 119, a drag to 100 sends -19. For the same reason bodyY less the origin must not go below
    // -32768.
    const LPARAM to = MAKELPARAM(2, static_cast<WORD>(static_cast<SHORT>(bodyY - origin.y)));
    Send(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Send(bar, WM_MOUSEMOVE, MK_LBUTTON, to);
    Send(bar, WM_LBUTTONUP, 0, to);
}

// The frame styles that the body loses while the layout is shown and gets back when it is hidden.
constexpr DWORD kFramed = WS_BORDER | WS_VSCROLL | WS_HSCROLL;

// The flag's value is not used. Its type picks the overload, so each flag finds the word it
// belongs to at compile time.
Flags<DisplayFlag>& WordOf(EngineView& view, DisplayFlag) {
    return view.DisplayFlags;
}
Flags<OptionFlag>& WordOf(EngineView& view, OptionFlag) {
    return view.OptionFlags;
}
Flags<PaneFlag>& WordOf(EngineView& view, PaneFlag) {
    return view.PaneFlags;
}

// One bit of the body's view that a pane takes over.
struct ViewBit {
    const char* Name;
    bool (*Get)(EngineView& view);
    void (*Set)(EngineView& view, bool on);
};

// The bit is a template argument, so the lambdas capture nothing and convert to the plain function
// pointers of ViewBit.
template <auto Bit>
constexpr ViewBit BitRow(const char* name) {
    return {name, [](EngineView& view) { return WordOf(view, Bit).Has(Bit); },
            [](EngineView& view, bool on) { WordOf(view, Bit).Set(Bit, on); }};
}

}  // namespace

TEST_CASE("a window with the broadcast style makes hidden panes that share its field table and take its settings") {
    EngineWindow body(WLS_BROADCAST);
    const Panes panes = PanesOf(body);
    REQUIRE(panes.Header);
    REQUIRE(panes.Footer);
    CHECK(GetDlgCtrlID(panes.Header) == IDC_HEADERPANE);
    CHECK(GetDlgCtrlID(panes.Footer) == IDC_FOOTERPANE);
    REQUIRE(SplitterOf(body));
    for (const HWND window : {panes.Header, panes.Footer, SplitterOf(body)}) CHECK(!Visible(window));
    // -1 stands for no split yet. The first show puts it at half the client height.
    CHECK(HeldInstance(body.Window())->View.SplitPos == -1);

    // A reset makes new panes, which take the settings that the body keeps over it, and keeps the split bar.
    const HWND bar = SplitterOf(body);
    body.Send(WLM_SETSPACESVISIBLE, 1);
    body.Send(WLM_SETREADONLY, 1);
    body.Send(WLM_RESETDOC);
    CHECK(SplitterOf(body) == bar);
    const Panes fresh = PanesOf(body);
    const HeldInstance owner(body.Window());
    for (const HWND pane : {fresh.Header, fresh.Footer}) {
        REQUIRE(IsWindow(pane));
        const HeldInstance held(pane);
        // Taking over settings must not count as an edit of the pane.
        CHECK(!held->View.StateFlags.Has(StateFlag::Modified));
        CHECK(held->View.DisplayFlags.Has(DisplayFlag::WordWrap) ==
              owner->View.DisplayFlags.Has(DisplayFlag::WordWrap));
        CHECK(held->View.DisplayFlags.Has(DisplayFlag::ShowSpaces));
        CHECK(held->View.OptionFlags.Has(OptionFlag::ReadOnly));
        CHECK(held->View.TextWidth == owner->View.TextWidth);
        // The same table and the same heap as the body's, not copies, so the size held beside the
        // table has to agree as well.
        CHECK(held->Doc.FieldTable == owner->Doc.FieldTable);
        CHECK(held->View.FieldTableSize == owner->View.FieldTableSize);
        CHECK(held->View.Heap == owner->View.Heap);
        CHECK(held->View.MainWindow == body.Window());
    }
}

TEST_CASE("a pane takes each of the body's settings from the bit that holds it") {
    constexpr ViewBit kBits[] = {
        BitRow<OptionFlag::ReadOnly>("read-only"),
        BitRow<OptionFlag::ReadOnlyCaret>("read-only caret"),
        BitRow<OptionFlag::FreeScroll>("free scrolling"),
        BitRow<DisplayFlag::LightGray>("gray background"),
        BitRow<DisplayFlag::ShowFieldNames>("field names"),
        BitRow<OptionFlag::FieldView>("field view"),
        BitRow<DisplayFlag::FieldBackground>("field background"),
        BitRow<DisplayFlag::FieldFrames>("field frames"),
        BitRow<DisplayFlag::ShowHidden>("hidden lines"),
        BitRow<DisplayFlag::ShowTabs>("tabs"),
        BitRow<DisplayFlag::ShowParagraphs>("paragraph marks"),
        BitRow<DisplayFlag::ShowSpaces>("spaces"),
        BitRow<DisplayFlag::PaneCopied>("display flag 10"),
        BitRow<OptionFlag::CutOnReplace>("cut on replace"),
        BitRow<PaneFlag::ScrollIndicator>("scroll indicator"),
        BitRow<OptionFlag::ProtectedEditable>("protected paragraphs editable"),
        BitRow<OptionFlag::PrintScreenOnly>("screen-only lines printed"),
        BitRow<DisplayFlag::PictureFrames>("picture frames"),
        BitRow<DisplayFlag::WordWrap>("word wrap"),
    };
    EngineWindow body(WLS_BROADCAST);
    const HWND pane = PanesOf(body).Header;
    // One bit at a time, each way, so that a setting taken from a neighbouring bit shows.
    for (const ViewBit& bit : kBits) {
        CAPTURE(bit.Name);
        // On and then off: a copy that can only set a bit, or a pane bit that happens to be on
        // already, would pass just one of the two.
        for (const bool on : {true, false}) {
            HeldRow row(body.Window());
            bit.Set(row->View, on);
            HeaderFooterCopySettings(*row, pane);
            CHECK(bit.Get(HeldInstance(pane)->View) == on);
        }
    }

    HeldRow row(body.Window());
    row->View.Unit = 1000;
    row->View.DefaultTab = 750;
    row->View.MarkChar = L'#';
    HeaderFooterCopySettings(*row, pane);
    // Only the body gets its usual mark back. The pane still has '#' below, which shows that it
    // holds a value of its own.
    row->View.MarkChar = kMarkChar;
    const HeldInstance held(pane);
    CHECK(held->View.Unit == 1000);
    CHECK(held->View.DefaultTab == 750);
    CHECK(held->View.MarkChar == L'#');
    CHECK(!held->View.StateFlags.Has(StateFlag::Modified));
}

TEST_CASE("a setting sent to the body reaches both panes, and the edit target stays") {
    EngineWindow body(WLS_BROADCAST);
    const Panes panes = PanesOf(body);
    // The header is made the target first, to show that a setting still reaches the body and both
    // panes and does not go to the target alone.
    body.Send(WLM_SETEDITTARGET, 1);
    body.Send(WLM_SETWORDWRAP, 0);
    CHECK(body.Send(WLM_GETEDITTARGET) == 1);
    // Back to the body, so that the next answer is about its own document.
    body.Send(WLM_SETEDITTARGET, 0);
    CHECK(body.Send(WLM_GETWORDWRAP) == 0);
    CHECK(Send(panes.Header, WLM_GETWORDWRAP) == 0);
    CHECK(Send(panes.Footer, WLM_GETWORDWRAP) == 0);
}

TEST_CASE("text goes to the pane that is the edit target, and the body's modified state counts the panes'") {
    EngineWindow body(WLS_BROADCAST | WLS_UNDO);
    const Panes panes = PanesOf(body);
    CHECK(body.Send(WLM_SETEDITTARGET, 1) == 0);
    Insert(body, L"Chapter one");
    CHECK(TextOf(panes.Header) == L"Chapter one");
    CHECK(TextOf(panes.Footer).empty());
    body.Send(WLM_SETEDITTARGET, 0);
    CHECK(TextOf(body.Window()).empty());
    CHECK(body.Send(WLM_GETMODIFIED) == 1);
    CHECK(Send(panes.Footer, WLM_GETMODIFIED) == 0);

    // By now each of the three documents has text and a modified state of its own, so clearing it
    // through the body has to reach both panes too.
    body.Send(WLM_SETEDITTARGET, 2);
    Insert(body, L"Page 1");
    body.Send(WLM_SETEDITTARGET, 0);
    Insert(body, L"Body text");
    body.Send(WLM_SETMODIFIED, 0);
    for (const HWND window : {body.Window(), panes.Header, panes.Footer}) {
        CHECK(!HeldInstance(window)->View.StateFlags.Has(StateFlag::Modified));
    }
    CHECK(body.Send(WLM_GETMODIFIED) == 0);

    // Each reset gives the old panes' records back and makes new ones; the heap checks after the case see the rest.
    body.Send(WLM_RESETDOC);
    // The second reset works on panes that a reset made, not on those made with the window.
    body.Send(WLM_RESETDOC);
    const Panes fresh = PanesOf(body);
    CHECK(IsWindow(fresh.Header));
    CHECK(TextOf(fresh.Header).empty());
    // The panes are children of the body and go with it.
    DestroyWindow(body.Window());
    CHECK(!IsWindow(fresh.Header));
}

TEST_CASE("the layout shows only with the broadcast style, and showing or hiding it again changes nothing") {
    EngineWindow plain(kFramed);
    CHECK(plain.Send(WLM_SHOWHEADERFOOTER, 1) == 0);
    CHECK((StyleOf(plain.Window()) & kFramed) == kFramed);
    CHECK(plain.Send(WLM_ISHEADERFOOTERACTIVE) == 0);

    EngineWindow body(WLS_BROADCAST | kFramed);
    // Hiding a layout that was never shown is answered with 1 and must leave the frame styles
    // alone, since no show has saved any yet.
    CHECK(body.Send(WLM_SHOWHEADERFOOTER, 0) == 1);
    CHECK((StyleOf(body.Window()) & kFramed) == kFramed);
    CHECK(body.Send(WLM_ISHEADERFOOTERACTIVE) == 0);

    CHECK(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    const Panes panes = PanesOf(body);
    // A first show gives the focus to the header. With the focus on the footer, a second show that
    // did its work again would be noticed by the focus moving.
    SetFocus(panes.Footer);
    const std::string header = Sides(PlaceOf(panes.Header));
    CHECK(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    CHECK(GetFocus() == panes.Footer);
    CHECK(Sides(PlaceOf(panes.Header)) == header);
    CHECK((StyleOf(body.Window()) & kFramed) == 0);
    // Had the second show saved the style again, it would have saved the one already stripped, and
    // hiding could not bring the frame back.
    CHECK(HeldInstance(body.Window())->View.SavedStyle == kFramed);

    CHECK(body.Send(WLM_SHOWHEADERFOOTER, 0) == 1);
    CHECK(body.Send(WLM_SHOWHEADERFOOTER, 0) == 1);
    CHECK((StyleOf(body.Window()) & kFramed) == kFramed);
    CHECK(GetFocus() == body.Window());
}

TEST_CASE("the shown layout stacks the panes over the body, and the pane with the focus becomes the edit target") {
    EngineWindow body(WLS_BROADCAST | kFramed);
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    const Panes panes = PanesOf(body);
    const HWND bar = SplitterOf(body);
    RECT client{};
    GetClientRect(body.Window(), &client);
    // The windows overlap by one row at each edge of the bar. With a client height of 300 the
    // split is 150: the header covers 0 to 150, the bar 149 to 154 and the footer 153 to 300.
    const int split = client.bottom / 2;
    CHECK(HeldInstance(body.Window())->View.SplitPos == split);
    const RECT header = PlaceOf(panes.Header);
    const RECT splitter = PlaceOf(bar);
    const RECT footer = PlaceOf(panes.Footer);
    CHECK(Sides(header) == Sides({0, 0, client.right, split}));
    CHECK(Sides(splitter) == Sides({0, split - 1, client.right, split + 4}));
    CHECK(Sides(footer) == Sides({0, split + 3, client.right, client.bottom}));
    for (const HWND window : {panes.Header, panes.Footer, bar}) CHECK(Visible(window));
    CHECK(GetFocus() == panes.Header);
    CHECK(body.Send(WLM_GETEDITTARGET) == 1);
    CHECK(body.Send(WLM_ISHEADERFOOTERACTIVE) == 1);

    // No message names the target here; the focus alone changes it from 1 to 2.
    SetFocus(panes.Footer);
    CHECK(body.Send(WLM_GETEDITTARGET) == 2);

    // A new size keeps a split that still fits.
    MoveWindow(body.Window(), 0, 0, 400, 200, TRUE);
    CHECK(PlaceOf(panes.Header).bottom == split);
    CHECK(PlaceOf(panes.Footer).bottom == ClientHeight(body.Window()));

    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 0) == 1);
    for (const HWND window : {panes.Header, panes.Footer, bar}) CHECK(!Visible(window));
    CHECK(body.Send(WLM_GETEDITTARGET) == 0);
}

TEST_CASE("the split bar moves the split, which keeps a header of one pixel and a footer of four at least") {
    struct Case {
        const char* Name;
        int To;           // a y of the body's client area
        int Header;       // the header's height
        bool FromBottom;  // both count from the bottom of the client area
    };
    // With a client height of 300, a drag to 302 stops at a split of 296 and the footer starts at
    // 299. Both drags to the top stop at a split of 1, with the footer at 4.
    constexpr Case kCases[] = {
        {"into the middle", 100, 100, false},
        {"two pixels below the bottom", 2, -4, true},
        {"to the top", 0, 1, false},
        {"above the top", -30000, 1, false},
    };
    EngineWindow body(WLS_BROADCAST);
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    const Panes panes = PanesOf(body);
    const int height = ClientHeight(body.Window());
    for (const Case& item : kCases) {
        CAPTURE(item.Name);
        const int base = item.FromBottom ? height : 0;
        // The cases share one window, so each drag starts where the last one left the bar.
        DragSplitTo(SplitterOf(body), base + item.To);
        CHECK(PlaceOf(panes.Header).bottom == base + item.Header);
        CHECK(PlaceOf(panes.Footer).top == base + item.Header + 3);
    }
}

TEST_CASE("the footer edited last takes the focus when the layout is shown again") {
    EngineWindow body(WLS_BROADCAST);
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    const Panes panes = PanesOf(body);
    SetFocus(panes.Footer);
    Insert(body, L"Page footer");
    CHECK(TextOf(panes.Footer) == L"Page footer");
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 0) == 1);
    CHECK(GetFocus() == body.Window());
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    CHECK(GetFocus() == panes.Footer);
    CHECK(body.Send(WLM_GETEDITTARGET) == 2);

    // The other way round, so that the footer's turn above is not remembered for good.
    SetFocus(panes.Header);
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 0) == 1);
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    CHECK(GetFocus() == panes.Header);
}

TEST_CASE("a pane's notification reaches the control as the body's only while the layout is shown") {
    EngineWindow body(WLS_BROADCAST | WLS_INPUTNOTIFY);
    const auto modifiedCount = [&body] {
        int count = 0;
        for (const Notification& told : body.Parent().TakeNotifications()) {
            if (told.Code == WLN_MODIFIED) {
                // The control knows only the body, so a pane's change has to arrive under the
                // body's id and not under the pane's own.
                CHECK(told.Id == IDC_ENGINE);
                ++count;
            }
        }
        return count;
    };
    body.Send(WLM_SETEDITTARGET, 1);
    // Drops what was told so far, so that only the notifications of the next insert are counted.
    body.TakeCodes();
    Insert(body, L"hidden");
    CHECK(Send(PanesOf(body).Header, WLM_GETMODIFIED) == 1);
    CHECK(modifiedCount() == 0);

    body.Send(WLM_SETEDITTARGET, 0);
    // Clears the state that the hidden insert left, so that the next insert is again a change from
    // unmodified to modified.
    body.Send(WLM_SETMODIFIED, 0);
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    body.TakeCodes();
    Insert(body, L"shown");
    CHECK(modifiedCount() == 1);
}

TEST_CASE("a control that resets or destroys the body while a pane tells of a change leaves every heap sound") {
    for (const bool destroy : {false, true}) {
        CAPTURE(destroy);
        EngineWindow body(WLS_BROADCAST | WLS_INPUTNOTIFY);
        REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
        Insert(body, L"before");
        body.Send(WLM_SETMODIFIED, 0);
        const HWND window = body.Window();
        // This answer runs inside the insert, while the pane that sent the notification is still
        // at work on it. It destroys the window or resets its document there, and the insert then
        // has to return without touching what is gone.
        body.Parent().Answer([window, destroy](Notification told) -> LRESULT {
            if (told.Code != WLN_MODIFIED) return 0;
            if (destroy) {
                DestroyWindow(window);
            } else {
                SendMessageW(window, WLM_RESETDOC, 0, 0);
            }
            return 0;
        });
        Insert(body, L"after");
        CHECK(IsWindow(window) == !destroy);
        // With the window gone there is nothing left to ask.
        if (destroy) continue;
        // The new document starts in the normal layout.
        CHECK(body.Send(WLM_ISHEADERFOOTERACTIVE) == 0);
        // The new documents are whole, and take text.
        const Panes panes = PanesOf(body);
        CHECK(TextOf(panes.Header).empty());
        // Without this, the first insert below to tell of a change would reset the document again.
        body.Parent().Answer(nullptr);
        // Enough lines in both documents to make them grow before their structure is checked.
        for (int line = 0; line < 40; ++line) {
            Send(panes.Header, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"a line of the new header\r\n"));
            Insert(body, L"and one of the body\r\n");
        }
        for (const HWND document : {window, panes.Header, panes.Footer}) {
            HeldRow row(document);
            CHECK(CheckDocument(*row).empty());
        }
    }
}

TEST_CASE("moving between body and panes tells the control how far the horizontal offset changes") {
    EngineWindow body(WLS_BROADCAST);
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    const Panes panes = PanesOf(body);
    REQUIRE(body.Send(WLM_GETEDITTARGET) == 1);
    std::vector<int> deltas;
    // The control reads the change while it is told of it, from whichever document the body answers for then.
    body.Parent().Answer([&body, &deltas](Notification told) -> LRESULT {
        // The change is a signed 16-bit value, so the cast brings back the sign that a plain
        // LRESULT could lose.
        if (told.Code == WLN_HSCROLLED) deltas.push_back(static_cast<i16>(body.Send(WLM_GETHSCROLLDELTA)));
        return 0;
    });
    body.Send(WM_HSCROLL, SB_PAGERIGHT);
    const i32 header = HeldInstance(body.Window())->View.HeaderScrollOffset;
    REQUIRE(header > 0);
    CHECK(Send(panes.Header, WLM_GETHSCROLLOFFSET) == header);
    // The change is the old offset less the new one: going from 0 to the header's offset gives its
    // negative.
    CHECK(deltas == std::vector<int>{-header});
    deltas.clear();

    SetFocus(panes.Footer);
    SetFocus(panes.Header);
    REQUIRE(body.Send(WLM_SHOWHEADERFOOTER, 0) == 1);
    // Footer and body are still at offset 0. Header to footer gives the offset, footer to header
    // its negative, and hiding, which returns to the body, the offset again.
    CHECK(deltas == std::vector<int>{header, -header, header});
}
