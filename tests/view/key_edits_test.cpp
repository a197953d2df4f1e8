/*
 * Sends key and character messages to an engine window and checks the line count, line lengths,
 * caret, selection and clipboard that result. HeldKeys makes a modifier count as pressed for as
 * long as the object lives, so its scope decides which presses are shifted. Text is typed before a
 * modifier is held wherever the modifier is meant for one key only.
 */
#include "include/engine/styles.h"
#include "tests/edit/held_keys.h"
#include "tests/view/clipboard_data.h"
#include "tests/view/engine_window.h"
#include "tests/view/typed_keys.h"

namespace {

// The line number goes in the lParam; the wParam stays 0.
LRESULT LengthOfLine(const EngineWindow& engine, u32 line) {
    return engine.Send(WLM_GETLINELENGTH, 0, static_cast<LPARAM>(line));
}

}  // namespace

TEST_CASE("characters type at the caret, Return and Shift+Return break the line and Ctrl+N opens one above") {
    EngineWindow engine;
    Type(engine, L"ab");
    Press(engine, VK_RETURN);
    Type(engine, L"cde");
    CHECK(engine.Send(WLM_GETLINECOUNT) == 2);
    CHECK(LengthOfLine(engine, 0) == 2);
    CHECK(LengthOfLine(engine, 1) == 3);
    {
        const HeldKeys shift{VK_SHIFT};
        Press(engine, VK_RETURN);
    }
    CHECK(engine.Send(WLM_GETLINECOUNT) == 3);
    // Ctrl+N arrives as the control character 0x0E and not as a key press. The caret is on the
    // empty third line, so the line opened above it is empty too.
    CHECK(engine.Send(WM_CHAR, L'\x0E') == 0);
    CHECK(engine.Send(WLM_GETLINECOUNT) == 4);
    // Each line but the last ends with CR LF; the last holds the end mark.
    CHECK(engine.Send(WM_GETTEXTLENGTH) == 2 + 2 + 3 + 2 + 0 + 2 + 1);
    CHECK(!Contains(engine.TakeCodes(), WLN_FAILED));
}

TEST_CASE("Ctrl+Return breaks the paragraph only with multi-line input") {
    for (const DWORD style : {DWORD{0}, DWORD{WLS_INPUTMODE}, DWORD{WLS_INPUTMODE | WLS_MULTILINE}}) {
        CAPTURE(style);
        const EngineWindow engine(style);
        Type(engine, L"ab");
        const HeldKeys ctrl{VK_CONTROL};
        Press(engine, VK_RETURN);
        // Input mode alone is not enough: of the three styles only the last gives two lines.
        CHECK(engine.Send(WLM_GETLINECOUNT) == ((style & WLS_MULTILINE) ? 2 : 1));
    }
}

TEST_CASE("Tab types a tab, Shift+Tab nothing, and the keys take the character they produce from the queue") {
    const EngineWindow engine;
    // Stands for the character that a message loop would have queued for the key. The key handler
    // types the tab itself and must take this one out, or a loop would type a second tab.
    PostMessageW(engine.Window(), WM_CHAR, L'\t', 0);
    Press(engine, VK_TAB);
    CHECK(LengthOfLine(engine, 0) == 1);
    {
        const HeldKeys shift{VK_SHIFT};
        Press(engine, VK_TAB);
    }
    CHECK(LengthOfLine(engine, 0) == 1);
    MSG pending;
    CHECK(!PeekMessageW(&pending, engine.Window(), WM_CHAR, WM_CHAR, PM_NOREMOVE));
    PostMessageW(engine.Window(), WM_CHAR, L'\r', 0);
    Press(engine, VK_RETURN);
    CHECK(!PeekMessageW(&pending, engine.Window(), WM_CHAR, WM_CHAR, PM_NOREMOVE));
}

TEST_CASE("Home, End and the arrows move the caret the keys name, and Shift selects") {
    const EngineWindow engine;
    Type(engine, L"hello");
    Press(engine, VK_HOME);
    Press(engine, VK_RIGHT);
    // The answer points to a reply cell of the engine; the lambda copies it at once, so a later
    // message cannot change what is compared.
    const auto caret = [&engine] { return *reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS)); };
    CHECK(caret().First == 1);
    const HeldKeys shift{VK_SHIFT};
    Press(engine, VK_END);
    CHECK(caret().First == 5);
    const auto* extent = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETSELEXTENT));
    REQUIRE(extent);
    // The selection runs from 1, where Home and Right left the caret, to 5 at the end of "hello".
    CHECK(extent->First == 4);
}

TEST_CASE("Backspace and Delete on a selection only delete it with Shift, or without Shift under cut-on-replace") {
    struct Case {
        UINT Key;
        bool Shift;
        WPARAM CutOnReplace;
    };
    // In each case just one of the two holds, Shift or cut-on-replace, and the selection is
    // deleted without a failure notification.
    for (const Case& test :
         {Case{VK_BACK, true, 0}, Case{VK_DELETE, true, 0}, Case{VK_BACK, false, 1}, Case{VK_DELETE, false, 1}}) {
        CAPTURE(test.Key);
        CAPTURE(test.Shift);
        EngineWindow engine;
        engine.Send(WLM_SETCUTONREPLACE, test.CutOnReplace);
        Type(engine, L"hello");
        {
            // Shift+Home selects the whole word. The inner scope lets Shift go again, so that the
            // key under test is pressed only with the modifier its case names.
            const HeldKeys shift{VK_SHIFT};
            Press(engine, VK_HOME);
        }
        engine.TakeCodes();
        const HeldKeys shift(test.Shift ? std::initializer_list<int>{VK_SHIFT} : std::initializer_list<int>{});
        Press(engine, test.Key);
        CHECK(LengthOfLine(engine, 0) == 0);
        CHECK(!Contains(engine.TakeCodes(), WLN_FAILED));
    }
}

TEST_CASE("Backspace and Delete without a selection take one character, Shift+Delete and Ctrl+Delete none") {
    const EngineWindow engine;
    Type(engine, L"abcd");
    Press(engine, VK_BACK);
    CHECK(LengthOfLine(engine, 0) == 3);
    // From "abc", Home and Delete leave "bc". The two presses with a modifier must then keep the
    // length at 2.
    Press(engine, VK_HOME);
    Press(engine, VK_DELETE);
    CHECK(LengthOfLine(engine, 0) == 2);
    for (const int modifier : {VK_SHIFT, VK_CONTROL}) {
        const HeldKeys held{modifier};
        Press(engine, VK_DELETE);
    }
    CHECK(LengthOfLine(engine, 0) == 2);
}

TEST_CASE("Alt+Backspace undoes the newest edit with undo on, and without undo changes nothing") {
    for (const DWORD style : {DWORD{0}, WLS_UNDO}) {
        CAPTURE(style);
        const EngineWindow engine(style);
        Type(engine, L"ab");
        CHECK(engine.Send(WM_SYSKEYDOWN, VK_BACK) == 0);
        // Both typed characters go with one undo, so the run counts as a single edit.
        CHECK(LengthOfLine(engine, 0) == (style ? 0 : 2));
    }
}

TEST_CASE("Backspace cuts a selection to the clipboard in all its formats, and Alt+Backspace puts it back") {
    const EngineWindow engine(WLS_UNDO);
    Type(engine, L"hello");
    {
        const HeldKeys shift{VK_SHIFT};
        // Two steps left from the end select "lo", which leaves "hel" after the cut.
        Press(engine, VK_LEFT);
        Press(engine, VK_LEFT);
    }
    Press(engine, VK_BACK);
    CHECK(LengthOfLine(engine, 0) == 3);
    const std::set<UINT> formats = ClipboardFormats();
    for (const UINT format : {FragmentFormat(), UINT{CF_OWNERDISPLAY}, UINT{CF_UNICODETEXT}}) {
        CAPTURE(format);
        CHECK(formats.contains(format));
    }
    CHECK(ClipboardText() == L"lo");
    CHECK(engine.Send(WM_SYSKEYDOWN, VK_BACK) == 0);
    CHECK(LengthOfLine(engine, 0) == 5);
    wchar_t text[16]{};
    engine.Send(WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    CHECK(std::wstring(text).starts_with(L"hello"));
}
