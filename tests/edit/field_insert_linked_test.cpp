/*
 * Inserts fields into an engine window by message and reads back what the insertion left behind:
 * the line's text, the field's record in the heap, the table entry, the caret, the undo state and
 * the notifications. The helpers return copies, so nothing stays locked or held while the next
 * message is sent. Most cases place the caret first, because an insertion acts there.
 */
#include <doctest/doctest.h>

#include "core/fields/field_data.h"
#include "edit/field_insert.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"
#include "tests/view/text_document.h"

namespace {

struct PlacedField {
    RunType Type;
    FieldObj Head;
    std::wstring Text;
};

// Finds the run that covers the column, opens its record in the heap and copies the name that
// trails it. The name's length comes from TextLength, not from a terminator.
PlacedField FieldAt(const EngineWindow& engine, LineAddr at, u16 column) {
    HeldRow row(engine.Window());
    const LineRef line = LineAt(*row, at);
    const RunRef run = RunAt(*row, LineFindRun(*row, *line, column).Run);
    const VMemView<FieldObj> head(row->Heap, run->Object());
    REQUIRE(head);
    const std::span<const wchar_t> text = head.Trailing<wchar_t>();
    return {run->Type, *head, std::wstring(text.data(), head->TextLength)};
}

// The id is the low byte and the attributes the high byte of wParam, so attributes such as 0x120
// do not fit here and go through FieldInsertBlock instead.
LRESULT InsertField(const EngineWindow& engine, u8 id, u8 attributes, const wchar_t* name) {
    return engine.Send(WLM_INSERTFIELD, MAKEWORD(id, attributes), reinterpret_cast<LPARAM>(name));
}

std::wstring DataOf(const EngineWindow& engine, u16 id) {
    const auto* text = reinterpret_cast<const wchar_t*>(engine.Send(WLM_LOCKFIELDTEXT, id, 0));
    std::wstring copy = text ? text : L"<none>";
    engine.Send(WLM_UNLOCKFIELDTEXT);
    return copy;
}

}  // namespace

TEST_CASE("a field goes in at the caret as a table field of its id, the caret past it and the undo list emptied") {
    EngineWindow engine(WLS_UNDO);
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"abcd"});
    PutCaret(engine, lines[0], 0, 2);
    // Gives the undo list something to lose, and moves the insertion point to column 3 of abxcd.
    engine.Send(WM_CHAR, L'x');
    REQUIRE(engine.Send(WLM_CANUNDO) == 1);
    engine.TakeCodes();

    CHECK(InsertField(engine, 11, 0x20, L"Amount") == 1);
    // The literal is split because a hex escape takes all hex digits after it: c and d would
    // become part of the character.
    CHECK(TextOfLine(engine, lines[0]) ==
          L"abx\x01"
          L"cd");
    CHECK(HeldRow(engine.Window())->View.CaretColumn == 4);
    CHECK(Contains(engine.TakeCodes(), WLN_FIELDCREATED));
    CHECK(engine.Send(WLM_CANUNDO) == 0);
    const PlacedField field = FieldAt(engine, lines[0], 3);
    CHECK(field.Type == RunType{11});
    // The insertion adds 0x08 to the 0x20 that was passed.
    CHECK(field.Head.FlagWord == 0x28);
    CHECK(field.Head.Width == 1);
    CHECK(field.Head.Lines == 1);
    CHECK(field.Head.Number == 0);
    CHECK(field.Text == L"Amount");
    CHECK(engine.Send(WLM_GETFIELDID, 1) == 11);
    CHECK(DataOf(engine, 11) == L"??");
    CHECK(Check(engine).empty());
}

TEST_CASE("an id below 10 inserts nothing and leaves the caret") {
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"abcd"});
    PutCaret(engine, lines[0], 0, 2);
    engine.TakeCodes();
    CHECK(InsertField(engine, 9, 0x20, L"Amount") == 0);
    CHECK(TextOfLine(engine, lines[0]) == L"abcd");
    CHECK(HeldRow(engine.Window())->View.CaretColumn == 2);
    CHECK_FALSE(Contains(engine.TakeCodes(), WLN_FIELDCREATED));
    // The refused id made no table entry either.
    CHECK(engine.Send(WLM_GETLASTFIELDINDEX) == 0);
}

TEST_CASE("a fixed-width field from the block is as wide as its name; a caret past the text is padded first") {
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"ab"});
    // The text ends at column 2, so two spaces fill columns 2 and 3 and the field stands at 4.
    PutCaret(engine, lines[0], 0, 4);
    const FieldInsertBlock block{.Id = 12, .Attributes = 0x80, .Name = L"Wide name"};
    CHECK(engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    CHECK(TextOfLine(engine, lines[0]) == L"ab  \x01");
    const PlacedField field = FieldAt(engine, lines[0], 4);
    CHECK(field.Head.FlagWord == 0x88);
    // The name has nine characters; a width above 9 shows that it was measured and not counted.
    CHECK(field.Head.Width > 9);
    CHECK(Check(engine).empty());
}

TEST_CASE("new data lays out again every line that shows the field, and the caret stays") {
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"a", L"b", L"c", L"d"});
    // A multi-line field shows every line of its data.
    const FieldInsertBlock block{.Id = 11, .Attributes = 0x120, .Name = L"Lines"};
    // Three lines show the same id, so they share one table entry; the fourth line has no field
    // and serves as the control.
    for (u32 index = 0; index < 3; ++index) {
        PutCaret(engine, lines[index], index, 1);
        REQUIRE(engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    }
    PutCaret(engine, lines[1], 1, 2);
    std::vector<u16> before;
    {
        // The hold ends with this block, before the data is sent.
        HeldRow row(engine.Window());
        for (const LineAddr at : lines) before.push_back(LineAt(*row, at)->Height());
    }
    CHECK(engine.Send(WLM_SETFIELDDATA, 11, reinterpret_cast<LPARAM>(L"one\rtwo\rthree")) == 1);
    HeldRow row(engine.Window());
    for (size_t index = 0; index < 4; ++index) {
        CAPTURE(index);
        const u16 height = LineAt(*row, lines[index])->Height();
        if (index < 3) {
            CHECK(height > before[index]);
        } else {
            CHECK(height == before[index]);
        }
    }
    CHECK(row->View.CaretLine == 1);
    CHECK(row->View.CaretColumn == 2);
    CHECK(CheckDocument(*row).empty());
}

TEST_CASE("a field replaces the selection when insertions do, and otherwise goes in at the caret as it ends") {
    for (const bool replaces : {true, false}) {
        CAPTURE(replaces);
        EngineWindow engine;
        const std::vector<LineAddr> lines = AddParagraphs(engine, {L"abcd"});
        HeldRow(engine.Window())->View.PaneFlags.Set(PaneFlag::ReplaceSelection, replaces);
        // From column 1 the selection takes two characters, b and c. Replacing gives a, field, d;
        // otherwise the field lands in front of b and the whole text stays.
        REQUIRE(engine.Send(WLM_SETCARETPOS, 1, 0));
        REQUIRE(engine.Send(WLM_SELECTFROMCARET, 2, 0));
        REQUIRE(HeldRow(engine.Window())->View.StateFlags.Has(StateFlag::Selection));
        CHECK(InsertField(engine, 11, 0x20, L"F") == 1);
        CHECK_FALSE(HeldRow(engine.Window())->View.StateFlags.Has(StateFlag::Selection));
        const std::wstring text = TextOfLine(engine, lines[0]);
        CHECK(text == (replaces ? std::wstring(L"a\x01"
                                               L"d")
                                : std::wstring(L"a\x01"
                                               L"bcd")));
    }
}
