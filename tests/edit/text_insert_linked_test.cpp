/*
 * Inserts strings at the caret or over a selection and compares the lines, runs, caret and tab
 * tables that result. The fixture is itself the engine record, so the tests set View fields
 * directly and call the insertion without a window. Each insertion made through the fixture is
 * followed by a soundness check of the whole document. The expected line lists end with the
 * closing line, which holds the end mark.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/document/record_ref.h"
#include "core/fonts/font_realise.h"
#include "edit/line_limit.h"
#include "edit/text_insert.h"
#include "include/tab_table.h"
#include "tests/edit/edit_fixture.h"
#include "tests/support/check_document.h"

namespace {

using TextList = std::vector<std::wstring>;

class InsertFixture : public EditFixture {
public:
    // The result says whether the insertion counts as done, which is also true in cases where no
    // text went in.
    bool Insert(std::wstring_view text, InsertOptions options = {}) {
        const bool done = TextInsertString(engine, text, options);
        CHECK_SOUND(*this);
        return done;
    }

    // The screen width of a blank in the test font, the measure from which caret positions and
    // wrap widths are built.
    int Blank() { return FontTableLockRecord(engine, Font)->Screen().Widths[L' ']; }

    // The lengths of the lines, for texts too long to show.
    std::vector<size_t> Lengths() {
        std::vector<size_t> lengths;
        for (const std::wstring& text : Texts()) lengths.push_back(text.size());
        return lengths;
    }
};

constexpr CharFormat kBold{.Style = 1};

}  // namespace

TEST_CASE_FIXTURE(InsertFixture, "A text of one line goes in at the caret, a run for each tab") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab"});
    Caret(0, 1);
    View.CurStyle = kBold.Style;
    // A line feed without a carriage return is ordinary text, so "y\nz" stays one run of three
    // characters, while each tab gets its own run.
    CHECK(Insert(L"x\t\ty\nz"));
    CHECK(Texts() == TextList{L"ax\t\ty\nzb", Mark()});
    const CharFormat bold{.Style = 1, .Font = Font};
    CHECK(RunsOfLine(lines[0]) == std::vector<RunSpec>{{.Length = 1, .Format = {.Font = Font}},
                                                       {.Length = 1, .Format = bold},
                                                       {.Type = RunType::Tab, .Length = 1, .Format = bold},
                                                       {.Type = RunType::Tab, .Length = 1, .Format = bold},
                                                       {.Length = 3, .Format = bold},
                                                       {.Length = 1, .Format = {.Font = Font}}});
    // Column 1 plus the six characters inserted.
    CHECK(View.CaretColumn == 7);
    CHECK(View.StateFlags.Has(StateFlag::Modified));
}

TEST_CASE_FIXTURE(InsertFixture, "A caret past the end of the text is reached with blanks, in front of the end mark") {
    ClosingText(L"ab");
    // The text ends at column 2, so two blanks fill columns 2 and 3, and the new character lands
    // at 4.
    Caret(0, 4);
    CHECK(Insert(L"c"));
    CHECK(Texts() == TextList{L"ab  c" + Mark()});
    CHECK(View.CaretColumn == 5);
}

TEST_CASE_FIXTURE(InsertFixture, "An empty text changes nothing and counts as done") {
    Paragraphs({L"ab"});
    CHECK(Insert(L""));
    // Here the view has no data pointer at all, unlike the empty literal above.
    CHECK(Insert({}));
    CHECK(Texts() == TextList{L"ab", Mark()});
}

TEST_CASE_FIXTURE(InsertFixture, "The selection is replaced, and a refused deletion keeps the text out") {
    const std::vector<LineAddr> lines = Paragraphs({L"abcd", L"efgh"});
    Select({0, 1}, {0, 3});
    CHECK(Insert(L"X"));
    CHECK(Texts() == TextList{L"aXd", L"efgh", Mark()});

    // The second selection reaches into this protected line, so its deletion is refused. Then
    // nothing is inserted either, yet the call still answers true.
    LineAt(engine, lines[1])->Set(LineFlag::Protected);
    Select({0, 1}, {1, 2});
    CHECK(Insert(L"Y"));
    CHECK(Texts() == TextList{L"aXd", L"efgh", Mark()});
}

TEST_CASE_FIXTURE(InsertFixture, "Carriage returns make lines; a line feed behind one goes with it, alone it is text") {
    const std::vector<LineAddr> lines = Paragraphs({L"[]"});
    Caret(0, 1);
    CHECK(Insert(L"a\r\nb\rc"));
    CHECK(Texts() == TextList{L"[a", L"b", L"c]", Mark()});
    CHECK(View.LineCount == 4);
    CHECK(View.CaretLine == 2);
    CHECK(View.CaretColumn == 1);
    // The original record ends up as the last of the three lines: the new lines go in front of it,
    // and it keeps the rest of the text.
    CHECK(View.CaretLineAddr() == lines[0]);
    CHECK(View.DocHeight == HeightSum());
    for (const Flags<LineFlag> end : Ends()) CHECK(end == Flags<LineFlag>(LineFlag::ParagraphEnd));
}

TEST_CASE_FIXTURE(InsertFixture, "Lines inserted past the end of the last line keep its end mark last") {
    ClosingText(L"ab");
    Caret(0, 4);
    CHECK(Insert(L"x\ry"));
    CHECK(Texts() == TextList{L"ab  x", L"y" + Mark()});
    CHECK(View.CaretLineAddr() == kClosingLine);
    CHECK(View.CaretColumn == 1);
}

TEST_CASE_FIXTURE(InsertFixture, "With the indent to the caret every further line starts under it") {
    Paragraphs({L""});
    // The caret is three and a half blanks in, which gives three whole blanks in front of the
    // second and third line. The first line gets none.
    View.CaretX = Blank() * 7 / 2;
    CHECK(Insert(L"a\rb\rc", {.IndentToCaret = true}));
    CHECK(Texts() == TextList{L"a", L"   b", L"   c", Mark()});
}

TEST_CASE_FIXTURE(InsertFixture, "Text wraps at the width when asked, and the wrapped lines go on in the next") {
    Paragraphs({L""});
    // Far wider than the text, so nothing wraps: one line and the closing line.
    CHECK(Insert(L"aaa bbb ccc", {.WrapWidth = Blank() * 100 + Measured(Font, L"aaa bbb").Screen, .WrapAlways = true}));
    CHECK(Texts().size() == 1 + 1);

    // The width lies between "xx " and "xx yy", so the break falls after the blank, which stays at
    // the end of the wrapped line.
    CHECK(Insert(L"\rxx yy", {.WrapWidth = Measured(Font, L"xx y").Screen, .WrapAlways = true}));
    const TextList texts = Texts();
    REQUIRE(texts.size() == 4);
    CHECK(texts[1] == L"xx ");
    CHECK(texts[2] == L"yy");
    CHECK(Ends()[1] == Flags<LineFlag>(LineFlag::Wrapped));
}

TEST_CASE_FIXTURE(InsertFixture, "No line reaches 8192 characters, however long the text or full the line") {
    SUBCASE("a long text into an empty line is cut at 8175") {
        Paragraphs({L""});
        CHECK(Insert(std::wstring(9000, L'x')));
        // 9000 characters split into 8175 and 825; the final 1 is the closing line's end mark.
        CHECK(Lengths() == std::vector<size_t>{kInsertFill, 9000 - kInsertFill, 1});
        CHECK(Ends()[0] == Flags<LineFlag>(LineFlag::Wrapped));
    }
    SUBCASE("a full line sends the text on into a new line") {
        Paragraphs({std::wstring(8180, L'f')});
        Caret(0, 8180);
        // The line is already longer than the fill length of 8175, so it takes no more, although
        // 8183 characters would still be under 8192.
        CHECK(Insert(L"abc"));
        CHECK(Lengths() == std::vector<size_t>{8180, 3, 1});
    }
    SUBCASE("a last piece that does not fit in front of a long rest gets a line of its own") {
        Paragraphs({L"a" + std::wstring(8000, L'r')});
        Caret(0, 1);
        // The return splits the line after "a". The new 500 and the remaining 8000 would make 8500
        // characters, too many for one line.
        CHECK(Insert(L"\r" + std::wstring(500, L'n')));
        CHECK(Lengths() == std::vector<size_t>{1, 500, 8000, 1});
        CHECK(Texts()[1] == std::wstring(500, L'n'));
    }
    SUBCASE("a rest too long for any more keeps its line, and the caret goes to its start") {
        Paragraphs({L"a" + std::wstring(8180, L'r')});
        Caret(0, 1);
        // The rest is past the fill length by itself, so "n" gets its own line and the caret goes
        // to the start of the rest, behind the new text.
        CHECK(Insert(L"\rn"));
        CHECK(Lengths() == std::vector<size_t>{1, 1, 8180, 1});
        CHECK(View.CaretLine == 2);
        CHECK(View.CaretColumn == 0);
    }
}

TEST_CASE_FIXTURE(InsertFixture, "A caret too far past the text for a line to reach it refuses the text") {
    Paragraphs({L"ab"});
    // Filling up with blanks to this column would use up the whole line, so neither blanks nor
    // text go in and the caret stays put.
    Caret(0, kLineTextLimit);
    CHECK(Insert(L"x\ry"));
    CHECK(Texts() == TextList{L"ab", Mark()});
    CHECK(View.CaretColumn == kLineTextLimit);
}

TEST_CASE_FIXTURE(InsertFixture, "A new paragraph gets its own copy of the tab table, a wrapped line shares it") {
    const std::vector<LineAddr> lines = Paragraphs({L""});
    GiveTabs(lines[0], {{.Pixels = 100, .Kind = TabKind::Left}});
    CHECK(Insert(L"aa bb\rcc", {.WrapWidth = Measured(Font, L"aa b").Screen, .WrapAlways = true}));
    REQUIRE(Texts() == TextList{L"aa ", L"bb", L"cc", Mark()});
    std::vector<VHandle> tables;
    for (u32 index = 0; index < 3; ++index) {
        const LineRef line = LineAt(engine, LineOfIndex(index));
        CHECK(line->Has(LineFlag::HasTabTable));
        tables.push_back(line->TabTable);
    }
    CHECK(tables[0] == tables[1]);
    CHECK(tables[2] != tables[1]);
    CHECK(tables[2] != VHandle::None);
}

TEST_CASE_FIXTURE(InsertFixture, "An empty line between two returns gets one empty text run") {
    Paragraphs({L""});
    CHECK(Insert(L"a\r\rb"));
    CHECK(Texts() == TextList{L"a", L"", L"b", Mark()});
    // Even a line without text has a run, of length 0, which carries its font.
    CHECK(RunsOfLine(LineOfIndex(1)) == std::vector<RunSpec>{{.Length = 0, .Format = {.Font = Font}}});
}
