/*
 * Prints a line with a picture in it and checks the page record against the bitmap, metafile and
 * clip calls that the output DC received. PutBitmap and PutMetafile insert through the engine's
 * own insert functions, then ChangePicture edits the picture's heap record to set crops, sizes or
 * handles that a case needs. Expected positions come from scaling screen pixels with the window's
 * own ratios through Printer. Most tests put the picture between "a" and "b", so it is item 1, its
 * cell starts where item 0 ends, and a RecordingDC is closed before its lists are read.
 */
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
    // With a ratio of zero each expected width would be zero too, and the comparisons would tell
    // nothing.
    REQUIRE(ratios.X > 0);
    return ratios;
}

// Changes the record of the picture on the first line.
template <typename Change>
void ChangePicture(PaintedWindow& window, Change change) {
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        // The change is applied to each picture run of the line, so a test that means one picture
        // keeps only one there.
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
        // With the caret between the two letters the insertion splits the text, which gives the
        // three runs that PrintPicture counts on.
        row.View.CaretColumn = 1;
        const std::string bytes = GradedDib(kPictWidth, kPictHeight);
        REQUIRE(PictInsertPackedDib(row, GlobalCopyOf(std::span<const char>(bytes)),
                                    {.AdvanceCaret = true, .Scale = scale}));
    });
    // The crop is written after the insertion, straight into the record, where the offsets are 16
    // bits wide.
    ChangePicture(window, [&](PictureObj& picture) {
        picture.OffsetX = static_cast<i16>(crop.x);
        picture.OffsetY = static_cast<i16>(crop.y);
    });
}

// Scales screen pixels to printer pixels by a ratio in thousandths. The product is taken in 64
// bits so that it cannot overflow, and the division cuts towards zero: at a ratio of 1500, 5 gives
// 7 and -5 gives -7. The expected values depend on this rounding, so scaling a sum can differ from
// summing scaled parts.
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
    // Guards the index below: "a", the picture and "b" have to be an item each, even when the
    // picture draws nothing.
    REQUIRE(printed.Line.Items.size() == 3);
    printed.Record = printed.Line.Items[1].Record;
    // Copied out because the recording ends with this function.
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
    // A negative crop cuts from the left and top: {-5, -2} leaves the source from 5, 2 on, 15 by 4
    // pixels, and the item stays where it was. A positive one cuts from the right and bottom and
    // moves the item: {4, 1} leaves 16 by 5 pixels from 0, 0, shifted by 4 and 1.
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
        // The right edge of "a", where the cell begins before a crop shifts the picture.
        const i32 start = printed.Line.Items[0].Record.X + printed.Line.Items[0].Record.Width;
        CHECK(record.Type == test.Type);
        CHECK(record.Handle);
        CHECK(record.Width == Printer(kPictWidth, ratio.X));
        CHECK(record.Height == Printer(kPictHeight, ratio.Y));
        CHECK(record.X == start + Printer(test.Shift.x, ratio.X));
        // The picture stands on the baseline, so its distance from the line's top is the line's
        // ascent less its own scaled height.
        const i32 below = printed.Line.Ascent - Printer(kPictHeight, ratio.Y);
        CHECK(below > 0);
        CHECK(record.OffsetY == below + Printer(test.Shift.y, ratio.Y));
        // Measured from the cell's start and not from record.X: a crop moves the picture but not
        // the text after it.
        CHECK(printed.Line.Items[2].Record.X == start + record.Width);
        const SIZE source{test.Source.right - test.Source.left, test.Source.bottom - test.Source.top};
        CHECK(record.SourceX == test.Source.left);
        CHECK(record.SourceY == test.Source.top);
        // For a bitmap these two wrap fields carry the width and height of the source part.
        CHECK(record.WrapWidth == source.cx);
        CHECK(record.WrapMode == source.cy);
        // The records are in the document printer's pixels whatever DC they go to, here one of the screen's
        // resolution: at natural size the source's screen pixels become printer pixels.
        REQUIRE(printed.Drawn.size() == 1);
        const POINT at{kPrintBody.left + record.X, kPrintBody.top + kPrintY + record.OffsetY};
        const SIZE cell{record.Width, record.Height};
        const SIZE natural{Printer(source.cx, ratio.X), Printer(source.cy, ratio.Y)};
        // The target of a fitted bitmap depends on its proportions, which the next test checks.
        if (test.Type != PageRecordType::FittedBitmap)
            CHECK(Edges(printed.Drawn[0].Target) == SizedAt(at, test.Natural ? natural : cell));
        const RECT& drawnFrom = printed.Drawn[0].Source;
        CHECK(drawnFrom.left == test.Source.left);
        CHECK(drawnFrom.right - drawnFrom.left == source.cx);
        // The row is counted from the bottom of the bitmap here, while Source counts from its top.
        // A source that ends at row 5 of 6 therefore starts at 1, and one that reaches the bottom
        // starts at 0.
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
    // The proportions are compared by cross multiplication, without a division. Divided by
    // kPictWidth, the bound says that the height which the width calls for is less than two pixels
    // from the drawn one, which leaves room for rounding.
    CHECK(std::abs((target.right - target.left) * kPictHeight - (target.bottom - target.top) * kPictWidth) <
          2 * kPictWidth);
    // The fitted picture needs about a quarter of the widened cell; a stretched one would fill it
    // and fail here.
    CHECK(target.right - target.left < wide.Record.Width / 2);
}

TEST_CASE("a picture that shows nothing prints nothing") {
    struct Case {
        const char* Name;
        PictScale Scale;
        void (*Change)(PictureObj&);
    };
    // Each case takes away one thing that drawing needs: a cell width, a cell height, some source
    // pixels or the bitmap itself. The crop of -20 cuts off all 20 columns. The lambdas capture
    // nothing, so they convert to the plain function pointer in Case.
    const Case cases[] = {
        {"fitted into no width", PictScale::Aspect, [](PictureObj& picture) { picture.Width = 0; }},
        {"fitted into no height", PictScale::Aspect, [](PictureObj& picture) { picture.Ascent = 0; }},
        {"stretched to no size", PictScale::Stretch, [](PictureObj& picture) { picture.Width = 0; }},
        {"cropped away", PictScale::Natural, [](PictureObj& picture) { picture.OffsetX = -kPictWidth; }},
        {"without a bitmap", PictScale::Natural, [](PictureObj& picture) { picture.Dib = 0; }},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Name);
        // A new window for each case, so that one change does not carry over into the next.
        PaintedWindow window;
        PutBitmap(window, test.Scale);
        ChangePicture(window, test.Change);
        CHECK(PrintPicture(window).Drawn.empty());
    }
}

TEST_CASE("a picture run without its record prints as an empty bitmap") {
    PaintedWindow window;
    // Set up by hand, as an insertion would make a record: the run carries VHandle::None where the
    // handle would be. The literal is split because \x04b would be read as the one character 0x4B.
    window.SetLines(
        {{L"a\x04"
          L"b",
          {{RunType::Text, 1, {}},
           {RunType::Picture, 1, std::bit_cast<CharFormat>(VHandle::None)},
           {RunType::Text, 1, {}}}}});
    const PrintedPicture printed = PrintPicture(window);
    CHECK(printed.Record.Type == PageRecordType::Bitmap);
    CHECK(!printed.Record.Handle);
    // The run still yields an item, so the line keeps its three, but it takes no room.
    CHECK(printed.Record.Width == 0);
    CHECK(printed.Drawn.empty());
}

namespace {

constexpr int kMetaWidth = 100;
constexpr int kMetaHeight = 50;

// A black box that fills the metafile's own extent.
UniqueMetafile BlackBox() {
    // With no file name the metafile is kept in memory. No window origin or extent is recorded in
    // it, so those that the tests see come from the printing code and not from playing the box.
    const HDC recording = CreateMetaFileW(nullptr);
    REQUIRE(recording);
    SelectObject(recording, GetStockObject(BLACK_BRUSH));
    Rectangle(recording, 0, 0, kMetaWidth, kMetaHeight);
    return UniqueMetafile(CloseMetaFile(recording));
}

// "a", the black box in `scale` with these crop offsets, "b"; with bounds, the box is the metafile's own.
void PutMetafile(PaintedWindow& window, PictScale scale, POINT crop, bool bounds) {
    window.SetLines({{L"ab"}});
    window.With([&](Engine& row) {
        row.View.CaretColumn = 1;
        const WindowDC screen = ClientDC(nullptr);
        // With the screen's own resolution as units per inch, one unit of the box is one screen
        // pixel, and the box stands for 100 by 50 of them.
        const PlaceableBox box{.Right = kMetaWidth,
                               .Bottom = kMetaHeight,
                               .UnitsPerInch = static_cast<u16>(GetDeviceCaps(screen.Get(), LOGPIXELSX))};
        REQUIRE(PictInsertMetafile(row, BlackBox(), {.AdvanceCaret = true, .Scale = scale}, {kMetaWidth, kMetaHeight},
                                   bounds ? &box : nullptr));
    });
    ChangePicture(window, [&](PictureObj& picture) {
        picture.OffsetX = static_cast<i16>(crop.x);
        picture.OffsetY = static_cast<i16>(crop.y);
    });
}

}  // namespace

TEST_CASE("a metafile prints in a mapping of its own: cropped and clipped at natural size, or stretched, or fitted") {
    // The same printer name is used for the output DC below, so the records are played into a DC
    // of the printer chosen here.
    UsePrinter(kPrinter600);
    struct Case {
        PictScale Scale;
        POINT Crop;
        bool Bounds;
        PageRecordType Type;
    };
    const Case cases[] = {
        {PictScale::Natural, {-10, 0}, true, PageRecordType::Metafile},
        {PictScale::Natural, {10, 5}, true, PageRecordType::Metafile},
        {PictScale::Natural, {0, 0}, false, PageRecordType::Metafile},
        {PictScale::Stretch, {0, 0}, true, PageRecordType::StretchedMetafile},
        {PictScale::Aspect, {0, 0}, true, PageRecordType::FittedMetafile},
    };
    for (const Case& test : cases) {
        CAPTURE(static_cast<int>(test.Scale));
        CAPTURE(test.Crop.x);
        PaintedWindow window;
        const Ratios ratio = RatiosOf(window);
        PutMetafile(window, test.Scale, test.Crop, test.Bounds);
        // A cell twice as high as the picture, which a fitted one does not fill.
        if (test.Scale == PictScale::Aspect) ChangePicture(window, [](PictureObj& p) { p.Ascent = 2 * kMetaHeight; });
        const UniqueDC printer(CreateDCW(nullptr, kPrinter600, nullptr, nullptr));
        REQUIRE(printer);
        RecordingDC output(printer.Get());
        const PrintedLine printed = PrintLineItems(window, 0, output.Dc());
        output.Close();
        const PageRecord& record = printed.Items[1].Record;
        CHECK(record.Type == test.Type);
        CHECK(record.Handle);
        const i32 width = Printer(kMetaWidth, ratio.X);
        const i32 height = Printer(kMetaHeight, ratio.Y);
        CHECK(record.Width == width);
        // The metafile's window is its box, when it has one.
        REQUIRE(output.WindowOrigins.size() == (test.Bounds ? 1 : 0));
        if (test.Bounds) {
            CHECK(output.WindowOrigins[0].x == 0);
            CHECK(output.WindowExtents[0].cx == kMetaWidth);
            CHECK(output.WindowExtents[0].cy == kMetaHeight);
        }
        // One viewport is set for the picture whatever its scale, and it has the picture's full
        // scaled size even when a crop hides part of it.
        REQUIRE(output.ViewportOrigins.size() == 1);
        REQUIRE(output.ViewportExtents.size() == 1);
        // Shows that the metafile was really played and not only its mapping set up.
        CHECK(!output.Rectangles.empty());
        const POINT item{kPrintBody.left + record.X, kPrintBody.top + kPrintY + record.OffsetY};
        const POINT origin = output.ViewportOrigins[0];
        const SIZE extent = output.ViewportExtents[0];
        CHECK(extent.cx == width);
        CHECK(extent.cy == height);
        // Stretched and fitted pictures start at the item's corner and set no clip, as a crop
        // counts only at natural size.
        if (test.Type != PageRecordType::Metafile) {
            CHECK(origin.x == item.x);
            CHECK(origin.y == item.y);
            CHECK(output.Clips.empty());
            continue;
        }
        // A positive crop moves the picture into its cell, a negative one moves its start out of it.
        const POINT shift{Printer(test.Crop.x, ratio.X), Printer(test.Crop.y, ratio.Y)};
        // Unlike a bitmap's record, whose position already includes a positive crop, this one
        // keeps the cell's corner, and the shift shows only in the viewport origin.
        CHECK(origin.x == item.x + shift.x);
        CHECK(origin.y == item.y + shift.y);
        REQUIRE(output.Clips.size() == 1);
        const RECT& clip = output.Clips[0];
        // The clip is where the cell and the shifted picture overlap. With a crop of -10 it starts
        // at the cell's left edge and ends 10 screen pixels early, as the picture does; with 10 it
        // starts 10 in and ends at the cell's right edge.
        CHECK(clip.left == item.x + std::max<LONG>(shift.x, 0));
        CHECK(clip.top == item.y + std::max<LONG>(shift.y, 0));
        CHECK(clip.right == std::min<LONG>(item.x + width, origin.x + width));
        CHECK(clip.bottom == std::min<LONG>(item.y + record.Height, origin.y + height));
    }
}

TEST_CASE("on a display a metafile is drawn onto white in its box") {
    DibCanvas canvas(1400, 800);
    // The canvas is made white first, so black pixels can only come from printing.
    PatBlt(canvas.Dc(), 0, 0, 1400, 800, WHITENESS);
    PaintedWindow window;
    PutMetafile(window, PictScale::Natural, {-10, 0}, true);
    const PrintedLine printed = PrintLineItems(window, 0, canvas.Dc());
    const PageRecord& record = printed.Items[1].Record;
    const Ratios ratio = RatiosOf(window);
    // The crop of -10 leaves 90 of the 100 columns, which show from the cell's left edge on.
    const RECT box{kPrintBody.left + record.X, kPrintBody.top + kPrintY + record.OffsetY,
                   kPrintBody.left + record.X + Printer(kMetaWidth - 10, ratio.X),
                   kPrintBody.top + kPrintY + record.OffsetY + Printer(kMetaHeight, ratio.Y)};
    // The samples reach two pixels beyond the box, so it has to end inside the canvas.
    REQUIRE(box.right < 1400);
    REQUIRE(box.bottom < 800);
    // Black all over the part that shows, white just beyond it.
    int black = 0;
    int samples = 0;
    // Stays two pixels off the edges, where rounding may decide the colour, and takes every
    // seventh pixel both ways.
    for (int y = box.top + 2; y < box.bottom - 2; y += 7) {
        for (int x = box.left + 2; x < box.right - 2; x += 7, ++samples) black += canvas.At(x, y) == RGB(0, 0, 0);
    }
    CHECK(black == samples);
    // Two pixels beyond each side. The point on the left would be black if the columns cropped
    // away were drawn outside the cell.
    for (const POINT outside : {POINT{box.left - 2, box.top + 5}, POINT{box.right + 2, box.top + 5},
                                POINT{box.left + 5, box.bottom + 2}, POINT{box.left + 5, box.top - 2}})
        CHECK(canvas.At(outside.x, outside.y) == RGB(255, 255, 255));
}

TEST_CASE("a line that starts with a picture tells the parent whether the picture holds a metafile") {
    PaintedWindow window;
    window.SetLines({{L"b"}});
    window.With([&](Engine& row) {
        const std::string bytes = GradedDib(kPictWidth, kPictHeight);
        REQUIRE(PictInsertPackedDib(row, GlobalCopyOf(std::span<const char>(bytes)), {.Scale = PictScale::Natural}));
    });
    // Kept so that the record can get its own bitmap back at the end.
    u32 dib = 0;
    ChangePicture(window, [&](const PictureObj& picture) { dib = picture.Dib; });
    REQUIRE(dib != 0);

    struct Case {
        u32 Dib, Metafile;
        LRESULT Code;
    };
    // Only a nonzero mark and no real handle, so it must not stay in the record when the document
    // is freed.
    constexpr u32 kSomeMetafile = 1;
    // A bitmap alone answers 4; a metafile answers 8 whether or not there is a bitmap beside it.
    for (const Case& test : {Case{dib, 0, 4}, Case{dib, kSomeMetafile, 8}, Case{0, kSomeMetafile, 8}}) {
        CAPTURE(test.Dib);
        CAPTURE(test.Metafile);
        ChangePicture(window, [&](PictureObj& picture) {
            picture.Dib = test.Dib;
            picture.Metafile = test.Metafile;
        });
        // Sent after the record has changed and before the code is asked for, in each case anew.
        window.Send(WLM_NOTIFYCARETLINE);
        CHECK(window.Send(WLM_GETRUNTEXTTYPE) == test.Code);
    }
    // The document frees only what it holds.
    ChangePicture(window, [&](PictureObj& picture) {
        picture.Dib = dib;
        picture.Metafile = 0;
    });
}

TEST_CASE("a metafile whose box a damaged file made too large for 32 bits prints in the metafile's own window") {
    UsePrinter(kPrinter600);
    struct Case {
        const char* Name;
        std::array<i32, 4> Bounds;
    };
    // From INT32_MIN to INT32_MAX is 2^32 - 1, more than a signed 32-bit width holds. A height of
    // INT32_MIN fits, but its magnitude, 2^31, does not.
    const Case boxes[] = {
        {"wider than 32 bits", {INT32_MIN, 0, INT32_MAX, kMetaHeight}},
        {"of a height without a magnitude", {0, 0, kMetaWidth, INT32_MIN}},
    };
    for (const Case& box : boxes) {
        for (const PictScale scale : {PictScale::Natural, PictScale::Stretch, PictScale::Aspect}) {
            CAPTURE(box.Name);
            CAPTURE(static_cast<int>(scale));
            PaintedWindow window;
            const Ratios ratio = RatiosOf(window);
            PutMetafile(window, scale, {0, 0}, true);
            // The insertion gets a sound box, and the extreme edges are written over it in the
            // order left, top, right, bottom.
            ChangePicture(window, [&](PictureObj& picture) { std::ranges::copy(box.Bounds, picture.Bounds); });
            const UniqueDC printer(CreateDCW(nullptr, kPrinter600, nullptr, nullptr));
            REQUIRE(printer);
            RecordingDC output(printer.Get());
            const PageRecord record = PrintLineItems(window, 0, output.Dc()).Items[1].Record;
            output.Close();
            // Zero in both fields goes with a metafile that is played without a window origin or
            // extent being set.
            CHECK(record.WrapWidth == 0);
            CHECK(record.WrapMode == 0);
            CHECK(output.WindowOrigins.empty());
            CHECK(output.WindowExtents.empty());
            // The picture is not given up with its box: the viewport still has the picture's
            // scaled size, and the box is still drawn.
            REQUIRE(output.ViewportExtents.size() == 1);
            CHECK(output.ViewportExtents[0].cx == Printer(kMetaWidth, ratio.X));
            CHECK(output.ViewportExtents[0].cy == Printer(kMetaHeight, ratio.Y));
            CHECK(!output.Rectangles.empty());
        }
    }
}
