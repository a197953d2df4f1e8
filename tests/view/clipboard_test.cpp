/*
 * Drives engine windows through the clipboard messages and their key forms, then checks the text
 * left in the window, what the clipboard holds and which codes reached the parent. The usual path
 * is to give the clipboard a known content under the parent's handle, type and select, drain the
 * codes with TakeCodes, act, and look. The clipboard is shared by the whole desktop, so what one
 * case leaves there can be seen by the next. For owner-display data the tests play the clipboard
 * viewer: they send its size, paint and scroll messages with a static child as the viewer, and
 * watch the companion window that the engine makes to serve it.
 */
#include <set>
#include <string>
#include <string_view>

#include "base/user.h"
#include "include/engine/option_messages.h"
#include "tests/edit/held_keys.h"
#include "tests/support/snapshot.h"
#include "tests/view/clipboard_data.h"
#include "tests/view/engine_window.h"
#include "tests/view/typed_keys.h"

namespace {

// Reads at most one buffer of 256 characters. The engine's answer is taken to count the
// terminator, unlike an ordinary control's: for "hello" it is 6, and the string is cut to 5. The
// test for an answer above 0 keeps the subtraction from wrapping round to a huge size.
std::wstring TextOf(const EngineWindow& engine) {
    std::wstring text(256, L'\0');
    const LRESULT written = engine.Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(written > 0 ? static_cast<size_t>(written - 1) : 0);
    return text;
}

// Passed by address in the lParam of WLM_PASTEHANDLES, so the order of the fields is part of the
// message's layout. Either handle may be null.
struct Pair {
    HGLOBAL Text;
    HGLOBAL Scrap;
};

// WM_COPY, or Ctrl+Insert.
void Copy(const EngineWindow& engine, bool byKey) {
    if (!byKey) {
        engine.Send(WM_COPY);
        return;
    }
    // A named local keeps Control held while Insert is pressed; it is let go when the function
    // returns.
    const HeldKeys ctrl{VK_CONTROL};
    Press(engine, VK_INSERT);
}

// The pair is this function's own copy. Its address has to hold just until Send returns with the
// answer, while the handles in it stay the caller's.
LRESULT PasteHandles(const EngineWindow& engine, Pair pair) {
    return engine.Send(WLM_PASTEHANDLES, 1, reinterpret_cast<LPARAM>(&pair));
}

}  // namespace

TEST_CASE("a copy of text, by message or by Ctrl+Insert, puts the fragment, owner-display data and the text") {
    for (const bool byKey : {false, true}) {
        CAPTURE(byKey);
        // Window and clipboard start afresh in each pass, so what the message put there cannot
        // make the pass by key succeed.
        EngineWindow engine;
        EmptyClipboardAs(engine.Parent().Handle());
        Type(engine, L"hello");
        engine.Send(WLM_SELECTALL);
        // Typing and selecting may send codes too. Taking them here leaves the copy's own for the
        // check.
        engine.TakeCodes();
        Copy(engine, byKey);
        CHECK(!Contains(engine.TakeCodes(), WLN_FAILED));
        const std::set<UINT> formats = ClipboardFormats();
        // CF_OWNERDISPLAY carries no picture: it tells a viewer to ask the clipboard's owner to
        // paint, which the later cases do.
        for (const UINT format : {FragmentFormat(), UINT{CF_OWNERDISPLAY}, UINT{CF_UNICODETEXT}}) {
            CAPTURE(format);
            CHECK(formats.contains(format));
        }
        CHECK(!formats.contains(RtfFormat()));
        CHECK(ClipboardText() == L"hello");
        // A copy, unlike a cut, leaves the selection standing, so its start still answers
        // something other than 0.
        CHECK(engine.Send(WLM_GETSELSTART) != 0);
        EmptyClipboardAs(engine.Parent().Handle());
    }
}

TEST_CASE("a copy pasted into another window brings its lines, and the companion shows the copy until it is gone") {
    EngineWindow source;
    EngineWindow target;
    Type(source, L"one");
    Press(source, VK_RETURN);
    Type(source, L"two");
    source.Send(WLM_SELECTALL);
    const HWND viewer = source.Parent().CreateChild(L"Static", 77, {420, 0, 720, 200});
    // WM_SIZECLIPBOARD brings its rectangle in a global memory block, not by plain pointer. The
    // block stays the sender's, which is why it serves for two sends and is freed here.
    const HGLOBAL size = RecordBlock(RECT{0, 0, 300, 200});
    source.Send(WM_SIZECLIPBOARD, reinterpret_cast<WPARAM>(viewer), reinterpret_cast<LPARAM>(size));
    // Nothing has been copied yet, so the size makes no companion. The same message after the copy
    // makes one.
    CHECK(!CompanionOf(source));
    source.Send(WM_COPY);
    source.Send(WM_SIZECLIPBOARD, reinterpret_cast<WPARAM>(viewer), reinterpret_cast<LPARAM>(size));
    GlobalFree(size);
    const HWND companion = CompanionOf(source);
    REQUIRE(companion);
    CHECK(SendMessageW(companion, WLM_GETLINECOUNT, 0, 0) == 2);
    target.Send(WM_PASTE);
    CHECK(target.Send(WLM_GETLINECOUNT) == 2);
    CHECK(TextOf(target) == TextOf(source));
    // A new copy takes the old one's place in the companion.
    Press(source, VK_END);
    {
        // From the end of the last line, Shift+Home selects back to its start, so the next copy
        // holds "two" alone and the companion goes from 2 lines to 1. The scope lets go of Shift
        // before the copy.
        const HeldKeys shift{VK_SHIFT};
        Press(source, VK_HOME);
    }
    source.Send(WM_COPY);
    CHECK(SendMessageW(companion, WLM_GETLINECOUNT, 0, 0) == 1);
    // EmptyClipboard sends WM_DESTROYCLIPBOARD to the owner, which is how a window learns that its
    // copy is gone. The companion loses its text but stays the same window.
    EmptyClipboardAs(source.Parent().Handle());
    CHECK(CompanionOf(source) == companion);
    CHECK(SendMessageW(companion, WLM_GETLINELENGTH, 0, 0) == 0);
}

TEST_CASE(
    "a copy or a cut while another window holds the clipboard open tells the parent and leaves the clipboard alone, "
    "and the cut text is shown gone") {
    struct Case {
        UINT Message;  // 0: Ctrl+Insert
        std::wstring_view Left;
    };
    // A cut deletes the text even though the clipboard could not take it, so Left is empty for
    // WM_CUT, while both copies leave "hello".
    for (const Case& test : {Case{WM_COPY, L"hello"}, Case{0, L"hello"}, Case{WM_CUT, L""}}) {
        CAPTURE(test.Message);
        EngineWindow engine;
        PutClipboardText(engine.Parent().Handle(), L"kept");
        Type(engine, L"hello");
        engine.Send(WLM_SELECTALL);
        engine.TakeCodes();
        {
            // The clipboard can be open for one window at a time, so the engine cannot open it
            // while this guard lives. The scope has to end before the checks, which open the
            // clipboard themselves to read it.
            const OpenedForTest held(engine.Parent().Handle());
            if (test.Message == WM_CUT) {
                engine.Send(WM_CUT);
            } else {
                Copy(engine, test.Message == 0);
            }
        }
        CHECK(Contains(engine.TakeCodes(), WLN_FAILED));
        CHECK(ClipboardText() == L"kept");
        CHECK(!ClipboardFormats().contains(FragmentFormat()));
        CHECK(TextOf(engine) == test.Left);
        // The window is pictured as the command left it, then again after a forced repaint. Equal
        // pictures show that the screen already agreed with the document and no cut text was left
        // standing.
        const Snapshot shown(engine.Window());
        RepaintNow(engine.Window());
        CHECK(Snapshot(engine.Window()) == shown);
        EmptyClipboardAs(engine.Parent().Handle());
    }
}

TEST_CASE("a paste and Shift+Insert put the clipboard's text at the caret, and an empty clipboard only beeps") {
    EngineWindow engine;
    Type(engine, L"ab");
    PutClipboardText(engine.Parent().Handle(), L"x\r\ny");
    // The caret stands after "ab", so the first paste gives "abx" and a second line "y". It then
    // stands after that "y", where the paste by key goes on: the second line becomes "yx" and a
    // third one "y".
    engine.Send(WM_PASTE);
    CHECK(TextOf(engine) == L"abx\r\ny");
    {
        const HeldKeys shift{VK_SHIFT};
        Press(engine, VK_INSERT);
    }
    CHECK(TextOf(engine) == L"abx\r\nyx\r\ny");
    EmptyClipboardAs(engine.Parent().Handle());
    engine.TakeCodes();
    engine.Send(WM_PASTE);
    CHECK(TextOf(engine) == L"abx\r\nyx\r\ny");
    // Having nothing to paste is told apart from being unable to paste: the parent hears
    // WLN_FAILED for the latter alone.
    CHECK(!Contains(engine.TakeCodes(), WLN_FAILED));
}

TEST_CASE("a read-only view pastes nothing, by message or by key") {
    EngineWindow engine;
    PutClipboardText(engine.Parent().Handle(), L"x");
    engine.Send(WLM_SETREADONLY, 1);
    engine.Send(WM_PASTE);
    const HeldKeys shift{VK_SHIFT};
    Press(engine, VK_INSERT);
    // One check serves both attempts, since text from either would still be there.
    CHECK(TextOf(engine) == L"");
}

TEST_CASE("a clipboard that another window holds open pastes nothing, the parent hears so and editing goes on") {
    EngineWindow engine;
    PutClipboardText(engine.Parent().Handle(), L"x");
    engine.TakeCodes();
    {
        const OpenedForTest held(engine.Parent().Handle());
        engine.Send(WM_PASTE);
    }
    // The whole list is compared, so the refused paste must send nothing besides the failure code.
    CHECK(engine.TakeCodes() == Codes{WLN_FAILED});
    Type(engine, L"a");
    CHECK(TextOf(engine) == L"a");
}

TEST_CASE("the paste of handed blocks takes a text block, which the caller keeps, and with none does nothing") {
    EngineWindow engine;
    const HGLOBAL text = TextBlock(L"handed");
    CHECK(PasteHandles(engine, {text, nullptr}) == 1);
    CHECK(TextOf(engine) == L"handed");
    // GlobalSize answers 0 for a handle that has been freed. A size above 0 shows that the engine
    // read the block without taking it over, so the test still has to free it.
    CHECK(GlobalSize(text) > 0);
    GlobalFree(text);
    // A pair of two null handles is accepted and answers 1, while a null lParam, with no pair at
    // all, answers 0. Neither touches the text.
    CHECK(PasteHandles(engine, {nullptr, nullptr}) == 1);
    CHECK(engine.Send(WLM_PASTEHANDLES, 1, 0) == 0);
    CHECK(TextOf(engine) == L"handed");
}

TEST_CASE(
    "a fragment that does not hold together is refused: the parent hears so and the document is edited as before") {
    EngineWindow engine;
    {
        const OpenedForTest open(engine.Parent().Handle());
        // Emptying the opened clipboard makes the parent its owner, as SetClipboardData needs.
        // Blocks that it accepts belong to the system from then on, so the test does not free
        // them.
        EmptyClipboard();
        REQUIRE(SetClipboardData(CF_UNICODETEXT, TextBlock(L"text")));
        // A plain text block is put under the fragment's format, where its content makes no
        // fragment. The good text beside it must not be used instead: the document stays empty.
        REQUIRE(SetClipboardData(FragmentFormat(), TextBlock(L"?")));
    }
    engine.TakeCodes();
    engine.Send(WM_PASTE);
    CHECK(Contains(engine.TakeCodes(), WLN_FAILED));
    CHECK(TextOf(engine).empty());
    Type(engine, L"a");
    CHECK(TextOf(engine) == L"a");
    EmptyClipboardAs(engine.Parent().Handle());
}

TEST_CASE(
    "cut, copy and clear need a selection, cut moves it to the clipboard, clear deletes it, and a read-only "
    "view cuts and clears nothing") {
    struct Case {
        UINT Message;
        bool ReadOnly;
        bool Selected;
        std::wstring_view Left;
        bool ToldNoSelection;
        // What ClipboardText gives when the clipboard has no text. The rows that leave this
        // default expect the clipboard to stay as empty as the test made it; the last row names
        // the cut text.
        std::wstring_view Clipped = L"<none>";
    };
    // The refusals differ. Without a selection the parent is told WLN_NOSELECTION; in a read-only
    // view with a selection the text also stays, but that code is not sent, because a selection
    // was there.
    const Case cases[] = {
        {WM_CUT, false, false, L"abc", true},      {WM_COPY, false, false, L"abc", true},
        {WM_CLEAR, false, false, L"abc", true},    {WM_CLEAR, false, true, L"", false},
        {WM_CLEAR, true, true, L"abc", false},     {WM_CUT, true, true, L"abc", false},
        {WM_CUT, false, true, L"", false, L"abc"},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Message);
        CAPTURE(test.ReadOnly);
        EngineWindow engine;
        EmptyClipboardAs(engine.Parent().Handle());
        // Typing and selecting come before the read-only state, which would keep the text from
        // being typed.
        Type(engine, L"abc");
        if (test.Selected) engine.Send(WLM_SELECTALL);
        engine.Send(WLM_SETREADONLY, test.ReadOnly);
        engine.TakeCodes();
        engine.Send(test.Message);
        CHECK(TextOf(engine) == test.Left);
        const Codes told = engine.TakeCodes();
        CHECK(Contains(told, WLN_NOSELECTION) == test.ToldNoSelection);
        CHECK(!Contains(told, WLN_FAILED));
        CHECK(ClipboardText() == test.Clipped);
        EmptyClipboardAs(engine.Parent().Handle());
    }
}

TEST_CASE("Ctrl+Insert without a selection tells the parent and changes nothing on the clipboard") {
    EngineWindow engine;
    Type(engine, L"abc");
    PutClipboardText(engine.Parent().Handle(), L"kept");
    engine.TakeCodes();
    const HeldKeys ctrl{VK_CONTROL};
    Press(engine, VK_INSERT);
    CHECK(Contains(engine.TakeCodes(), WLN_NOSELECTION));
    // The selection has to be looked for before the clipboard is emptied, or a copy of nothing
    // would cost the user the older text.
    CHECK(ClipboardText() == L"kept");
}

TEST_CASE("a read-only view that keeps its caret copies with Ctrl+Shift+Insert and pastes nothing with Shift+Insert") {
    EngineWindow engine;
    Type(engine, L"abc");
    engine.Send(WLM_SETREADONLYCARET, 1);
    engine.Send(WLM_SETREADONLY, 1);
    // The selection is made with the view already read-only. Without it neither key press below
    // would prove anything, so the case stops here if it fails.
    REQUIRE(engine.Send(WLM_SELECTALL) == 1);
    PutClipboardText(engine.Parent().Handle(), L"x");
    {
        const HeldKeys shift{VK_SHIFT};
        Press(engine, VK_INSERT);
    }
    CHECK(ClipboardText() == L"x");
    {
        // With Control held as well, Insert copies instead of pasting: "abc" takes the place of
        // the "x" that Shift+Insert had left alone.
        const HeldKeys both{VK_CONTROL, VK_SHIFT};
        Press(engine, VK_INSERT);
    }
    CHECK(ClipboardText() == L"abc");
    CHECK(TextOf(engine) == L"abc");
    EmptyClipboardAs(engine.Parent().Handle());
}

TEST_CASE("a viewer that asks for a painting gets a hidden companion that paints into the viewer's DC") {
    EngineWindow engine;
    EmptyClipboardAs(engine.Parent().Handle());
    const HWND viewer = engine.Parent().CreateChild(L"Static", 77, {420, 0, 720, 200}, SS_BLACKRECT);
    const Snapshot before(viewer);
    const COLORREF black = before.At(0, 0);
    // The viewer must start as one even colour, so that every pixel of another colour later on
    // comes from the companion's painting.
    REQUIRE(before.Count(black) == before.Width() * before.Height());
    // WM_PAINTCLIPBOARD brings a PAINTSTRUCT in a global memory block. The device context in it
    // has to stay valid until the send returns, so it is released after that.
    PAINTSTRUCT paint{};
    paint.hdc = GetDC(viewer);
    GetClientRect(viewer, &paint.rcPaint);
    const HGLOBAL block = RecordBlock(paint);
    engine.Send(WM_PAINTCLIPBOARD, reinterpret_cast<WPARAM>(viewer), reinterpret_cast<LPARAM>(block));
    ReleaseDC(viewer, paint.hdc);
    const HWND companion = CompanionOf(engine);
    REQUIRE(companion);
    CHECK(!IsWindowVisible(companion));
    // Less than half of the black is left, so the painting has covered most of the viewer although
    // the companion itself is not visible.
    CHECK(Snapshot(viewer).Count(black) < before.Count(black) / 2);
    // A second painting uses the same companion.
    engine.Send(WM_PAINTCLIPBOARD, reinterpret_cast<WPARAM>(viewer), reinterpret_cast<LPARAM>(block));
    CHECK(CompanionOf(engine) == companion);
    GlobalFree(block);
}

TEST_CASE("with nothing remembered a viewer's size makes no companion and ends none") {
    EngineWindow engine;
    EmptyClipboardAs(engine.Parent().Handle());
    const HWND viewer = engine.Parent().CreateChild(L"Static", 77, {420, 0, 720, 200});
    // An empty rectangle is what a viewer sends when it is about to go away, so that the owner can
    // drop what it made for the display. Here there is nothing to drop, and the message must not
    // create anything either.
    for (const RECT size : {RECT{0, 0, 300, 200}, RECT{}}) {
        const HGLOBAL block = RecordBlock(size);
        engine.Send(WM_SIZECLIPBOARD, reinterpret_cast<WPARAM>(viewer), reinterpret_cast<LPARAM>(block));
        GlobalFree(block);
        CHECK(!CompanionOf(engine));
    }
}

TEST_CASE("the companion's scroll bars are the viewer's: their ranges, and the positions it asks for") {
    EngineWindow engine;
    const HWND viewer = engine.Parent().CreateChild(L"Static", 77, {420, 0, 720, 200}, WS_VSCROLL | WS_HSCROLL);
    PAINTSTRUCT paint{};
    const HGLOBAL block = RecordBlock(paint);
    engine.Send(WM_PAINTCLIPBOARD, reinterpret_cast<WPARAM>(viewer), reinterpret_cast<LPARAM>(block));
    GlobalFree(block);
    const HWND companion = CompanionOf(engine);
    REQUIRE(companion);
    // Both start at -1, which is neither end of the ranges expected below, so values left
    // unwritten would fail the checks.
    int low = -1;
    int high = -1;
    GetScrollRange(viewer, SB_VERT, &low, &high);
    // The inner parentheses are needed because doctest takes a CHECK apart at its comparison and
    // does not accept a bare && there.
    CHECK((low == 0 && high == 100));
    GetScrollRange(viewer, SB_HORZ, &low, &high);
    CHECK(high == LOWORD(SendMessageW(companion, WLM_GETHSCROLLRANGE, 0, 0)));
    CHECK(high > 0);
    // Sends what the companion would send as a child control: its id and the code in wParam, its
    // handle in lParam. The answer is what the companion gets back.
    const auto command = [&](WORD code) {
        return engine.Send(WM_COMMAND, MAKEWPARAM(IDC_CLIPBOARDCOMPANION, code), reinterpret_cast<LPARAM>(companion));
    };
    // The positions are kept in the viewer's bars, and a query reads them there: 40 and 7 come
    // back as set. A code that has nothing to do with scrolling answers 0.
    SetScrollPos(viewer, SB_VERT, 40, FALSE);
    SetScrollPos(viewer, SB_HORZ, 7, FALSE);
    CHECK(command(WLN_VSCROLLQUERY) == 40);
    CHECK(command(WLN_HSCROLLQUERY) == 7);
    CHECK(command(WLN_FAILED) == 0);
    // The companion stands at its start, where the viewer's bars go when it says so.
    CHECK(command(WLN_VSCROLLPOS) == 0);
    CHECK(command(WLN_HSCROLLPOS) == 0);
    CHECK(GetScrollPos(viewer, SB_VERT) == 0);
    CHECK(GetScrollPos(viewer, SB_HORZ) == 0);
    // The viewer's scrolling moves the companion up from the end of its text. It is lent the viewer's DC, and so
    // takes no focus, and its new place goes to the viewer's bar.
    std::wstring lines;
    // Enough lines that one page up from the end stops between the two ends of the range, so the
    // check can ask for a position above 0 and below 100.
    for (int line = 0; line < 30; ++line) lines += L"line\r\n";
    SendMessageW(companion, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lines.c_str()));
    // The focus is put on the engine first, so that a companion taking it would be noticed.
    SetFocus(engine.Window());
    engine.Send(WM_VSCROLLCLIPBOARD, reinterpret_cast<WPARAM>(viewer), SB_PAGEUP);
    engine.Send(WM_HSCROLLCLIPBOARD, reinterpret_cast<WPARAM>(viewer), SB_LINERIGHT);
    CHECK(GetFocus() == engine.Window());
    const int scrolled = GetScrollPos(viewer, SB_VERT);
    CHECK((scrolled > 0 && scrolled < 100));
    CHECK(GetScrollPos(viewer, SB_VERT) == LOWORD(SendMessageW(companion, WLM_GETVSCROLLPOS, 0, 0)));
    // A command of another child is not the clipboard's.
    CHECK(engine.Send(WM_COMMAND, MAKEWPARAM(IDC_HEADERPANE, WLN_VSCROLLQUERY), 0) == 0);
}
