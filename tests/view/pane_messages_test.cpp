/*
 * Sends the pane repaint to a window that has none and must survive it.
 */
#include <doctest/doctest.h>

#include "tests/view/engine_window.h"

TEST_CASE("repainting the panes of a window without panes answers 0") {
    const EngineWindow engine;
    REQUIRE(engine.Window());
    CHECK(engine.Send(WLM_REPAINTPANES) == 0);
    CHECK(IsWindow(engine.Window()));
}
