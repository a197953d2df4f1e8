/*
 * Sends the undo messages to engine windows with and without WLS_UNDO and checks what they answer.
 */
#include "include/engine/undo_messages.h"

#include <doctest/doctest.h>

#include "include/engine/styles.h"
#include "tests/view/engine_window.h"

TEST_CASE("without undo the undo messages answer 0, and the type -1") {
    EngineWindow engine;
    for (const UINT message : {WLM_UNDO, WLM_CANUNDO, WLM_GETUNDODEPTH, WLM_SETUNDODEPTH, WLM_CLEARUNDO}) {
        CAPTURE(message);
        CHECK(engine.Send(message, 3) == 0);
    }
    CHECK(engine.Send(WLM_GETUNDOTYPE) == -1);
    // The loop above asked for a depth of 3, which must not have been stored.
    CHECK(engine.Send(WLM_GETUNDODEPTH) == 0);
}

TEST_CASE("a new document's list is empty and keeps ten records; the depth is at least one") {
    EngineWindow engine(WLS_UNDO);
    CHECK(engine.Send(WLM_GETUNDODEPTH) == 10);
    CHECK(engine.Send(WLM_CANUNDO) == 0);
    CHECK(engine.Send(WLM_GETUNDOTYPE) == -1);
    CHECK(engine.Send(WLM_UNDO) == 0);

    // The low 16 bits of Asked count, read as signed and raised to at least one: 0x10004 becomes
    // 4, 0xFFFF reads as -1 and so ends as 1, and 0x7FFF stays as the largest positive value.
    struct Case {
        WPARAM Asked;
        LRESULT Kept;
    };
    // The depth is a 16-bit value.
    for (const Case test : {Case{0, 1}, Case{3, 3}, Case{0x10004, 4}, Case{0xFFFF, 1}, Case{0x7FFF, 0x7FFF}}) {
        CAPTURE(test.Asked);
        CHECK(engine.Send(WLM_SETUNDODEPTH, test.Asked) == 0);
        CHECK(engine.Send(WLM_GETUNDODEPTH) == test.Kept);
    }

    // A new document has a new list.
    engine.Send(WLM_SETUNDODEPTH, 2);
    engine.Send(WLM_RESETDOC);
    CHECK(engine.Send(WLM_GETUNDODEPTH) == 10);
}
