/*
 * Exercises the records a document is made of: lines in a ring closed by a fixed closing line,
 * runs that divide each line's text by format, and text buffers and tab tables on the virtual
 * heap. The cases add lines through the fixture, call the storage routines on them and look at
 * links, runs and pool counts. Inserting or unlinking a line record leaves View.LineCount alone,
 * so the cases adjust it themselves before CheckDocument, which returns an empty string when the
 * document is consistent.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "include/engine_notifications.h"
#include "tests/support/check_document.h"
#include "tests/support/document_fixture.h"

namespace {

using Lines = DocumentFixture;

constexpr CharFormat kPlain{};
// Differs from the plain format in one value, which is enough to keep two neighbouring runs from
// being merged.
constexpr CharFormat kBold{.Style = 0x01};

}  // namespace

TEST_CASE_FIXTURE(Lines, "A new document is the closing line alone, holding the end mark") {
    {
        const LineRef closing = LineAt(engine, kClosingLine);
        // Alone in the ring, the closing line is its own neighbour on both sides, so walking code
        // meets no null link.
        CHECK(closing->Next == kClosingLine);
        CHECK(closing->Prev == kClosingLine);
        CHECK(closing->Count == 1);
        CHECK(closing->LineFlags() == Flags<LineFlag>{LineFlag::Shown, LineFlag::ParagraphEnd});
        // The span is the buffer's capacity, not the text: one character is in use, and the
        // smallest buffer holds 16.
        CHECK(LineTextOf(engine, *closing).Span().size() == 16);
    }
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Lines, "Lines link in front of the closing line and are walked in order") {
    const LineAddr first = AddLine(L"one", {{RunType::Text, 3}});
    const LineAddr second = AddLine(L"two", {{RunType::Text, 3}});
    // The ring makes the closing line's Next the first line of the document, and the first line's
    // Prev the closing line.
    CHECK(LineAt(engine, kClosingLine)->Next == first);
    CHECK(LineAt(engine, first)->Prev == kClosingLine);

    std::vector<LineAddr> walked;
    for (const LineRef& line : AllLines(engine)) walked.push_back(line.Address());
    CHECK(walked == std::vector{first, second, kClosingLine});
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Lines, "A full pool block gives way to a new one, whose first usable record is taken") {
    SUBCASE("lines: the 432nd record is the first of block 1") {
        LineAddr last{};
        // The closing line already takes one record, so kPerBlock insertions make kPerBlock + 1
        // records and the last falls into a new block.
        for (int line = 1; line < LinePool::kPerBlock + 1; ++line)
            last = *LineRecInsertBefore(engine, last, kClosingLine);
        View.LineCount = LinePool::kPerBlock + 1;
        CHECK(last == LineAddr{1, 0});
        CHECK(Doc.Lines.BlockCount() == 2);
    }
    SUBCASE("runs: record 0 of a block is never handed out") {
        const LineAddr line = AddLine(L"", {});
        RunAddr last{};
        for (int run = 0; run < RunPool::kPerBlock; ++run) {
            // The address is still null on the first pass, so that run is placed as the line's
            // first; the later ones follow the run before them.
            last = *RunRecInsertAfter(engine, line, last, last, last ? RunPlace::After : RunPlace::First);
            CHECK(last.Offset != 0);
        }
        CHECK(last == RunAddr{1, sizeof(RunRec)});
    }
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Lines, "A new record lies right after the one it is asked to follow, when that one is free") {
    const LineAddr a = AddLine(L"a", {});
    const LineAddr b = AddLine(L"b", {});
    const LineAddr c = AddLine(L"c", {});
    // The routine removes the line in front of the one it is given, so passing c takes out b.
    LineRecUnlinkPrev(engine, c);  // frees b
    --View.LineCount;
    // The second argument names the record to lie behind in the pool, the third the line to link
    // in front of. The two are independent: here the freed slot after a is found again, which
    // gives b's address.
    const std::optional<LineAddr> again = LineRecInsertBefore(engine, a, c);
    REQUIRE(again);
    ++View.LineCount;
    CHECK(*again == b);
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Lines, "The run of a character is found by adding lengths") {
    const LineAddr at = AddLine(L"abcdef", {{RunType::Text, 2}, {RunType::Text, 4, kBold}});
    const LineRef line = LineAt(engine, at);
    const RunAddr first = line->FirstRun();
    const RunAddr second = RunAt(engine, first)->Next;
    struct Case {
        u16 Offset;
        RunAddr Run;
        u16 Start;
    };
    // The first run covers offsets 0 and 1, the second 2 to 5, so an offset on a boundary belongs
    // to the run that starts there. From 6 on no run holds the character: the last run is
    // returned, with the line's full length, 6, as the start.
    for (const Case& test :
         {Case{0, first, 0}, {1, first, 0}, {2, second, 2}, {5, second, 2}, {6, second, 6}, {60, second, 6}}) {
        CAPTURE(test.Offset);
        const RunPosition found = LineFindRun(engine, *line, test.Offset);
        CHECK(found.Run == test.Run);
        CHECK(found.Start == test.Start);
    }
    CHECK(LineFindRunBefore(engine, *line, 0).Run == first);
    // The character before offset 3 is at 2, which is the second run's first. Offset 0 has none
    // before it and gives the first run.
    CHECK(LineFindRunBefore(engine, *line, 3).Run == second);
}

TEST_CASE_FIXTURE(Lines, "Merging joins equal formats, takes over from an empty run and drops empty text") {
    struct Case {
        const char* Name;
        std::vector<RunSpec> Before;
        bool Merged;
        std::vector<RunSpec> After;
    };
    // An empty text run is no more than a place for a format. If it comes first, it takes over
    // type, length and format of the run after it; if it comes second, it is dropped and its
    // format with it. A run with no successor reports that nothing was merged.
    const std::vector<Case> cases = {
        {"same format", {{RunType::Text, 2}, {RunType::Text, 3}}, true, {{RunType::Text, 5}}},
        {"other format",
         {{RunType::Text, 2}, {RunType::Text, 3, kBold}},
         false,
         {{RunType::Text, 2}, {RunType::Text, 3, kBold}}},
        {"text and marked text",
         {{RunType::Text, 2}, {RunType::MarkedText, 3}},
         false,
         {{RunType::Text, 2}, {RunType::MarkedText, 3}}},
        {"empty before a tab", {{RunType::Text, 0}, {RunType::Tab, 1, kBold}}, true, {{RunType::Tab, 1, kBold}}},
        {"empty text after", {{RunType::Tab, 1}, {RunType::Text, 0, kBold}}, true, {{RunType::Tab, 1}}},
        {"alone", {{RunType::Text, 4}}, false, {{RunType::Text, 4}}},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Name);
        u16 length = 0;
        // The line's text gets as many characters as its runs add up to, which the consistency
        // check at the end relies on.
        for (const RunSpec& run : test.Before) length = static_cast<u16>(length + run.Length);
        const LineAddr at = AddLine(std::wstring(length, L'x'), test.Before);
        CHECK(RunMergeNext(engine, at, LineAt(engine, at)->FirstRun()) == test.Merged);
        CHECK(RunsOfLine(at) == test.After);
    }
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Lines, "A split keeps the format on both sides and never more than the run's length") {
    const LineAddr at = AddLine(L"abcde", {{RunType::Text, 5, kBold}});
    const RunAddr run = LineAt(engine, at)->FirstRun();
    REQUIRE(RunSplit(engine, at, run, 2));
    CHECK(RunsOfLine(at) == std::vector<RunSpec>{{RunType::Text, 2, kBold}, {RunType::Text, 3, kBold}});
    // The run has only 2 characters left after the first split, so 9 is cut to 2. The rest is an
    // empty run, which is linked between the two halves.
    REQUIRE(RunSplit(engine, at, run, 9));
    CHECK(RunsOfLine(at) ==
          std::vector<RunSpec>{{RunType::Text, 2, kBold}, {RunType::Text, 0, kBold}, {RunType::Text, 3, kBold}});
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Lines, "Splitting an object run at its end leaves the object to one run") {
    const UniqueVMem object = VMemAllocate(Heap, 48);
    *VMemView<CharFormat>(Heap, object.Get()) = kBold;
    const LineAddr at = AddLine(L"\x0004", {});
    const std::optional<RunAddr> run = RunRecInsertAfter(engine, at, {}, {}, RunPlace::First);
    RunAt(engine, *run)->Type = RunType::Picture;
    RunAt(engine, *run)->Length = 1;
    RunAt(engine, *run)->ObjectHandle = object.Get();
    // Length 1 is the whole run, so the new run behind it is empty. If it were a plain copy, two
    // runs would name the same object and both could free it.
    REQUIRE(RunSplit(engine, at, *run, 1));
    const RunRef copy = RunAt(engine, RunAt(engine, *run)->Next);
    CHECK(copy->Type == RunType::Text);
    CHECK(copy->Length == 0);
    // The format comes from the CharFormat stored at the start of the object, since a picture run
    // refers to its object instead.
    CHECK(copy->Format == kBold);
}

TEST_CASE_FIXTURE(Lines, "Removing a line frees its records and text, and its tab table unless a neighbour shares it") {
    const UniqueVMem sharedTabs = VMemAllocate(Heap, 16);
    // A raw handle, unlike the shared table's, because removing the line is expected to free it.
    const VHandle ownTabs = VMemAlloc(Heap, 16);
    const LineAddr first = AddLine(L"ab", {{RunType::Text, 1}, {RunType::Text, 1, kBold}});
    const LineAddr second = AddLine(L"cd", {{RunType::Text, 2}});
    const LineAddr third = AddLine(L"ef", {{RunType::Text, 2}});
    LineAt(engine, first)->TabTable = ownTabs;
    LineAt(engine, second)->TabTable = sharedTabs.Get();
    LineAt(engine, third)->TabTable = sharedTabs.Get();
    LineAt(engine, second)->Set(LineFlag::AutoPageBreak);
    const u32 freeRuns = Doc.Runs.FreeRecords();

    // This takes out the second line. The third uses the same tab table, so the table has to
    // survive, and the lost automatic page break is reported to the caller.
    const RemovedLine removed = LineRecUnlinkPrev(engine, third);
    --View.LineCount;
    CHECK(removed.BrokePage);
    CHECK(VMemSize(Heap, sharedTabs.Get()) == 16);
    // The second line had a single run, and its record is back in the pool.
    CHECK(Doc.Runs.FreeRecords() == freeRuns + 1);
    CHECK(LineAt(engine, third)->Prev == first);

    CHECK_FALSE(LineRecUnlinkPrev(engine, third).BrokePage);
    --View.LineCount;
    // VMemFree hands back the handle when it cannot free it, so equality means that the table went
    // with the first line.
    CHECK(VMemFree(Heap, ownTabs) == ownTabs);  // it is gone already
    CHECK(LineAt(engine, kClosingLine)->Next == third);
    CHECK(LineAt(engine, third)->Prev == kClosingLine);
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Lines, "The closing line is never removed") {
    const LineAddr only = AddLine(L"a", {});
    // The line in front of the only line is the closing line, so the call does nothing and
    // LineCount is not lowered.
    LineRecUnlinkPrev(engine, only);
    CHECK(LineAt(engine, only)->Prev == kClosingLine);
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Lines, "The spare buffer is given back once, and the parent owed a word of it") {
    Doc.Spare = GlobalAllocate(8192);
    CHECK(DocFreeTextBuffer(engine));
    CHECK_FALSE(Doc.Spare);
    // The notice is only marked as owed here. The second call finds no buffer and answers false.
    CHECK(View.OweSpareGone);
    CHECK_FALSE(DocFreeTextBuffer(engine));
}

TEST_CASE_FIXTURE(Lines, "Text buffers hold a multiple of 16 characters and keep their text") {
    const LineAddr at = AddLine(std::wstring(17, L'q'), {{RunType::Text, 17}});
    LineRef line = LineAt(engine, at);
    // 17 characters need two steps of 16, so the capacity is 32.
    CHECK(LineTextOf(engine, *line).Span().size() == 32);
    // The returned handle must be stored back in the line. Asking for 3 characters shrinks the
    // buffer to 16, and the characters that still fit are kept, as the one at index 2 shows.
    line->Text = TextBufAlloc(engine, line->Text, 3);
    CHECK(LineTextOf(engine, *line).Span().size() == 16);
    CHECK(LineTextOf(engine, *line).Span()[2] == L'q');
}
