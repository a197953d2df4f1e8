/*
 * Pastes hand-built fragments into a live document and checks what becomes of its lines, caret,
 * selection, runs, tab stops, object records and heap. A fragment is a scrap block of binary
 * records with the matching text beside it; FragmentBuilder lays out both, and PasteFixture hands
 * them to the paste and checks the document's soundness after it. Expected results are stated as
 * whole line lists, so a stray split or break shows at once. The cases run from plain single lines
 * through older record forms to damaged bytes, where a refusal must leave the document unchanged.
 * The undo case drives a real window by messages, because it has to read the undo state back.
 */
#include <doctest/doctest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "core/fonts/font_table.h"
#include "core/format/color_table.h"
#include "core/units.h"
#include "edit/fragment/fragment_reader.h"
#include "edit/fragment/fragment_writer.h"
#include "edit/line_content.h"
#include "edit/text_insert.h"
#include "edit/undo_list.h"
#include "edit/view_commands.h"
#include "include/engine/styles.h"
#include "include/engine/undo_messages.h"
#include "include/engine_notifications.h"
#include "tests/edit/edit_fixture.h"
#include "tests/edit/fragment_builder.h"
#include "tests/support/check_document.h"
#include "tests/support/printers.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

using TextList = std::vector<std::wstring>;

// Ends its paragraph, so a following record starts a new line in the document.
constexpr Flags<LineFlag> kParagraph{LineFlag::Shown, LineFlag::ParagraphEnd};
// Has no paragraph end. The fragments here close with such a record, and the text behind the caret
// then joins on to it: "Z" pasted into "ab|cd" as the last line gives "Zcd".
constexpr Flags<LineFlag> kPartial{LineFlag::Shown, LineFlag::Wrapped};
// A COLORREF keeps red in its low byte, so 0x0000FF is pure red.
constexpr COLORREF kRed = 0x0000FF;
// Where the document's own colour table holds kRed once it has been reset. Checks compare against
// this index, not the fragment's, to prove that colours were translated.
constexpr u8 kRedIndex = 5;

// Gives the tests one way in for pastes, plus readers for the document state that the plain text
// does not show.
class PasteFixture : public EditFixture {
public:
    // The colour checks rely on fixed indexes, so the table is put into its reset state before a
    // test body runs, and a failure here stops the test.
    PasteFixture() { REQUIRE(ColorTableReset(engine)); }

    // Pastes without undo and checks the document afterwards whatever the outcome, so a refused
    // paste is held to the same standard as one that went in. The stored height must equal the sum
    // over the lines, which catches a paste that adds or splits lines without accounting for them.
    FragmentOutcome PasteOutcome(const std::vector<u8>& scrap, const std::wstring& text) {
        // Owns both blocks for the length of the paste; the calls below are given just what Get()
        // returns.
        const FragmentBlocks blocks = BlocksOf(scrap, text);
        const FragmentOutcome outcome =
            ClipFragmentPaste(engine, blocks.Text.Get(), blocks.Scrap.Get(), Announce::No, WithUndo::No);
        CHECK_SOUND(*this);
        CHECK(View.DocHeight == HeightSum());
        return outcome;
    }
    // Folds Refused and Failed into false. Tests that must tell the two apart call PasteOutcome.
    bool PasteBytes(const std::vector<u8>& scrap, const std::wstring& text) {
        return PasteOutcome(scrap, text) == FragmentOutcome::Done;
    }
    bool Paste(const FragmentBuilder& fragment) { return PasteBytes(fragment.Scrap(), fragment.Text()); }

    TextPos CaretPos() const { return {View.CaretLine, View.CaretColumn}; }

    // Counts the lines in front of the given one. An address that is not in the document gives the
    // number of lines, not an error.
    u32 IndexOf(LineAddr at) {
        u32 index = 0;
        for (LineRef& line : AllLines(engine)) {
            if (line.Address() == at) break;
            ++index;
        }
        return index;
    }
    u16 Fonts() const { return Doc.Fonts->Count(); }

    // Reads the table straight from the heap: its first byte is the count and the stops begin at
    // offset 2. They are copied out, so the result outlives the view. A line without the flag, or
    // whose table gives no view, has no stops.
    std::vector<TabStop> TabsOf(LineAddr at) {
        const LineRef line = LineAt(engine, at);
        const VMemView<u8> table(Heap, line->TabTable);
        if (!line->Has(LineFlag::HasTabTable) || !table) return {};
        std::vector<TabStop> stops(table.Span()[0]);
        std::memcpy(stops.data(), table.Span().data() + 2, stops.size() * sizeof(TabStop));
        return stops;
    }

    // Copies the first bytes of the object record behind a run. The index counts from 0 at the
    // line's first run, including runs that were there before the paste, and must exist, since the
    // walk along Next has no end test.
    std::vector<u8> ObjectBytes(LineAddr at, size_t runIndex, size_t size) {
        RunAddr run = LineAt(engine, at)->FirstRun();
        while (runIndex-- > 0) run = RunAt(engine, run)->Next;
        const VMemView<u8> object(Heap, RunAt(engine, run)->ObjectHandle);
        REQUIRE(object.Span().size() >= size);
        return {object.Span().begin(), object.Span().begin() + static_cast<std::ptrdiff_t>(size)};
    }
};

// A fragment of two paragraphs' parts, as a copy from the middle of one line to the middle of the next gives.
FragmentBuilder TwoLines(u32 version = WLF_VERSION) {
    // The damage test computes byte offsets from exactly this shape, one font and one colour in
    // front of the line records. Adding either here moves the records and makes its offsets hit
    // other fields.
    FragmentBuilder fragment(version);
    fragment.Font({}).Colour(kRed).Line({.Text = L"XY", .Flags = kParagraph}).Line({.Text = L"Z", .Flags = kPartial});
    return fragment;
}

}  // namespace

TEST_CASE_FIXTURE(PasteFixture, "A line goes in at the caret, which stays in front of it, with fonts merged") {
    const std::vector<LineAddr> lines = Paragraphs({L"abcd"});
    Caret(0, 2);
    // Taken before the paste, because a font entry added by it gets the old count as its index.
    const u16 fonts = Fonts();
    FragmentBuilder fragment;
    fragment.Font({}).Font({.Face = L"Courier New", .QuarterPoints = 48}).Colour(kRed).Colour(0x123456);
    fragment.Line({.Text = L"XYZW",
                   .Flags = kPartial,
                   .Runs = {{.Length = 2, .Format = {.Style = 1, .Color = 0, .Font = 0}},
                            {.Length = 1, .Format = {.Color = 1, .Font = 1}},
                            {.Length = 1, .Format = {.Style = 1, .Color = 40, .Font = 77}}}});
    REQUIRE(Paste(fragment));
    CHECK(Texts() == TextList{L"abXYZWcd", Mark()});
    CHECK(CaretPos() == TextPos{0, 2});
    // The paste leaves its range in Selection without setting the Selection state flag: End stays
    // at the caret and Anchor marks the far end, here 2 + 4 = 6. Later tests use this range to
    // find what went in.
    CHECK(Selection.End() == TextPos{0, 2});
    CHECK(Selection.Anchor() == TextPos{0, 6});
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Selection));
    // The font the document has already adds no entry; the other adds one.
    REQUIRE(Fonts() == fonts + 1);
    const std::vector<RunSpec> runs = RunsOfLine(lines[0]);
    // The runs are "ab", "XY", "Z", "W" and "cd": the paste cut the document's single run in two
    // and put its three between the halves.
    REQUIRE(runs.size() == 5);
    CHECK(runs[1] == RunSpec{.Length = 2, .Format = {.Style = 1, .Color = kRedIndex, .Font = Font}});
    // A colour the document lacks becomes colour 0, and so do indexes past the fragment's tables, fonts too.
    CHECK(runs[2] == RunSpec{.Length = 1, .Format = {.Color = 0, .Font = fonts}});
    CHECK(runs[3] == RunSpec{.Length = 1, .Format = {.Style = 1, .Color = 0, .Font = 0}});
    CHECK(View.StateFlags.Has(StateFlag::Modified));
}

TEST_CASE_FIXTURE(PasteFixture, "A caret past the end of the text is reached with blanks first") {
    Paragraphs({L"ab"});
    Caret(0, 4);
    REQUIRE(Paste(FragmentBuilder().Font({}).Line({.Text = L"X", .Flags = kPartial})));
    // The text ends at column 2 and the caret stands at 4, so two blanks fill the gap and the "X"
    // lands in column 4. The blanks lie in front of the caret, outside the pasted range, whose far
    // end is 5.
    CHECK(Texts() == TextList{L"ab  X", Mark()});
    CHECK(Selection.Anchor() == TextPos{0, 5});

    ClosingText(L"cd");
    // The same on the document's last line, where the text goes in front of the closing mark and
    // one blank is enough to reach column 3.
    Caret(1, 3);
    REQUIRE(Paste(FragmentBuilder().Font({}).Line({.Text = L"Y", .Flags = kPartial})));
    CHECK(Texts() == TextList{L"ab  X", L"cd Y" + Mark()});
    // The caret stayed in front of the "Y" pasted last, which follows the second line of this paste.
    REQUIRE(Paste(TwoLines()));
    CHECK(Texts() == TextList{L"ab  X", L"cd XY", L"ZY" + Mark()});
}

TEST_CASE_FIXTURE(PasteFixture,
                  "A line that the paste would fill splits at the caret first, and one too long is refused") {
    // The line holds 4000 + 4170 = 8170 characters, and ten more would make 8180. Splitting at the
    // caret first leaves 4010 in one line and 4170 in the next, with the caret still at the end of
    // the head.
    const std::wstring head(4000, L'a');
    const std::wstring tail(4170, L'b');
    Paragraphs({head + tail});
    Caret(0, 4000);
    REQUIRE(Paste(FragmentBuilder().Font({}).Line({.Text = L"0123456789", .Flags = kPartial})));
    CHECK(Texts() == TextList{head + L"0123456789", tail, Mark()});
    CHECK(CaretPos() == TextPos{0, 4000});
    CHECK(View.LineCount == 3);

    // With the caret at the end there is no text behind it that a split could move away, so the
    // line would need 4170 + 4100 = 8270 characters. The refusal must come before the text
    // changes.
    Caret(1, 4170);
    FragmentBuilder tooLong;
    tooLong.Font({}).Line({.Text = std::wstring(4100, L'c'), .Flags = kPartial});
    CHECK(PasteOutcome(tooLong.Scrap(), tooLong.Text()) == FragmentOutcome::Refused);
    CHECK(Texts() == TextList{head + L"0123456789", tail, Mark()});
}

TEST_CASE_FIXTURE(PasteFixture, "Several lines split the caret line around them, without the break before the last") {
    const std::vector<LineAddr> lines = Paragraphs({L"abcd"});
    Caret(0, 2);
    REQUIRE(Paste(TwoLines()));
    // "abcd" is cut at column 2: "XY" joins the part in front and "Z" the part behind, so two
    // records add one line, not two.
    CHECK(Texts() == TextList{L"abXY", L"Zcd", Mark()});
    CHECK(CaretPos() == TextPos{0, 2});
    CHECK(Selection.End() == TextPos{0, 2});
    CHECK(Selection.Anchor() == TextPos{1, 1});

    Caret(1, 1);
    // Read before the paste, so the check below shows that the page break in the fragment did not
    // count as a new page.
    const u16 pages = View.PageCount;
    FragmentBuilder fragment;
    // Ends with an empty partial line, as a copy that reaches just past a line end gives. "Zcd"
    // cut at column 1 becomes "Z1", "22", "33" and "cd", and the range ends at column 0 of the
    // fifth line.
    fragment.Font({})
        .Line({.Text = L"1", .Flags = kParagraph})
        .Line({.Text = L"22", .Flags = kParagraph})
        .Line({.Text = L"33", .Flags = kParagraph.With(LineFlag::ManualPageBreak)})
        .Line({.Text = L"", .Flags = kPartial});
    REQUIRE(Paste(fragment));
    CHECK(Texts() == TextList{L"abXY", L"Z1", L"22", L"33", L"cd", Mark()});
    CHECK(CaretPos() == TextPos{1, 1});
    CHECK(Selection.Anchor() == TextPos{4, 0});
    // The page break sat on the record in front of the last one. The break there comes from
    // splitting the caret line, so the record's manual page break is dropped.
    CHECK_FALSE(LineAt(engine, LineOfIndex(3))->Has(LineFlag::ManualPageBreak));
    CHECK(View.PageCount == pages);
    CHECK(View.LineCount == 6);
    // The original record now holds the text behind the caret, "cd", because new lines are linked
    // in front of it. It has to keep the paragraph end that the caret line had.
    CHECK(LineAt(engine, lines[0])->Has(LineFlag::ParagraphEnd));
}

TEST_CASE_FIXTURE(PasteFixture, "A first line that ended with a line break within its paragraph keeps that break") {
    Paragraphs({L"abcd"});
    Caret(0, 2);
    FragmentBuilder fragment;
    // Both flags together mean a line break inside a paragraph, as opposed to ParagraphEnd alone.
    // The checks look at both because losing Wrapped would quietly turn the break into a paragraph
    // end while the text stayed the same.
    fragment.Font({})
        .Line({.Text = L"XY", .Flags = kParagraph.With(LineFlag::Wrapped)})
        .Line({.Text = L"Z", .Flags = kPartial});
    REQUIRE(Paste(fragment));
    CHECK(Texts() == TextList{L"abXY", L"Zcd", Mark()});
    const LineRef first = LineAt(engine, LineOfIndex(0));
    CHECK(first->Has(LineFlag::ParagraphEnd));
    CHECK(first->Has(LineFlag::Wrapped));
}

TEST_CASE_FIXTURE(PasteFixture, "A page break copied without its line end brings no form feed to pass over") {
    Paragraphs({L"ab"});
    Caret(0, 1);
    FragmentBuilder fragment;
    // The page break flag tempts a reader to skip one character after "b". Here that would be the
    // "d", leaving a single character for a record of two, so the flag may count only together
    // with a line end.
    fragment.Font({})
        .Line({.Text = L"b", .Flags = kPartial.With(LineFlag::ManualPageBreak)})
        .Line({.Text = L"de", .Flags = kPartial});
    // The copy stopped before the first line's end, so no form feed follows its "b".
    REQUIRE(PasteOutcome(fragment.Scrap(), L"bde") == FragmentOutcome::Done);
    CHECK(Texts() == TextList{L"ab", L"deb", Mark()});
}

TEST_CASE_FIXTURE(PasteFixture, "The progress of a paste of several lines ends once its last line is in") {
    ParentWindow& parent = Listen();
    Paragraphs({L"abcd"});
    Caret(0, 2);
    View.StateFlags.Set(StateFlag::Redraw);
    // The lines are recorded at the moment the status text becomes empty, because looking after
    // the paste would hide an end that was reported too early. The first such report is the one
    // checked.
    std::vector<TextList> atEnd;
    parent.Answer([&](Notification notification) {
        if (notification.Code == WLN_STATUSTEXT && View.NotifyText[0] == 0) atEnd.push_back(Texts());
        return 0;
    });
    REQUIRE(Paste(TwoLines()));
    REQUIRE_FALSE(atEnd.empty());
    CHECK(atEnd.front() == TextList{L"abXY", L"Zcd", Mark()});
}

TEST_CASE_FIXTURE(PasteFixture, "Tab stops are scaled to the device's resolution and gain a first-line indent") {
    SwitchPrinter(kPrinter300);
    struct Case {
        u16 Writer;
        i32 Pixels;
    };
    // A stop at 600 written at 600 becomes 600 * 300 / 600 = 300 on this printer, and one written
    // at 300 becomes 600 * 300 / 300 = 600. A resolution of 0 leaves the positions as they are,
    // which also avoids dividing by it.
    for (const Case& each : {Case{600, 300}, Case{300, 600}, Case{0, 600}}) {
        CAPTURE(each.Writer);
        const std::vector<LineAddr> lines = Paragraphs({L"ab", L"cd"});
        // The rounds share one document that grows with each of them, so the index of the new
        // paragraph is looked up.
        Caret(IndexOf(lines[0]), 2);
        FragmentBuilder fragment;
        fragment.Font({}).Resolution(each.Writer);
        fragment.Line({.Text = L"X",
                       .Flags = kParagraph.With(LineFlag::HasTabTable),
                       .Tabs = {{.Pixels = 600, .Units = 1000, .Kind = TabKind::LeftIndent, .Spare = 0},
                                {.Pixels = 1200, .Units = 2000, .Kind = TabKind::Left, .Spare = 0}}});
        fragment.Line({.Text = L"", .Flags = kPartial});
        REQUIRE(Paste(fragment));
        // The line in front of the caret line's record took the part before the caret, and the paste.
        const std::vector<TabStop> stops = TabsOf(LineAt(engine, lines[0])->Prev);
        // Two stops become three: the left indent is followed by a first-line indent at the same
        // position, and the ordinary stop moves back by one. The units are not scaled, so they
        // stay at 1000.
        REQUIRE(stops.size() == 3);
        CHECK(stops[0].Pixels == each.Pixels);
        CHECK(stops[1].Kind == TabKind::FirstLineIndent);
        CHECK(stops[1].Pixels == each.Pixels);
        CHECK(stops[1].Units == 1000);
        CHECK(stops[2].Pixels == 2 * each.Pixels);
        // The table belongs to the pasted paragraph; the record that keeps the text behind the
        // caret must not pick it up.
        CHECK(TabsOf(lines[0]).empty());
    }
}

TEST_CASE_FIXTURE(PasteFixture, "Fragments of older versions are read in their own forms") {
    struct Case {
        // The major version is in the high word and the minor one in the byte below it, so
        // 0x00010B00 is 1.11 and 0x00015B00 is 1.91.
        u32 Version;
        u8 Colour;  // what the fragment's colour 1 becomes
        // The narrower records have no units for a stop, so these must be worked out from its
        // pixels. Otherwise the 7 given below comes through, a value no conversion of 600 pixels
        // is likely to give.
        bool ShortTabs;
    };
    // Before 1.20 a colour byte is the document's own index; the tables and records were narrower before.
    const Case cases[] = {{0x00020000, 0, false},
                          {0x00015B00, 0, false},
                          {0x00011500, 0, true},
                          {0x00010D00, 1, true},
                          {0x00010B00, 1, true}};
    for (const Case& each : cases) {
        CAPTURE(each.Version);
        const LineAddr line = Paragraphs({L"ab"})[0];
        Caret(IndexOf(line), 0);
        FragmentBuilder fragment(each.Version);
        // Colour 1 is one that the document lacks. Translated through the fragment's table it
        // becomes 0; taken as the document's own index it stays 1, which tells the two readings
        // apart.
        fragment.Font({}).Colour(kRed).Colour(0x654321);
        // Older versions carried no paragraph data, whatever the flags say.
        fragment.Line({.Text = L"XY",
                       .Flags = kParagraph.With({LineFlag::HasTabTable, LineFlag::Protected, LineFlag::HasExtra}),
                       .Runs = {{.Length = 2, .Format = {.Color = 1}}},
                       .Tabs = {{.Pixels = 600, .Units = 7, .Kind = TabKind::Right, .Spare = 0}}});
        fragment.Line({.Text = L"Z", .Flags = kPartial});
        REQUIRE(Paste(fragment));
        // The caret was at column 0, so the pasted first line took an empty front part and is
        // linked just before the original record.
        const LineAddr first = LineAt(engine, line)->Prev;
        CHECK(TextOfLine(first) == L"XY");
        CHECK(TextOfLine(line) == L"Zab");
        CHECK(RunsOfLine(first).back().Format.Color == each.Colour);
        const std::vector<TabStop> stops = TabsOf(first);
        REQUIRE(stops.size() == 1);
        CHECK(stops[0].Units == (each.ShortTabs ? DevToUnitsX(View.Unit, engine.Device().Scale(), 600) : 7));
        // The empty line took the record's flags; version 1.11 had another meaning for the protection flag.
        CHECK(LineAt(engine, first)->Has(LineFlag::Protected) == (each.Version != 0x00010B00));
        CHECK_FALSE(LineAt(engine, first)->Has(LineFlag::HasExtra));
    }
}

TEST_CASE_FIXTURE(PasteFixture, "The legacy layout names fonts by slot and colours by their old codes") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab"});
    Caret(0, 1);
    const u16 fonts = Fonts();
    FragmentBuilder fragment;
    fragment.Font({}).Font({.Face = L"Courier New", .QuarterPoints = 48});
    // Bit 0 is bold and the bits from 6 up number the font slot, so 65 means slot 1 in bold. The
    // checks below expect a style of 1, with the slot bits gone and turned into a font index.
    constexpr u8 kSlot1Bold = (1 << 6) | 1;
    fragment.Line({.Text = L"XY",
                   .Flags = kParagraph.With(LineFlag::HasTabTable),
                   .Runs = {{.Length = 1, .Format = {.Style = 0, .Color = 1}},
                            {.Length = 1, .Format = {.Style = kSlot1Bold, .Color = 0}}},
                   .Tabs = {{.Pixels = 600, .Units = 0, .Kind = TabKind::LeftIndent, .Spare = 0}}});
    fragment.Line({.Text = L"Z", .Flags = kPartial});
    REQUIRE(PasteBytes(fragment.LegacyScrap(), fragment.Text()));
    CHECK(Texts() == TextList{L"aXY", L"Zb", Mark()});
    // Holds "aXY" in three runs, one per character: the document's own "a", then the two pasted
    // ones.
    const LineAddr first = LineAt(engine, lines[0])->Prev;
    const std::vector<RunSpec> runs = RunsOfLine(first);
    REQUIRE(runs.size() == 3);
    CHECK(runs[1].Format.Color == kRedIndex);
    CHECK(runs[2].Format.Style == 1);
    // The second slot's font has a bold variant of its own.
    CHECK(Fonts() > fonts);
    const FontEntry* bold = Doc.Fonts->At(runs[2].Format.Font);
    REQUIRE(bold);
    CHECK(bold->Variant == Flags<CharStyle>(CharStyle::Bold));
    CHECK(FaceOfAtom(bold->Face).data() == std::wstring(L"Courier New"));
    const std::vector<TabStop> stops = TabsOf(first);
    // The single left indent gains its first-line indent in this layout too.
    REQUIRE(stops.size() == 2);
    CHECK(stops[1].Kind == TabKind::FirstLineIndent);
}

TEST_CASE_FIXTURE(PasteFixture, "A pasted drawing's segments go with it when its character is deleted") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab"});
    FragmentBuilder fragment;
    // A single character stands for a drawing of 600 segments, all reached through its object
    // record, so deleting the character has to release the whole chain.
    fragment.Font({}).Line(
        {.Text = std::wstring{Placeholder::Object},
         .Flags = kPartial,
         .Runs = {{.Type = RunType::ObjectRecord, .Length = 1, .Object = LineGraphicsData({}, 4, 2, 600)}}});
    const auto pasteAndDelete = [&] {
        Caret(0, 1);
        REQUIRE(Paste(fragment));
        REQUIRE(LineRemoveChars(engine, lines[0], 1, 1));
    };
    pasteAndDelete();
    // Measured after one full round, so that blocks set up on first use do not count as growth.
    const size_t blocks = Heap.Blocks.size();
    // Each drawing's segments fill most of a heap block: kept, they would take twenty more.
    for (int i = 0; i < 20; ++i) pasteAndDelete();
    CHECK(Heap.Blocks.size() <= blocks + 1);
}

TEST_CASE_FIXTURE(PasteFixture, "Objects come with records of their own, in the document's colours and fonts") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab"});
    Caret(0, 1);
    FragmentBuilder fragment;
    fragment.Font({}).Colour(kRed);
    // These indexes refer to the fragment's tables. Both objects must end up with the document's
    // index for red instead, since the format is stored inside their own records.
    const CharFormat red{.Style = 0, .Color = 0, .Font = 0};
    std::vector<u8> graphicsData = LineGraphicsData(red, 8, 90, 3);
    // The count is not to be believed: three segments follow, and the check below expects byte 10
    // to read 3 again after the paste.
    graphicsData[10] = 9;  // a count that the chain does not hold
    fragment.Line({.Text = std::wstring{L'x', Placeholder::OtherObject, Placeholder::Object},
                   .Flags = kPartial,
                   .Runs = {{.Length = 1},
                            {.Type = RunType::Object, .Length = 1, .Object = EmbeddedObjectData(red, 120, 4)},
                            {.Type = RunType::ObjectRecord, .Length = 1, .Object = graphicsData}}});
    REQUIRE(Paste(fragment));
    const std::vector<RunSpec> runs = RunsOfLine(lines[0]);
    // The runs are "a", "x", the two objects and "b", so the objects are at indexes 2 and 3, which
    // the reads of their bytes below rely on.
    REQUIRE(runs.size() == 5);
    CHECK(runs[2].Type == RunType::Object);
    CHECK(runs[3].Type == RunType::ObjectRecord);
    CHECK(TextOfLine(lines[0]) == std::wstring{L'a', L'x', Placeholder::OtherObject, Placeholder::Object, L'b'});
    // The line is as high as the tallest object above its baseline and the deepest below it.
    CHECK(LineAt(engine, lines[0])->Ascent == 120);
    CHECK(LineAt(engine, lines[0])->Descent == 90);
    const std::vector<u8> embedded = ObjectBytes(lines[0], 2, 14);
    CHECK(embedded[1] == kRedIndex);
    CHECK(embedded[10] == 0);  // the object's value is not carried
    // The segments are chained in the reverse of their order in the fragment.
    const std::vector<u8> graphics = ObjectBytes(lines[0], 3, 16);
    CHECK(graphics[10] == 3);
    u32 segment = 0;
    std::memcpy(&segment, graphics.data() + 12, sizeof segment);
    std::vector<u16> order;
    // A segment starts with the four-byte handle of the next one, and 0 ends the chain. Bytes 20
    // and 21 hold a number, low byte first, by which the segments can be told apart.
    while (segment != 0) {
        const VMemView<u8> bytes(Heap, static_cast<VHandle>(segment));
        REQUIRE(bytes.Span().size() >= 22);
        order.push_back(static_cast<u16>(bytes.Span()[20] | (bytes.Span()[21] << 8)));
        std::memcpy(&segment, bytes.Span().data(), sizeof segment);
    }
    CHECK(order == std::vector<u16>{2, 1, 0});
}

TEST_CASE_FIXTURE(PasteFixture, "Runs of the two kinds that hold only a format go in as text of their own type") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab"});
    Caret(0, 1);
    // Named by value; the runs carry no object data, just a length and a format. They must keep
    // their types and not merge with the plain text around them, so four runs are expected.
    constexpr auto kThird = static_cast<RunType>(3);
    constexpr auto kFourth = static_cast<RunType>(4);
    FragmentBuilder fragment;
    fragment.Font({}).Line(
        {.Text = L"XYZ", .Flags = kPartial, .Runs = {{.Type = kThird, .Length = 2}, {.Type = kFourth, .Length = 1}}});
    REQUIRE(Paste(fragment));
    CHECK(Texts() == TextList{L"aXYZb", Mark()});
    CHECK(RunsOfLine(lines[0]) == std::vector<RunSpec>{{.Length = 1, .Format = {.Font = Font}},
                                                       {.Type = kThird, .Length = 2, .Format = {.Font = Font}},
                                                       {.Type = kFourth, .Length = 1, .Format = {.Font = Font}},
                                                       {.Length = 1, .Format = {.Font = Font}}});
}

TEST_CASE_FIXTURE(PasteFixture, "A damaged fragment is refused and leaves the document as it was, still editable") {
    using Mutation = std::function<void(std::vector<u8> & scrap, std::wstring & text)>;
    // Offsets into the fragment of TwoLines(): one font, one colour, then the first line record at 160.
    constexpr size_t kLines = 56 + 100 + 4;
    // Numbers in the scrap are stored low byte first.
    const auto setU16 = [](std::vector<u8>& scrap, size_t at, u16 value) {
        scrap[at] = static_cast<u8>(value);
        scrap[at + 1] = static_cast<u8>(value >> 8);
    };
    struct Case {
        const char* Name;
        Mutation Damage;
    };
    // Each case spoils one thing in a fragment that otherwise pastes. Some values contradict
    // another field, such as a run of 5 in a line of 2 characters; others, such as 900 fonts,
    // would carry a reader past the end of the block.
    const Case cases[] = {
        {"the scrap ends early", [](auto& scrap, auto&) { scrap.pop_back(); }},
        {"more lines than records", [&](auto& scrap, auto&) { setU16(scrap, 4, 3); }},
        {"a marker of nothing", [&](auto& scrap, auto&) { setU16(scrap, 0, 0x1234); }},
        {"no major version", [&](auto& scrap, auto&) { setU16(scrap, 10, 0); }},
        {"fonts beyond the scrap", [&](auto& scrap, auto&) { setU16(scrap, 48, 900); }},
        {"colours beyond the scrap", [&](auto& scrap, auto&) { setU16(scrap, 152, 900); }},
        {"a count that the runs do not cover", [&](auto& scrap, auto&) { setU16(scrap, kLines, 3); }},
        {"a run longer than its line", [&](auto& scrap, auto&) { setU16(scrap, kLines + 16, 5); }},
        {"a line longer than a line can be", [&](auto& scrap, auto&) { setU16(scrap, kLines, 9000); }},
        {"text shorter than its lines", [](auto&, auto& text) { text.resize(3); }},
        {"a tab table that is not there",
         [&](auto& scrap, auto&) { setU16(scrap, kLines + 6, (kParagraph.With(LineFlag::HasTabTable)).Bits()); }},
        {"a picture", [&](auto& scrap, auto&) { setU16(scrap, kLines + 14, 6); }},
        {"an input field", [&](auto& scrap, auto&) { setU16(scrap, kLines + 14, 9); }},
    };
    const FragmentBuilder fragment = TwoLines();
    for (const Case& each : cases) {
        CAPTURE(each.Name);
        Paragraphs({L"abcd"});
        Caret(0, 2);
        // Read again for each case, since earlier rounds leave their paragraphs and an inserted
        // "!" behind.
        const TextList before = Texts();
        const u32 lines = View.LineCount;
        // Fresh copies, so that damage does not add up from case to case.
        std::vector<u8> scrap = fragment.Scrap();
        std::wstring text = fragment.Text();
        each.Damage(scrap, text);
        CHECK(PasteOutcome(scrap, text) == FragmentOutcome::Refused);
        CHECK(Texts() == before);
        CHECK(View.LineCount == lines);
        // Unchanged text does not prove that nothing was left half done, so an ordinary insertion
        // must work after the refusal as well.
        CHECK(TextInsertString(engine, L"!", {}));
        CHECK_SOUND(*this);
    }
}

TEST_CASE_FIXTURE(PasteFixture, "Tab stops and objects that the document cannot hold are refused") {
    struct Case {
        const char* Name;
        FragmentLineSpec Line;
    };
    // Holds two segments of 22 bytes. The last case cuts off the second, so the first still
    // announces a successor that the data does not contain.
    const std::vector<u8> graphics = LineGraphicsData({}, 1, 1, 2);
    const Case cases[] = {
        {
            "a tab kind of nothing",
            {.Text = L"X",
             .Flags = kParagraph.With(LineFlag::HasTabTable),
             .Tabs = {{.Pixels = 10, .Units = 0, .Kind = static_cast<TabKind>(12), .Spare = 0}}},
        },
        {
            "tab stops out of order",
            {.Text = L"X",
             .Flags = kParagraph.With(LineFlag::HasTabTable),
             .Tabs = {{.Pixels = 20, .Units = 0, .Kind = TabKind::Left, .Spare = 0},
                      {.Pixels = 10, .Units = 0, .Kind = TabKind::Left, .Spare = 0}}},
        },
        {
            "a tab run of two characters",
            {.Text = L"\t\t", .Flags = kPartial, .Runs = {{.Type = RunType::Tab, .Length = 2}}},
        },
        {
            "an object of two characters",
            {.Text = L"xx",
             .Flags = kPartial,
             .Runs = {{.Type = RunType::Object, .Length = 2, .Object = EmbeddedObjectData({}, 1, 1)}}},
        },
        {
            "segments that never end",
            {.Text = L"x",
             .Flags = kPartial,
             .Runs = {{.Type = RunType::ObjectRecord,
                       .Length = 1,
                       .Object = std::vector<u8>(graphics.begin(), graphics.end() - 22)}}},
        },
    };
    for (const Case& each : cases) {
        CAPTURE(each.Name);
        Paragraphs({L"ab"});
        Caret(0, 1);
        FragmentBuilder fragment;
        fragment.Font({}).Line(each.Line);
        // A paragraph's line needs one behind it for the text after the caret. Giving it an empty
        // one leaves the tab stops as the only thing wrong.
        if (each.Line.Flags.Has(LineFlag::ParagraphEnd)) fragment.Line({.Text = L"", .Flags = kPartial});
        const TextList before = Texts();
        CHECK(PasteOutcome(fragment.Scrap(), fragment.Text()) == FragmentOutcome::Refused);
        CHECK(Texts() == before);
    }
}

TEST_CASE_FIXTURE(PasteFixture,
                  "The selection is replaced, a protected caret line is left alone, and wrapping follows") {
    const std::vector<LineAddr> lines = Paragraphs({L"abcd", L"efgh"});
    // The paste first removes "bc", so "Q" goes in at column 1, where the selection began, and the
    // caret stays there.
    Select({0, 1}, {0, 3});
    FragmentBuilder one;
    one.Font({}).Line({.Text = L"Q", .Flags = kPartial});
    REQUIRE(Paste(one));
    CHECK(Texts() == TextList{L"aQd", L"efgh", Mark()});
    CHECK(CaretPos() == TextPos{0, 1});
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Selection));

    LineAt(engine, lines[1])->Set(LineFlag::Protected);
    Caret(1, 2);
    // A protected caret line is not a refusal: the paste reports Done and changes nothing, so
    // callers cannot take Done to mean that text went in.
    CHECK(Paste(one));
    CHECK(Texts() == TextList{L"aQd", L"efgh", Mark()});

    View.DisplayFlags.Set(DisplayFlag::WordWrap);
    // The line becomes "aQd wwww xxxx", wider than a limit measured on its first eight characters,
    // so it has to be wrapped again after the paste. The caret stays at its place in the first of
    // the new lines.
    WrapAt(WidthOf(L"aQd wwww", 8).Device);
    Caret(0, 3);
    FragmentBuilder words;
    words.Font({}).Line({.Text = L" wwww xxxx", .Flags = kPartial});
    REQUIRE(Paste(words));
    CHECK(Texts() == TextList{L"aQd ", L"wwww ", L"xxxx", L"efgh", Mark()});
    CHECK(CaretPos() == TextPos{0, 3});
}

namespace {

// A window with undo, whose row the paste is given as a message would give it.
class UndoWindow : public EngineWindow {
public:
    UndoWindow() : EngineWindow(WLS_UNDO) {}

    // Works on the row directly, as no message is sent for the paste itself. The row is held until
    // the method returns, covering the caret move, the paste and the check, and is let go before
    // the test sends its next message. The column comes before the line in the caret call, the
    // reverse of TextPos.
    bool Paste(const FragmentBuilder& fragment, TextPos at) {
        const FragmentBlocks blocks = BlocksOf(fragment.Scrap(), fragment.Text());
        HeldRow row(Window());
        REQUIRE(ViewCaretToLineCol(*row, at.Column, at.Line));
        const bool done = ClipFragmentInsert(*row, blocks.Text.Get(), blocks.Scrap.Get(), Announce::No, WithUndo::Yes);
        CHECK(CheckDocument(*row) == "");
        return done;
    }

    // Reads at most 63 characters and the NUL, enough for the short texts here. Returning through
    // c_str() drops the unused rest of the buffer.
    std::wstring Text() {
        std::wstring text(64, L'\0');
        Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
        return text.c_str();
    }
};

}  // namespace

TEST_CASE("A paste with undo is taken back as an inserted range") {
    UndoWindow window;
    window.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abcd"));
    // Empties the undo list after the text is set, so that the paste is what the type query and
    // the undo below refer to.
    window.Send(WLM_CLEARUNDO);
    REQUIRE(window.Paste(TwoLines(), {0, 2}));
    CHECK(window.Text() == L"abXY\r\nZcd");
    CHECK(window.Send(WLM_GETUNDOTYPE) == static_cast<LRESULT>(UndoType::Insertion));
    // One undo takes back both lines and rejoins the split caret line.
    CHECK(window.Send(WLM_UNDO));
    CHECK(window.Text() == L"abcd");
}

TEST_CASE_FIXTURE(PasteFixture, "What a copy writes pastes back with its runs and tab stops") {
    const LineAddr first = ParagraphOfRuns({L"one", L"\t", L"two"});
    Paragraphs({L"three", L"four"});
    GiveTabs(first, {{.Pixels = 600, .Units = 1000, .Kind = TabKind::Left, .Spare = 0}});
    // Covers "e\ttwo", "three" and "fo", so the fragment starts and ends inside a line.
    Select({0, 2}, {2, 2});
    const std::optional<ClipCopy> copy = SelectionCopy(engine, CopyWhat::Fragment, EndRange::No);
    REQUIRE(copy);
    REQUIRE(copy->Fragment.Scrap);
    // With the flag still set the paste would replace the copied text instead of adding to the
    // document.
    View.StateFlags.Clear(StateFlag::Selection);
    Caret(2, 4);
    REQUIRE(
        ClipFragmentInsert(engine, copy->Fragment.Text.Get(), copy->Fragment.Scrap.Get(), Announce::No, WithUndo::No));
    CHECK_SOUND(*this);
    CHECK(Texts() == TextList{L"one\ttwo", L"three", L"foure\ttwo", L"three", L"fo", Mark()});
    CHECK(CaretPos() == TextPos{2, 4});
    CHECK(Selection.Anchor() == TextPos{4, 2});
    const LineAddr pasted = LineOfIndex(2);
    // The pasted "e" has the same format as "four" and merges with it into one run of 5.
    CHECK(RunsOfLine(pasted) == std::vector<RunSpec>{{.Length = 5, .Format = {.Font = Font}},
                                                     {.Type = RunType::Tab, .Length = 1, .Format = {.Font = Font}},
                                                     {.Length = 3, .Format = {.Font = Font}}});
    const std::vector<TabStop> stops = TabsOf(pasted);
    REQUIRE(stops.size() == 1);
    CHECK(stops[0].Pixels == 600);
    CHECK(stops[0].Units == 1000);
}

TEST_CASE_FIXTURE(PasteFixture, "Marked text stays marked behind its opening mark, and paragraph data comes along") {
    Paragraphs({L"ab"});
    Caret(0, 1);
    // The first four bytes give the size of the whole block, themselves included: 4 + two
    // characters of 2 bytes = 8.
    const std::vector<u8> extra{8, 0, 0, 0, 'p', 0, 'q', 0};
    const std::wstring marked{Placeholder::MarkOpen, L'm', Placeholder::MarkClose};
    FragmentBuilder fragment;
    fragment.Font({});
    fragment.Line({.Text = marked,
                   .Flags = kParagraph.With({LineFlag::HasTabTable, LineFlag::HasExtra}),
                   .Runs = {{.Type = RunType::Tab, .Length = 1},
                            {.Type = RunType::MarkedText, .Length = 1},
                            {.Type = RunType::Tab, .Length = 1}},
                   .Tabs = {{.Pixels = 50, .Units = 0, .Kind = TabKind::Left, .Spare = 0}},
                   .Extra = extra});
    // Marked text without an opening mark in its own line. It is expected to arrive as plain text,
    // unlike the "m" above.
    fragment.Line({.Text = L"n",
                   .Flags = kParagraph.With(LineFlag::HasTabTable),
                   .Runs = {{.Type = RunType::MarkedText, .Length = 1}},
                   .Tabs = {{.Pixels = 70, .Units = 0, .Kind = TabKind::Left, .Spare = 0}}});
    fragment.Line({.Text = L"", .Flags = kPartial});
    REQUIRE(Paste(fragment));
    const LineAddr first = LineOfIndex(0);
    const LineAddr second = LineOfIndex(1);
    CHECK(Texts() == TextList{L"a" + marked, L"n", L"b", Mark()});
    CHECK(RunsOfLine(first)[2].Type == RunType::MarkedText);
    CHECK(RunsOfLine(second)[0].Type == RunType::Text);
    CHECK(TabsOf(first).size() == 1);
    // Marked text made plain keeps the paragraph from taking the record's table.
    CHECK(TabsOf(second).empty());
    const LineRef line = LineAt(engine, first);
    REQUIRE(line->Has(LineFlag::HasExtra));
    const VMemView<u8> data(Heap, line->Extra);
    CHECK(std::vector<u8>(data.Span().begin(), data.Span().end()) == extra);
}

TEST_CASE_FIXTURE(PasteFixture, "No byte of a fragment changed, nor its text cut short, leaves the document unsound") {
    // Builds the same three lines for each form, with the object left out where asked. Tabs, extra
    // data, a style and a drawing are included so that changed bytes reach many kinds of record.
    const auto fill = [](FragmentBuilder& fragment, bool objects) {
        fragment.Font({}).Colour(kRed);
        fragment.Line({.Text = L"a\tb",
                       .Flags = kParagraph.With({LineFlag::HasTabTable, LineFlag::HasExtra}),
                       .Runs = {{.Length = 1}, {.Type = RunType::Tab, .Length = 1}, {.Length = 1}},
                       .Tabs = {{.Pixels = 50, .Units = 70, .Kind = TabKind::LeftIndent, .Spare = 0}},
                       .Extra = {6, 0, 0, 0, 'e', 0}});
        FragmentLineSpec second{.Text = L"c", .Flags = kParagraph, .Runs = {{.Length = 1, .Format = {.Style = 1}}}};
        if (objects) {
            second.Text += Placeholder::Object;
            second.Runs.push_back(
                {.Type = RunType::ObjectRecord, .Length = 1, .Object = LineGraphicsData({}, 4, 2, 2)});
        }
        fragment.Line(second).Line({.Text = L"d", .Flags = kPartial});
    };
    FragmentBuilder current;
    FragmentBuilder old(0x00010B00);
    FragmentBuilder legacy;
    fill(current, true);
    fill(old, true);
    fill(legacy, false);
    // The font descriptions are left alone: any bytes there describe some font, and each would be realised.
    struct Form {
        const char* Name;
        std::vector<u8> Scrap;
        std::wstring Text;
        size_t FontsFrom;
        size_t FontsTo;
    };
    const Form forms[] = {{"current", current.Scrap(), current.Text(), 54, 152},
                          {"1.11", old.Scrap(), old.Text(), 50, 148},
                          {"legacy", legacy.LegacyScrap(), legacy.Text(), 10, 382}};
    // Changed flags may protect what went in.
    View.OptionFlags.Set(OptionFlag::ProtectedEditable);
    for (const Form& form : forms) {
        CAPTURE(form.Name);
        size_t taken = 0;
        // Steps over the font descriptions: when the next offset would be FontsFrom it goes on at
        // FontsTo, so the current form jumps from 53 to 152.
        for (size_t at = 0; at < form.Scrap.size(); at = at + 1 == form.FontsFrom ? form.FontsTo : at + 1) {
            // Zero and 0xFF try the extremes of a field, and flipping the lowest bit gives a near
            // miss. The flip differs from the original in any case, while zero may repeat a byte
            // that was already 0, and then the fragment is pasted undamaged.
            for (const u8 value : {u8{0}, u8{0xFF}, static_cast<u8>(form.Scrap[at] ^ 1)}) {
                CAPTURE(at);
                CAPTURE(value);
                std::vector<u8> damaged = form.Scrap;
                damaged[at] = value;
                Caret(0, 1);
                // Clears the range of the round before, so that the comparison below tells whether
                // this paste put anything in.
                Selection = {};
                const FragmentOutcome outcome = PasteOutcome(damaged, form.Text);
                // A damaged fragment is refused before anything changes, or it goes in whole.
                CHECK(outcome != FragmentOutcome::Failed);
                if (outcome != FragmentOutcome::Done) continue;
                ++taken;
                // What went in can be taken out again, which keeps the document small.
                if (Selection.Anchor() == Selection.End()) continue;
                // The paste records its range without the flag, and the deletion is to work on
                // that range as a selection.
                View.StateFlags.Set(StateFlag::Selection);
                CHECK(TextDeleteRange(engine, Announce::No, WithUndo::No) == DeleteOutcome::Done);
                CHECK_SOUND(*this);
            }
        }
        // The block's NUL can stand for the last character, so the text is cut by two at least.
        for (size_t length = 0; length + 1 < form.Text.size(); ++length) {
            CAPTURE(length);
            Caret(0, 1);
            CHECK(PasteOutcome(form.Scrap, form.Text.substr(0, length)) == FragmentOutcome::Refused);
        }
        // Many a change falls on bytes that no reader looks at.
        CHECK(taken > 0);
    }
    CHECK(TextInsertString(engine, L"!", {}));
    CHECK_SOUND(*this);
}

TEST_CASE_FIXTURE(PasteFixture, "A line pasted into a heading that goes on ends the paragraph before the heading") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab", L"cd"});
    {
        // Sets up a first line whose paragraph runs on into a heading that does not end either.
        // The block ends the two line references before the paste starts.
        LineRef before = LineAt(engine, lines[0]);
        before->Set(LineFlag::ParagraphEnd, false);
        before->Set(LineFlag::Wrapped);
        LineRef heading = LineAt(engine, lines[1]);
        heading->Set(LineFlag::ParagraphEnd, false);
        heading->Kind = ParaKind::Heading;
    }
    Caret(1, 1);
    REQUIRE(Paste(FragmentBuilder().Font({}).Line({.Text = L"X", .Flags = kPartial})));
    CHECK(Texts() == TextList{L"ab", L"cXd", Mark()});
    // The flag was cleared above, so the paste itself must have ended the paragraph in front of
    // the heading.
    CHECK(LineAt(engine, lines[0])->EndsParagraph());
}
