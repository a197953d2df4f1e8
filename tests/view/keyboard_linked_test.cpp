/*
 * Checks key, focus and mouse notification handling at two levels. The first tests call
 * KeyDownHandle directly on a small document held by a fixture, then read the caret, the selection
 * ends and the state flags. The later ones send window messages to an engine window, set flags
 * straight in the view that window uses, and look at the notification codes its parent was told.
 * Codes gather until TakeCodes is called, so a test empties them before the step it judges.
 * Modifier keys are held by scoped objects, which makes the blocks inside a test part of its
 * meaning.
 */
#include <doctest/doctest.h>

#include "core/document/record_ref.h"
#include "core/upcalls.h"
#include "include/engine/styles.h"
#include "tests/edit/held_keys.h"
#include "tests/edit/line_view_fixture.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"
#include "view/keyboard.h"

namespace {

// Paragraphs of 10, 6 and 4 characters and the closing line, with the caret in the second.
class KeysFixture : public LineViewFixture {
public:
    KeysFixture() : LineViewFixture({L"0123456789", L"second", L"four"}, 20) {
        View.StateFlags.Set({StateFlag::Redraw, StateFlag::Ready});
        // Column 3 lies inside the six characters of "second", so both Home and End have somewhere
        // to move from here.
        PlaceCaretOn(1, 3);
    }

    // The caret on a line, that line's top where the lines above it end.
    void PlaceCaretOn(u32 index, u16 column) { PlaceCaret(index, column, static_cast<u16>(index * kLineHeight)); }

    // Writes the kind straight into the line record, so a test can put a kind on a line, the
    // closing one included, without editing text.
    void SetKind(u32 index, u8 kind) { LineAt(engine, Lines[index])->Kind = kind; }

    bool Selected() const { return View.StateFlags.Has(StateFlag::Selection); }
};

}  // namespace

TEST_CASE_FIXTURE(KeysFixture, "Home and End go to the ends of the caret line, and with Shift select from the caret") {
    CHECK(KeyDownHandle(engine, VK_END) == KeyResult::Handled);
    CHECK(Caret() == TextPos{1, 6});
    // The column and the x are separate fields of the view, and a key that moves the caret has to
    // update both.
    CHECK(View.CaretX == XOf(1, 6));
    CHECK(!Selected());

    // Shift stays held to the end of the test, so both keys below extend the selection. The caret
    // is at {1, 6} by now, which makes that the anchor.
    const HeldKeys shift{VK_SHIFT};
    CHECK(KeyDownHandle(engine, VK_HOME) == KeyResult::Handled);
    CHECK(Caret() == TextPos{1, 0});
    REQUIRE(Selected());
    CHECK(Selection.Anchor() == TextPos{1, 6});
    CHECK(Selection.End() == TextPos{1, 0});
    // End brings the moving end back onto the anchor. The anchor must not follow it, so both ends
    // read {1, 6}.
    KeyDownHandle(engine, VK_END);
    CHECK(Selection.Anchor() == TextPos{1, 6});
    CHECK(Selection.End() == TextPos{1, 6});
}

TEST_CASE_FIXTURE(KeysFixture, "a key without Shift ends the selection, and a caretless read-only view never selects") {
    {
        // Shift is held for this block alone. End selects from column 3 to 6, and Shift must be up
        // again before the Home below for that key to count as a plain one.
        const HeldKeys shift{VK_SHIFT};
        KeyDownHandle(engine, VK_END);
        REQUIRE(Selected());
    }
    KeyDownHandle(engine, VK_HOME);
    CHECK(!Selected());

    // The caret stands at column 0 after Home, so End still moves it to 6 in the read-only view.
    // What is refused is the selection, not the movement.
    View.OptionFlags.Set(OptionFlag::ReadOnly);
    const HeldKeys shift{VK_SHIFT};
    KeyDownHandle(engine, VK_END);
    CHECK(Caret() == TextPos{1, 6});
    CHECK(!Selected());
    // This flag is added to ReadOnly rather than replacing it. The view stays read-only but now
    // has a caret, and the same Shift selects.
    View.OptionFlags.Set(OptionFlag::ReadOnlyCaret);
    KeyDownHandle(engine, VK_HOME);
    CHECK(Selected());
}

TEST_CASE_FIXTURE(KeysFixture, "Ctrl+Home and Ctrl+End go to the ends of the document, past a first line not shown") {
    const HeldKeys ctrl{VK_CONTROL};
    CHECK(KeyDownHandle(engine, VK_END) == KeyResult::Handled);
    CHECK(View.CaretLineAddr() == kClosingLine);
    CHECK(Caret() == TextPos{3, 0});

    LineAt(engine, Lines[0])->Set(LineFlag::Hidden);
    CHECK(KeyDownHandle(engine, VK_HOME) == KeyResult::Handled);
    CHECK(View.CaretLineAddr() == Lines[1]);
    CHECK(Caret() == TextPos{1, 0});
    View.DisplayFlags.Set(DisplayFlag::ShowHidden);
    KeyDownHandle(engine, VK_HOME);
    CHECK(View.CaretLineAddr() == Lines[0]);
}

TEST_CASE_FIXTURE(KeysFixture, "paragraph kinds between the caret and an end of the document may refuse Ctrl+Shift") {
    // One row sets one line's kind and presses one key from {1, 3}. Refused means that the caret
    // stays there and no selection begins.
    struct Case {
        const char* Name;
        UINT Key;
        u32 Line;  // whose kind is set
        u8 Kind;
        bool Refused;
    };
    const Case cases[] = {
        {"plain lines pass to the start", VK_HOME, 1, ParaKind::PlainFixed, false},
        {"a group end lets the start be reached", VK_HOME, 1, ParaKind::GroupEnd, false},
        {"a heading keeps the start", VK_HOME, 1, ParaKind::Heading, true},
        {"the first line is not asked", VK_HOME, 0, ParaKind::Heading, false},
        {"a heading lets the end be reached", VK_END, 2, ParaKind::Heading, false},
        {"a group end keeps the end", VK_END, 2, ParaKind::GroupEnd, true},
        {"a continuing group keeps the end", VK_END, 3, ParaKind::GroupContinues, true},
        {"the caret line is not asked", VK_END, 1, ParaKind::GroupEnd, false},
    };
    const HeldKeys held{VK_CONTROL, VK_SHIFT};
    // The kinds matter while this mode is on. The last part of the test clears it and crosses a
    // heading.
    View.ModeFlags.Set(ModeFlag::ParagraphBarrier);
    for (const Case& test : cases) {
        CAPTURE(test.Name);
        // Clears the kind left by the row before, which would otherwise decide this row as well.
        for (u32 index = 0; index < Lines.size(); ++index) SetKind(index, ParaKind::Plain);
        SetKind(test.Line, test.Kind);
        // A row that is not refused leaves the caret at an end of the document with a selection
        // on, so both are put back before the key.
        PlaceCaretOn(1, 3);
        View.StateFlags.Clear(StateFlag::Selection);
        CHECK(KeyDownHandle(engine, test.Key) == KeyResult::Handled);
        // A refused key is still reported as Handled, so the refusal has to be read from the
        // unmoved caret and the missing selection.
        CHECK((Caret() == TextPos{1, 3}) == test.Refused);
        CHECK(Selected() != test.Refused);
    }
    View.ModeFlags.Clear(ModeFlag::ParagraphBarrier);
    SetKind(1, ParaKind::Heading);
    PlaceCaretOn(2, 1);
    View.StateFlags.Clear(StateFlag::Selection);
    KeyDownHandle(engine, VK_HOME);
    CHECK(Caret() == TextPos{0, 0});
    CHECK(Selection.Anchor() == TextPos{2, 1});
}

TEST_CASE_FIXTURE(KeysFixture, "a key outside the table is not handled") {
    // The braces give the four values one type, which the list needs: 'A' is a char and the VK_
    // names are int constants.
    for (const UINT key : {UINT{'A'}, UINT{VK_F5}, UINT{VK_SPACE}, UINT{VK_APPS}}) {
        CAPTURE(key);
        CHECK(KeyDownHandle(engine, key) == KeyResult::Unknown);
    }
    CHECK(Caret() == TextPos{1, 3});
}

namespace {

// A window whose flags a test sets as messages cannot yet.
struct FlaggedWindow {
    // The codes told while the window was created are dropped, so a test starts with an empty
    // list.
    explicit FlaggedWindow(DWORD style = 0) : Window(style), Instance(Window.Window()) { Window.TakeCodes(); }

    // Gives the view inside the running window, not a copy, so a flag set here is seen by the next
    // message.
    EngineView& View() const { return Instance->View; }

    // Must stay declared before Instance, which is built from this window's handle. Destruction
    // runs the other way round, so the instance is let go while the window still exists.
    EngineWindow Window;
    HeldInstance Instance;
};

}  // namespace

TEST_CASE("a read-only view changes nothing for a key or a character, and keeps the character for the parent") {
    FlaggedWindow flagged(WLS_UNDO);
    const EngineWindow& engine = flagged.Window;
    // Typed while the view is still writable, in a window with the undo style, so that
    // Alt+Backspace below would have something to take back.
    for (const wchar_t character : {L'a', L'b'}) engine.Send(WM_CHAR, character);
    flagged.View().OptionFlags.Set(OptionFlag::ReadOnly);
    for (const UINT key : {VK_BACK, VK_DELETE, VK_TAB, VK_RETURN, VK_INSERT}) {
        CAPTURE(key);
        engine.Send(WM_KEYDOWN, key);
        engine.Send(WM_KEYUP, key);
    }
    {
        // In a writable view Ctrl+Insert without a selection tells WLN_NOSELECTION. Here that code
        // must be missing at the end.
        const HeldKeys ctrl{VK_CONTROL};
        engine.Send(WM_KEYDOWN, VK_INSERT);
    }
    // WM_SYSKEYDOWN with VK_BACK is how Alt+Backspace arrives.
    CHECK(engine.Send(WM_SYSKEYDOWN, VK_BACK) == 0);
    // The answer 1 says that the character was not used, and the parent can then ask which one it
    // was.
    CHECK(engine.Send(WM_CHAR, L'x') == 1);
    CHECK(engine.Send(WLM_GETNOTIFYWPARAM) == L'x');
    // The two characters and the end mark: Alt+Backspace undid nothing either.
    CHECK(engine.Send(WM_GETTEXTLENGTH) == 3);
    // Nothing has taken the codes since construction, so this one list covers the typing and the
    // keys sent above.
    const Codes told = flagged.Window.TakeCodes();
    for (const int code : {WLN_FAILED, WLN_INSERTKEY, WLN_NOSELECTION}) CHECK(!Contains(told, code));
}

TEST_CASE("Tab types nothing into a protected paragraph unless protected text is editable, and fails nothing") {
    for (const bool editable : {false, true}) {
        CAPTURE(editable);
        FlaggedWindow flagged;
        const EngineWindow& engine = flagged.Window;
        engine.Send(WM_CHAR, L'a');
        {
            // The row is held just long enough to set the flag, and the block lets go of it before
            // the next message is sent.
            HeldRow row(engine.Window());
            CaretLineOf(*row)->Set(LineFlag::Protected);
        }
        flagged.View().OptionFlags.Set(OptionFlag::ProtectedEditable, editable);
        // Drops what typing the letter told, so that a WLN_FAILED found below can come from Tab
        // alone.
        flagged.Window.TakeCodes();
        engine.Send(WM_KEYDOWN, VK_TAB);
        engine.Send(WM_KEYUP, VK_TAB);
        // The line holds the letter already, so its length is 1 when Tab is refused and 2 when Tab
        // is typed.
        CHECK(engine.Send(WLM_GETLINELENGTH, 0, 0) == (editable ? 2 : 1));
        CHECK(!Contains(flagged.Window.TakeCodes(), WLN_FAILED));
    }
}

TEST_CASE("a read-only view without a caret takes no part in the focus") {
    FlaggedWindow flagged;
    EngineWindow& engine = flagged.Window;
    // Takes the focus away first. Windows sends no focus message to a window that already has it,
    // so the calls below would otherwise prove nothing.
    SetFocus(nullptr);
    flagged.View().OptionFlags.Set(OptionFlag::ReadOnly);
    engine.TakeCodes();
    SetFocus(engine.Window());
    SetFocus(nullptr);
    CHECK(engine.TakeCodes().empty());
    CHECK(!flagged.View().ModeFlags.Has(ModeFlag::Focused));

    // ReadOnly stays set. With a caret allowed, the same focus change is now told and the view
    // owns the system caret until the focus leaves.
    flagged.View().OptionFlags.Set(OptionFlag::ReadOnlyCaret);
    SetFocus(engine.Window());
    CHECK(InOrder(engine.TakeCodes(), {WLN_SETFOCUS, WLN_PARACHANGED}));
    CHECK(flagged.View().StateFlags.Has(StateFlag::OwnsCaret));
    SetFocus(nullptr);
    CHECK(!flagged.View().StateFlags.Has(StateFlag::OwnsCaret));
}

TEST_CASE("a key holds the caret x of its first press until it comes up, and the key-or-menu state with it") {
    FlaggedWindow flagged;
    const EngineWindow& engine = flagged.Window;
    EngineView& view = flagged.View();
    // Written by hand instead of moving the caret. F5 is not a key the handler knows, so it leaves
    // this value alone and the kept copy can be compared with it.
    view.CaretX = 40;
    engine.Send(WM_KEYDOWN, VK_F5);
    CHECK(view.KeptCaretX == 40);
    CHECK(view.ModeFlags.Has(ModeFlag::KeyBusy));
    view.CaretX = 70;
    // Bit 30 of the key data says that the key was already down, which makes this an auto-repeat.
    // The kept x must stay at 40 although the caret x is 70 by now.
    engine.Send(WM_KEYDOWN, VK_F5, 0x40000001);
    CHECK(view.KeptCaretX == 40);
    // The release takes over the current x, 70, and ends the busy state.
    engine.Send(WM_KEYUP, VK_F5);
    CHECK(view.KeptCaretX == 70);
    CHECK(!view.ModeFlags.Has(ModeFlag::KeyBusy));

    engine.Send(WM_ENTERIDLE);
    CHECK(view.ModeFlags.Has(ModeFlag::KeyBusy));
    // Flags of 0xFFFF with no menu handle are how Windows reports that a menu was closed.
    engine.Send(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    CHECK(!view.ModeFlags.Has(ModeFlag::KeyBusy));
    engine.Send(WM_CANCELMODE);
    CHECK(view.ModeFlags.Has(ModeFlag::KeyBusy));
    SetFocus(engine.Window());
    CHECK(!view.ModeFlags.Has(ModeFlag::KeyBusy));
}

TEST_CASE("notifications held during a key are sent when it comes up, a format told twice once, 61 under 60") {
    FlaggedWindow flagged(WLS_INPUTNOTIFY);
    EngineWindow& engine = flagged.Window;
    // Set by hand, so that the codes below are stored instead of reaching the parent at once.
    flagged.View().StateFlags.Set(StateFlag::NotifyHeld);
    Engine row = EngineOf(engine.Window(), *flagged.Instance);
    // Four codes go in and two come out. The repeated WLN_CHARFORMATCHANGED is told once, and
    // WLN_FONTCHANGED is dropped in favour of WLN_FONTINFOCHANGED.
    for (const WORD code : {WLN_CHARFORMATCHANGED, WLN_FONTCHANGED, WLN_CHARFORMATCHANGED, WLN_FONTINFOCHANGED}) {
        NotifyParent(row, code);
    }
    engine.Send(WM_KEYDOWN, VK_F5);
    // The comparison is exact: the key's own code passes while the four stored ones stay back.
    CHECK(engine.TakeCodes() == Codes{WLN_KEYDOWN});
    engine.Send(WM_KEYUP, VK_F5);
    Codes told = engine.TakeCodes();
    std::erase(told, WLN_FLUSHED);
    // The stored codes come before WLN_KEYUP, so the parent knows of the changes when it hears of
    // the release.
    CHECK(told == Codes{WLN_CHARFORMATCHANGED, WLN_FONTINFOCHANGED, WLN_KEYUP});
}

TEST_CASE("each mouse message tells the parent, and a release inside the text tells it of the hot spot") {
    struct Case {
        UINT Message;
        Codes Told;
    };
    const Case cases[] = {
        {WM_MOUSEMOVE, {WLN_MOUSEMOVE}},         {WM_RBUTTONDOWN, {WLN_RBUTTONDOWN}},
        {WM_RBUTTONUP, {WLN_RBUTTONUP}},         {WM_RBUTTONDBLCLK, {WLN_RBUTTONDBLCLK}},
        {WM_MBUTTONDOWN, {WLN_MBUTTONDOWN}},     {WM_MBUTTONUP, {WLN_MBUTTONUP}},
        {WM_MBUTTONDBLCLK, {WLN_MBUTTONDBLCLK}}, {WM_LBUTTONUP, {WLN_LBUTTONUP, WLN_HOTSPOTUP}},
    };
    for (const DWORD style : {DWORD{0}, WLS_INPUTNOTIFY}) {
        FlaggedWindow flagged(style);
        EngineWindow& engine = flagged.Window;
        // Set by hand so that the point (20, 10) lies inside the text and x = -5 outside it,
        // whatever size the window has.
        flagged.View().TextRect = {0, 0, 300, 200};
        for (const Case& test : cases) {
            CAPTURE(test.Message);
            engine.Send(test.Message, MK_SHIFT, MAKELPARAM(20, 10));
            Codes told = engine.TakeCodes();
            std::erase(told, WLN_FLUSHED);
            // Without the input-notification style the same messages must tell nothing, the hot
            // spot included.
            CHECK(told == (style ? test.Told : Codes{}));
            if (style) CHECK(engine.Send(WLM_GETNOTIFYWPARAM) == MK_SHIFT);
        }
        // MAKELPARAM keeps the low 16 bits, so -5 travels as 0xFFFB and has to be read back as a
        // signed number to fall left of the text.
        engine.Send(WM_LBUTTONUP, 0, MAKELPARAM(-5, 10));
        CHECK(!Contains(engine.TakeCodes(), WLN_HOTSPOTUP));
    }
}

TEST_CASE("Tab in a field edited in place holds what is told until the key comes up") {
    FlaggedWindow flagged;
    EngineWindow& engine = flagged.Window;
    EngineView& view = flagged.View();
    // Locked stands for a field being edited in place. Setting the flag is enough here, and no
    // field is opened.
    view.StateFlags.Set(StateFlag::Locked);
    engine.Send(WM_KEYDOWN, VK_TAB);
    // The flag outlives the key-down message, so a code told before the release is stored too.
    CHECK(view.StateFlags.Has(StateFlag::NotifyHeld));
    Engine row = EngineOf(engine.Window(), *flagged.Instance);
    NotifyParent(row, WLN_CHARFORMATCHANGED);
    CHECK(!Contains(engine.TakeCodes(), WLN_CHARFORMATCHANGED));
    engine.Send(WM_KEYUP, VK_TAB);
    CHECK(Contains(engine.TakeCodes(), WLN_CHARFORMATCHANGED));
    CHECK(!view.StateFlags.Has(StateFlag::NotifyHeld));

    // Outside the field editor the holding ends with the key's work, and what it owed waits for the key-up.
    view.StateFlags.Clear(StateFlag::Locked);
    engine.Send(WM_KEYDOWN, VK_TAB);
    CHECK(!view.StateFlags.Has(StateFlag::NotifyHeld));
}
