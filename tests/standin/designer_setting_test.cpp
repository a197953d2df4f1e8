/*
 * Puts a control through the same text calls with the designer's library present and then hidden,
 * and expects the same answers and no designer call either time.
 */
#include <doctest/doctest.h>

#include "standin/designer/testing.h"
#include "standin/shared/testing.h"
#include "tests/support/designer_control.h"

TEST_CASE("a control in the designer works whether or not the designer's library is there") {
    for (const bool hidden : {false, true}) {
        CAPTURE(hidden);
        SharedStandin().Reset();
        DesignerStandin().Reset();
        if (hidden) SharedStandin().HideLibrary(L"qxtsp100.dll");
        {
            DesignerControl control;
            CHECK(control.Engine() != nullptr);
            // The answer is the length of the text, 10 characters.
            CHECK(control.Call(Export::rtcReplaceText, L"kept words").Number == 10);
            CHECK(control.Call(Export::rtcTextLine).Text == L"kept words");
        }
        CHECK(DesignerStandin().CallCount() == 0);
    }
    // Keeps the library from staying hidden for later tests.
    SharedStandin().Reset();
}
