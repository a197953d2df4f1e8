/*
 * Sends messages to an engine window and judges selecting by the replies alone. One case tries an
 * empty document, the other starts a selection with Shift from a caret set past the text.
 * Positions come back as a pointer to a ReplyCell, column first.
 */
#include "standin/shared/testing.h"
#include "tests/edit/held_keys.h"
#include "tests/view/engine_window.h"

TEST_CASE("in an empty document nothing can be selected from the caret, and no extent or start is reported") {
    const EngineWindow engine;
    REQUIRE(engine.Window());
    // No distance at all succeeds even here; any real distance fails.
    CHECK(engine.Send(WLM_SELECTFROMCARET, 0, 0) == 1);
    CHECK(engine.Send(WLM_SELECTFROMCARET, 0, 1) == 0);
    CHECK(engine.Send(WLM_SELECTFROMCARET, 0, static_cast<LPARAM>(-1)) == 0);
    CHECK(engine.Send(WLM_SELECTFROMCARET, 1, 0) == 0);
    // 0xFFFF is -1 as a signed 16-bit column.
    CHECK(engine.Send(WLM_SELECTFROMCARET, 0xFFFF, 0) == 0);
    CHECK(engine.Send(WLM_SELECTWORD) == 0);
    CHECK(engine.Send(WLM_GETSELEXTENT) == 0);
    CHECK(engine.Send(WLM_GETSELSTART) == 0);
    const auto* caret = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS));
    CHECK((caret->First == 0 && caret->Second == 0));
}

TEST_CASE("a selection that Shift starts from a caret past the line's text starts at the line's end") {
    const EngineWindow engine;
    REQUIRE(engine.Window());
    for (const wchar_t character : std::wstring_view{L"hello\r"}) engine.Send(WM_CHAR, character);
    for (const UINT key : {VK_HOME, VK_END}) {
        CAPTURE(key);
        engine.Send(WM_KEYDOWN, VK_ESCAPE);
        REQUIRE(engine.Send(WLM_SETCARETPOS, 9, 0));
        const HeldKeys shift{VK_SHIFT};
        engine.Send(WM_KEYDOWN, key);
        engine.Send(WM_KEYUP, key);
        const auto* start = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETSELSTART));
        REQUIRE(start);
        // "hello" has 5 characters, so the start is 5 and not the 9 set above, whichever way the
        // key goes.
        CHECK((start->First == 5 && start->Second == 0));
    }
}
