/*
 * Builds object runs byte by byte in the engine's heap, prints their line into a RecordingDC and
 * compares the page record with what was drawn. MakeObject lays out the record, and PutObject puts
 * its handle in a run between "a" and "b", so the object is item 1 of the printed line and "b" is
 * item 2. The recording is closed before its lists are read.
 */
#include <doctest/doctest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "core/document/drawing.h"
#include "core/document/record_ref.h"
#include "tests/view/print/printed_items.h"

namespace {

constexpr u16 kCellWidth = 30;
constexpr u16 kCellAscent = 4;
constexpr size_t kAscentAt = 6;
constexpr size_t kDescentAt = 8;
constexpr size_t kValueAt = 10;

// Copies bytes because fields such as the coordinates at offset 6 are not aligned for their type.
// The width written is that of Value, so callers cast to the field's exact size.
template <typename Value>
void Put(const VMemView<u8>& bytes, size_t at, Value value) {
    REQUIRE(at + sizeof(value) <= bytes.Span().size());
    std::memcpy(bytes.Span().data() + at, &value, sizeof(value));
}

// An object record kCellWidth wide and kCellAscent high; for a drawing, with these segments chained behind it.
VHandle MakeObject(Engine& row, const std::vector<DrawingSegment>& segments, u32 value = 0) {
    VHandle next = VHandle::None;
    // Goes backwards so that each segment can store the handle of the one after it. The last
    // stores None, and `next` ends as the first segment's handle.
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        const VHandle handle = VMemAlloc(row.Heap, kDrawingSegmentSize);
        const VMemView<u8> bytes(row.Heap, handle);
        REQUIRE(bytes);
        Put(bytes, 0, static_cast<u32>(next));
        Put(bytes, 4, segment->Flags);
        const i32 coords[] = {segment->X1, segment->Y1, segment->X2, segment->Y2};
        for (size_t index = 0; index < 4; ++index) Put(bytes, 6 + 4 * index, coords[index]);
        next = handle;
    }
    const VHandle handle = VMemAlloc(row.Heap, kDrawingHeadSize);
    const VMemView<u8> bytes(row.Heap, handle);
    REQUIRE(bytes);
    std::ranges::fill(bytes.Span(), u8{0});
    Put(bytes, 4, kCellWidth);
    Put(bytes, kAscentAt, kCellAscent);
    Put(bytes, kDescentAt, u16{0});
    // The value is written only without segments; a drawing gets its segment count and first
    // handle instead.
    if (segments.empty()) {
        Put(bytes, kValueAt, value);
    } else {
        Put(bytes, kDrawingSegmentCountAt, static_cast<u16>(segments.size()));
        Put(bytes, kDrawingFirstSegmentAt, static_cast<u32>(next));
    }
    return handle;
}

// "a", an object run of `type`, "b".
void PutObject(PaintedWindow& window, RunType type, const std::vector<DrawingSegment>& segments, u32 value = 0) {
    VHandle object = VHandle::None;
    window.With([&](Engine& row) { object = MakeObject(row, segments, value); });
    // The literal is split because \x05b would be read as the one character 0x5B. The handle
    // travels in the bits of the run's CharFormat, which bit_cast allows only at equal sizes.
    window.SetLines(
        {{L"a\x05"
          L"b",
          {{RunType::Text, 1, {}}, {type, 1, std::bit_cast<CharFormat>(object)}, {RunType::Text, 1, {}}}}});
}

}  // namespace

TEST_CASE("a drawing prints the segments whose flags are clear, in printer pixels from its top, within its box") {
    PaintedWindow window;
    PutObject(window, RunType::ObjectRecord,
              {{.X1 = 0, .Y1 = 5, .X2 = 150, .Y2 = 5},
               {.Flags = 1, .X1 = 0, .Y1 = 0, .X2 = 10, .Y2 = 10},
               {.X1 = 20, .Y1 = 0, .X2 = 20, .Y2 = 30}});
    i32 ratioX = 0;
    i32 ratioY = 0;
    window.With([&](Engine& row) {
        ratioX = row.Device().RatioX;
        ratioY = row.Device().RatioY;
    });
    RecordingDC output;
    const PrintedLine printed = PrintLineItems(window, 0, output.Dc());
    output.Close();
    const PageRecord& record = printed.Items[1].Record;
    CHECK(record.Type == PageRecordType::Lines);
    CHECK(record.Width == kCellWidth * ratioX / 1000);
    CHECK(record.Height == printed.Height);
    // Ratios are in thousandths: at 2000 the ascent of 4 would become 8. The rest of the line's
    // ascent is the drop that stands the object on the baseline.
    const i32 drop = printed.Ascent - kCellAscent * ratioY / 1000;
    CHECK(drop > 0);
    CHECK(record.OffsetY == drop);
    CHECK(printed.Items[2].Record.X == record.X + record.Width);
    const POINT origin{kPrintBody.left + record.X, kPrintBody.top + kPrintY + record.OffsetY};
    REQUIRE(output.Lines.size() == 2);
    CHECK(output.Lines[0].first.x == origin.x);
    // Segment coordinates are added unscaled, unlike the cell's width and ascent.
    CHECK(output.Lines[0].first.y == origin.y + 5);
    CHECK(output.Lines[0].second.x == origin.x + 150);
    CHECK(output.Lines[1].first.x == origin.x + 20);
    CHECK(output.Lines[1].second.y == origin.y + 30);
    REQUIRE(output.Clips.size() == 1);
    const RECT& clip = output.Clips[0];
    CHECK(clip.left == origin.x);
    CHECK(clip.right == origin.x + record.Width);
    // The clip starts at the line's top, not at the object's, and is as high as the line.
    CHECK(clip.top == kPrintBody.top + kPrintY);
    CHECK(clip.bottom == clip.top + record.Height);
}

TEST_CASE("an object of its own kind prints nothing, and keeps its value and its cell in the record") {
    PaintedWindow window;
    // Fills all four bytes, so a narrower copy would not compare equal.
    constexpr u32 kValue = 0x12345678;
    PutObject(window, RunType::Object, {}, kValue);
    RecordingDC output;
    const PrintedLine printed = PrintLineItems(window, 0, output.Dc());
    output.Close();
    const PageRecord& record = printed.Items[1].Record;
    CHECK(record.Type == PageRecordType::Object);
    CHECK(record.Value == static_cast<LPARAM>(kValue));
    CHECK(record.Width > 0);
    CHECK(record.Height > 0);
    CHECK(record.OffsetY > 0);
    CHECK(printed.Items[2].Record.X == record.X + record.Width);
    CHECK(output.Texts.size() == 2);
    CHECK(output.Lines.empty());
}
