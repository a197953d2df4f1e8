/*
 * Builds small lines of text and runs in the fixture's document, changes them, and compares the
 * runs left behind with a written-out list. RunAdjustLength changes run lengths but not the text,
 * so those tests store text of the final length beforehand. LineMoveTextRuns and LineInsertEmpty
 * work on whole lines, so their tests also look at the text, the line links and the caret. Several
 * tests end with CheckDocument, whose empty string means that text, runs and counts agree.
 */
#include <doctest/doctest.h>

#include "core/document/line_storage.h"
#include "tests/support/check_document.h"
#include "tests/support/document_fixture.h"

namespace {

constexpr CharFormat kPlain{};
constexpr CharFormat kBold{.Style = 0x01};
constexpr CharFormat kItalic{.Style = 0x04};

using Text = DocumentFixture;

}  // namespace

TEST_CASE_FIXTURE(Text, "Inserted characters join the run before them, or the next one, or a new text run") {
    struct Case {
        const char* Name;
        std::vector<RunSpec> Before;
        u16 Offset;
        std::vector<RunSpec> After;
    };
    // Each case inserts 2 characters at Offset. Where two text runs meet at the offset, the later
    // one grows: bold 2 and italic 2 at offset 2 become bold 2 and italic 4. A tab keeps its
    // length of 1, so the run before it grows, or, after a tab at the line's end, a new text run
    // in the tab's format is made.
    const std::vector<Case> cases = {
        {"inside a run", {{RunType::Text, 4, kBold}}, 2, {{RunType::Text, 6, kBold}}},
        {"at the end of a run with another after it",
         {{RunType::Text, 2, kBold}, {RunType::Text, 2, kItalic}},
         2,
         {{RunType::Text, 2, kBold}, {RunType::Text, 4, kItalic}}},
        {"at the end of the line", {{RunType::Text, 2, kBold}}, 2, {{RunType::Text, 4, kBold}}},
        {"at the end of a run before a tab",
         {{RunType::Text, 2, kBold}, {RunType::Tab, 1}},
         2,
         {{RunType::Text, 4, kBold}, {RunType::Tab, 1}}},
        {"after a tab", {{RunType::Tab, 1, kItalic}}, 1, {{RunType::Tab, 1, kItalic}, {RunType::Text, 2, kItalic}}},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Name);
        u16 length = 0;
        for (const RunSpec& run : test.Before) length = static_cast<u16>(length + run.Length);
        // The text is 2 characters longer than the runs until RunAdjustLength catches them up, and
        // the document check after the loop relies on that.
        const LineAddr at = AddLine(std::wstring(length + 2, L'x'), test.Before);
        REQUIRE(RunAdjustLength(engine, at, test.Offset, 2, HeightUpdate::No));
        CHECK(RunsOfLine(at) == test.After);
    }
    CHECK(CheckDocument(engine) == "");
}

// The line has no text run to join, so a new one is made in front, and its bold format comes from
// the object's head in memory. The text holds 3 characters from the start: 2 for the new run and 1
// for the picture.
TEST_CASE_FIXTURE(Text, "Text inserted in front of an object at the line's start goes before it") {
    const UniqueVMem object = VMemAllocate(Heap, sizeof(ObjectHead));
    VMemView<ObjectHead>(Heap, object.Get())->Format = kBold;
    const LineAddr at = AddLine(L"ab\x0004", {});
    const std::optional<RunAddr> run = RunRecInsertAfter(engine, at, {}, {}, RunPlace::First);
    RunAt(engine, *run)->Type = RunType::Picture;
    RunAt(engine, *run)->Length = 1;
    RunAt(engine, *run)->ObjectHandle = object.Get();
    REQUIRE(RunAdjustLength(engine, at, 0, 2, HeightUpdate::No));
    const std::vector<RunSpec> runs = RunsOfLine(at);
    REQUIRE(runs.size() == 2);
    CHECK(runs[0] == RunSpec{RunType::Text, 2, kBold});
    CHECK(runs[1].Type == RunType::Picture);
    RunAt(engine, *run)->Type = RunType::Text;  // the object's memory belongs to the test
}

TEST_CASE_FIXTURE(Text, "Removed characters shrink runs, drop the emptied ones and join what meets") {
    struct Case {
        const char* Name;
        std::vector<RunSpec> Before;
        u16 Offset;
        u16 Count;
        std::vector<RunSpec> After;
    };
    // In the case across runs, 4 characters from offset 2 take 1 from the first run, both bold
    // ones and 1 from the last. The plain runs of 2 and 2 then meet and become one of 4. A line
    // never ends up without a run here: removing everything leaves one empty text run, which keeps
    // its format if it was the only run.
    const std::vector<Case> cases = {
        {"inside one run", {{RunType::Text, 5}}, 1, 2, {{RunType::Text, 3}}},
        {"across runs",
         {{RunType::Text, 3}, {RunType::Text, 2, kBold}, {RunType::Text, 3}},
         2,
         4,
         {{RunType::Text, 4}}},
        {"a whole run at the start", {{RunType::Text, 2, kBold}, {RunType::Text, 3}}, 0, 2, {{RunType::Text, 3}}},
        {"everything", {{RunType::Text, 2, kBold}, {RunType::Tab, 1}}, 0, 3, {{RunType::Text, 0}}},
        {"the only run", {{RunType::Text, 3, kItalic}}, 0, 3, {{RunType::Text, 0, kItalic}}},
        {"after an empty run at the start",
         {{RunType::Text, 0, kBold}, {RunType::Text, 4}},
         0,
         2,
         {{RunType::Text, 2}}},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Name);
        u16 length = 0;
        for (const RunSpec& run : test.Before) length = static_cast<u16>(length + run.Length);
        const LineAddr at = AddLine(std::wstring(length - test.Count, L'x'), test.Before);
        // Count is promoted to int before the minus, so the call gets a negative number and not a
        // wrapped u16.
        REQUIRE(RunAdjustLength(engine, at, test.Offset, -test.Count, HeightUpdate::No));
        CHECK(RunsOfLine(at) == test.After);
    }
}

// The arguments are the source line, the target line, the offset in each, and the count. Each
// subcase runs the test from its start, so it finds both lines as first built.
TEST_CASE_FIXTURE(Text, "Moving text takes its runs along and keeps both lines whole") {
    const LineAddr first = AddLine(L"abcdef", {{RunType::Text, 3}, {RunType::Text, 3, kBold}});
    const LineAddr second = AddLine(L"gh", {{RunType::Text, 2, kBold}});

    // Moving 4 characters from offset 2 splits the plain run into 2 and 1. The 3 bold characters
    // that follow join the 2 bold ones already in the target, which gives 5.
    SUBCASE("the tail down to the start of the next line") {
        REQUIRE(LineMoveTextRuns(engine, first, second, 2, 0, 4));
        CHECK(TextOfLine(first) == L"ab");
        CHECK(TextOfLine(second) == L"cdefgh");
        CHECK(RunsOfLine(first) == std::vector<RunSpec>{{RunType::Text, 2}});
        CHECK(RunsOfLine(second) == std::vector<RunSpec>{{RunType::Text, 1}, {RunType::Text, 5, kBold}});
    }
    SUBCASE("the head up to the end of the line before") {
        REQUIRE(LineMoveTextRuns(engine, second, first, 0, 6, 2));
        CHECK(TextOfLine(first) == L"abcdefgh");
        CHECK(TextOfLine(second) == L"");
        CHECK(RunsOfLine(first) == std::vector<RunSpec>{{RunType::Text, 3}, {RunType::Text, 5, kBold}});
        // Unlike a removal by RunAdjustLength, moving out the whole text leaves the source with no
        // run at all.
        CHECK(RunsOfLine(second).empty());
    }
    // Offset 4 plus 3 characters passes the length of 6, so the move is refused before the source
    // text changes.
    SUBCASE("more than the line holds") {
        CHECK_FALSE(LineMoveTextRuns(engine, first, second, 4, 0, 3));
        CHECK(TextOfLine(first) == L"abcdef");
    }
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Text, "An empty line has one empty run in the current format, and may take the caret down") {
    const LineAddr first = AddLine(L"ab", {{RunType::Text, 2}});
    View.SetCaretLineAddr(first);
    View.CurStyle = 0x01;
    View.TextRect = {0, 0, 100, 100};
    const UniqueVMem tabs = VMemAllocate(Heap, 8);

    LineAddr added = kClosingLine;
    // The address goes both ways: it names the line to insert before, then receives the new line.
    // The caret's index stays 0 because the new line comes after it.
    REQUIRE(LineInsertEmpty(engine, added, EmptyLinePlace::Before, LineFlag::Shown, tabs.Get()));
    CHECK(View.LineCount == 3);
    CHECK(LineAt(engine, added)->Next == kClosingLine);
    CHECK(LineAt(engine, added)->TabTable == tabs.Get());
    CHECK(RunsOfLine(added) == std::vector<RunSpec>{{RunType::Text, 0, kBold}});
    CHECK(View.CaretLine == 0);

    LineAddr below{};
    // For this place the caret line decides where the new line goes, and the caret moves onto it,
    // index and address together.
    REQUIRE(LineInsertEmpty(engine, below, EmptyLinePlace::AfterCaretLine, LineFlag::Shown, VHandle::None));
    CHECK(LineAt(engine, first)->Next == below);
    CHECK(View.CaretLine == 1);
    CHECK(View.CaretLineAddr() == below);
    LineAt(engine, added)->TabTable = VHandle::None;  // the table belongs to the test

    // After the closing line comes the first line again, so nothing can be put there.
    View.SetCaretLineAddr(kClosingLine);
    CHECK_FALSE(LineInsertEmpty(engine, below, EmptyLinePlace::AfterCaretLine, LineFlag::Shown, VHandle::None));
    CHECK(View.LineCount == 4);
    CHECK(CheckDocument(engine) == "");
}
