/*
 * Exercises the messages that read and change fields already in a document: width, flags, text,
 * number, fill, deletion, format and the search from field to field. FieldDoc builds the
 * paragraphs, inserts fields by message and sets up the caret; the messages under test then act on
 * the field at the caret or on a counted list of ids. Results are read straight from the heap
 * records, because several messages give the same answer whether or not anything changed. Many
 * cases end with a document check, whose empty answer means that it is sound.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/fields/field_data.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/measure/line_position.h"
#include "core/units.h"
#include "edit/field_props.h"
#include "edit/picture_insert.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/notification_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"
#include "include/engine_notifications.h"
#include "tests/support/document_fixture.h"
#include "tests/view/text_document.h"
#include "view/dispatch.h"

namespace {

// A document of paragraphs into which fields go by message, and the caret put on them as the view would have it.
class FieldDoc {
public:
    // The style reaches the window at creation; cases that need the undo list pass WLS_UNDO here.
    explicit FieldDoc(const std::vector<std::wstring>& texts, DWORD style = 0)
        : engine(style), lines(AddParagraphs(engine, texts)) {}

    // A field at the column of a line; the caret goes on past it, as after any insertion.
    void Insert(u32 line, u16 column, u16 id, u16 flags, const wchar_t* name) {
        Caret(line, column);
        const FieldInsertBlock block{.Id = id, .Attributes = flags, .Name = name};
        // The block form is used because its flags are wider than a byte: one case passes 0x0200.
        REQUIRE(engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    }

    // The caret at the column with its x. `standsOn` is what the caret takes when it arrives on a field.
    void Caret(u32 line, u16 column, RunType standsOn = RunType::Text) {
        PutCaret(engine, lines.at(line), line, column);
        HeldRow row(engine.Window());
        // The x has to agree with the column, since a caret driven off a hidden line looks for its
        // new column by x.
        CaretXFromColumn(*row);
        // Set last, by hand: WLM_DELETEFIELD goes by this value and not by the column alone.
        row->View.CurRunType = standsOn;
    }

    // Returns a copy, taken afresh from the heap, so a case can compare the record before and
    // after a message.
    FieldObj Head(u32 line, u16 column) {
        HeldRow row(engine.Window());
        const VMemView<FieldObj> head = Record(*row, line, column);
        return *head;
    }
    // The text that trails the record: the name of a table field, the value of an inline one.
    std::wstring OwnText(u32 line, u16 column) {
        HeldRow row(engine.Window());
        const VMemView<FieldObj> head = Record(*row, line, column);
        return {head.Trailing<wchar_t>().data(), head->TextLength};
    }
    // An inline field: its name becomes its own value, with the width given.
    void MakeInline(u32 line, u16 column, u16 width) {
        HeldRow row(engine.Window());
        const VMemView<FieldObj> head = Record(*row, line, column);
        // With the table bit gone the record's own text counts as the value. The record is changed
        // directly, so the entry that the insertion made stays in the table.
        head->FlagWord = static_cast<u16>(head->FlagWord & ~static_cast<u16>(FieldFlag::Table));
        head->Width = width;
    }
    // Writes the record directly, where WLM_SETFIELDWIDTH would refuse or convert the number from
    // document units.
    void SetWidth(u32 line, u16 column, u16 width) {
        HeldRow row(engine.Window());
        Record(*row, line, column)->Width = width;
    }

    u16 LineFlags(u32 line) { return FlagsOfLine(engine, lines.at(line)); }
    std::vector<RunSpec> Runs(u32 line) {
        HeldRow row(engine.Window());
        std::vector<RunSpec> runs;
        const LineRef held = LineAt(*row, lines.at(line));
        for (const RunRef& run : RunsOf(*row, *held)) {
            // A field keeps its format in its record, so an object run is listed with an empty one
            // and compares by type and length.
            runs.push_back({run->Type, run->Length, run->IsObject() ? CharFormat{} : run->Format});
        }
        return runs;
    }
    // The reference outlives the temporary hold and is good for as long as the window.
    EngineView& View() { return HeldInstance(engine.Window())->View; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { return engine.Send(message, wParam, lParam); }

    // Declared before `lines`, whose initialiser adds the paragraphs to this window: members are
    // initialised in the order of declaration.
    EngineWindow engine;
    std::vector<LineAddr> lines;

private:
    // The caller passes the row it holds and must keep it longer than the view, which points into
    // that row's heap. Declaring the row first gives the right order of destruction.
    VMemView<FieldObj> Record(Engine& row, u32 line, u16 column) {
        const LineRef held = LineAt(row, lines.at(line));
        const RunRef run = RunAt(row, LineFindRun(row, *held, column).Run);
        // A text or picture run has no FieldObj behind it, so the test stops before the record is
        // read as one.
        REQUIRE(IsFieldRun(run->Type));
        VMemView<FieldObj> head(row.Heap, run->Object());
        REQUIRE(head);
        return head;
    }
};

constexpr u16 kTable = static_cast<u16>(FieldFlag::Table);
constexpr u16 kInput = static_cast<u16>(FieldFlag::AcceptsInput);
constexpr u16 kEnabled = static_cast<u16>(FieldFlag::Enabled);
constexpr u16 kHides = static_cast<u16>(FieldFlag::HidesLine);
constexpr u16 kFixed = static_cast<u16>(FieldFlag::FixedWidth);
constexpr u16 kMultiLine = static_cast<u16>(FieldFlag::MultiLine);

// The result depends on the view's unit and the device's scale, so expected widths are computed
// here and not written as numbers.
int ToUnits(EngineWindow& engine, int pixels) {
    HeldRow row(engine.Window());
    return DevToUnitsX(row->View.Unit, row->Device().Scale(), pixels);
}
int ToPixels(EngineWindow& engine, int units) {
    HeldRow row(engine.Window());
    return UnitsToDevX(row->View.Unit, row->Device().Scale(), units);
}

// Measures on the device side, the one that counts for a field's width in pixels.
int DeviceWidthOf(EngineWindow& engine, u16 font, wchar_t character) {
    HeldRow row(engine.Window());
    const VMemView<FontRec> record = FontTableLockRecord(*row, font);
    REQUIRE(record);
    CharWidths widths(*row, *record);
    return widths.Width(FontSide::Device, character);
}

std::wstring DataOf(EngineWindow& engine, u16 id) {
    const auto* text = reinterpret_cast<const wchar_t*>(engine.Send(WLM_LOCKFIELDTEXT, id, 0));
    std::wstring copy = text ? text : L"<none>";
    engine.Send(WLM_UNLOCKFIELDTEXT);
    return copy;
}

// A byte list and a word list of field ids, as the host passes them.
std::vector<u8> Bytes(std::initializer_list<u8> ids) {
    // The count leads, so ids 11 and 200 become 2, 11, 200. The braces matter: parentheses would
    // make a vector of that many zeros.
    std::vector<u8> list{static_cast<u8>(ids.size())};
    list.insert(list.end(), ids);
    return list;
}
std::vector<u16> Words(std::initializer_list<u16> ids) {
    std::vector<u16> list{static_cast<u16>(ids.size())};
    list.insert(list.end(), ids);
    return list;
}
// The address points into the vector, so the list has to live until the message has been answered.
template <typename T>
LPARAM ListArgument(const std::vector<T>& list) {
    return reinterpret_cast<LPARAM>(list.data());
}

}  // namespace

TEST_CASE("the assignment of flags keeps the bits it does not name, and the fixed width is a table field's to change") {
    // Assigning sets and clears the alignment, input, enabled, hiding and multi-line bits; others stay.
    CHECK(AttrBitsApply(0x0200 | 0x0003 | kEnabled, kInput, AttrMode::Assign) == (0x0200 | kInput));
    // For a table field the fixed width is assigned like the rest, and 0x0001 shows that the
    // alignment is too.
    CHECK(AttrBitsApply(kTable, kFixed | kMultiLine | 0x0001, AttrMode::Assign) == (kTable | kFixed | kMultiLine | 1));
    CHECK(AttrBitsApply(kTable | kFixed, 0, AttrMode::Assign) == kTable);
    // Without the table bit the fixed-width bit stays set although the new flags leave it out; the
    // next line shows that it cannot be set either.
    CHECK(AttrBitsApply(kFixed, 0, AttrMode::Assign) == kFixed);
    CHECK(AttrBitsApply(0, kFixed | kEnabled, AttrMode::Assign) == kEnabled);

    // Adding takes 0x0200 as well, a bit that assigning leaves alone.
    CHECK(AttrBitsApply(kInput, kEnabled | 0x0200, AttrMode::Add) == (kInput | kEnabled | 0x0200));
    CHECK(AttrBitsApply(0, kFixed | kEnabled, AttrMode::Add) == kEnabled);
    CHECK(AttrBitsApply(kTable, kFixed, AttrMode::Add) == (kTable | kFixed));

    CHECK(AttrBitsApply(kInput | kEnabled | 0x0200, kEnabled | 0x0200, AttrMode::Remove) == kInput);
    // Again only the enabled bit goes: there is no table bit, so the fixed width stays.
    CHECK(AttrBitsApply(kFixed | kEnabled, kFixed | kEnabled, AttrMode::Remove) == kFixed);
    CHECK(AttrBitsApply(kTable | kFixed, kFixed, AttrMode::Remove) == kTable);
}

TEST_CASE("id lists are read from bytes or words; a null list is none") {
    const std::vector<u8> bytes = Bytes({11, 200});
    const FieldIdList widened = FieldIdList::FromBytes(bytes.data());
    CHECK_FALSE(widened.Empty());
    CHECK(widened.Holds(200));
    CHECK_FALSE(widened.Holds(12));
    // As many ids as a count byte names, still there once the list has moved.
    std::vector<u8> many{0xFF};
    // The counter is an int because a u8 would wrap from 255 to 0 and never end the loop.
    for (int id = 1; id <= 0xFF; ++id) many.push_back(static_cast<u8>(id));
    FieldIdList moved = FieldIdList::FromBytes(many.data());
    // The ids are looked up in the new object, so they must not depend on where the old one stood.
    const FieldIdList kept = std::move(moved);
    CHECK(kept.Ids().size() == 0xFF);
    CHECK(kept.Holds(0xFF));
    CHECK_FALSE(kept.Holds(0));

    // 300 does not fit a byte, so only a list of words can name it.
    const std::vector<u16> words = Words({300, 11});
    CHECK(FieldIdList::FromWords(words.data()).Holds(300));
    CHECK(FieldIdList::FromWords(nullptr).Empty());
    CHECK(FieldIdList::FromBytes(nullptr).Empty());
    // An empty list is a list, and holds nothing.
    const std::vector<u8> empty = Bytes({});
    CHECK_FALSE(FieldIdList::FromBytes(empty.data()).Empty());
}

TEST_CASE("a field's width is read and set only where it applies: a fixed-width or an inline field") {
    FieldDoc doc({L"abc"});
    // A field takes one column, so the line ends up as a, field, b, field, c, field in columns 0
    // to 5.
    doc.Insert(0, 1, 11, kEnabled, L"Data");
    doc.Insert(0, 3, 12, kEnabled | kFixed, L"Fixed");
    doc.Insert(0, 5, 13, kEnabled, L"Own");
    doc.MakeInline(0, 5, 40);

    doc.Caret(0, 1);
    // Field 11 is a table field without a fixed width: reading answers -1, setting answers 0, and
    // the record keeps its 1.
    CHECK(doc.Send(WLM_GETFIELDWIDTH) == -1);
    CHECK(doc.Send(WLM_SETFIELDWIDTH, 500) == 0);
    CHECK(doc.Head(0, 1).Width == 1);

    doc.Caret(0, 3);
    const u16 named = doc.Head(0, 3).Width;
    CHECK(doc.Send(WLM_GETFIELDWIDTH) == ToUnits(doc.engine, named));
    CHECK(doc.Send(WLM_SETFIELDWIDTH, 500) == 1);
    CHECK(doc.Head(0, 3).Width == ToPixels(doc.engine, 500));
    // The record holds whole pixels, so 500 units may not come back exactly; the expected value
    // takes the same way through pixels.
    CHECK(doc.Send(WLM_GETFIELDWIDTH) == ToUnits(doc.engine, ToPixels(doc.engine, 500)));
    CHECK(doc.Send(WLM_GETMODIFIED) == 1);

    doc.Caret(0, 5);
    CHECK(doc.Send(WLM_GETFIELDWIDTH) == ToUnits(doc.engine, 40));
    CHECK(doc.Send(WLM_SETFIELDWIDTH, 250) == 1);
    CHECK(doc.Head(0, 5).Width == ToPixels(doc.engine, 250));

    // Off a field, and past the end of the text.
    doc.Caret(0, 0);
    CHECK(doc.Send(WLM_GETFIELDWIDTH) == -1);
    CHECK(doc.Send(WLM_SETFIELDWIDTH, 250) == 0);
    doc.Caret(0, 20);
    CHECK(doc.Send(WLM_GETFIELDWIDTH) == -1);
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("listed fields with a width take the new one, and the parent hears it in document units") {
    FieldDoc doc({L"ab", L"cd"});
    doc.Insert(0, 1, 11, kFixed, L"One");
    doc.Insert(1, 0, 11, kFixed, L"One");
    doc.Insert(1, 2, 12, kFixed, L"Two");
    // The second line is now field 11, c, field 12, field 13, d.
    doc.Insert(1, 3, 13, 0, L"Table");
    doc.Caret(0, 0);
    REQUIRE(doc.Send(WLM_SETMODIFIED, 0) == 0);
    // Drops the codes of the insertions, so the next look sees only what the width message sends.
    doc.engine.TakeCodes();

    const std::vector<u8> bytes = Bytes({11, 13});
    // This message takes a byte list and WLM_SETLISTEDWIDTH a word list. Both answer 0 even when
    // fields changed, so the records have to be checked.
    CHECK(doc.Send(WLM_SETMATCHINGWIDTH, 600, ListArgument(bytes)) == 0);
    const u16 pixels = static_cast<u16>(ToPixels(doc.engine, 600));
    CHECK(doc.Head(0, 1).Width == pixels);
    CHECK(doc.Head(1, 0).Width == pixels);
    CHECK(doc.Head(1, 2).Width != pixels);
    // A table field without a fixed width is as wide as its data.
    CHECK(doc.Head(1, 3).Width == 1);
    CHECK(Contains(doc.engine.TakeCodes(), WLN_FIELDWIDTHSET));
    // The number is the 600 that was sent, not one converted back from the pixels in the records.
    CHECK(doc.Send(WLM_GETFIELDWIDTHDATA) == 600);
    // Widths given by list leave the document unmodified.
    CHECK(doc.Send(WLM_GETMODIFIED) == 0);

    const std::vector<u16> words = Words({12});
    CHECK(doc.Send(WLM_SETLISTEDWIDTH, 300, ListArgument(words)) == 0);
    CHECK(doc.Head(1, 2).Width == ToPixels(doc.engine, 300));
    CHECK(doc.Send(WLM_GETFIELDWIDTHDATA) == 300);

    // Without a list nothing happens, and nobody is told.
    doc.engine.TakeCodes();
    CHECK(doc.Send(WLM_SETLISTEDWIDTH, 100, 0) == 0);
    CHECK_FALSE(Contains(doc.engine.TakeCodes(), WLN_FIELDWIDTHSET));
    CHECK(doc.Head(1, 2).Width == ToPixels(doc.engine, 300));
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("the flags of the object at the caret are read whole; off an object the answer is 0xFFFF") {
    FieldDoc doc({L"ab"});
    doc.Insert(0, 1, 11, kEnabled | kInput | 0x0200, L"F");
    doc.Caret(0, 1);
    // The table bit comes from the insertion; the other three are those passed to it, 0x0200
    // included.
    CHECK(doc.Send(WLM_GETOBJECTFLAGS) == (kEnabled | kInput | 0x0200 | kTable));
    doc.Caret(0, 0);
    CHECK(doc.Send(WLM_GETOBJECTFLAGS) == 0xFFFF);
    doc.Caret(0, 2);
    // Column 2 is right behind the field, and the caret there stands on b.
    CHECK(doc.Send(WLM_GETOBJECTFLAGS) == 0xFFFF);

    // While the host holds a field's text the document is not ready, and the gate answers 0.
    doc.Caret(0, 1);
    REQUIRE(doc.Send(WLM_LOCKFIELDTEXT, 11, 0));
    // Not ready gives 0, which differs from the 0xFFFF for no object.
    CHECK(doc.Send(WLM_GETOBJECTFLAGS) == 0);
    doc.Send(WLM_UNLOCKFIELDTEXT);
}

TEST_CASE("setting, adding and removing the flags of the field at the caret") {
    FieldDoc doc({L"ab"});
    doc.Insert(0, 1, 11, kEnabled, L"Name");
    doc.Insert(0, 3, 12, kEnabled, L"Name");
    // Field 12 becomes inline after both insertions, so one line offers both kinds.
    doc.MakeInline(0, 3, 30);

    doc.Caret(0, 1);
    CHECK(doc.Send(WLM_ADDOBJECTATTRS, kInput) == 1);
    CHECK(doc.Head(0, 1).FlagWord == (kTable | kEnabled | kInput));
    CHECK(doc.Send(WLM_REMOVEOBJECTATTRS, kEnabled) == 1);
    CHECK(doc.Head(0, 1).FlagWord == (kTable | kInput));
    // Setting replaces: the input bit added above goes because it is not named, while the table
    // bit stays.
    CHECK(doc.Send(WLM_SETOBJECTATTRS, kEnabled | kMultiLine) == 1);
    CHECK(doc.Head(0, 1).FlagWord == (kTable | kEnabled | kMultiLine));
    CHECK(doc.Send(WLM_GETMODIFIED) == 1);

    // On an inline field the fixed-width bit stays as it was.
    doc.Caret(0, 3);
    CHECK(doc.Send(WLM_SETOBJECTATTRS, kFixed | kEnabled) == 1);
    CHECK(doc.Head(0, 3).FlagWord == kEnabled);
    // No fixed width was taken on, so the width was not measured anew from the name.
    CHECK(doc.Head(0, 3).Width == 30);

    // Off a field nothing changes.
    doc.Caret(0, 0);
    CHECK(doc.Send(WLM_SETOBJECTATTRS, kEnabled) == 0);
    CHECK(doc.Send(WLM_ADDOBJECTATTRS, kEnabled) == 0);
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("a table field given a fixed width becomes as wide as its name") {
    FieldDoc doc({L"ab"});
    // Same name as the second field but fixed from the start, which makes its width the expected
    // one.
    doc.Insert(0, 1, 11, kFixed, L"Wide name");
    doc.Insert(0, 2, 12, 0, L"Wide name");
    const u16 named = doc.Head(0, 1).Width;
    REQUIRE(named > 9);
    CHECK(doc.Head(0, 2).Width == 1);

    doc.Caret(0, 2);
    // Turning the fixed width on measures the name, as an insertion with that bit does; until then
    // the record holds 1.
    CHECK(doc.Send(WLM_SETOBJECTATTRS, kFixed | kEnabled) == 1);
    CHECK(doc.Head(0, 2).FlagWord == (kTable | kFixed | kEnabled));
    CHECK(doc.Head(0, 2).Width == named);
    // Its width applies from now on.
    CHECK(doc.Send(WLM_GETFIELDWIDTH) == ToUnits(doc.engine, named));
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("a field that hides its line takes it out of sight when disabled, and the caret goes to the next line") {
    // The last two lines have the same text, so an x in front of column 5 on one means column 5 on
    // the other.
    FieldDoc doc({L"first", L"field here", L"field here"});
    doc.Insert(1, 5, 11, kEnabled | kHides, L"F");
    doc.Caret(1, 5);
    REQUIRE(doc.View().CaretLine == 1);
    // The field has the hiding bit already; losing the enabled bit is what hides the line.
    CHECK(doc.Send(WLM_REMOVEOBJECTATTRS, kEnabled) == 1);
    CHECK((doc.LineFlags(1) & static_cast<u16>(LineFlag::Hidden)) != 0);
    CHECK(doc.View().CaretLine == 2);
    CHECK(doc.View().CaretLineAddr() == doc.lines[2]);
    // The column at the caret's x.
    CHECK(doc.View().CaretColumn == 5);

    // Enabled again, the line comes back; the caret stays where it went.
    const std::vector<u16> words = Words({11});
    // The flags travel in bits 8 to 15, and this message adds them to the fields in a word list.
    CHECK(doc.Send(WLM_SETRANGEOBJATTRS, MAKEWORD(0, kEnabled), ListArgument(words)) == 1);
    CHECK((doc.LineFlags(1) & static_cast<u16>(LineFlag::Hidden)) == 0);
    CHECK(doc.View().CaretLine == 2);

    // A field that no longer hides its line shows it.
    CHECK(doc.Send(WLM_CLEARRANGEOBJATTRS, MAKEWORD(0, kEnabled), ListArgument(words)) == 1);
    CHECK((doc.LineFlags(1) & static_cast<u16>(LineFlag::Hidden)) != 0);
    // Assigning 0 clears the hiding bit along with the rest, so the line shows although the field
    // stays disabled.
    CHECK(doc.Send(WLM_ASSIGNRANGEOBJATTRS, 0, ListArgument(words)) == 1);
    CHECK((doc.LineFlags(1) & static_cast<u16>(LineFlag::Hidden)) == 0);
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("the document's closing line is never hidden by its field") {
    FieldDoc doc({L"text"});
    PutCaret(doc.engine, kClosingLine, 1, 0);
    const FieldInsertBlock block{.Id = 11, .Attributes = kEnabled | kHides, .Name = L"F"};
    REQUIRE(doc.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    // The insertion left the caret behind the field, so it is put back on it for the next message.
    PutCaret(doc.engine, kClosingLine, 1, 0);
    CHECK(doc.Send(WLM_REMOVEOBJECTATTRS, kEnabled) == 1);
    // The same flags hid a paragraph's line in the case before. This line is the last, with no
    // next line for the caret to go to.
    CHECK((FlagsOfLine(doc.engine, kClosingLine) & static_cast<u16>(LineFlag::Hidden)) == 0);
    CHECK(doc.View().CaretLineAddr() == kClosingLine);
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("listed fields take the flags: bits 8 to 15 of wParam, or all of it where the message says so") {
    FieldDoc doc({L"abc"});
    // Inserted at columns 0, 1 and 2, the three fields stand side by side in front of abc.
    doc.Insert(0, 0, 11, 0, L"A");
    doc.Insert(0, 1, 12, 0, L"B");
    doc.Insert(0, 2, 13, 0, L"C");
    REQUIRE(doc.Send(WLM_SETMODIFIED, 0) == 0);
    const std::vector<u8> bytes = Bytes({11, 13});
    // Here the flags are shifted into bits 8 to 15; WLM_REMOVEMATCHINGATTRS below takes them
    // unshifted.
    CHECK(doc.Send(WLM_SETMATCHINGATTRS, MAKEWORD(0, kEnabled | kInput), ListArgument(bytes)) == 1);
    CHECK(doc.Head(0, 0).FlagWord == (kTable | kEnabled | kInput));
    // Field 12 lies between the two listed ones and must come through untouched.
    CHECK(doc.Head(0, 1).FlagWord == kTable);
    CHECK(doc.Head(0, 2).FlagWord == (kTable | kEnabled | kInput));
    CHECK(doc.Send(WLM_ADDMATCHINGATTRS, MAKEWORD(0, kHides), ListArgument(bytes)) == 1);
    CHECK(doc.Head(0, 2).FlagWord == (kTable | kEnabled | kInput | kHides));
    CHECK(doc.Send(WLM_REMOVEMATCHINGATTRS, kInput | kHides, ListArgument(bytes)) == 1);
    CHECK(doc.Head(0, 0).FlagWord == (kTable | kEnabled));

    const std::vector<u16> words = Words({12});
    // Assigning uses the whole of wParam, so the flags go in unshifted.
    CHECK(doc.Send(WLM_ASSIGNRANGEOBJATTRS, kMultiLine | kInput, ListArgument(words)) == 1);
    CHECK(doc.Head(0, 1).FlagWord == (kTable | kMultiLine | kInput));
    CHECK(doc.Send(WLM_SETRANGEOBJATTRS, MAKEWORD(0, kEnabled), ListArgument(words)) == 1);
    CHECK(doc.Send(WLM_CLEARRANGEOBJATTRS, MAKEWORD(0, kInput), ListArgument(words)) == 1);
    // Enabled was added and input removed one at a time; the multi-line bit from the assignment
    // survives both.
    CHECK(doc.Head(0, 1).FlagWord == (kTable | kMultiLine | kEnabled));
    // Flags given by list leave the document unmodified.
    CHECK(doc.Send(WLM_GETMODIFIED) == 0);

    // A null list acts on no field.
    CHECK(doc.Send(WLM_SETMATCHINGATTRS, MAKEWORD(0, kEnabled), 0) == 0);
    CHECK(doc.Send(WLM_ASSIGNRANGEOBJATTRS, kEnabled, 0) == 0);
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("listed fields are reached from the caret round the document, so the last one before the caret hides") {
    // One enabled and one disabled field on a line; once both hide their line, the one reached last decides.
    FieldDoc doc({L"first", L"xy", L"last"});
    doc.Insert(1, 0, 11, kEnabled, L"On");
    // The line now reads field 11, x, field 12, y.
    doc.Insert(1, 2, 12, 0, L"Off");
    const std::vector<u8> bytes = Bytes({11, 12});
    const auto hidden = [&] { return (doc.LineFlags(1) & static_cast<u16>(LineFlag::Hidden)) != 0; };
    struct Case {
        u16 Column;
        bool Hidden;
    };
    // Between the fields the enabled one comes last; behind both, the disabled one.
    for (const Case& c : {Case{1, false}, Case{3, true}}) {
        CAPTURE(c.Column);
        doc.Caret(1, c.Column);
        CHECK(doc.Send(WLM_ADDMATCHINGATTRS, MAKEWORD(0, kHides), ListArgument(bytes)) == 1);
        CHECK(hidden() == c.Hidden);
        // Takes the hiding bit off both fields, so the next case starts with a line that is shown.
        CHECK(doc.Send(WLM_REMOVEMATCHINGATTRS, kHides, ListArgument(bytes)) == 1);
        CHECK_FALSE(hidden());
    }
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("a table field's text comes with its terminator and counts it; an inline field's does neither") {
    FieldDoc doc({L"ab"});
    doc.Insert(0, 1, 11, 0, L"Name");
    doc.Insert(0, 2, 12, 0, L"abc");
    doc.MakeInline(0, 2, 30);
    // The data has three characters and the name four, so the lengths below tell which of the two
    // was read.
    REQUIRE(doc.Send(WLM_SETFIELDDATA, 11, reinterpret_cast<LPARAM>(L"abc")) == 1);

    // Filled with x so that the exact end of what the message writes can be seen.
    std::wstring buffer(8, L'x');
    doc.Caret(0, 1);
    CHECK(doc.Send(WLM_GETFIELDTEXT, 0, reinterpret_cast<LPARAM>(buffer.data())) == 4);
    // Three characters and the terminator make the answer 4. The explicit length of 8 keeps the
    // null inside the expected string.
    CHECK(buffer == std::wstring(L"abc\0xxxx", 8));
    CHECK(doc.Send(WLM_GETFIELDTEXTLENGTH) == 3);

    // Filled again, or the terminator from the first call would still be there at index 3.
    buffer.assign(8, L'x');
    doc.Caret(0, 2);
    CHECK(doc.Send(WLM_GETFIELDTEXT, 0, reinterpret_cast<LPARAM>(buffer.data())) == 3);
    // An x follows the c at once: the host has to end an inline field's text itself, by the length
    // returned.
    CHECK(buffer == L"abcxxxxx");
    CHECK(doc.Send(WLM_GETFIELDTEXTLENGTH) == 3);

    doc.Caret(0, 0);
    CHECK(doc.Send(WLM_GETFIELDTEXT, 0, reinterpret_cast<LPARAM>(buffer.data())) == -1);
    CHECK(doc.Send(WLM_GETFIELDTEXTLENGTH) == -1);

    // Not ready: -1 as well.
    doc.Caret(0, 1);
    REQUIRE(doc.Send(WLM_LOCKFIELDTEXT, 11, 0));
    CHECK(doc.Send(WLM_GETFIELDTEXTLENGTH) == -1);
    CHECK(doc.Send(WLM_GETFIELDTEXT, 0, reinterpret_cast<LPARAM>(buffer.data())) == -1);
    doc.Send(WLM_UNLOCKFIELDTEXT);
}

TEST_CASE("the number byte of an inline field is set and read; a table field keeps its own") {
    FieldDoc doc({L"ab"});
    doc.Insert(0, 1, 11, 0, L"Table");
    doc.Insert(0, 2, 12, 0, L"Own");
    doc.MakeInline(0, 2, 30);

    doc.Caret(0, 2);
    CHECK(doc.Send(WLM_GETFIELDBYTE) == 0);
    // Only the low byte is kept: 0x1207 is stored as 7.
    CHECK(doc.Send(WLM_SETFIELDBYTE, 0x1207) == 1);
    CHECK(doc.Send(WLM_GETFIELDBYTE) == 7);

    doc.Caret(0, 1);
    // The message answers 1 for a table field too, yet the number read afterwards is still 0.
    CHECK(doc.Send(WLM_SETFIELDBYTE, 7) == 1);
    CHECK(doc.Send(WLM_GETFIELDBYTE) == 0);
    CHECK(doc.Send(WLM_GETMODIFIED) == 1);

    doc.Caret(0, 0);
    // Off a field the reading answers 0xFF, since 0 is a number a field can have.
    CHECK(doc.Send(WLM_GETFIELDBYTE) == 0xFF);
    CHECK(doc.Send(WLM_SETFIELDBYTE, 7) == 0);
}

TEST_CASE("a filled field holds the character as often as its width has room for it") {
    FieldDoc doc({L"ab"});
    doc.Insert(0, 1, 11, kFixed, L"Table");
    doc.Insert(0, 2, 12, 0, L"Own");
    // The hyphen is measured in the field's own font, the one the fill has to reckon with.
    const u16 font = doc.Head(0, 2).Format.Font;
    const int hyphen = DeviceWidthOf(doc.engine, font, L'-');
    REQUIRE(hyphen > 0);
    // Ten and a half hyphens wide: with a hyphen of 8 pixels that is 84, and 84 / 8 leaves room
    // for 10 whole ones.
    doc.MakeInline(0, 2, static_cast<u16>(10 * hyphen + hyphen / 2));

    doc.Caret(0, 2);
    CHECK(doc.Send(WLM_FILLFIELD, L'-') == 1);
    CHECK(doc.OwnText(0, 2) == std::wstring(10, L'-'));
    // The same length again, rebuilt as well.
    CHECK(doc.Send(WLM_FILLFIELD, L'-') == 1);
    CHECK(doc.OwnText(0, 2) == std::wstring(10, L'-'));

    // A table field's data takes the copies; its name stays.
    doc.SetWidth(0, 1, static_cast<u16>(3 * hyphen));
    doc.Caret(0, 1);
    // The high byte of wParam is ignored: 0x1200 with the hyphen still fills with hyphens.
    CHECK(doc.Send(WLM_FILLFIELD, 0x1200 | L'-') == 1);
    CHECK(DataOf(doc.engine, 11) == L"---");
    CHECK(doc.OwnText(0, 1) == L"Table");

    // Narrower than one character: empty.
    doc.Caret(0, 2);
    doc.SetWidth(0, 2, static_cast<u16>(hyphen - 1));
    // No copy fits, but the message answers 1 and replaces the old text with nothing.
    CHECK(doc.Send(WLM_FILLFIELD, L'-') == 1);
    CHECK(doc.OwnText(0, 2).empty());

    doc.Caret(0, 0);
    CHECK(doc.Send(WLM_FILLFIELD, L'-') == 0);
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("a character without width fills nothing") {
    FieldDoc doc({L"ab"});
    doc.Insert(0, 1, 12, 0, L"Own");
    doc.MakeInline(0, 1, 100);
    // A font the table does not have measures every character as 0.
    {
        HeldRow row(doc.engine.Window());
        const LineRef line = LineAt(*row, doc.lines[0]);
        const RunRef run = RunAt(*row, LineFindRun(*row, *line, 1).Run);
        VMemView<FieldObj>(row->Heap, run->Object())->Format.Font = 0x7FFF;
    }
    doc.Caret(0, 1);
    // A character of width 0 gives no number of copies, so the message refuses and the old text
    // stays, unlike the narrow field above that is emptied.
    CHECK(doc.Send(WLM_FILLFIELD, L'-') == 0);
    CHECK(doc.OwnText(0, 1) == L"Own");
}

TEST_CASE("deleting the field at the caret joins the text around it and empties the undo list") {
    FieldDoc doc({L"abcd"}, WLS_UNDO);
    doc.Caret(0, 2);
    doc.Send(WM_CHAR, L'x');
    REQUIRE(doc.Send(WLM_CANUNDO) == 1);
    // The insertion empties the undo list, so y is typed afterwards to give the deletion something
    // to empty again.
    doc.Insert(0, 1, 11, kEnabled, L"F");
    doc.Send(WM_CHAR, L'y');
    REQUIRE(doc.Send(WLM_CANUNDO) == 1);
    REQUIRE(TextOfLine(doc.engine, doc.lines[0]) == L"a\x01ybxcd");

    // Only a caret that stands on an object deletes.
    doc.Caret(0, 1);
    // The column is right, but the caret is marked as standing on text, and that decides.
    CHECK(doc.Send(WLM_DELETEFIELD) == 0);
    CHECK(TextOfLine(doc.engine, doc.lines[0]) == L"a\x01ybxcd");

    doc.Caret(0, 1, RunType{11});
    // The bits passed in wParam make no difference to the deletion.
    CHECK(doc.Send(WLM_DELETEFIELD, 0x100) == 1);
    CHECK(TextOfLine(doc.engine, doc.lines[0]) == L"aybxcd");
    // The a in front and the text behind had been separate runs; with the field gone they are one
    // again.
    CHECK(doc.Runs(0).size() == 1);
    CHECK(doc.Send(WLM_CANUNDO) == 0);
    CHECK(doc.View().CaretColumn == 1);
    CHECK(doc.Send(WLM_GETMODIFIED) == 1);
    // The entry stays in the table.
    CHECK(doc.Send(WLM_GETFIELDID, 1) == 11);
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("a field that was its line's only run leaves an empty text run in its format") {
    FieldDoc doc({L""});
    doc.Insert(0, 0, 11, kEnabled, L"F");
    // Read before the deletion, which takes the record away.
    const CharFormat format = doc.Head(0, 0).Format;
    doc.Caret(0, 0, RunType{11});
    CHECK(doc.Send(WLM_DELETEFIELD) == 1);
    CHECK(TextOfLine(doc.engine, doc.lines[0]).empty());
    // The line keeps one run even without text, and that run of length 0 takes over the field's
    // format.
    CHECK(doc.Runs(0) == std::vector<RunSpec>{{RunType::Text, 0, format}});
    CHECK(Check(doc.engine).empty());

    // Nothing more to delete.
    doc.Caret(0, 0, RunType{11});
    // The caret is marked as on field 11, but the run found there is text, so the mark alone does
    // not delete.
    CHECK(doc.Send(WLM_DELETEFIELD) == 0);
}

TEST_CASE("the names and numbers of fields are switched on and off while no field is edited in place") {
    FieldDoc doc({L"ab"});
    CHECK(doc.Send(WLM_SETFIELDNAMESVISIBLE, 5) == 0);
    // A value other than 0 is kept as 1: the 5 sent above reads back as 1.
    CHECK(doc.Send(WLM_GETFIELDNAMESVISIBLE) == 1);
    CHECK(doc.Send(WLM_SETFIELDVIEWFLAG, 1) == 0);
    CHECK(doc.Send(WLM_GETFIELDVIEWFLAG) == 1);
    CHECK(doc.Send(WLM_SETFIELDNAMESVISIBLE, 0) == 0);
    CHECK(doc.Send(WLM_GETFIELDNAMESVISIBLE) == 0);

    // The flag stands in for an edit in place, without starting one.
    doc.View().StateFlags.Set(StateFlag::Locked);
    // A refused change answers 0 just as an accepted one does, so only the readings after the flag
    // is cleared show that nothing changed.
    CHECK(doc.Send(WLM_SETFIELDVIEWFLAG, 0) == 0);
    CHECK(doc.Send(WLM_SETFIELDNAMESVISIBLE, 1) == 0);
    doc.View().StateFlags.Clear(StateFlag::Locked);
    CHECK(doc.Send(WLM_GETFIELDVIEWFLAG) == 1);
    CHECK(doc.Send(WLM_GETFIELDNAMESVISIBLE) == 0);
}

TEST_CASE("a format asked for without a selection is given to the field at the caret") {
    FieldDoc doc({L"ab"});
    doc.Insert(0, 1, 11, kEnabled, L"F");
    const CharFormat before = doc.Head(0, 1).Format;
    // The field must not be bold beforehand, or the change below would prove nothing.
    REQUIRE((before.Style & static_cast<u8>(CharStyle::Bold)) == 0);

    // The caret on the field, as it takes it when it arrives there.
    doc.Caret(0, 1, RunType{11});
    CHECK(doc.Send(WLM_SETCHARSTYLE, static_cast<u16>(CharStyle::Bold), static_cast<LPARAM>(-1)) == 1);
    const CharFormat bold = doc.Head(0, 1).Format;
    CHECK((bold.Style & static_cast<u8>(CharStyle::Bold)) != 0);
    // Bold is a different font record, so the index in the format changes together with the style
    // bit.
    CHECK(bold.Font != before.Font);

    FontParam italic{};
    italic.Font.lfItalic = TRUE;
    doc.Caret(0, 1, RunType{11});
    // wParam asks for the style alone, so the zeroed rest of the structure is not applied.
    CHECK(doc.Send(WLM_SETCHARFORMATEX, static_cast<u16>(FormatPart::Style), reinterpret_cast<LPARAM>(&italic)) == 1);
    const CharFormat slanted = doc.Head(0, 1).Format;
    CHECK((slanted.Style & static_cast<u8>(CharStyle::Italic)) != 0);

    // Text at the caret: the field keeps its format.
    doc.Caret(0, 0);
    CHECK(doc.Send(WLM_SETCHARSTYLE, 0, static_cast<LPARAM>(-1)) == 1);
    // The style went to the text at column 0; the field still has the format from the italic call.
    CHECK(doc.Head(0, 1).Format == slanted);
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("a line that starts with an empty inline field") {
    FieldDoc doc({L"ab", L"cd"});
    doc.Insert(0, 0, 11, 0, L"");
    doc.Insert(1, 0, 12, 0, L"");
    // Both fields have empty text. The first also has no width and counts as empty; the second is
    // 5 wide and does not.
    doc.MakeInline(0, 0, 0);
    doc.MakeInline(1, 0, 5);
    HeldRow row(doc.engine.Window());
    CHECK(LineStartsWithEmptyField(*row, *LineAt(*row, doc.lines[0])));
    CHECK_FALSE(LineStartsWithEmptyField(*row, *LineAt(*row, doc.lines[1])));
}

namespace {

// Fields 11 and 12 on the first line, 13 at the start of the second and 14 on the third.
class SearchDoc : public FieldDoc {
public:
    // The first line becomes a, field, b, field, c, d, so the fields stand at columns 1 and 3; the
    // others are at column 0 of the second line and column 2 of the third.
    SearchDoc() : FieldDoc({L"abcd", L"efgh", L"ijkl"}) {
        Insert(0, 1, 11, kEnabled | kInput, L"A");
        Insert(0, 3, 12, kEnabled | kInput, L"B");
        Insert(1, 0, 13, kEnabled | kInput, L"C");
        Insert(2, 2, 14, kEnabled | kInput, L"D");
    }

    // The code goes into bits 8 to 15. Without a list lParam is 0 and the search takes any field.
    LRESULT GoTo(u8 code, const std::vector<u16>* list = nullptr) {
        return Send(WLM_GOTOFIELD, MAKEWORD(0, code), list ? ListArgument(*list) : 0);
    }
    TextPos At() { return {View().CaretLine, View().CaretColumn}; }
};

constexpr u8 kForward = static_cast<u8>(FieldSearch::Forward);
constexpr u8 kInputOnly = static_cast<u8>(FieldSearch::InputOnly);
constexpr u8 kTextAreas = static_cast<u8>(FieldSearch::TextAreas);
constexpr u8 kEnabledOnly = static_cast<u8>(FieldSearch::EnabledOnly);
constexpr u8 kNoWrap = static_cast<u8>(FieldSearch::NoWrap);

}  // namespace

TEST_CASE_FIXTURE(SearchDoc, "the search goes from field to field, round the end of the document and back") {
    Caret(0, 0);
    // The answer is the id of the field found, and the caret moves onto it.
    CHECK(GoTo(kForward) == 11);
    CHECK(At() == TextPos{0, 1});
    CHECK(GoTo(kForward) == 12);
    CHECK(At() == TextPos{0, 3});
    CHECK(GoTo(kForward) == 13);
    CHECK(At() == TextPos{1, 0});
    CHECK(GoTo(kForward) == 14);
    CHECK(At() == TextPos{2, 2});
    // Field 14 is the last one, so the search goes on from the top of the document.
    CHECK(GoTo(kForward) == 11);
    CHECK(At() == TextPos{0, 1});

    // Code 0 lacks the forward bit and searches backward; from the first field it comes round to
    // the last.
    CHECK(GoTo(0) == 14);
    CHECK(GoTo(0) == 13);
    CHECK(At() == TextPos{1, 0});
    CHECK(GoTo(0) == 12);
    // Behind a field at the end of its line, back finds that field.
    Caret(0, 6);
    CHECK(GoTo(0) == 12);
}

TEST_CASE_FIXTURE(SearchDoc, "without wrapping, the last field finds nothing and the caret stays") {
    Caret(2, 2);
    CHECK(GoTo(kForward | kNoWrap) == 0);
    CHECK(At() == TextPos{2, 2});
    // The same limit going back: 11 is the first field, with none in front of it.
    Caret(0, 1);
    CHECK(GoTo(kNoWrap) == 0);
    CHECK(At() == TextPos{0, 1});
    // Only the way round the end is barred; the next field in the document is still found.
    CHECK(GoTo(kForward | kNoWrap) == 12);
}

TEST_CASE_FIXTURE(SearchDoc, "the control's wParam of 1 searches backward, the code being bits 8 to 15") {
    Caret(1, 0);
    // A wParam of 1 has 0 in bits 8 to 15, so the search goes back from 13 to 12. With 0x0100 the
    // code is 1, forward, and leads to 13 again.
    CHECK(Send(WLM_GOTOFIELD, 1, 0) == 12);
    CHECK(Send(WLM_GOTOFIELD, 0x0100, 0) == 13);
}

TEST_CASE_FIXTURE(SearchDoc, "the only field of its kind is not found from itself") {
    const std::vector<u16> only = Words({13});
    Caret(1, 0);
    // The search goes round and ends where it began without counting the field it started from, so
    // the answer is 0 and not 13.
    CHECK(GoTo(kForward, &only) == 0);
    Caret(0, 0);
    CHECK(GoTo(kForward, &only) == 13);
    CHECK(At() == TextPos{1, 0});
}

TEST_CASE_FIXTURE(SearchDoc, "a list names the fields searched for; the byte list answers the low byte of the id") {
    // The order in the list does not matter: 14 comes first in it, but 12 comes first in the
    // document.
    const std::vector<u16> words = Words({14, 12});
    Caret(0, 0);
    CHECK(GoTo(kForward, &words) == 12);
    CHECK(GoTo(kForward, &words) == 14);
    const std::vector<u8> bytes = Bytes({13});
    // The caret is on 14, so the search has to come round the end of the document to reach 13.
    CHECK(Send(WLM_FINDFIELD, MAKEWORD(0, kForward), ListArgument(bytes)) == 13);
    CHECK(At() == TextPos{1, 0});
}

TEST_CASE_FIXTURE(SearchDoc, "fields that take no input are passed over, unless field numbers are shown") {
    const std::vector<u8> bytes = Bytes({12});
    REQUIRE(Send(WLM_REMOVEMATCHINGATTRS, kInput, ListArgument(bytes)) == 1);
    Caret(0, 1);
    CHECK(GoTo(kForward | kInputOnly) == 13);
    // A search that finds something moves the caret, so it is put back on 11 before the next one.
    Caret(0, 1);
    CHECK(GoTo(kForward) == 12);
    // Ctrl+Tab's code asks for fields that take input, are enabled and stand on lines shown.
    constexpr u8 kCtrlTab = 23;
    Caret(0, 1);
    CHECK(GoTo(kCtrlTab) == 13);
    REQUIRE(Send(WLM_SETFIELDVIEWFLAG, 1) == 0);
    Caret(0, 1);
    // With field numbers shown, 12 is a stop again although it still takes no input.
    CHECK(GoTo(kForward | kInputOnly) == 12);
    Caret(0, 1);
    CHECK(GoTo(kCtrlTab) == 12);
}

TEST_CASE_FIXTURE(SearchDoc, "only enabled fields on lines shown, or every field while frames are shown") {
    const std::vector<u8> bytes = Bytes({12});
    REQUIRE(Send(WLM_REMOVEMATCHINGATTRS, kEnabled, ListArgument(bytes)) == 1);
    Caret(0, 1);
    CHECK(GoTo(kForward | kEnabledOnly) == 13);
    REQUIRE(Send(WLM_SETFIELDFRAMES, 1) == 0);
    Caret(0, 1);
    // Showing frames lifts the condition: 12 is still disabled and is found all the same.
    CHECK(GoTo(kForward | kEnabledOnly) == 12);

    // A hidden line hides its field from the search.
    {
        HeldRow row(engine.Window());
        // Set directly on the line, so the field on it stays enabled and the hidden line alone is
        // the reason to pass over it.
        LineAt(*row, lines[1])->Set(LineFlag::Hidden);
    }
    Caret(0, 3);
    // From 12 the next field would be 13; its line is hidden, so the search goes on to 14.
    CHECK(GoTo(kForward | kEnabledOnly) == 14);
}

TEST_CASE_FIXTURE(SearchDoc, "an edit in place that is not stored ends the search before it starts") {
    View().StateFlags.Set(StateFlag::Locked);
    Caret(0, 0);
    // The first field lies just ahead at column 1, so 0 can only mean that the search never began.
    CHECK(GoTo(kForward) == 0);
    CHECK(At() == TextPos{0, 0});
    View().StateFlags.Clear(StateFlag::Locked);
    // And a document that is not ready is not searched.
    REQUIRE(Send(WLM_LOCKFIELDTEXT, 11, 0));
    CHECK(GoTo(kForward) == 0);
    Send(WLM_UNLOCKFIELDTEXT);
}

TEST_CASE("the search stops in a text area at its start going forward and at its end going back") {
    FieldDoc doc({L"", L"xyz"});
    {
        HeldRow row(doc.engine.Window());
        // The marks take columns 1 and 4, with the area's text m and n at 2 and 3.
        const std::wstring text{L'a', Placeholder::MarkOpen, L'm', L'n', Placeholder::MarkClose, L'b'};
        // The run lengths 1, 1, 2, 1 and 1 add up to the six characters; each mark is a tab run of
        // its own.
        FillLineText(*row, doc.lines[0], text,
                     {{RunType::Text, 1, {}},
                      {RunType::Tab, 1, {}},
                      {RunType::MarkedText, 2, {}},
                      {RunType::Tab, 1, {}},
                      {RunType::Text, 1, {}}});
    }
    doc.Insert(1, 1, 11, kEnabled | kInput, L"F");
    const auto goTo = [&](u8 code) { return doc.Send(WLM_GOTOFIELD, MAKEWORD(0, code), 0); };
    const auto at = [&] { return TextPos{doc.View().CaretLine, doc.View().CaretColumn}; };

    doc.Caret(0, 0);
    // Without the text-area bit the area is passed over and the field on the next line is found.
    CHECK(goTo(kForward) == 11);
    doc.Caret(0, 0);
    CHECK(goTo(kForward | kTextAreas) == kFoundTextArea);
    // Column 2 is the first character after the opening mark, the start of the area.
    CHECK(at() == TextPos{0, 2});
    CHECK(doc.View().CurRunType == RunType::MarkedText);
    // From inside the area the next stop is the field.
    CHECK(goTo(kForward | kTextAreas) == 11);

    doc.Caret(1, 0);
    CHECK(goTo(kTextAreas) == kFoundTextArea);
    // Column 4 is behind n, where the closing mark stands. The run type below shows that the caret
    // still belongs to the area and not to the mark.
    CHECK(at() == TextPos{0, 4});
    CHECK(doc.View().CurRunType == RunType::MarkedText);
}

namespace {

// A small bitmap at the caret, as a picture of its own run.
void InsertPicture(FieldDoc& doc, u32 line, u16 column) {
    doc.Caret(line, column);
    // Room for the header and 4 by 4 pixels of 4 bytes each, 64 bytes in all; at 32 bits a row
    // needs no padding.
    UniqueGlobal dib = GlobalAllocate(sizeof(BITMAPINFOHEADER) + 4 * 4 * 4);
    {
        // The view ends with its block, before the handle is passed on.
        const GlobalView<BITMAPINFOHEADER> header(dib.Get());
        REQUIRE(header);
        *header = {.biSize = sizeof(BITMAPINFOHEADER),
                   .biWidth = 4,
                   .biHeight = 4,
                   .biPlanes = 1,
                   .biBitCount = 32,
                   .biCompression = BI_RGB};
    }
    HeldRow row(doc.engine.Window());
    // The memory is moved into the call, so this function no longer owns it.
    REQUIRE(PictInsertPackedDib(*row, std::move(dib), {}));
}

PictureObj PictureAt(FieldDoc& doc, u32 line, u16 column) {
    HeldRow row(doc.engine.Window());
    const LineRef held = LineAt(*row, doc.lines.at(line));
    const RunRef run = RunAt(*row, LineFindRun(*row, *held, column).Run);
    // Another kind of run has a different record behind its handle, so the type is settled before
    // the record is read as a picture.
    REQUIRE(run->Type == RunType::Picture);
    const VMemView<PictureObj> record(row->Heap, run->ObjectHandle);
    REQUIRE(record);
    return *record;
}

// Compares bytes and not chosen members, so a stray write shows wherever in the record it lands.
bool SamePicture(const PictureObj& a, const PictureObj& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

TEST_CASE("a picture has no flags or number to set: where a field keeps them it keeps its descent and bitmap") {
    FieldDoc doc({L"ab"});
    InsertPicture(doc, 0, 1);
    const PictureObj before = PictureAt(doc, 0, 1);
    // The caret is marked as on the picture, so the messages below refuse because of the object's
    // kind and not for want of one.
    doc.Caret(0, 1, RunType::Picture);
    // The object at the caret is read all the same.
    CHECK(doc.Send(WLM_GETOBJECTFLAGS) == before.Descent);
    // With all bits set, a write that got through would hardly leave the record as it was.
    CHECK(doc.Send(WLM_SETOBJECTATTRS, 0xFFFF) == 0);
    CHECK(doc.Send(WLM_ADDOBJECTATTRS, 0xFFFF) == 0);
    CHECK(doc.Send(WLM_REMOVEOBJECTATTRS, 0xFFFF) == 0);
    CHECK(doc.Send(WLM_SETFIELDBYTE, 0xAB) == 0);
    CHECK(doc.Send(WLM_GETFIELDBYTE) == 0xFF);
    CHECK(doc.Send(WLM_FILLFIELD, L'-') == 0);
    CHECK(doc.Send(WLM_GETFIELDWIDTH) == -1);
    CHECK(doc.Send(WLM_SETFIELDWIDTH, 100) == 0);
    CHECK(doc.Send(WLM_DELETEFIELD) == 0);
    // Nor does a list that names its run type reach it.
    const std::vector<u16> words = Words({static_cast<u16>(RunType::Picture)});
    // The answer is 1 because a list was given; the comparison below shows that the picture was
    // not touched.
    CHECK(doc.Send(WLM_ASSIGNRANGEOBJATTRS, 0xFFFF, ListArgument(words)) == 1);
    CHECK(doc.Send(WLM_SETLISTEDWIDTH, 100, ListArgument(words)) == 0);
    CHECK(SamePicture(PictureAt(doc, 0, 1), before));
    CHECK(TextOfLine(doc.engine, doc.lines[0]) == std::wstring{L'a', Placeholder::Picture, L'b'});
    CHECK(Check(doc.engine).empty());
}

TEST_CASE("the messages of the field properties have rows of their own") {
    // The families are listed by hand, so a new one has to be added here to be compared.
    const MessageFamily others[] = {CaretMessages(),  ClipboardMessages(), DocumentMessages(),     FieldMessages(),
                                    FormatMessages(), KeyMessages(),       NotificationMessages(), OptionMessages(),
                                    PageMessages(),   PaneMessages(),      TextMessages(),         UndoMessages(),
                                    ViewMessages()};
    for (const MessageRow& row : FieldPropertyMessages()) {
        CAPTURE(row.Message);
        // Compares addresses: the lookup has to arrive at this very row, not at one for the same
        // message in another family.
        CHECK(EngineMessageRow(row.Message) == &row);
        for (const MessageFamily family : others) {
            CHECK(std::ranges::find(family, row.Message, &MessageRow::Message) == family.end());
        }
    }
}
