/*
 * Builds small documents line by line, selects a range, deletes it through TextDeleteRange and
 * compares what is left with exact texts, runs, caret and counts. The cases follow one rule: the
 * head of the first line joins the tail of the last, and the last line's record survives. Other
 * cases cover refusals, which must leave the text as it was, and the notifications sent to the
 * parent. Positions are pairs of line index and column, and the expected texts end with the end
 * mark.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "edit/range_delete.h"
#include "include/engine_notifications.h"
#include "include/tab_table.h"
#include "tests/edit/edit_fixture.h"
#include "tests/support/check_document.h"

namespace {

using TextList = std::vector<std::wstring>;

class RangeFixture : public EditFixture {
public:
    // Soundness is checked after a refusal too, so a deletion that gives up must also leave the
    // records whole. No undo is requested in these cases.
    DeleteOutcome Delete(Announce announce = Announce::Yes) {
        const DeleteOutcome outcome = TextDeleteRange(engine, announce, WithUndo::No);
        CHECK_SOUND(*this);
        return outcome;
    }
};

}  // namespace

TEST_CASE_FIXTURE(RangeFixture, "A range on one line goes with its runs, whichever way it was selected") {
    const std::vector<LineAddr> lines = Paragraphs({L"abcdef"});
    FillLine(lines[0], L"abcdef",
             {{.Length = 2, .Format = {.Font = Font}}, {.Length = 4, .Format = {.Style = 1, .Font = Font}}});
    // The anchor lies behind the other end, so the range must be put in order first. Columns 1 to
    // 3, "bcd", go: one character from the run of 2 and two from the run of 4, which leaves runs
    // of 1 and 2.
    Select({0, 4}, {0, 1});
    CHECK(Delete() == DeleteOutcome::Done);
    CHECK(Texts() == TextList{L"aef", Mark()});
    CHECK(RunsOfLine(lines[0]) == std::vector<RunSpec>{{.Length = 1, .Format = {.Font = Font}},
                                                       {.Length = 2, .Format = {.Style = 1, .Font = Font}}});
    CHECK(View.CaretColumn == 1);
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Selection));
}

TEST_CASE_FIXTURE(RangeFixture, "A range over several lines keeps the last line's record and the first line's head") {
    const std::vector<LineAddr> lines = Paragraphs({L"first", L"middle", L"last line", L"after"});
    LineAt(engine, lines[2])->SetAlign(Alignment::Centre);
    const Pos64 height = View.DocHeight;
    const u16 middleHeight = LineAt(engine, lines[1])->Height();
    Select({0, 2}, {2, 5});
    // Puts the caret's height where the third line starts, below the two lines that go. Once both
    // have left, the joined line is the first and CaretY must be 0.
    View.CaretY = static_cast<u16>(LineAt(engine, lines[0])->Height() + middleHeight);
    CHECK(Delete() == DeleteOutcome::Done);
    CHECK(Texts() == TextList{L"filine", L"after", Mark()});
    CHECK(View.CaretY == 0);
    CHECK(LineOfIndex(0) == lines[2]);
    CHECK(LineAt(engine, lines[2])->Align() == Alignment::Centre);
    CHECK(View.CaretLineAddr() == lines[2]);
    CHECK(View.CaretLine == 0);
    CHECK(View.CaretColumn == 2);
    CHECK(View.LineCount == 3);
    CHECK(View.DocHeight == HeightSum());
    // Strictly less, because the first line's height goes along with the middle one's.
    CHECK(View.DocHeight < height - middleHeight);
}

TEST_CASE_FIXTURE(RangeFixture, "A range that ends past the text stops at the end mark") {
    Paragraphs({L"abc"});
    ClosingText(L"xy");
    // Column 40 lies far beyond "xy", so the end has to be pulled back to just before the mark.
    // The closing line, being the last of the range, is the record that stays.
    Select({0, 1}, {1, 40});
    CHECK(Delete() == DeleteOutcome::Done);
    CHECK(Texts() == TextList{L"a" + Mark()});
    CHECK(View.CaretLineAddr() == kClosingLine);
}

TEST_CASE_FIXTURE(RangeFixture, "A protected line anywhere in the range refuses it, with nothing changed") {
    const std::vector<LineAddr> lines = Paragraphs({L"one", L"two", L"three"});
    LineAt(engine, lines[1])->Set(LineFlag::Protected);
    Select({0, 1}, {2, 2});
    CHECK(Delete() == DeleteOutcome::Refused);
    CHECK(Texts() == TextList{L"one", L"two", L"three", Mark()});
    // The selection outlives the refusal, and the subcase below deletes that same range without
    // selecting again.
    CHECK(View.StateFlags.Has(StateFlag::Selection));

    SUBCASE("unless protected paragraphs are editable") {
        View.OptionFlags.Set(OptionFlag::ProtectedEditable);
        CHECK(Delete() == DeleteOutcome::Done);
        CHECK(Texts() == TextList{L"oree", Mark()});
    }
}

TEST_CASE_FIXTURE(RangeFixture, "A join that would make a line too long is refused before anything changes") {
    const std::wstring half(5000, L'x');
    Paragraphs({half, L"mid", half});
    // Would keep 4999 characters from each end, 9998 in all, which is too long for one line. The
    // second selection keeps 3000 + 4999 = 7999, which fits.
    Select({0, 4999}, {2, 1});
    CHECK(Delete() == DeleteOutcome::Refused);
    CHECK(Count() == 4);
    // With less kept from each end the line fits.
    Select({0, 3000}, {2, 1});
    CHECK(Delete() == DeleteOutcome::Done);
    CHECK(Texts().front().size() == 3000 + 4999);
    CHECK(Count() == 2);
}

TEST_CASE_FIXTURE(RangeFixture, "With the consent flag set the parent is asked first and may cancel") {
    ParentWindow& parent = Listen();
    Paragraphs({L"abc", L"def"});
    // The protected first line would refuse the range by itself; here the parent's answer decides
    // instead.
    LineAt(engine, LineOfIndex(0))->Set(LineFlag::Protected);
    Select({0, 1}, {1, 1});
    View.StateFlags.Set(StateFlag::Consent);

    SUBCASE("an answer of 1 cancels, and 53 does not follow") {
        parent.Answer([](Notification notification) { return notification.Code == WLN_DELETEQUERY ? 1 : 0; });
        CHECK(Delete() == DeleteOutcome::Refused);
        CHECK(Texts() == TextList{L"abc", L"def", Mark()});
        CHECK(Codes() == std::vector<int>{WLN_DELETEQUERY});
    }
    SUBCASE("another answer deletes, protection or not, and 53 announces it") {
        CHECK(Delete() == DeleteOutcome::Done);
        CHECK(Texts() == TextList{L"aef", Mark()});
        const std::vector<int> codes = Codes();
        CHECK(codes.front() == WLN_DELETEQUERY);
        CHECK(codes.back() == WLN_RANGEDELETED);
        CHECK_FALSE(View.StateFlags.Has(StateFlag::Consent));
    }
    SUBCASE("without announcing, 53 is left out") {
        CHECK(Delete(Announce::No) == DeleteOutcome::Done);
        CHECK(Codes().back() != WLN_RANGEDELETED);
    }
}

TEST_CASE_FIXTURE(RangeFixture, "The page breaks of removed lines leave the page count") {
    const std::vector<LineAddr> lines = Paragraphs({L"a", L"b", L"c", L"d"});
    LineAt(engine, lines[1])->Set(LineFlag::ManualPageBreak);
    LineAt(engine, lines[2])->Set(LineFlag::AutoPageBreak);
    // One page plus one for each of the two breaks. Both broken lines, "b" and "c", lie inside the
    // range, so the count falls to 1.
    View.PageCount = 3;
    Select({0, 1}, {3, 0});
    CHECK(Delete() == DeleteOutcome::Done);
    CHECK(Texts() == TextList{L"ad", Mark()});
    CHECK(View.PageCount == 1);
}

TEST_CASE_FIXTURE(RangeFixture, "Marked text takes the first line's tab stops along, unless that line opens it") {
    // The literals are split after \x02 because a and b are hex digits and would otherwise be read
    // as part of the escape.
    const std::vector<LineAddr> lines =
        Paragraphs({L"\x02"
                    L"ab",
                    L"cd"});
    bool carried = true;
    SUBCASE("the code 2 in a text run opens nothing") {
        FillLine(lines[0],
                 L"\x02"
                 L"ab",
                 {{.Length = 3, .Format = {.Font = Font}}});
    }
    SUBCASE("the mark of a tab run opens marked text") {
        FillLine(
            lines[0],
            L"\x02"
            L"ab",
            {{.Type = RunType::Tab, .Length = 1, .Format = {.Font = Font}}, {.Length = 2, .Format = {.Font = Font}}});
        carried = false;
    }
    // Only the first line has tab stops, while the second line's record survives the join. A tab
    // table found there afterwards can only have been carried over.
    GiveTabs(lines[0], {{.Pixels = 100, .Kind = TabKind::Left}});
    View.CurRunType = RunType::MarkedText;
    Select({0, 2}, {1, 1});
    CHECK(Delete() == DeleteOutcome::Done);
    CHECK(Texts() == TextList{L"\x02"
                              L"ad",
                              Mark()});
    CHECK(LineAt(engine, lines[1])->Has(LineFlag::HasTabTable) == carried);
}
