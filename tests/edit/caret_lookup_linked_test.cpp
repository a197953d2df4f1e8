/*
 * Checks ViewEndPendingEdit on a paragraph with the caret at column 3, first without an open
 * object edit and then with one. Ending an open edit must clear its flag and window, work out the
 * caret's x from its column and add the newly measured line to the document's height.
 */
#include <doctest/doctest.h>

#include "core/document/record_ref.h"
#include "core/measure/line_position.h"
#include "edit/caret_lookup.h"
#include "tests/core/measure/measure_fixture.h"

namespace {

class PendingFixture : public MeasureFixture {
public:
    PendingFixture() : Line(AddParagraph(L"0123456789")) {
        View.SetCaretLineAddr(Line);
        View.CaretColumn = 3;
    }

    LineAddr Line;
};

}  // namespace

TEST_CASE_FIXTURE(PendingFixture, "With no object edit open, ending one changes nothing") {
    View.CaretX = 1234;
    const auto flags = View.StateFlags;
    CHECK(ViewEndPendingEdit(engine));
    CHECK(View.CaretX == 1234);
    CHECK(View.StateFlags == flags);
}

TEST_CASE_FIXTURE(PendingFixture, "Ending an object edit places the caret again and keeps the document's height") {
    REQUIRE(LineAt(engine, Line)->Height() == 0);  // not measured yet
    View.DocHeight = 100;
    View.OptionFlags.Set(OptionFlag::EditPending);
    // Any window handle that is not null will do, so that the check for null below shows it
    // cleared.
    View.PendingEdit = GetDesktopWindow();
    CHECK(ViewEndPendingEdit(engine));
    CHECK_FALSE(View.OptionFlags.Has(OptionFlag::EditPending));
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Busy));
    CHECK(View.PendingEdit == nullptr);
    CHECK(View.CaretX == LineCharToX(engine, LineAt(engine, Line), 3));
    const int height = LineAt(engine, Line)->Height();
    CHECK(height > 0);
    // The line counted as 0 within the 100, so its whole height is added.
    CHECK(View.DocHeight == 100 + height);
}
