/*
 * Checks that ViewSetCharAttributes changes the current format and the selected text together: the
 * selected columns get a run with a new style and a matching font variant, the rest keeps its run,
 * and the document counts as modified. Later calls on the same selection show how contradictory
 * and "keep" arguments are resolved.
 */
#include <doctest/doctest.h>

#include "core/fonts/font_table.h"
#include "core/layout/char_attributes.h"
#include "tests/core/layout/layout_fixture.h"
#include "tests/support/check_document.h"

namespace {

constexpr u8 kBold = static_cast<u8>(CharStyle::Bold);
constexpr u8 kSub = static_cast<u8>(CharStyle::Subscript);
constexpr u8 kSuper = static_cast<u8>(CharStyle::Superscript);

}  // namespace

TEST_CASE_FIXTURE(LayoutFixture, "A style set from outside goes to the selection in a variant of its font") {
    const LineAddr line = Paragraph(L"abcdef");
    Selection = {.AnchorColumn = 0, .AnchorLine = 0, .EndColumn = 3, .EndLine = 0};
    // The columns alone don't make a selection; the state flag has to be set as well.
    View.StateFlags.Set(StateFlag::Selection);
    PutCaret(0, 3);
    REQUIRE(ViewSetCharAttributes(engine, kBold, kKeepColor));
    CHECK(View.CurStyle == kBold);
    CHECK(View.CurFont != Font);
    CHECK(Doc.Fonts->At(View.CurFont)->Variant == CharStyle::Bold);
    // The run of six splits at column 3, the selection's exclusive end.
    CHECK(RunsOfLine(line) == std::vector<RunSpec>{{.Length = 3, .Format = {.Style = kBold, .Font = View.CurFont}},
                                                   {.Length = 3, .Format = {.Font = Font}}});
    CHECK(View.StateFlags.Has(StateFlag::Modified));
    CHECK(CheckDocument(engine).empty());
    // A subscript wins over a superscript; 255 and an invalid colour keep what there is.
    const u8 color = View.CurColor;
    REQUIRE(ViewSetCharAttributes(engine, kSub | kSuper | kBold, kKeepColor));
    CHECK(View.CurStyle == (kSub | kBold));
    REQUIRE(ViewSetCharAttributes(engine, kKeepStyle, kKeepColor));
    CHECK(View.CurStyle == (kSub | kBold));
    CHECK(View.CurColor == color);
    // Zero is a real style, unlike kKeepStyle: it clears what was set.
    REQUIRE(ViewSetCharAttributes(engine, 0, kKeepColor));
    CHECK(View.CurStyle == 0);
}
