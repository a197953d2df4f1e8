/*
 * Exercises the list of undo records: how records are added, merged, trimmed to a depth, shifted
 * when layout moves text, and undone. The first tests work on a bare document, where a record
 * reads the caret from the view, so the caret has to be placed before each add. RangeProbe checks
 * the shift rules on a record that is in no list. The last tests send messages to a real window,
 * whose LoggedRecord entries write to the shared log undone in place of editing; building an
 * UndoWindow empties that log.
 */
#include <doctest/doctest.h>

#include <vector>

#include "core/layout/break_param.h"
#include "edit/undo.h"
#include "edit/undo_records.h"
#include "include/engine/styles.h"
#include "include/engine/undo_messages.h"
#include "standin/shared/testing.h"
#include "tests/support/document_fixture.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

// A document whose view has undo on, with its list.
class UndoFixture : public DocumentFixture {
public:
    UndoFixture() {
        View.OptionFlags.Set(OptionFlag::UndoEnabled);
        UndoListSetUp(engine);
        REQUIRE(List());
    }

    UndoList* List() const { return UndoListOf(engine); }

    void CaretAt(u32 line, u16 column) {
        View.CaretLine = line;
        View.CaretColumn = column;
    }

    std::vector<u16> Types() const {
        std::vector<u16> types;
        // Index 0 is the newest record, and an index past the oldest answers kNoUndoType, which
        // ends the loop.
        for (size_t index = 0; UndoGetType(engine, index) != kNoUndoType; ++index) {
            types.push_back(UndoGetType(engine, index));
        }
        return types;
    }

    // Valid only while the newest record is a typing record: the static_cast checks nothing, and
    // an empty list has no head to ask.
    u16 NewestTypingCount() const { return static_cast<const UndoTypingRecord*>(List()->Head())->Count(); }
};

// A range record that shows its places.
class RangeProbe : public UndoRangeRecord {
public:
    using UndoRangeRecord::UndoRangeRecord;

    UndoType Type() const override { return UndoType::Insertion; }
    bool Undo(Engine&) override { return true; }

    TextPos Anchor() const { return anchor_; }
    TextPos End() const { return end_; }
};

constexpr u16 kTyping = static_cast<u16>(UndoType::Typing);
constexpr u16 kBreak = static_cast<u16>(UndoType::LineBreak);
constexpr u16 kJoin = static_cast<u16>(UndoType::Join);
constexpr u16 kDelete = static_cast<u16>(UndoType::DeleteKey);

}  // namespace

TEST_CASE_FIXTURE(UndoFixture, "typing merges while the caret goes on behind it; blanks, tabs and a move do not") {
    CaretAt(2, 4);
    // The caret stands where each character goes in. The record begun at column 4 ends at 5, then
    // at 6, which is just where the next caret stands, so three calls leave one record.
    for (u16 column = 4; column < 7; ++column) {
        CaretAt(2, column);
        UndoAddTyping(engine, 0);
    }
    CHECK(Types() == std::vector<u16>{kTyping});
    CHECK(NewestTypingCount() == 3);

    // Elsewhere on the line, and on another line at the right column, a new record starts.
    CaretAt(2, 9);
    UndoAddTyping(engine, 0);
    // Column 10 is where the record begun at column 9 ends, so the line alone keeps this one
    // apart.
    CaretAt(3, 10);
    UndoAddTyping(engine, 0);
    CHECK(Types().size() == 3);

    // Blanks in front stand alone; what follows them merges into them.
    CaretAt(3, 20);
    UndoAddTyping(engine, 5);
    CHECK(Types().size() == 4);
    CaretAt(3, 21);
    UndoAddTyping(engine, 0);
    CHECK(Types().size() == 4);
    // The five blanks are not counted: the character behind them and the one at column 21 make 2.
    CHECK(NewestTypingCount() == 2);

    // A tab neither merges nor is merged into.
    CaretAt(3, 22);
    // Column 22 is right behind the record begun at 20 with its count of 2, so a plain character
    // would have merged here.
    UndoAddTab(engine, 0);
    CaretAt(3, 23);
    UndoAddTyping(engine, 0);
    CHECK(Types() == std::vector<u16>(6, kTyping));
}

TEST_CASE_FIXTURE(UndoFixture, "the depth keeps the newest records, and clearing keeps the depth") {
    CHECK(UndoGetDepth(engine) == 10);
    UndoSetDepth(engine, 3);
    UndoAddBreak(engine);
    UndoAddJoin(engine, JoinKey::Delete, 0, LineFlag::ParagraphEnd);
    UndoAddTyping(engine, 0);
    UndoAddLineAbove(engine);
    UndoAddDeleteChar(engine, L'x');
    // Five records went in with room for three, so the first break and the join fell off the old
    // end. The line added above counts as a line break.
    CHECK(Types() == std::vector<u16>{kDelete, kBreak, kTyping});
    CHECK(UndoGetType(engine, 3) == kNoUndoType);

    // A smaller depth trims the list at once, and the depth never goes below 1, so 0 and -4 both
    // keep the newest record.
    UndoSetDepth(engine, 0);
    CHECK(UndoGetDepth(engine) == 1);
    CHECK(Types() == std::vector<u16>{kDelete});
    UndoSetDepth(engine, -4);
    CHECK(UndoGetDepth(engine) == 1);

    UndoSetDepth(engine, 4);
    UndoClear(engine);
    CHECK_FALSE(UndoCanUndo(engine));
    CHECK(UndoGetDepth(engine) == 4);
}

TEST_CASE_FIXTURE(UndoFixture, "nothing is added while undoing, with the view's undo off, or without memory") {
    List()->SetUndoing(true);
    UndoAddBreak(engine);
    CHECK_FALSE(UndoWanted(engine, WithUndo::Yes));
    List()->SetUndoing(false);

    View.OptionFlags.Clear(OptionFlag::UndoEnabled);
    UndoAddBreak(engine);
    CHECK_FALSE(UndoWanted(engine, WithUndo::Yes));
    CHECK_FALSE(UndoCanUndo(engine));
    View.OptionFlags.Set(OptionFlag::UndoEnabled);
    // Covers both refused adds, the one made while undoing and the one made with the flag off.
    CHECK(List()->empty());

    SharedStandin().FailAllocation(1);
    UndoAddBreak(engine);
    CHECK(List()->empty());
    UndoAddBreak(engine);
    CHECK(Types() == std::vector<u16>{kBreak});
    CHECK_FALSE(UndoWanted(engine, WithUndo::No));
}

TEST_CASE_FIXTURE(UndoFixture, "a record keeps the caret and the format that the view had when it was added") {
    CaretAt(4, 7);
    View.CaretY = 60;
    View.CurFont = 3;
    View.CurStyle = 5;
    View.CurColor = 2;
    View.CurSpacing = LineSpacing::Double;
    View.CurAlign = Alignment::Centre;
    UndoAddBreak(engine);
    const UndoSnapshot& taken = List()->Head()->Snapshot();
    CHECK(taken.Caret == TextPos{4, 7});
    CHECK(taken.CaretY == 60);
    CHECK(taken.Font == 3);
    CHECK(taken.Style == 5);
    CHECK(taken.Color == 2);
    CHECK(taken.Spacing == LineSpacing::Double);
    CHECK(taken.Align == Alignment::Centre);

    // Backspace keeps the place of the character it took, in front of the caret.
    UndoAddBackspace(engine, L'q');
    CHECK(List()->Head()->Snapshot().Caret == TextPos{4, 6});
}

TEST_CASE("text that layout moves takes the stored places with it") {
    struct Case {
        const char* Name;
        bool Down;
        bool NewLine;  // down: onto a continuation line; up: the whole line went
        TextPos Before;
        TextPos After;
    };
    // Down: line 3 from column 6 on, 4 characters, to line 4. Up: 2 characters of line 3 to line 2 of 8 characters.
    constexpr Case kCases[] = {
        {"down, after the break", true, false, {3, 8}, {4, 2}},
        {"down, at the break", true, false, {3, 6}, {3, 6}},
        {"down, before the break", true, false, {3, 1}, {3, 1}},
        {"down, on the next line", true, false, {4, 1}, {4, 5}},
        {"down, further down", true, false, {5, 1}, {5, 1}},
        {"down, above", true, false, {2, 9}, {2, 9}},
        {"down onto a new line, after the break", true, true, {3, 8}, {4, 2}},
        {"down onto a new line, on the next line", true, true, {4, 1}, {5, 1}},
        {"down onto a new line, further down", true, true, {9, 0}, {10, 0}},
        {"up, among the moved", false, false, {3, 1}, {2, 9}},
        {"up, behind the moved", false, false, {3, 5}, {3, 3}},
        {"up, on another line", false, false, {4, 5}, {4, 5}},
        {"up whole, on the line", false, true, {3, 1}, {2, 9}},
        {"up whole, below", false, true, {6, 4}, {5, 4}},
        {"up whole, above", false, true, {2, 4}, {2, 4}},
    };
    BreakParam down{.Line = 3, .Offset = 6};
    for (const Case& test : kCases) {
        CAPTURE(test.Name);
        // The same BreakParam serves all the cases, so the flag is written each time, cleared as
        // well as set, lest one case leak into the next.
        down.State.Set(BreakFlag::Continued, test.NewLine);
        const WrapUpMove up{.Line = 3,
                            .Moved = 2,
                            .PreviousLength = 8,
                            .Kind = test.NewLine ? WrapUpKind::WholeLine : WrapUpKind::Part};
        // Anchor and end start on the same place, so one expected place checks the shift of both.
        RangeProbe probe(SelBlock{.AnchorColumn = test.Before.Column,
                                  .AnchorLine = test.Before.Line,
                                  .EndColumn = test.Before.Column,
                                  .EndLine = test.Before.Line});
        if (test.Down) {
            probe.ShiftForWrapDown(down, 4);
        } else {
            probe.ShiftForWrapUp(up);
        }
        CHECK(probe.Anchor() == test.After);
        CHECK(probe.End() == test.After);
    }
}

TEST_CASE_FIXTURE(UndoFixture, "a wrap moves the newest record's caret and drops the older records") {
    UndoAddJoin(engine, JoinKey::Backspace, 0, LineFlag::ParagraphEnd);
    CaretAt(3, 8);
    UndoAddBreak(engine);
    UndoListShiftForWrapDown(engine, BreakParam{.Line = 3, .Offset = 6}, 4);
    CHECK(Types() == std::vector<u16>{kBreak});
    CHECK(List()->Head()->Snapshot().Caret == TextPos{4, 2});

    UndoAddJoin(engine, JoinKey::Delete, 0, LineFlag::ParagraphEnd);
    UndoListShiftForWrapUp(engine, {.Line = 9, .Moved = 1, .PreviousLength = 3});
    CHECK(Types() == std::vector<u16>{kJoin});

    // With the view's undo off the list is left alone.
    UndoAddBreak(engine);
    View.OptionFlags.Clear(OptionFlag::UndoEnabled);
    // With undo on, this call would drop the older join.
    UndoListShiftForWrapDown(engine, BreakParam{.Line = 0, .Offset = 0}, 1);
    View.OptionFlags.Set(OptionFlag::UndoEnabled);
    CHECK(Types() == std::vector<u16>{kBreak, kJoin});
}

namespace {

struct Undone {
    int Number;
    bool RedrawOff;

    bool operator==(const Undone&) const = default;
};

std::vector<Undone> undone;

// Logs its number when undone, and answers as it is told; it may send its window a message meanwhile.
class LoggedRecord : public UndoRecord {
public:
    LoggedRecord(int number, bool result, UINT message = 0) : number_(number), result_(result), message_(message) {}

    UndoType Type() const override { return UndoType::Typing; }
    bool Undo(Engine& engine) override {
        undone.push_back({number_, !engine.View.StateFlags.Has(StateFlag::Redraw)});
        // SendMessageW returns only when the message has been handled, so the list may be emptied
        // in the middle of this call. The record must outlive that, because result_ is read
        // afterwards.
        if (message_) SendMessageW(engine.Window, message_, 0, 0);
        return result_;
    }

private:
    int number_;
    bool result_;
    UINT message_;
};

// An engine window with undo, whose list is given records from the oldest to the newest.
class UndoWindow : public EngineWindow {
public:
    UndoWindow() : EngineWindow(WLS_UNDO) { undone.clear(); }

    void Give(int number, bool result = true, UINT message = 0) {
        HeldInstance instance(Window());
        Engine engine = EngineOf(Window(), *instance);
        UndoAdd(engine, *UndoListOf(engine), MakeOnHost<LoggedRecord>(number, result, message));
    }

    bool RedrawOn() const { return HeldInstance(Window())->View.StateFlags.Has(StateFlag::Redraw); }
};

}  // namespace

TEST_CASE("undo takes back the newest record and as many more as asked, with redraw off meanwhile") {
    UndoWindow engine;
    for (const int number : {1, 2, 3, 4}) engine.Give(number);
    CHECK(engine.Send(WLM_CANUNDO) == 1);
    CHECK(engine.Send(WLM_UNDO) == 1);
    CHECK(undone == std::vector<Undone>{{4, true}});
    // The parameter counts the records beyond the first: 0 took back record 4, and 1 takes back 3
    // and 2.
    CHECK(engine.Send(WLM_UNDO, 1) == 1);
    CHECK(undone == std::vector<Undone>{{4, true}, {3, true}, {2, true}});
    CHECK(engine.RedrawOn());

    // More than there are stops at the last.
    CHECK(engine.Send(WLM_UNDO, 5) == 1);
    CHECK(undone.size() == 4);
    CHECK(engine.Send(WLM_CANUNDO) == 0);
    CHECK(engine.Send(WLM_UNDO) == 0);
    CHECK(undone.size() == 4);
}

TEST_CASE("a failed record stops undoing, and goes") {
    UndoWindow engine;
    for (const int number : {1, 2, 3}) engine.Give(number, number != 2);
    // The answer is 0 although record 3 was undone before record 2 failed. Record 2 has left the
    // list even so, which leaves record 1 as the only one.
    CHECK(engine.Send(WLM_UNDO, 5) == 0);
    CHECK(undone == std::vector<Undone>{{3, true}, {2, true}});
    CHECK(engine.Send(WLM_GETUNDOTYPE) == static_cast<LRESULT>(UndoType::Typing));
    CHECK(engine.Send(WLM_GETUNDOTYPE, 1) == -1);
}

TEST_CASE("a record whose undo empties the list or resets the document ends undoing safely") {
    for (const UINT message : {WLM_CLEARUNDO, WLM_RESETDOC, WLM_UNDO}) {
        CAPTURE(message);
        UndoWindow engine;
        for (const int number : {1, 2}) engine.Give(number);
        engine.Give(3, true, message);
        engine.Send(WLM_UNDO, 5);
        // A nested undo while one runs does nothing.
        const size_t expected = message == WLM_UNDO ? 3 : 1;
        // Clearing and resetting empty the list under record 3, so it is the only one logged. The
        // nested undo is turned down and the outer one goes on through 2 and 1, which makes three.
        CHECK(undone.size() == expected);
        CHECK(engine.RedrawOn());
        CHECK(engine.Send(WLM_UNDO) == 0);
    }
}
