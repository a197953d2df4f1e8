/*
 * Checks how pictures, drawings and other object runs are laid out and painted within a line, by
 * painting a window and reading its pixels back. The picture tests go through InsertPicture, which
 * inserts a packed bitmap at the caret and returns the geometry that the pixel checks then use.
 * The object tests write raw records into the engine's heap with MakeSegment and MakeObject, and
 * SetObjectLine then builds a line whose middle run carries the record's handle. Handles run from
 * line to object to first segment to next segment, so the records are built in the reverse order.
 */
#include <doctest/doctest.h>

#include <array>
#include <bit>
#include <cstring>

#include "base/drawing.h"
#include "base/global_memory.h"
#include "core/document/drawing.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_position.h"
#include "edit/picture_insert.h"
#include "tests/support/dib_samples.h"
#include "tests/view/painted_window.h"
#include "view/engine_palette.h"

namespace {

constexpr int kPictWidth = 20;

// A bitmap in which every pixel tells its place, so that a picture drawn shifted or mirrored shows it.
UniqueGlobal GradedBlock(int height) {
    const std::string bytes = GradedDib(kPictWidth, height);
    return GlobalCopyOf(std::span<const char>(bytes));
}

// The pixels of the rectangle that are not the graded bitmap's, its top left at the rectangle's.
int GradedMisses(const Snapshot& pixels, const RECT& area) {
    // Each comparison adds 0 or 1, so 0 means an exact match and the area's full pixel count means
    // that nothing matched. An empty area also gives 0.
    int misses = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            misses += pixels.At(x, y) != GradedColor(x - area.left, y - area.top);
    }
    return misses;
}

struct PictureLine {
    int Left = 0;       // the picture's screen x
    int Top = 0;        // its top
    int Ascent = 0;     // the line's
    int TextAfter = 0;  // the x of the character after it
};

// "a", the picture, "b" on the first line.
PictureLine InsertPicture(PaintedWindow& window, int height, Flags<DisplayFlag> display = {}) {
    window.SetLines({{L"ab"}});
    PictureLine geometry;
    window.With([&](Engine& row) {
        row.View.DisplayFlags.Set(display);
        // Column 1 lies between "a" and "b", so the picture becomes character 1 and "b" moves to
        // index 2.
        row.View.CaretColumn = 1;
        // The caret goes past the picture, which would show a frame in its place while it stood on it.
        REQUIRE(PictInsertPackedDib(row, GradedBlock(height), {.AdvanceCaret = true}));
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        REQUIRE(line->Count == 3);
        geometry.Left = LineCharToX(row, line, 1);
        geometry.TextAfter = LineCharToX(row, line, 2);
        geometry.Ascent = line->Ascent;
        // The picture's bottom edge rests on the baseline, and the first line starts at y 0, so
        // its top is the ascent less its height.
        geometry.Top = line->Ascent - height;
        // A point inside the picture stands before it, and takes the picture's kind.
        row.View.CurRunType = RunType::Text;
        // The point is 18 pixels into a picture 20 wide, far past its middle, yet even with
        // Nearest the index must stay 1. CurRunType is set to Text beforehand so that the next
        // check can only pass if this call changes it.
        CHECK(LineXToChar(row, line, geometry.Left + kPictWidth - 2, HitRounding::Nearest).Index == 1);
        CHECK(row.View.CurRunType == RunType::Picture);
        CHECK(LineXToChar(row, line, geometry.TextAfter + 1, HitRounding::Nearest).Index >= 2);
    });
    return geometry;
}

}  // namespace

TEST_CASE("a picture shows its pixels on the line's baseline, and the text after it moves past it") {
    const u16 font = 0;
    for (const int height : {8, 40}) {
        CAPTURE(height);
        PaintedWindow window;
        const PictureLine at = InsertPicture(window, height);
        CHECK(at.Left == TextWidth(window, font, L"a"));
        CHECK(at.TextAfter == at.Left + kPictWidth);
        const Snapshot pixels = window.FullRepaint();
        CHECK(GradedMisses(pixels, {at.Left, at.Top, at.Left + kPictWidth, at.Ascent}) == 0);
        // Above and below the picture the line's background shows.
        const RECT column{at.Left, 0, at.Left + kPictWidth, at.Top};
        // When the picture reaches the top of the line, at.Top is 0, the column is empty and both
        // sides are 0.
        CHECK(pixels.Count(kWhite, column) == kPictWidth * at.Top);
        CheckSameAsFullRepaint(window);
    }
}

TEST_CASE("while pictures are shown as outlines only a black frame is drawn in the cell") {
    PaintedWindow window;
    const PictureLine at = InsertPicture(window, 12, DisplayFlag::PictureFrames);
    const Snapshot pixels = window.FullRepaint();
    // The area leaves out the one-pixel frame on each side: 18 by 10 pixels, so 180 misses are
    // expected.
    CHECK(GradedMisses(pixels, {at.Left + 1, at.Top + 1, at.Left + kPictWidth - 1, at.Ascent - 1}) ==
          (kPictWidth - 2) * (12 - 2));
    CHECK(pixels.At(at.Left, at.Top) == kBlack);
    CHECK(pixels.At(at.Left + kPictWidth - 1, at.Ascent - 1) == kBlack);
    CHECK(pixels.At(at.Left + kPictWidth / 2, at.Top + 6) == kWhite);
}

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr u16 kObjectWidth = 30;

void PutU16(std::span<u8> bytes, size_t at, u16 value) {
    // Copied bytewise because a field may sit at an offset that its type's alignment does not
    // allow, such as the 32-bit coordinates from offset 6. The caller must keep the whole value
    // inside the span.
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}
void PutU32(std::span<u8> bytes, size_t at, u32 value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

// An object record of 16 bytes: kObjectWidth wide, `ascent` high, with `count` segments from `first`.
VHandle MakeObject(Engine& row, u16 ascent, u16 count = 0, VHandle first = VHandle::None) {
    const VHandle handle = VMemAlloc(row.Heap, kDrawingHeadSize);
    REQUIRE(handle != VHandle::None);
    const VMemView<u8> bytes(row.Heap, handle);
    // Zeroed first, so that the head fields not set below have a known value.
    std::ranges::fill(bytes.Span(), u8{0});
    PutU16(bytes.Span(), 4, kObjectWidth);
    PutU16(bytes.Span(), 6, ascent);
    PutU16(bytes.Span(), kDrawingSegmentCountAt, count);
    PutU32(bytes.Span(), kDrawingFirstSegmentAt, static_cast<u32>(first));
    return handle;
}

// Writes the next handle at 0, the flags at 4 and four 32-bit coordinates at 6, 10, 14 and 18. A
// list is built from its tail, since `next` must already be a valid handle or None.
VHandle MakeSegment(Engine& row, VHandle next, u16 flags, std::array<i32, 4> coords) {
    const VHandle handle = VMemAlloc(row.Heap, kDrawingSegmentSize);
    REQUIRE(handle != VHandle::None);
    const VMemView<u8> bytes(row.Heap, handle);
    PutU32(bytes.Span(), 0, static_cast<u32>(next));
    PutU16(bytes.Span(), 4, flags);
    for (size_t i = 0; i < coords.size(); ++i) PutU32(bytes.Span(), 6 + 4 * i, static_cast<u32>(coords[i]));
    return handle;
}

// "a", an object run of `type` whose record `make` gives, "b".
template <typename Make>
void SetObjectLine(PaintedWindow& window, RunType type, Make make) {
    VHandle object = VHandle::None;
    // The record is made before the line, because its handle is stored in the run's format below.
    window.With([&](Engine& row) { object = make(row); });
    // The literal is split because a hex escape takes every hex digit after it: "\x05b" would be
    // the single character 0x5B, leaving two characters for three runs of one each.
    window.SetLines(
        {{L"a\x05"
          L"b",
          {{RunType::Text, 1, {}}, {type, 1, std::bit_cast<CharFormat>(object)}, {RunType::Text, 1, {}}}}});
}

int LineAscent(PaintedWindow& window) {
    int ascent = 0;
    window.With([&](Engine& row) { ascent = LineAt(row, window.LineOfIndex(0))->Ascent; });
    return ascent;
}

}  // namespace

TEST_CASE("a drawing fills its box and draws the segments whose flags are clear, scaled from the printer") {
    PaintedWindow window;
    constexpr u16 kAscent = 4;
    i32 ratioX = 0;
    i32 ratioY = 0;
    window.With([&](Engine& row) {
        ratioX = row.Device().RatioX;
        ratioY = row.Device().RatioY;
    });
    REQUIRE(ratioX > 0);
    // The ratios are printer units per 1000 screen pixels, so this is about 20 pixels across, cut
    // down to a whole unit.
    const i32 length = 20 * ratioX / 1000;
    const i32 drop = 2 * ratioY / 1000;
    SetObjectLine(window, RunType::ObjectRecord, [&](Engine& row) {
        // If this vertical segment were drawn, it would add black pixels just past the end of the
        // shown one, still inside the box, and the total count below would be too high.
        const VHandle hidden = MakeSegment(row, VHandle::None, 1, {length, 0, length, 3 * drop});
        const VHandle shown = MakeSegment(row, hidden, 0, {0, drop, length, drop});
        return MakeObject(row, kAscent, 2, shown);
    });
    const Snapshot pixels = window.FullRepaint();
    const int left = TextWidth(window, 0, L"a");
    // Scaled back from the stored length rather than taken as 20, since the first division may
    // have lost a fraction. With a ratio of 3125, length is 62 and this gives 620005 / 31250 = 19.
    // The 64-bit products keep the multiplication from overflowing.
    const int screenLength = static_cast<int>((i64{length} * 10000 + 5) / (i64{ratioX} * 10));
    const int screenDrop = static_cast<int>((i64{drop} * 10000 + 5) / (i64{ratioY} * 10));
    // The object's top is kAscent above the baseline, and the segment lies screenDrop below that
    // top.
    const int y = LineAscent(window) - kAscent + screenDrop;
    const RECT box{left, 0, left + kObjectWidth, 60};
    // The two counts work together: the second finds an unbroken row of black at y, the first
    // shows that the box holds no other black.
    CHECK(pixels.Count(kBlack, box) == screenLength);
    CHECK(pixels.Count(kBlack, RECT{left, y, left + screenLength, y + 1}) == screenLength);
    CheckSameAsFullRepaint(window);
}

TEST_CASE("an object without a painter of its own draws nothing in its column, and the text after it moves past it") {
    PaintedWindow window;
    SetObjectLine(window, RunType::Object, [](Engine& row) { return MakeObject(row, 6); });
    const int left = TextWidth(window, 0, L"a");
    int height = 0;
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        height = line->Height();
        CHECK(LineCharToX(row, line, 2) == left + kObjectWidth);
    });
    {
        const HDC dc = GetDC(window.Window());
        FillSolid(dc, {0, 0, 400, 300}, kRed);
        ReleaseDC(window.Window(), dc);
    }
    // FALSE asks for no background erase, which could wipe the red out before the line is painted.
    InvalidateRect(window.Window(), nullptr, FALSE);
    const Snapshot pixels = window.Pixels();
    // Red must survive over the line's whole height in the object's column, not just the object's
    // own 6 pixels. As both counts are equal, no red is left anywhere else, so the rest was
    // painted over.
    CHECK(pixels.Count(kRed) == kObjectWidth * height);
    CHECK(pixels.Count(kRed, RECT{left, 0, left + kObjectWidth, height}) == kObjectWidth * height);
}

TEST_CASE("pictures are drawn in a palette of 256 colours that the engine windows share while one lives") {
    // Holds only if no PaintedWindow from elsewhere is still alive at this point.
    CHECK(EnginePalette() == nullptr);
    {
        PaintedWindow first;
        const HPALETTE palette = EnginePalette();
        REQUIRE(palette);
        // With a null buffer GetPaletteEntries copies nothing and returns the number of entries in
        // the palette.
        CHECK(GetPaletteEntries(palette, 0, 0, nullptr) == 256);
        PALETTEENTRY entry{};
        REQUIRE(GetPaletteEntries(palette, 37, 1, &entry) == 1);
        CHECK(RGB(entry.peRed, entry.peGreen, entry.peBlue) == RGB(38, 38, 127));
        {
            // The second window must share the same handle, and its end at the close of this block
            // must not free the palette while the first still lives.
            const PaintedWindow second;
            CHECK(EnginePalette() == palette);
        }
        CHECK(EnginePalette() == palette);
        const PictureLine at = InsertPicture(first, 8);
        CHECK(GradedMisses(first.FullRepaint(), {at.Left, at.Top, at.Left + kPictWidth, at.Ascent}) == 0);
    }
    CHECK(EnginePalette() == nullptr);
}
