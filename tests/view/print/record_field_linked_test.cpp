/*
 * Prints the line "ab" with a field between its characters and checks both the field's record and
 * the text it draws. PutField inserts the field through window messages and then sets its flags
 * directly in the document. PrintLineItems returns three items, the field being the second, and
 * the drawn texts follow the same order, with one text for each line of a multi-line field.
 * Expected positions are worked out from DeviceWidths, and the recording is closed before its
 * texts are read.
 */
#include <doctest/doctest.h>

#include <numeric>

#include "core/document/record_ref.h"
#include "core/fields/field_data.h"
#include "include/engine/field_messages.h"
#include "tests/view/print/printed_items.h"

namespace {

constexpr u16 kEnabled = static_cast<u16>(FieldFlag::Enabled);
constexpr u16 kFixed = static_cast<u16>(FieldFlag::FixedWidth);
constexpr u16 kRight = static_cast<u16>(FieldFlag::RightAligned);
constexpr u16 kMultiLine = static_cast<u16>(FieldFlag::MultiLine);
constexpr u16 kTable = static_cast<u16>(FieldFlag::Table);
constexpr u16 kFieldId = 11;

// Changes the record of the first line's field.
template <typename Change>
void ChangeField(PaintedWindow& window, Change change) {
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        for (const RunRef& run : RunsOf(row, *line)) {
            // On a line without a field `change` is not called and nothing fails, so the field
            // must be inserted first.
            if (!IsFieldRun(run->Type)) continue;
            const VMemView<FieldObj> field(row.Heap, run->Object());
            REQUIRE(field);
            change(*field);
        }
    });
}

// "ab" with a field of `flags` showing `data` between its characters; a width other than 0 is the field's fixed one.
void PutField(PaintedWindow& window, u16 flags, const wchar_t* data, u16 width = 0) {
    window.SetLines({{L"ab"}});
    // The caret stands between "a" and "b", which splits the line into the three runs the tests
    // count on.
    window.With([&](Engine& row) { row.View.CaretColumn = 1; });
    const FieldInsertBlock block{.Id = kFieldId, .Attributes = flags, .Name = L"Amount"};
    REQUIRE(window.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    // The data is addressed by the field's id, so this has to follow the insertion.
    REQUIRE(window.Send(WLM_SETFIELDDATA, kFieldId, reinterpret_cast<LPARAM>(data)) == 1);
    ChangeField(window, [&](FieldObj& field) {
        // The flags as given, whatever insertion added.
        field.FlagWord = static_cast<u16>((field.FlagWord & ~(kEnabled | kFixed | kRight | kMultiLine)) | flags);
        if (width) field.Width = width;
    });
}

i32 Sum(const std::vector<i32>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

}  // namespace

TEST_CASE("a field prints its table text only while enabled, right-aligned in its fixed width when so aligned") {
    // Has to exceed the width of "12.50", or the right-aligned cases would have no offset to show.
    constexpr u16 kWidth = 3000;
    struct Case {
        u16 Flags;
        u16 Width;
        bool Printed;
        bool MovedRight;  // the record starts further right
        bool DrawnRight;  // its text ends at the field's right edge
    };
    const Case cases[] = {
        {kEnabled, 0, true, false, false},
        {0, 0, false, false, false},
        {kEnabled | kFixed, kWidth, true, false, false},
        {kEnabled | kFixed | kRight, kWidth, true, true, true},
        {kFixed | kRight, kWidth, false, true, true},
        // Its lines are aligned one by one.
        {kEnabled | kFixed | kRight | kMultiLine, kWidth, true, false, true},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Flags);
        PaintedWindow window;
        PutField(window, test.Flags, L"12.50", test.Width);
        RecordingDC output;
        const PrintedLine printed = PrintLineItems(window, 0, output.Dc());
        output.Close();
        REQUIRE(printed.Items.size() == 3);
        // The field starts where the "a" before it ends.
        const i32 fieldX = printed.Items[0].Record.X + printed.Items[0].Record.Width;
        const BuiltItem& field = printed.Items[1];
        const std::vector<i32> widths = DeviceWidths(window, 0, L"12.50");
        const i32 width = test.Width ? test.Width : Sum(widths);
        CHECK(field.Record.Width == width);
        // What follows the field starts after its whole width, wherever its text stands.
        CHECK(printed.Items[2].Record.X == fieldX + width);
        if (!test.Printed) {
            CHECK(field.Record.Type == PageRecordType::Skip);
            CHECK(field.Chars.empty());
            // The texts of "a" and "b"; a skipped field takes up its width but draws nothing.
            CHECK(output.Texts.size() == 2);
            continue;
        }
        CHECK(field.Record.Type == PageRecordType::Text);
        CHECK(field.Chars == L"12.50");
        CHECK(field.Advances == widths);
        CHECK(field.Record.WrapWidth == (test.Width ? test.Width : kNoWrapWidth));
        // If the text is 1200 wide in a field of 3000, a single-line field has its record moved by
        // 1800. A multi-line one keeps 0 here, and the shift shows only in the drawn position
        // below.
        const i32 offset = test.MovedRight ? width - Sum(widths) : 0;
        CHECK(field.Record.SourceX == offset);
        CHECK(field.Record.X == fieldX + offset);
        REQUIRE(output.Texts.size() == 3);
        CHECK(output.Texts[1].Chars == L"12.50");
        // Record positions leave out the left edge of the body, while drawn ones include it, so
        // 100 is added.
        CHECK(output.Texts[1].At.x == kPrintBody.left + fieldX + (test.DrawnRight ? width - Sum(widths) : 0));
    }
}

TEST_CASE("a field with its value inline prints its own text, and a single-line field stops at its first return") {
    PaintedWindow window;
    PutField(window, kEnabled, L"table data");
    // Without kTable the data set by PutField is passed over, and the text printed is the "Amount"
    // given on insertion.
    ChangeField(window, [](FieldObj& field) {
        field.FlagWord = static_cast<u16>(field.FlagWord & ~kTable);
        field.Width = 4000;
    });
    CHECK(PrintLineItems(window, 0, nullptr).Items[1].Chars == L"Amount");
    PaintedWindow returns;
    // Without kMultiLine the return and all that follows it are dropped, not joined to the first
    // line.
    PutField(returns, kEnabled, L"first\r\nsecond");
    CHECK(PrintLineItems(returns, 0, nullptr).Items[1].Chars == L"first");
}

TEST_CASE("a multi-line field prints line by line, wrapped at its width after a blank and at its returns") {
    struct Case {
        u16 Flags;
        RecordWrap Mode;
    };
    for (const Case test : {Case{kEnabled | kFixed | kMultiLine, RecordWrap::Wrapped},
                            Case{kEnabled | kFixed | kMultiLine | kRight, RecordWrap::WrappedRight}}) {
        CAPTURE(test.Flags);
        PaintedWindow window;
        const std::vector<i32> widths = DeviceWidths(window, 0, L"aaa bbb");
        // Room for "aaa b" but not for "aaa bb".
        const auto wrap = static_cast<u16>(Sum(widths) - widths[6] - widths[5] + 1);
        PutField(window, test.Flags, L"aaa bbb\r\ncc", wrap);
        RecordingDC output;
        const PrintedLine printed = PrintLineItems(window, 0, output.Dc());
        output.Close();
        const PageRecord& field = printed.Items[1].Record;
        CHECK(field.WrapMode == static_cast<i32>(test.Mode));
        CHECK(field.WrapWidth == wrap);
        // Each line is aligned by itself, so the whole text is not moved as well.
        CHECK(field.SourceX == 0);
        // "a", the field's three lines and "b", which is why the field's lines are found at index
        // + 1.
        REQUIRE(output.Texts.size() == 5);
        const wchar_t* lines[] = {L"aaa ", L"bbb", L"cc"};
        const i32 left = kPrintBody.left + field.X;
        for (size_t index = 0; index < 3; ++index) {
            CAPTURE(index);
            const RecordingDC::Text& drawn = output.Texts[index + 1];
            CHECK(drawn.Chars == lines[index]);
            CHECK(drawn.Advances == DeviceWidths(window, 0, lines[index]));
            // The blank at the end of "aaa " counts in the line's width. At 100 a character the
            // line is 400 wide, so with a wrap of 501 it starts 101 from the left.
            const i32 x = test.Mode == RecordWrap::WrappedRight ? left + wrap - Sum(drawn.Advances) : left;
            CHECK(drawn.At.x == x);
            // Texts[index] is the line before this one; for index 0 it would be the "a" outside
            // the field.
            if (index > 0) CHECK(drawn.At.y > output.Texts[index].At.y);
        }
        // A line ended by wrapping and one ended by a return move down by the same height.
        CHECK(output.Texts[3].At.y - output.Texts[2].At.y == output.Texts[2].At.y - output.Texts[1].At.y);
    }
}

TEST_CASE("a field narrower than any character still prints one character a line") {
    PaintedWindow window;
    // At a width of 1 not even one "W" fits, yet each line has to take a character, or the text
    // would never be used up.
    PutField(window, kEnabled | kFixed | kMultiLine, L"WWW", 1);
    RecordingDC output;
    PrintLineItems(window, 0, output.Dc());
    output.Close();
    REQUIRE(output.Texts.size() == 5);
    // Index 0 and 4 are the "a" and "b" around the field.
    for (size_t index = 1; index < 4; ++index) CHECK(output.Texts[index].Chars == L"W");
}
