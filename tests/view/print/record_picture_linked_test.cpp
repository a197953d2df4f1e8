#include <doctest/doctest.h>

#include <array>
#include <bit>

#include "base/global_memory.h"
#include "core/document/record_ref.h"
#include "core/picture/picture_obj.h"
#include "edit/picture_insert.h"
#include "tests/support/dib_samples.h"
#include "tests/support/printers.h"
#include "tests/view/print/printed_items.h"

namespace {

constexpr int kPictWidth = 20;
// Lower than the text, so that it stands below the line's top.
constexpr int kPictHeight = 6;

struct Ratios {
    i32 X = 0;
    i32 Y = 0;
};

Ratios RatiosOf(PaintedWindow& window) {
    Ratios ratios;
    window.With([&](Engine& row) { ratios = {row.Device().RatioX, row.Device().RatioY}; });
    REQUIRE(ratios.X > 0);
    return ratios;
}

// Changes the record of the picture on the first line.
template <typename Change>
void ChangePicture(PaintedWindow& window, Change change) {
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        for (const RunRef& run : RunsOf(row, *line)) {
            if (run->Type != RunType::Picture) continue;
            const VMemView<PictureObj> picture(row.Heap, run->Object());
            REQUIRE(picture);
            change(*picture);
        }
    });
}

// "a", a graded bitmap of kPictWidth by kPictHeight in `scale` with these crop offsets, "b".
void PutBitmap(PaintedWindow& window, PictScale scale, POINT crop = {}) {
    window.SetLines({{L"ab"}});
    window.With([&](Engine& row) {
        row.View.CaretColumn = 1;
        const std::string bytes = GradedDib(kPictWidth, kPictHeight);
        REQUIRE(PictInsertPackedDib(row, GlobalCopyOf(std::span<const char>(bytes)),
                                    {.AdvanceCaret = true, .Scale = scale}));
    });
    ChangePicture(window, [&](PictureObj& picture) {
        picture.OffsetX = static_cast<i16>(crop.x);
        picture.OffsetY = static_cast<i16>(crop.y);
    });
}

i32 Printer(i32 value, i32 ratio) {
    return static_cast<i32>(i64{value} * ratio / 1000);
}

// A rectangle as its four edges, which compare.
std::array<LONG, 4> Edges(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

std::array<LONG, 4> SizedAt(POINT at, SIZE size) {
    return {at.x, at.y, at.x + size.cx, at.y + size.cy};
}

// The picture's item and where the recording drew it.
struct PrintedPicture {
    PageRecord Record;
    PrintedLine Line;
    std::vector<RecordingDC::Bitmap> Drawn;
};

PrintedPicture PrintPicture(PaintedWindow& window) {
    RecordingDC output;
    PrintedPicture printed{.Line = PrintLineItems(window, 0, output.Dc())};
    output.Close();
    REQUIRE(printed.Line.Items.size() == 3);
    printed.Record = printed.Line.Items[1].Record;
    printed.Drawn = output.Bitmaps;
    return printed;
}

}  // namespace

TEST_CASE("a bitmap prints in its cell in printer pixels, at natural size cropped, stretched or fitted") {
    struct Case {
        PictScale Scale;
        POINT Crop;
        PageRecordType Type;
        RECT Source;   // of the bitmap, from its top left
        POINT Shift;   // of the item by the crop, screen pixels
        bool Natural;  // drawn at the source's size, else at the cell's
    };
    const Case cases[] = {
        {PictScale::Natural, {0, 0}, PageRecordType::Bitmap, {0, 0, kPictWidth, kPictHeight}, {}, true},
        {PictScale::Natural, {-5, -2}, PageRecordType::Bitmap, {5, 2, kPictWidth, kPictHeight}, {}, true},
        {PictScale::Natural, {4, 1}, PageRecordType::Bitmap, {0, 0, kPictWidth - 4, kPictHeight - 1}, {4, 1}, true},
        // A crop shows only at natural size.
        {PictScale::Stretch, {-5, 0}, PageRecordType::StretchedBitmap, {0, 0, kPictWidth, kPictHeight}, {}, false},
        {PictScale::Aspect, {0, 0}, PageRecordType::FittedBitmap, {0, 0, kPictWidth, kPictHeight}, {}, false},
        // Modes beyond the known ones stretch, as on the screen.
        {static_cast<PictScale>(5),
         {0, 0},
         PageRecordType::StretchedBitmap,
         {0, 0, kPictWidth, kPictHeight},
         {},
         false},
    };
    for (const Case& test : cases) {
        CAPTURE(static_cast<int>(test.Scale));
        CAPTURE(test.Crop.x);
        PaintedWindow window;
        const Ratios ratio = RatiosOf(window);
        PutBitmap(window, test.Scale, test.Crop);
        const PrintedPicture printed = PrintPicture(window);
        const PageRecord& record = printed.Record;
        const i32 start = printed.Line.Items[0].Record.X + printed.Line.Items[0].Record.Width;
        CHECK(record.Type == test.Type);
        CHECK(record.Handle);
        CHECK(record.Width == Printer(kPictWidth, ratio.X));
        CHECK(record.Height == Printer(kPictHeight, ratio.Y));
        CHECK(record.X == start + Printer(test.Shift.x, ratio.X));
        const i32 below = printed.Line.Ascent - Printer(kPictHeight, ratio.Y);
        CHECK(below > 0);
        CHECK(record.OffsetY == below + Printer(test.Shift.y, ratio.Y));
        CHECK(printed.Line.Items[2].Record.X == start + record.Width);
        const SIZE source{test.Source.right - test.Source.left, test.Source.bottom - test.Source.top};
        CHECK(record.SourceX == test.Source.left);
        CHECK(record.SourceY == test.Source.top);
        CHECK(record.WrapWidth == source.cx);
        CHECK(record.WrapMode == source.cy);
        // The recording has the screen's resolution, so natural size is the source's.
        REQUIRE(printed.Drawn.size() == 1);
        const POINT at{kPrintBody.left + record.X, kPrintBody.top + kPrintY + record.OffsetY};
        const SIZE cell{record.Width, record.Height};
        if (test.Type != PageRecordType::FittedBitmap)
            CHECK(Edges(printed.Drawn[0].Target) == SizedAt(at, test.Natural ? source : cell));
        const RECT& drawnFrom = printed.Drawn[0].Source;
        CHECK(drawnFrom.left == test.Source.left);
        CHECK(drawnFrom.right - drawnFrom.left == source.cx);
        CHECK(drawnFrom.top == kPictHeight - test.Source.bottom);
        CHECK(drawnFrom.bottom - drawnFrom.top == source.cy);
    }
}

TEST_CASE("a fitted bitmap keeps its proportions inside its cell") {
    PaintedWindow window;
    const Ratios ratio = RatiosOf(window);
    PutBitmap(window, PictScale::Aspect);
    // A cell as wide as four of the picture: it fills the cell's height.
    ChangePicture(window, [](PictureObj& picture) { picture.Width = 4 * kPictWidth; });
    const PrintedPicture wide = PrintPicture(window);
    REQUIRE(wide.Drawn.size() == 1);
    const RECT& target = wide.Drawn[0].Target;
    CHECK(target.bottom - target.top == Printer(kPictHeight, ratio.Y));
    CHECK(std::abs((target.right - target.left) * kPictHeight - (target.bottom - target.top) * kPictWidth) <
          2 * kPictWidth);
    CHECK(target.right - target.left < wide.Record.Width / 2);
}

TEST_CASE("a picture that shows nothing prints nothing") {
    struct Case {
        const char* Name;
        PictScale Scale;
        void (*Change)(PictureObj&);
    };
    const Case cases[] = {
        {"fitted into no width", PictScale::Aspect, [](PictureObj& picture) { picture.Width = 0; }},
        {"fitted into no height", PictScale::Aspect, [](PictureObj& picture) { picture.Ascent = 0; }},
        {"stretched to no size", PictScale::Stretch, [](PictureObj& picture) { picture.Width = 0; }},
        {"cropped away", PictScale::Natural, [](PictureObj& picture) { picture.OffsetX = -kPictWidth; }},
        {"without a bitmap", PictScale::Natural, [](PictureObj& picture) { picture.Dib = 0; }},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Name);
        PaintedWindow window;
        PutBitmap(window, test.Scale);
        ChangePicture(window, test.Change);
        CHECK(PrintPicture(window).Drawn.empty());
    }
}

TEST_CASE("a picture run without its record prints as an empty bitmap") {
    PaintedWindow window;
    window.SetLines(
        {{L"a\x04"
          L"b",
          {{RunType::Text, 1, {}},
           {RunType::Picture, 1, std::bit_cast<CharFormat>(VHandle::None)},
           {RunType::Text, 1, {}}}}});
    const PrintedPicture printed = PrintPicture(window);
    CHECK(printed.Record.Type == PageRecordType::Bitmap);
    CHECK(!printed.Record.Handle);
    CHECK(printed.Record.Width == 0);
    CHECK(printed.Drawn.empty());
}
