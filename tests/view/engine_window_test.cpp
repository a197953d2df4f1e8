#include "tests/view/engine_window.h"

TEST_CASE("a new window holds one empty line in the default unit, tab and mark") {
    EngineWindow engine;
    REQUIRE(engine.Window);
    CHECK(engine.Send(WLM_GETLINECOUNT) == 1);
    CHECK(engine.Send(WLM_GETPAGEPOS) == MAKELONG(0, 1));
    CHECK(engine.Send(WLM_GETUNITS) == 2540);
    CHECK(engine.Send(WLM_GETDEFAULTTAB) == 1500);
    CHECK(engine.Send(WLM_GETMARKCHAR) == 0xA4);
    CHECK(engine.Send(WLM_GETFIELDBACKCOLOR) == 0xC0C0C0);
    CHECK(engine.Send(WLM_GETLINELENGTH, 0, 0) == 0);
    CHECK(engine.Send(WM_GETTEXTLENGTH) == 1);
    CHECK(engine.Send(WM_GETDLGCODE) == 0x84);
}
