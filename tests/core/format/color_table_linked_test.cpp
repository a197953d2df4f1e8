/*
 * Checks that ColorTableReset fills the table with sixteen colours, that an index beyond them
 * falls back to entry 0, and that a second reset replaces the entries instead of adding to them.
 */
#include <doctest/doctest.h>

#include "core/format/color_table.h"
#include "tests/support/document_fixture.h"

TEST_CASE_FIXTURE(DocumentFixture,
                  "A reset gives the sixteen default colours, and an index past them reads as the first") {
    REQUIRE(ColorTableReset(engine));
    CHECK(Doc.ColorCount() == 16);
    CHECK(Doc.ColorAt(7) == RGB(255, 255, 255));
    CHECK(Doc.ColorAt(5) == RGB(255, 0, 0));
    CHECK(Doc.ColorAt(15) == RGB(192, 192, 192));
    CHECK(Doc.ColorAt(255) == Doc.ColorAt(0));
    REQUIRE(ColorTableReset(engine));
    CHECK(Doc.ColorCount() == 16);
}
