#include "standin/shared/testing.h"
#include "tests/view/engine_window.h"

TEST_CASE("in an empty document nothing can be selected from the caret, and no extent or start is reported") {
    const EngineWindow engine;
    REQUIRE(engine.Window());
    CHECK(engine.Send(WLM_SELECTFROMCARET, 0, 0) == 1);
    CHECK(engine.Send(WLM_SELECTFROMCARET, 0, 1) == 0);
    CHECK(engine.Send(WLM_SELECTFROMCARET, 0, static_cast<LPARAM>(-1)) == 0);
    CHECK(engine.Send(WLM_SELECTFROMCARET, 1, 0) == 0);
    CHECK(engine.Send(WLM_SELECTFROMCARET, 0xFFFF, 0) == 0);
    CHECK(engine.Send(WLM_SELECTWORD) == 0);
    CHECK(engine.Send(WLM_GETSELEXTENT) == 0);
    CHECK(engine.Send(WLM_GETSELSTART) == 0);
    const auto* caret = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS));
    CHECK((caret->First == 0 && caret->Second == 0));
}
