/*
 * Sends messages to a real engine window and compares the answers, or the view behind the window,
 * with what is expected. State that the messages here do not set, such as a picture run, a lock or
 * attached panes, is written straight into the instance through HeldInstance, whose hold ends
 * before the next message is sent. ViewOf copies the view, so a value taken before a message can
 * be compared with one taken after it. Each case builds its own windows, and inside a case the
 * steps build on each other, so their order matters.
 */
#include "base/global_memory.h"
#include "include/engine/styles.h"
#include "include/tab_table.h"
#include "tests/view/text_document.h"

namespace {

// Returns the view by value: the hold on the instance is a temporary that ends with this
// statement, and a reference would outlive it. The caller gets a snapshot that later messages do
// not change.
EngineView ViewOf(const EngineWindow& engine) {
    return HeldInstance(engine.Window())->View;
}

// Sets the flag directly, so that the next messages meet a view that refuses changes. It stays set
// until a second call with false.
void Lock(const EngineWindow& engine, bool locked) {
    HeldInstance(engine.Window())->View.StateFlags.Set(StateFlag::Locked, locked);
}

}  // namespace

TEST_CASE("read-only mode ends the selection and the caret, unless the caret is kept, and gives the caret back") {
    const EngineWindow engine;
    AddParagraphs(engine, {L"0123456789"});
    {
        HeldInstance instance(engine.Window());
        instance->View.StateFlags.Set({StateFlag::Selection, StateFlag::OwnsCaret});
        instance->View.ModeFlags.Set(ModeFlag::Focused);
        instance->View.CurRunType = RunType::Picture;
    }
    // The value 2 has bit 0 clear and still turns the mode on, and the mode answers 1 and not the
    // value sent. WLM_SETSHOWHIDDEN, in the next case, takes 2 as off.
    CHECK(engine.Send(WLM_SETREADONLY, 2) == 0);
    CHECK(engine.Send(WLM_GETREADONLY) == 1);
    EngineView view = ViewOf(engine);
    CHECK_FALSE(view.StateFlags.Has(StateFlag::Selection));
    CHECK_FALSE(view.StateFlags.Has(StateFlag::OwnsCaret));
    CHECK(view.CurRunType == RunType::Text);

    // Inside read-only mode this switch acts at once: 1 gives the caret back and 0 takes it away.
    // It is left at 0, so the caret that returns further down comes from leaving the mode.
    CHECK(engine.Send(WLM_SETREADONLYCARET, 1) == 0);
    CHECK(ViewOf(engine).StateFlags.Has(StateFlag::OwnsCaret));
    CHECK(engine.Send(WLM_SETREADONLYCARET, 0) == 0);
    CHECK_FALSE(ViewOf(engine).StateFlags.Has(StateFlag::OwnsCaret));

    CHECK(engine.Send(WLM_SETREADONLY, 0) == 0);
    CHECK(engine.Send(WLM_GETREADONLY) == 0);
    CHECK(ViewOf(engine).StateFlags.Has(StateFlag::OwnsCaret));
    // Leaving a mode the view is not in changes nothing.
    HeldInstance(engine.Window())->View.StateFlags.Clear(StateFlag::OwnsCaret);
    // The flag was cleared by hand just before, so a message that gave the caret back without
    // looking at the mode would show here.
    engine.Send(WLM_SETREADONLY, 0);
    CHECK_FALSE(ViewOf(engine).StateFlags.Has(StateFlag::OwnsCaret));

    // A kept caret stays through read-only mode.
    engine.Send(WLM_SETREADONLYCARET, 1);
    // The step before cleared the flag. A caret can be seen to stay only if it is there when the
    // mode starts.
    HeldInstance(engine.Window())->View.StateFlags.Set(StateFlag::OwnsCaret);
    engine.Send(WLM_SETREADONLY, 1);
    CHECK(ViewOf(engine).StateFlags.Has(StateFlag::OwnsCaret));
    CHECK(engine.Send(WLM_GETREADONLYCARET) == 1);
}

TEST_CASE("hiding hidden lines moves a caret on one of them down to the next shown line") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"first", L"hidden", L"third"});
    {
        HeldRow row(engine.Window());
        LineAt(*row, lines[1])->Set(LineFlag::Hidden);
    }
    engine.Send(WLM_SETSHOWHIDDEN, 1);
    CHECK(engine.Send(WLM_GETSHOWHIDDEN) == 1);
    PutCaret(engine, lines[1], 1, 2);
    // Hidden lines remain shown, so the caret may stay on one; it has to move when they are turned
    // off.
    engine.Send(WLM_SETSHOWHIDDEN, 1);
    CHECK(ViewOf(engine).CaretLineAddr() == lines[1]);
    // Bit 0 alone counts.
    engine.Send(WLM_SETSHOWHIDDEN, 2);
    CHECK(engine.Send(WLM_GETSHOWHIDDEN) == 0);
    const EngineView view = ViewOf(engine);
    // The caret's address and its line number name the same line and must change together:
    // lines[1] with 1 becomes lines[2] with 2.
    CHECK(view.CaretLineAddr() == lines[2]);
    CHECK(view.CaretLine == 2);
    CHECK(Check(engine).empty());
}

TEST_CASE("the switches of input mode change only in input mode") {
    for (const DWORD style : {DWORD{0}, DWORD{WLS_INPUTMODE}}) {
        CAPTURE(style);
        const EngineWindow engine(style);
        const bool input = style != 0;
        // Each message below asks for the opposite of what the view has now. A fixed value could
        // match the default and would then prove nothing.
        const EngineView before = ViewOf(engine);
        engine.Send(WLM_SETLINEREDRAW, !before.ModeFlags.Has(ModeFlag::RedrawCaretLine));
        engine.Send(WLM_SETMULTILINE, !before.OptionFlags.Has(OptionFlag::MultiLine));
        const EngineView after = ViewOf(engine);
        // Comparing "has changed" with input covers both styles: with style 0 the flag must be the
        // same before and after, with WLS_INPUTMODE it must differ.
        CHECK((after.ModeFlags.Has(ModeFlag::RedrawCaretLine) != before.ModeFlags.Has(ModeFlag::RedrawCaretLine)) ==
              input);
        CHECK((after.OptionFlags.Has(OptionFlag::MultiLine) != before.OptionFlags.Has(OptionFlag::MultiLine)) == input);
    }
}

TEST_CASE("the view's origin moves the visible area, which ends at the client area's edges") {
    const EngineWindow engine;
    RECT client{};
    GetClientRect(engine.Window(), &client);
    // The area's edges move against the origin and stop at zero: an origin 50 pixels past the
    // client's width gives a right edge of 0, not -50. The last row must stay last, because the
    // lock and DC checks below start from its origin.
    const struct {
        i16 X, Y;
        LONG Right, Bottom;
    } cases[] = {
        {10, 20, client.right - 10, client.bottom - 20},
        {-10, 0, client.right + 10, client.bottom},
        {static_cast<i16>(client.right + 50), 0, 0, client.bottom},
    };
    for (const auto& [x, y, right, bottom] : cases) {
        CAPTURE(x);
        // MAKELONG packs the two as 16-bit halves, so -10 travels as 0xFFF6 and has to be read as
        // signed for the area to grow.
        CHECK(engine.Send(WLM_SETVIEWORIGIN, 1, MAKELONG(x, y)) == 0);
        const RECT area = ViewOf(engine).TextRect;
        CHECK(area.right == right);
        CHECK(area.bottom == bottom);
    }
    Lock(engine, true);
    // The origin is still the one of the last case. A locked view must ignore this message, which
    // would otherwise widen the area from 0 to the client's full width.
    engine.Send(WLM_SETVIEWORIGIN, 0, MAKELONG(0, 0));
    CHECK(ViewOf(engine).TextRect.right == 0);
    Lock(engine, false);

    // A DC of the caller's takes the origin that the window's own has.
    const UniqueDC memory(CreateCompatibleDC(nullptr));
    CHECK(engine.Send(WLM_SETPAINTDC, reinterpret_cast<WPARAM>(memory.Get())) == 0);
    CHECK(engine.Send(WLM_GETPAINTDC) == reinterpret_cast<LRESULT>(memory.Get()));
    POINT origin{};
    GetViewportOrgEx(memory.Get(), &origin);
    // A new memory DC has its origin at 0, so this value was set by the message. It is the origin
    // that the lock preserved above.
    CHECK(origin.x == client.right + 50);
    // The window has to let go of the DC before memory deletes it at the end of the case, or it
    // would be left with a dead handle.
    engine.Send(WLM_SETPAINTDC, 0);
    CHECK(engine.Send(WLM_GETPAINTDC) == 0);
}

TEST_CASE("the background bitmap is the view's own copy, and goes with the next one") {
    const EngineWindow engine;
    const WindowDC screen = ClientDC(engine.Window());
    UniqueBitmap given(CreateCompatibleBitmap(screen.Get(), 7, 5));
    REQUIRE(given);
    CHECK(engine.Send(WLM_SETBKBITMAP, reinterpret_cast<WPARAM>(given.Get())) == 0);
    const HBITMAP kept = ViewOf(engine).BackBitmap;
    REQUIRE(kept);
    CHECK(kept != given.Get());
    // The caller's bitmap is deleted before the kept one is measured. Had the view stored a second
    // reference to the same bitmap, GetObjectW would fail below.
    given.Reset();
    BITMAP format{};
    REQUIRE(GetObjectW(kept, sizeof(format), &format));
    CHECK((format.bmWidth == 7 && format.bmHeight == 5));
    engine.Send(WLM_SETBKBITMAP, 0);
    CHECK(ViewOf(engine).BackBitmap == nullptr);
    // GetObjectType answers 0 for a handle that is no GDI object any more, so the copy was deleted
    // and not merely dropped from the view.
    CHECK(GetObjectType(kept) == 0);
}

TEST_CASE("the gray background's flag takes bit 0, and the class brush any non-zero value") {
    const EngineWindow engine;
    // The value 2 tells the two rules apart: its bit 0 is clear, so the flag reads 0, yet it is
    // not zero, so the brush is light gray. The brush belongs to the window class, which its
    // windows share, so the row with 0 also puts white back for later cases.
    const struct {
        WPARAM Value;
        LRESULT Flag;
        int Brush;
    } cases[] = {{1, 1, LTGRAY_BRUSH}, {2, 0, LTGRAY_BRUSH}, {0, 0, WHITE_BRUSH}};
    for (const auto& [value, flag, brush] : cases) {
        CAPTURE(value);
        CHECK(engine.Send(WLM_SETGRAYBACKGROUND, value) == 0);
        CHECK(engine.Send(WLM_GETGRAYBACKGROUND) == flag);
        CHECK(GetClassLongPtrW(engine.Window(), GCLP_HBRBACKGROUND) ==
              reinterpret_cast<LONG_PTR>(GetStockObject(brush)));
    }
}

TEST_CASE("while an object frame holds the class cursor, a new cursor is also the one the frame gives back") {
    const EngineWindow engine;
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
    {
        HeldInstance instance(engine.Window());
        instance->View.StateFlags.Set(StateFlag::CursorReplaced);
        instance->View.SavedClassCursor = beam;
    }
    // The answer is the saved beam. The arrow must reach SavedClassCursor as well as CustomCursor,
    // or the frame would later bring the beam back.
    CHECK(engine.Send(WLM_SETMOUSECURSOR, reinterpret_cast<WPARAM>(arrow)) == reinterpret_cast<LRESULT>(beam));
    CHECK(ViewOf(engine).CustomCursor == arrow);
    CHECK(ViewOf(engine).SavedClassCursor == arrow);
    // With the flag cleared, the cross answers the arrow as the cursor before it and leaves
    // SavedClassCursor alone, which therefore still holds the arrow.
    HeldInstance(engine.Window())->View.StateFlags.Clear(StateFlag::CursorReplaced);
    CHECK(engine.Send(WLM_SETMOUSECURSOR, reinterpret_cast<WPARAM>(cross)) == reinterpret_cast<LRESULT>(arrow));
    CHECK(ViewOf(engine).SavedClassCursor == arrow);
}

TEST_CASE("the text area takes document units, screen pixels or the visible width, and a height") {
    const EngineWindow engine;
    engine.Send(WLM_SETTEXTWIDTH, 3000);
    CHECK(engine.Send(WLM_GETTEXTWIDTH) == 3000);
    // A width of 0 stands for the visible width, which is read back in document units as the
    // measure for the next checks.
    engine.Send(WLM_SETTEXTWIDTH, 0);
    const LRESULT visible = engine.Send(WLM_GETTEXTWIDTH);
    // This message takes pixels: the view's full pixel width has to come out as the same number of
    // document units, and 0 selects the visible width once more.
    engine.Send(WLM_SETHORZMARGINEX, ViewOf(engine).TextRect.right);
    CHECK(engine.Send(WLM_GETTEXTWIDTH) == visible);
    engine.Send(WLM_SETHORZMARGINEX, 0);
    CHECK(engine.Send(WLM_GETTEXTWIDTH) == visible);

    engine.Send(WLM_SETTEXTHEIGHT, 5000);
    CHECK(HIWORD(engine.Send(WLM_GETTEXTAREA)) == 5000);
    // The width and height messages so far have left the document unmodified, whereas
    // WLM_SETTEXTAREA below marks it as modified.
    CHECK(engine.Send(WLM_GETMODIFIED) == 0);
    // A height of 0 keeps the one in force, so 4000 by 0 after a height of 5000 gives 4000 by
    // 5000.
    engine.Send(WLM_SETTEXTAREA, 0, MAKELONG(4000, 0));
    CHECK(engine.Send(WLM_GETTEXTAREA) == MAKELONG(4000, 5000));
    CHECK(engine.Send(WLM_GETMODIFIED) == 1);

    Lock(engine, true);
    engine.Send(WLM_SETTEXTWIDTH, 2000);
    engine.Send(WLM_SETTEXTHEIGHT, 2000);
    Lock(engine, false);
    CHECK(engine.Send(WLM_GETTEXTAREA) == MAKELONG(4000, 5000));
}

TEST_CASE("the current format answers the view's values, and a colour by its index in the table") {
    const EngineWindow engine;
    {
        // The values go straight into the view, so the getters are seen to answer from there,
        // without a paragraph that has this format.
        HeldInstance instance(engine.Window());
        instance->View.CurAlign = Alignment::Centre;
        instance->View.CurColor = 5;
        instance->View.CurStyle = 0x21;
    }
    CHECK(engine.Send(WLM_GETALIGNMENT) == 2);
    CHECK(engine.Send(WLM_GETCOLORINDEX) == 5);
    CHECK(engine.Send(WLM_GETCHARSTYLE) == 0x21);
    // A COLORREF has blue in its high byte, so 0xFF0000 is blue and 0x0000FF is red. 0xFFFF asks
    // for the current colour, which is index 5 here and so red; -1, whose low 16 bits are 0xFFFF
    // too, answers the same. Index 15 still has a colour, while 16 has none and gives 0xFFFFFFFF.
    const std::pair<WPARAM, COLORREF> colours[] = {
        {0, 0x000000},   {1, 0xFF0000}, {15, 0xC0C0C0}, {0xFFFF, 0x0000FF}, {static_cast<WPARAM>(-1), 0x0000FF},
        {16, 0xFFFFFFFF}};
    for (const auto& [index, colour] : colours) {
        CAPTURE(index);
        // The cast cuts a 64-bit answer to 32 bits, so "no colour" compares equal whether or not
        // it was sign-extended.
        CHECK(static_cast<COLORREF>(engine.Send(WLM_GETCOLOR, index)) == colour);
    }
}

TEST_CASE("with the broadcast style the panes count as the document, and clearing the state clears theirs") {
    const EngineWindow body(WLS_BROADCAST);
    const EngineWindow header;
    const EngineWindow footer;
    {
        HeldInstance instance(body.Window());
        instance->View.HeaderPane = header.Window();
        instance->View.FooterPane = footer.Window();
    }
    footer.Send(WLM_SETMODIFIED, 1);
    CHECK(body.Send(WLM_GETMODIFIED) == 1);
    body.Send(WLM_SETMODIFIED, 1);
    header.Send(WLM_SETMODIFIED, 1);
    CHECK(footer.Send(WLM_GETMODIFIED) == 1);
    // All three windows are at 1 here, so a 0 in the panes can only come from the message sent to
    // the body.
    body.Send(WLM_SETMODIFIED, 0);
    for (const EngineWindow* window : {&body, &header, &footer}) CHECK(window->Send(WLM_GETMODIFIED) == 0);

    // Without the style the panes keep their own state.
    const EngineWindow alone;
    // The header was cleared above and is set again next. A window without the style must neither
    // report that 1 as its own nor clear it.
    HeldInstance(alone.Window())->View.HeaderPane = header.Window();
    header.Send(WLM_SETMODIFIED, 1);
    CHECK(alone.Send(WLM_GETMODIFIED) == 0);
    alone.Send(WLM_SETMODIFIED, 0);
    CHECK(header.Send(WLM_GETMODIFIED) == 1);
}

TEST_CASE("a pushed view comes back with its caret and selection; a pop without a push changes nothing") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"first", L"second"});
    engine.Send(WLM_POPVIEW);
    PutCaret(engine, lines[1], 1, 4);
    CHECK(engine.Send(WLM_PUSHVIEW) == 0);
    PutCaret(engine, lines[0], 0, 2);
    CHECK(engine.Send(WLM_POPVIEW) == 0);
    const EngineView view = ViewOf(engine);
    CHECK(view.CaretLineAddr() == lines[1]);
    CHECK((view.CaretLine == 1 && view.CaretColumn == 4));
    // The first pop used up the push, so this one finds nothing to restore and the caret stays at
    // column 4.
    engine.Send(WLM_POPVIEW);
    CHECK(ViewOf(engine).CaretColumn == 4);
}

TEST_CASE("moving the left indent moves the first-line indent by as much") {
    const EngineWindow engine;
    const auto move = [&](TabKind kind, i32 units) {
        IndentMoveRecord record{.NewUnits = units, .Kind = static_cast<u16>(kind)};
        REQUIRE(engine.Send(WLM_MOVEINDENT, 0, reinterpret_cast<LPARAM>(&record)) == 1);
    };
    // Both indents are kept among the paragraph's tab stops, each under its own kind. The answer
    // is -1 if the table has no stop of the kind asked for.
    const auto units = [&](TabKind kind) {
        HGLOBAL block = nullptr;
        REQUIRE(engine.Send(WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 1);
        const GlobalView<u8> bytes(block);
        const auto* table = reinterpret_cast<const ParaTabBlock*>(bytes.Span().data());
        i32 found = -1;
        for (size_t index = 0; index < table->Count; ++index) {
            if (table->Stops[index].Kind == kind) found = table->Stops[index].Units;
        }
        GlobalFree(block);
        return found;
    };
    move(TabKind::LeftIndent, 1000);
    move(TabKind::FirstLineIndent, 200);
    // The left indent goes from 1000 to 1500, so the first-line indent goes from 200 to 700: it
    // stays 800 units to the left of the other.
    move(TabKind::LeftIndent, 1500);
    CHECK(units(TabKind::LeftIndent) == 1500);
    CHECK(units(TabKind::FirstLineIndent) == 700);
}

TEST_CASE("a table font is made for either side, none for a bad index; no screen-font type without screen fonts") {
    const EngineWindow engine;
    for (const LPARAM side : {0, 1}) {
        CAPTURE(side);
        // 0xFFFF asks for the current font. The font becomes the caller's, and UniqueFont deletes
        // it at the end of each round.
        const UniqueFont current(reinterpret_cast<HFONT>(engine.Send(WLM_GETFONTHANDLE, 0xFFFF, side)));
        CHECK(current);
        CHECK(engine.Send(WLM_GETFONTHANDLE, 999, side) == 0);
    }
    CHECK(engine.Send(WLM_GETSCREENFONTS) == 0);
    // Without screen fonts even the current font has no type, so 0xFFFF gets the same 0 as an
    // index outside the table.
    CHECK(engine.Send(WLM_GETSCREENFONTTYPE, 0xFFFF) == 0);
    CHECK(engine.Send(WLM_GETSCREENFONTTYPE, 999) == 0);
}

TEST_CASE("line spacing is set for the caret paragraph, and not while a field is edited in place") {
    const EngineWindow engine;
    AddParagraphs(engine, {L"one"});
    CHECK(engine.Send(WLM_SETSPACING, 2) == 0);
    CHECK(engine.Send(WLM_GETSPACING) == 2);
    Lock(engine, true);
    // The message answers 0 whether it takes effect or not, so the refusal shows only in the 2
    // that is read after unlocking.
    CHECK(engine.Send(WLM_SETSPACING, 0) == 0);
    Lock(engine, false);
    CHECK(engine.Send(WLM_GETSPACING) == 2);
}
