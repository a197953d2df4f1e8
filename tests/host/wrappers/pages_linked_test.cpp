// The caret's page, which the host asks for through an operation of the selection.
#include <doctest/doctest.h>

#include "host/wrappers/pages.h"
#include "include/engine/caret_messages.h"
#include "include/engine/text_messages.h"
#include "tests/host/fields/field_control.h"

TEST_CASE("the caret's page and the page count are counted from 1 over a paginated document") {
    const FieldControl control;
    const HWND engine = control.Control().Engine;
    CHECK(RtcSelectedPage(control.Window()) == 1);
    // The text goes on two lines, so that the first line is left to carry the page break and there
    // is something to stand on either side of it.
    SendMessageW(engine, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"page one"));
    REQUIRE(SendMessageW(engine, WLM_BREAKATLINEEND, 0, 0));
    SendMessageW(engine, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"page two"));
    REQUIRE(SendMessageW(engine, WLM_SETCARETPOS, 0, 0));
    // The break is asked for from the first line. Page 2 is expected right after it, though no
    // other message moves the caret.
    REQUIRE(SendMessageW(engine, WLM_TOGGLEPAGEBREAK, 0, 0) == 1);
    CHECK(RtcPageCount(control.Window()) == 2);
    CHECK(RtcSelectedPage(control.Window()) == 2);
    CHECK(RtcCurrentPage(control.Window()) == 2);
    // Back on the first line the answer must drop to 1 while there are still two pages, so it
    // follows the caret and not the count.
    REQUIRE(SendMessageW(engine, WLM_SETCARETPOS, 0, 0));
    CHECK(RtcSelectedPage(control.Window()) == 1);
}
