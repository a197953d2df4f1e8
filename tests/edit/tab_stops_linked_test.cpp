/*
 * Sends the tab and indent messages to a live engine window and compares the answers, the tables
 * on the lines and the notification codes with what is expected. The helpers write caret,
 * selection and lines straight into the held record, then the message under test runs on that
 * state. ParaTabs reads the caret paragraph's table back through the ruler's message, while
 * LineTables reads the handles on the lines themselves, which shows who shares a table. Most
 * helpers hold the record just for their own scope, so it is released before the next message goes
 * out.
 */
#include <vector>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_indents.h"
#include "core/units.h"
#include "edit/tab_stops.h"
#include "tests/support/check_document.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"
#include "view/para_tab_block.h"

namespace {

using Stops = std::vector<TabStop>;

// The three parts of a TabStop that the tests compare; its fourth field is left out, so the
// defaulted comparison can't depend on it.
struct Stop {
    i32 Pixels;
    i32 Units;
    TabKind Kind;
    bool operator==(const Stop&) const = default;
};
using Entries = std::vector<Stop>;

// Returns the entries as the ruler gets them: the message writes a global memory handle through
// the pointer in lParam and answers 1. The entries include the indents, even for a paragraph that
// has no table.
Entries ParaTabs(const EngineWindow& engine) {
    HGLOBAL block = nullptr;
    REQUIRE(engine.Send(WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    const GlobalView<u8> bytes(block);
    REQUIRE(bytes);
    // The entries lie directly behind the head, whose first byte is their count.
    const auto* stops = reinterpret_cast<const TabStop*>(bytes.Span().data() + sizeof(TabTableHead));
    Entries entries;
    for (size_t index = 0; index < bytes.Span()[0]; ++index) {
        entries.push_back({stops[index].Pixels, stops[index].Units, stops[index].Kind});
    }
    GlobalFree(block);
    return entries;
}

// Expected positions are worked out with the window's own unit and scale, so the tests hold at
// whatever resolution they run.
i32 Pixels(const EngineWindow& engine, i32 units) {
    HeldRow row(engine.Window());
    return UnitsToDevX(row->View.Unit, row->Device().Scale(), units);
}

// An empty string means that the document check found no problem.
std::string Check(const EngineWindow& engine) {
    HeldRow row(engine.Window());
    return CheckDocument(*row);
}

// The tab table handles of the document's lines, the closing line last.
std::vector<VHandle> LineTables(const EngineWindow& engine) {
    HeldRow row(engine.Window());
    std::vector<VHandle> tables;
    for (LineRef& line : AllLines(*row)) {
        // The flag and the handle have to agree on each line: a handle without the flag, or the
        // flag without a handle, fails here.
        CHECK(line->Has(LineFlag::HasTabTable) == (line->TabTable != VHandle::None));
        tables.push_back(line->TabTable);
    }
    return tables;
}

// Puts lines in front of the closing line: `ends[i]` says whether line i ends its paragraph. Word wrap goes off, so
// that the lines stay as they are.
std::vector<LineAddr> AddLines(const EngineWindow& engine, const std::vector<bool>& ends) {
    HeldRow row(engine.Window());
    row->View.DisplayFlags.Clear(DisplayFlag::WordWrap);
    std::vector<LineAddr> lines;
    for (const bool end : ends) {
        // Inserting in front of the closing line each time keeps the order of `ends`: {false,
        // true, true} gives a paragraph of two lines, then one of a single line, then the closing
        // line.
        const std::optional<LineAddr> added = LineRecInsertBefore(*row, kClosingLine, kClosingLine);
        REQUIRE(added);
        // The view's line count is raised by hand for each record added.
        ++row->View.LineCount;
        LineRef line = LineAt(*row, *added);
        line->Set(LineFlag::Shown);
        line->Set(LineFlag::ParagraphEnd, end);
        // A line either ends its paragraph or runs on into the next line, so the two flags are
        // always set as opposites.
        line->Set(LineFlag::Wrapped, !end);
        lines.push_back(*added);
    }
    return lines;
}

// The caret's line is stored twice, as address and as index, and nothing here compares them: the
// caller must pass a pair that belongs together. With two added lines, the closing line has index
// 2.
void PutCaret(const EngineWindow& engine, LineAddr line, u32 index) {
    HeldRow row(engine.Window());
    row->View.SetCaretLineAddr(line);
    row->View.CaretLine = index;
    row->View.CaretColumn = 0;
}

// Sets the selection but leaves the caret alone. Where the caret matters, put it on the line of
// `end` as well, since `anchor` is the fixed side.
void Select(const EngineWindow& engine, TextPos anchor, TextPos end) {
    HeldRow row(engine.Window());
    row->Selection = {
        .AnchorColumn = anchor.Column, .AnchorLine = anchor.Line, .EndColumn = end.Column, .EndLine = end.Line};
    row->View.StateFlags.Set(StateFlag::Selection);
}

// Answers the new stop's pixel position, or kNoTabPosition when the stop is refused. The kind
// travels in wParam, the position in units in lParam.
LRESULT AddStop(const EngineWindow& engine, i32 units, TabKind kind = TabKind::Left) {
    return engine.Send(WLM_ADDTABSTOP, static_cast<WPARAM>(kind), units);
}

// The record goes both ways: it carries the kind and the new position in, and brings pixel
// positions back.
LRESULT MoveIndent(const EngineWindow& engine, IndentMoveRecord& record) {
    return engine.Send(WLM_MOVEINDENT, 0, reinterpret_cast<LPARAM>(&record));
}

// What ParaTabs gives for a paragraph without indent markers of its own: left and first-line
// indent at 0, then the stops, then the right indent at the text width. The list is thus three
// longer than `stops`, which must already be in order.
Entries IndentsAround(const EngineWindow& engine, const Entries& stops) {
    HeldRow row(engine.Window());
    Entries all{{0, 0, TabKind::LeftIndent}, {0, 0, TabKind::FirstLineIndent}};
    all.insert(all.end(), stops.begin(), stops.end());
    all.push_back({row->View.TextWidthPx, row->View.TextWidth, TabKind::RightIndent});
    return all;
}

// Gives the caret paragraph `count` left stops, 10 units apart from 10 units on.
void SetLeftStops(const EngineWindow& engine, int count) {
    auto block = std::make_unique<ParaTabBlock>();
    block->Count = static_cast<u8>(count);
    // The pixel field goes in as 0, because the engine works it out from the units. A count of 3
    // gives stops at 10, 20 and 30.
    for (int index = 0; index < count; ++index) block->Stops[index] = {0, 10 * (index + 1), TabKind::Left, 0};
    REQUIRE(engine.Send(WLM_SETPARATABS, 0, reinterpret_cast<LPARAM>(block.get())) == 1);
}

}  // namespace

TEST_CASE("stops are added in order, a second stop at a position is refused and the ruler sees the table again") {
    EngineWindow engine;
    CHECK(ParaTabs(engine) == IndentsAround(engine, {}));
    const i32 at1000 = Pixels(engine, 1000);
    const i32 at500 = Pixels(engine, 500);
    CHECK(AddStop(engine, 1000) == at1000);
    CHECK(AddStop(engine, 500, TabKind::Decimal) == at500);
    // The stop at 500 was added second but comes first: the table is kept by position, not by the
    // time of adding.
    CHECK(ParaTabs(engine) == IndentsAround(engine, {{at500, 500, TabKind::Decimal}, {at1000, 1000, TabKind::Left}}));
    // Empties the recorded codes, so that the notification checked below can only come from the
    // refused addition.
    engine.TakeCodes();
    CHECK(AddStop(engine, 1000, TabKind::Right) == kNoTabPosition);
    CHECK(Contains(engine.TakeCodes(), WLN_RULERTABS));
    // Two stops and three indents, so the refused one has left nothing behind.
    CHECK(ParaTabs(engine).size() == 5);
    CHECK(Check(engine).empty());
}

TEST_CASE("deleting stops shrinks the table and the last one frees it; indent markers are not deleted") {
    EngineWindow engine;
    const i32 at1000 = Pixels(engine, 1000);
    AddStop(engine, 1000);
    AddStop(engine, 2000);
    // A stop is found by its exact pixel position; one pixel beside it deletes nothing.
    CHECK(engine.Send(WLM_DELETETABSTOP, 0, at1000 + 1) == 0);
    CHECK(engine.Send(WLM_DELETETABSTOP, 0, at1000) == 1);
    CHECK(engine.Send(WLM_DELETETABSTOP, 0, Pixels(engine, 2000)) == 1);
    // The document has just its closing line, which also holds the caret, so the last handle is
    // the one that the deletions worked on.
    CHECK(LineTables(engine).back() == VHandle::None);
    CHECK(ParaTabs(engine) == IndentsAround(engine, {}));
    CHECK(HeldInstance(engine.Window())->View.StateFlags.Has(StateFlag::Modified));

    // Puts a real left indent marker at position 0, so that the deletion at pixel 0 meets an entry
    // and has to refuse it for its kind.
    IndentMoveRecord record{.NewUnits = 0, .Kind = static_cast<u16>(TabKind::LeftIndent)};
    REQUIRE(MoveIndent(engine, record) == 1);
    CHECK(engine.Send(WLM_DELETETABSTOP, 0, 0) == 0);
    CHECK(Check(engine).empty());
}

TEST_CASE("a stop moves to its new place in the order; a stop that is not there moves nothing") {
    EngineWindow engine;
    AddStop(engine, 1000);
    AddStop(engine, 2000, TabKind::Centre);
    // The stop is named by its present pixel position and its target is given in units. On success
    // NewUnits comes back holding the new pixel position and OldPixels is 0.
    TabMoveRecord move{.NewUnits = 3000, .OldPixels = Pixels(engine, 1000)};
    CHECK(engine.Send(WLM_MOVETABSTOP, 0, reinterpret_cast<LPARAM>(&move)) == 1);
    CHECK((move.NewUnits == Pixels(engine, 3000) && move.OldPixels == 0));
    // Moved from 1000 to 3000, the left stop passes the centred one at 2000 and keeps its kind.
    CHECK(ParaTabs(engine) == IndentsAround(engine, {{Pixels(engine, 2000), 2000, TabKind::Centre},
                                                     {Pixels(engine, 3000), 3000, TabKind::Left}}));
    // No stop stands at pixel 7, so the move fails, and both fields come back as 0 instead of
    // keeping what was sent.
    move = {.NewUnits = 500, .OldPixels = 7};
    CHECK(engine.Send(WLM_MOVETABSTOP, 0, reinterpret_cast<LPARAM>(&move)) == 0);
    CHECK((move.NewUnits == 0 && move.OldPixels == 0));
}

TEST_CASE("moving the left indent adds the markers, and moving it again drags the first-line indent along") {
    EngineWindow engine;
    // The 77 is there to be overwritten: the first move has no earlier marker to drag and must
    // report 0.
    IndentMoveRecord record{.NewUnits = 1000, .FirstLinePixels = 77, .Kind = static_cast<u16>(TabKind::LeftIndent)};
    REQUIRE(MoveIndent(engine, record) == 1);
    CHECK(record.FirstLinePixels == 0);
    const i32 right = HeldInstance(engine.Window())->View.TextWidthPx;
    const Entries markers = ParaTabs(engine);
    REQUIRE(markers.size() == 3);
    CHECK(markers[0].Pixels == Pixels(engine, 1000));
    // The units are compared with themselves, so just the pixel position and the kind of the right
    // indent are tested.
    CHECK(markers[2] == Stop{right, markers[2].Units, TabKind::RightIndent});

    record = {.NewUnits = 1500, .Kind = static_cast<u16>(TabKind::LeftIndent)};
    REQUIRE(MoveIndent(engine, record) == 1);
    CHECK(record.Pixels == Pixels(engine, 1500));
    CHECK(record.FirstLinePixels == Pixels(engine, 1500));
    const Entries moved = ParaTabs(engine);
    // Left and first-line indent now both stand at 1500, so the entry is looked up by kind and not
    // by its index.
    const auto first = std::ranges::find(moved, TabKind::FirstLineIndent, &Stop::Kind);
    REQUIRE(first != moved.end());
    CHECK(first->Units == 1500);

    record = {.NewUnits = 200, .Kind = static_cast<u16>(TabKind::FirstLineIndent)};
    REQUIRE(MoveIndent(engine, record) == 1);
    // Moving the first-line indent does not take the left one along: at 200 it comes to the front,
    // ahead of the left indent at 1500.
    CHECK(ParaTabs(engine).front() == Stop{Pixels(engine, 200), 200, TabKind::FirstLineIndent});
    // Left is the kind of an ordinary stop, which this message does not move.
    record.Kind = static_cast<u16>(TabKind::Left);
    CHECK(MoveIndent(engine, record) == 0);
    CHECK(Check(engine).empty());
}

TEST_CASE("a whole table replaces the paragraph's in pixel order, and null removes it") {
    EngineWindow engine;
    // The stops are given in falling order and without pixels; the table read back is sorted and
    // has the pixels filled in.
    ParaTabBlock block{.Count = 2, .Zero = 0, .Stops = {{0, 2000, TabKind::Right, 0}, {0, 700, TabKind::Left, 0}}};
    CHECK(engine.Send(WLM_SETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    CHECK(ParaTabs(engine) == IndentsAround(engine, {{Pixels(engine, 700), 700, TabKind::Left},
                                                     {Pixels(engine, 2000), 2000, TabKind::Right}}));
    CHECK(engine.Send(WLM_SETPARATABS, 0, 0) == 1);
    CHECK(LineTables(engine).back() == VHandle::None);
    CHECK(Check(engine).empty());
}

TEST_CASE("a table holds at most 255 entries: the 256th stop is refused") {
    EngineWindow engine;
    SetLeftStops(engine, kMaxTabStops);
    // The stops in the table end at 2550, so 5000 collides with none of them and is refused for
    // want of room alone.
    CHECK(AddStop(engine, 5000) == kNoTabPosition);
    // A marker at 5 lies in front of the first stop at 10, so this refusal too is about the full
    // table.
    IndentMoveRecord record{.NewUnits = 5, .Kind = static_cast<u16>(TabKind::LeftIndent)};
    CHECK(MoveIndent(engine, record) == 0);
    HeldRow row(engine.Window());
    const LineRef line = CaretLineOf(*row);
    // Read from the heap and not through ParaTabs, whose block would add the indents to the count.
    CHECK(TabTableView(row->Heap, line->TabTable).Stops().size() == kMaxTabStops);
}

TEST_CASE("a table without indent markers keeps room for the three that its block adds, and the markers still fit") {
    // 255 less the three indents leaves 252 stops, the most that an ordinary addition may fill.
    constexpr int kStops = kMaxTabStops - 3;
    EngineWindow engine;
    SetLeftStops(engine, kStops);
    CHECK(AddStop(engine, 5000) == kNoTabPosition);
    Entries entries = ParaTabs(engine);
    REQUIRE(entries.size() == kMaxTabStops);
    // Two indents take indexes 0 and 1, the 252 stops 2 to 253, and the right indent 254. Index
    // 253 is therefore the last stop, at 2520 units.
    CHECK(entries[kMaxTabStops - 2] == Stop{Pixels(engine, 10 * kStops), 10 * kStops, TabKind::Left});
    IndentMoveRecord record{.NewUnits = 5, .Kind = static_cast<u16>(TabKind::LeftIndent)};
    // The markers take up the room that was kept for them, so the move succeeds where a further
    // stop was refused, and the block stays at 255 entries.
    CHECK(MoveIndent(engine, record) == 1);
    entries = ParaTabs(engine);
    CHECK(entries.size() == kMaxTabStops);
    // Once the table has its own right indent, the block must not add a second one.
    CHECK(std::ranges::count(entries, TabKind::RightIndent, &Stop::Kind) == 1);
}

TEST_CASE("every line of a paragraph holds the table that a change leaves, and no other paragraph does") {
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddLines(engine, {false, true, true});
    PutCaret(engine, lines[0], 0);
    AddStop(engine, 1000);
    std::vector<VHandle> tables = LineTables(engine);
    CHECK(tables[0] != VHandle::None);
    CHECK(tables[1] == tables[0]);
    CHECK(tables[2] == VHandle::None);
    // The second stop is added from the paragraph's other line. It must extend the shared table,
    // giving two stops and three indents, and not start a new one for this line.
    PutCaret(engine, lines[1], 1);
    AddStop(engine, 2000);
    tables = LineTables(engine);
    CHECK(tables[0] == tables[1]);
    CHECK(tables[3] == VHandle::None);
    CHECK(ParaTabs(engine).size() == 5);
    CHECK(Check(engine).empty());
}

TEST_CASE("the closing line's paragraph takes in the lines that run on into it") {
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddLines(engine, {true, false});
    PutCaret(engine, kClosingLine, 2);
    AddStop(engine, 1000);
    const std::vector<VHandle> tables = LineTables(engine);
    CHECK(tables[0] == VHandle::None);
    CHECK(tables[1] != VHandle::None);
    CHECK(tables[2] == tables[1]);
    CHECK(Check(engine).empty());
}

TEST_CASE("over a selection, the anchor's paragraph takes part unless the anchor stands at its start") {
    struct Case {
        bool CaretFirst;
        std::vector<bool> Tabled;  // paragraphs A, B, C and the closing line's
    };
    // In both cases the selection lies between the middle of A and the start of C. With the anchor
    // at C's start, C stays out; with the caret there, C takes part.
    const Case cases[] = {{true, {true, true, false, false}}, {false, {true, true, true, false}}};
    for (const Case& test : cases) {
        EngineWindow engine;
        // A has two lines, B and C one each.
        const std::vector<LineAddr> lines = AddLines(engine, {false, true, true, true});
        const TextPos middleOfA{1, 0};
        const TextPos startOfC{3, 0};
        if (test.CaretFirst) {
            PutCaret(engine, lines[1], 1);
            Select(engine, startOfC, middleOfA);
        } else {
            PutCaret(engine, lines[3], 3);
            Select(engine, middleOfA, startOfC);
        }
        CHECK(AddStop(engine, 1000) == Pixels(engine, 1000));
        const std::vector<VHandle> tables = LineTables(engine);
        REQUIRE(tables.size() == 5);
        // Index 1 is left out because it is A's second line; the check below compares it with the
        // first.
        const std::vector<bool> tabled{tables[0] != VHandle::None, tables[2] != VHandle::None,
                                       tables[3] != VHandle::None, tables[4] != VHandle::None};
        CHECK(tabled == test.Tabled);
        CHECK(tables[0] == tables[1]);
        CHECK(Check(engine).empty());
    }
}

TEST_CASE("the default tab width: 0 means 1500 units, and the pixel width is at least 1") {
    EngineWindow engine;
    engine.TakeCodes();
    CHECK(engine.Send(WLM_SETDEFAULTTAB, 0) == 0);
    CHECK(engine.Send(WLM_GETDEFAULTTAB) == 1500);
    CHECK(Contains(engine.TakeCodes(), WLN_TABWIDTHCHANGED));
    // One unit can round down to no pixels at all, which the lower bound of 1 has to catch.
    engine.Send(WLM_SETDEFAULTTAB, 1);
    CHECK(HeldInstance(engine.Window())->View.DefaultTabPx >= 1);
}

TEST_CASE("a table that bounds a text area puts the area's marks at the start of the line as a tab run") {
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddLines(engine, {false, true});
    // The caret stands on the second line, yet the table must reach the first line of the
    // paragraph as well.
    PutCaret(engine, lines[1], 1);
    ParaTabBlock block{
        .Count = 2, .Zero = 0, .Stops = {{0, 500, TabKind::AreaStart, 0}, {0, 3000, TabKind::AreaEnd, 0}}};
    REQUIRE(engine.Send(WLM_SETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    const std::vector<VHandle> tables = LineTables(engine);
    CHECK(tables[0] != VHandle::None);
    CHECK(tables[1] == tables[0]);
    {
        HeldRow row(engine.Window());
        const LineRef line = LineAt(*row, lines[1]);
        // The line was added empty, so its two characters are the area's marks and nothing else,
        // and a single tab run covers both.
        REQUIRE(line->Count == 2);
        CHECK(std::wstring(LineTextOf(*row, *line).Span().data(), 2) == L"\x02\x03");
        const RunRef run = RunAt(*row, line->FirstRun());
        REQUIRE(run);
        CHECK(run->Type == RunType::Tab);
        CHECK(run->Length == 2);
    }
    CHECK(Check(engine).empty());
}

TEST_CASE("a copied line takes its table without the text area's bounds") {
    EngineWindow engine;
    ParaTabBlock block{
        .Count = 3,
        .Zero = 0,
        .Stops = {{0, 500, TabKind::AreaStart, 0}, {0, 500, TabKind::AreaEnd, 0}, {0, 1000, TabKind::Left, 0}}};
    REQUIRE(engine.Send(WLM_SETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    HeldRow row(engine.Window());
    const LineRef line = CaretLineOf(*row);
    const UniqueVMem copy(LineCopyTabTable(*row, *line), {&row->Heap});
    // The copy has to be a table of its own, since its entries differ: of the three, the area's
    // start and end are dropped and just the left stop at 1000 stays.
    REQUIRE(copy.Get() != line->TabTable);
    const std::span<const TabStop> kept = TabTableView(row->Heap, copy.Get()).Stops();
    REQUIRE(kept.size() == 1);
    CHECK(kept[0].Kind == TabKind::Left);

    // The plain table copy, by contrast, keeps all three entries, bounds included.
    const UniqueVMem whole = TabTableCopy(row->Heap, line->TabTable);
    CHECK(TabTableView(row->Heap, whole.Get()).Stops().size() == 3);
    // The table has no indent markers, so left and first-line indent come out as 0, while the
    // right one still gets a positive position.
    const Indents units = TabTableGetIndentUnits(*row, TabTableView(row->Heap, line->TabTable).Stops());
    CHECK((units.Left == 0 && units.FirstLine == 0 && units.Right > 0));
}

TEST_CASE("an addition respects the text areas, the column markers and the markers that may share a place") {
    struct Case {
        std::vector<TabStop> Table;
        i32 Units;
        TabKind Kind;
        bool Accepted;
    };
    // With an area from 1000 to 3000, a stop at 500 lies outside and is refused, one at 2000 is
    // accepted. After a column marker a left stop is refused but an indent marker is not. At a
    // shared position, a first-line indent may join a left indent, and a left stop a right indent,
    // but a first-line indent may not join a centred stop.
    const Case cases[] = {
        {{{0, 1000, TabKind::AreaStart, 0}, {0, 3000, TabKind::AreaEnd, 0}}, 500, TabKind::Left, false},
        {{{0, 1000, TabKind::AreaStart, 0}, {0, 3000, TabKind::AreaEnd, 0}}, 2000, TabKind::Left, true},
        {{{0, 1000, TabKind::ColumnMarker, 0}}, 2000, TabKind::Left, false},
        {{{0, 1000, TabKind::ColumnMarker, 0}}, 2000, TabKind::LeftIndent, true},
        {{{0, 1000, TabKind::AreaEnd, 0}, {0, 2000, TabKind::ColumnMarker, 0}}, 3000, TabKind::Right, true},
        {{{0, 1000, TabKind::LeftIndent, 0}}, 1000, TabKind::FirstLineIndent, true},
        {{{0, 1000, TabKind::RightIndent, 0}}, 1000, TabKind::Left, true},
        {{{0, 1000, TabKind::Centre, 0}}, 1000, TabKind::FirstLineIndent, false},
    };
    for (const Case& test : cases) {
        EngineWindow engine;
        ParaTabBlock block{.Count = static_cast<u8>(test.Table.size())};
        std::ranges::copy(test.Table, block.Stops);
        REQUIRE(engine.Send(WLM_SETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 1);
        const LRESULT added = AddStop(engine, test.Units, test.Kind);
        CHECK((added != kNoTabPosition) == test.Accepted);
        // Refused additions are checked too: they must leave the document as consistent as
        // accepted ones.
        CHECK(Check(engine).empty());
    }
}

TEST_CASE("with word wrap, a walk lays the selected paragraphs out once at the end and keeps word wrap on") {
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddLines(engine, {true, true});
    // Has to follow AddLines, which switches word wrap off.
    HeldInstance(engine.Window())->View.DisplayFlags.Set(DisplayFlag::WordWrap);
    PutCaret(engine, lines[1], 1);
    // The anchor stands at a paragraph's start here too, but it is the earlier end of the
    // selection, so its paragraph takes part.
    Select(engine, {0, 0}, {1, 0});
    CHECK(AddStop(engine, 1000) == Pixels(engine, 1000));
    const std::vector<VHandle> tables = LineTables(engine);
    // Each paragraph gets a table of its own, even when one operation gives both the same stop.
    CHECK((tables[0] != VHandle::None && tables[1] != VHandle::None && tables[0] != tables[1]));
    const HeldInstance instance(engine.Window());
    CHECK(instance->View.DisplayFlags.Has(DisplayFlag::WordWrap));
    // The hold on notifications must not outlast the operation, and the redraw has to be asked
    // for.
    CHECK(!instance->View.StateFlags.Has(StateFlag::NotifyHeld));
    CHECK(instance->View.StateFlags.Has(StateFlag::Redraw));
}

TEST_CASE("with word wrap, a stop that leaves every line break as it was still marks the pages to be laid out again") {
    EngineWindow engine;
    {
        const HeldInstance instance(engine.Window());
        instance->View.DisplayFlags.Set(DisplayFlag::WordWrap);
        // Set by hand, so that the check below can see the addition clear it. The document is
        // empty, so no line break can change.
        instance->View.Pages.State.Set(PaginateFlag::Idle);
    }
    CHECK(AddStop(engine, 1000) == Pixels(engine, 1000));
    CHECK(!HeldInstance(engine.Window())->View.Pages.IsIdle());
}

TEST_CASE("after a change the view holds the caret paragraph's new table, not the freed one") {
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddLines(engine, {true, true});
    PutCaret(engine, lines[0], 0);
    const auto reported = [&] {
        const VHandle caret = LineTables(engine)[0];
        CHECK(caret != VHandle::None);
        CHECK(HeldInstance(engine.Window())->View.ReportedTabs == caret);
    };
    // Cleared first, so that the first check can pass only if the addition itself stores the
    // handle.
    HeldInstance(engine.Window())->View.ReportedTabs = VHandle::None;
    CHECK(AddStop(engine, 1000) == Pixels(engine, 1000));
    reported();
    CHECK(AddStop(engine, 2000) == Pixels(engine, 2000));
    reported();
    Select(engine, {1, 0}, {0, 0});
    CHECK(engine.Send(WLM_DELETETABSTOP, 0, Pixels(engine, 2000)) == 1);
    reported();
}

TEST_CASE("with word wrap, a change tells the ruler about the new table no more often than the operation itself") {
    EngineWindow engine;
    HeldInstance(engine.Window())->View.DisplayFlags.Set(DisplayFlag::WordWrap);
    engine.TakeCodes();
    // Taking the codes also empties them, so each call counts the reports since the one before.
    const auto rulerReports = [&] { return std::ranges::count(engine.TakeCodes(), WLN_RULERTABS); };
    CHECK(AddStop(engine, 1000) == Pixels(engine, 1000));
    CHECK(rulerReports() == 1);
    CHECK(AddStop(engine, 2000) == Pixels(engine, 2000));
    // One report comes with the first stop; adding a second, or deleting one of two, brings none,
    // even though word wrap is on.
    CHECK(rulerReports() == 0);
    CHECK(engine.Send(WLM_DELETETABSTOP, 0, Pixels(engine, 2000)) == 1);
    CHECK(rulerReports() == 0);
}
