/*
 * Exercises the functions that read and change the picture at the caret: its scaling mode, size
 * and crop. PictureLine builds a line of three columns with the picture in the middle, and its
 * Edit and Record reach the stored record directly, so that a setter can be checked without
 * trusting the matching getter. The tests cover the answers away from a picture, signed offsets,
 * the sharing of a new height and values too large to take.
 */
#include "core/document/line_storage.h"
#include "core/memory/vmem.h"
#include "edit/picture_caret.h"
#include "edit/picture_insert.h"
#include "tests/edit/typing_fixture.h"

namespace {

UniqueGlobal SmallDib() {
    // A 4 by 4 bitmap of 4 bytes a pixel needs 64 bytes after the header and has no colour table.
    // The pixels are not filled in, as no test here looks at them.
    UniqueGlobal block = GlobalAllocate(sizeof(BITMAPINFOHEADER) + 4 * 4 * 4);
    const GlobalView<BITMAPINFOHEADER> header(block.Get());
    REQUIRE(header);
    *header = {sizeof(BITMAPINFOHEADER), 4, 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return block;
}

// A line "a", a picture and "b", with the caret on the picture.
class PictureLine {
public:
    PictureLine() {
        window_.MakeLines({L"ab"}, 0, 1);
        HeldRow row = window_.Row();
        REQUIRE(PictInsertPackedDib(*row, SmallDib(), {}));
    }

    HeldRow Row() { return window_.Row(); }
    TypingWindow& Window() { return window_; }

    // Changes the record at the caret in place.
    template <typename Change>
    void Edit(Change change) {
        // The run is looked up at column 1, where the constructor put the picture, and not at the
        // caret's column, so this also works after the caret has moved.
        HeldRow row = Row();
        const LineRef line = CaretLineOf(*row);
        const RunRef run = RunAt(*row, LineFindRun(*row, *line, 1).Run);
        const VMemView<PictureObj> record(row->Heap, run->ObjectHandle);
        change(*record);
    }
    PictureObj Record() {
        PictureObj copy{};
        Edit([&copy](PictureObj& picture) { copy = picture; });
        return copy;
    }

private:
    TypingWindow window_;
};

}  // namespace

TEST_CASE("Away from a picture the getters say so and the setters change nothing") {
    PictureLine line;
    line.Window().PutCaret(0, 0);
    HeldRow row = line.Row();
    CHECK(PictCaretGetScaleMode(*row) == -1);
    CHECK(PictCaretGetSize(*row) == kNoPictureSize);
    CHECK(PictCaretGetCrop(*row) == kNoPictureSize);
    CHECK_FALSE(PictCaretSetScaleMode(*row, 1));
    CHECK_FALSE(PictCaretResize(*row, 100, 100));
    CHECK_FALSE(PictCaretSetCrop(*row, 10, 10));
    // Column 3 is the end of the line, past "a", the placeholder and "b", so there is no run under
    // the caret to ask.
    row->View.CaretColumn = 3;
    CHECK(PictCaretGetScaleMode(*row) == -1);
}

TEST_CASE("The scaling mode and the signed offsets of the picture at the caret are kept") {
    PictureLine line;
    {
        HeldRow row = line.Row();
        CHECK(PictCaretGetScaleMode(*row) == 0);
        CHECK(PictCaretGetCrop(*row) == 0);
        REQUIRE(PictCaretSetScaleMode(*row, 2));
        CHECK(PictCaretGetScaleMode(*row) == 2);
        REQUIRE(PictCaretSetCrop(*row, -500, 500));
    }
    const PictureObj picture = line.Record();
    // The offsets are stored in a converted unit, so the test compares their signs and magnitudes
    // with each other instead of fixed numbers.
    CHECK(picture.OffsetX < 0);
    CHECK(picture.OffsetY > 0);
    CHECK(picture.OffsetX == -picture.OffsetY);
    HeldRow row = line.Row();
    const u32 crop = PictCaretGetCrop(*row);
    // Both offsets come packed as 16-bit halves, x in the low one; without the signed cast a
    // negative offset would read as a large positive one.
    CHECK(static_cast<i16>(LOWORD(crop)) < 0);
    CHECK(static_cast<i16>(HIWORD(crop)) > 0);
    CHECK_FALSE(PictCaretSetCrop(*row, 100000000, 0));
    CHECK(line.Record().OffsetX == picture.OffsetX);
}

TEST_CASE("A new height goes to the ascent, or is shared as ascent and descent were") {
    PictureLine line;
    {
        HeldRow row = line.Row();
        REQUIRE(PictCaretResize(*row, 2540, 2540));
    }
    const PictureObj plain = line.Record();
    const int height = plain.Ascent;
    REQUIRE(height > 10);
    CHECK(plain.Descent == 0);
    CHECK(plain.Width == height);
    struct Row {
        u16 Ascent, Descent;
        int ExpectedAscent;
    };
    // The expected ascent is the old ascent over the old descent in thousandths of the height: 10
    // over 30 gives 333, so a height of 96 becomes 31 and 65. Without ascent it all goes to the
    // descent, and 30 over 10 is more than the whole, so the ascent takes the full height.
    const Row rows[] = {{10, 30, height * 333 / 1000}, {0, 10, 0}, {30, 10, height}};
    for (const Row& shared : rows) {
        CAPTURE(shared.Ascent);
        line.Edit([&shared](PictureObj& picture) {
            picture.Ascent = shared.Ascent;
            picture.Descent = shared.Descent;
        });
        {
            HeldRow row = line.Row();
            REQUIRE(PictCaretResize(*row, 2540, 2540));
        }
        const PictureObj picture = line.Record();
        CHECK(picture.Ascent == shared.ExpectedAscent);
        // The descent is what the ascent leaves over, so rounding loses no pixel.
        CHECK(picture.Ascent + picture.Descent == height);
    }
    HeldRow row = line.Row();
    CHECK(HIWORD(PictCaretGetSize(*row)) > 0);
    CHECK_FALSE(PictCaretResize(*row, 100000000, 10));
    CHECK_FALSE(PictCaretResize(*row, -2540, 10));
    CHECK(line.Window().Check().empty());
}
