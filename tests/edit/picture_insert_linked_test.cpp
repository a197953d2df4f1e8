/*
 * Inserts pictures from packed bitmaps, bitmap handles, metafiles and files, and checks the record
 * each insertion leaves in the line. The helpers build a block in memory, hand it over and copy
 * the finished record out, so sizes, offsets in the line and table handles can be compared
 * afterwards. Blocks whose header does not fit their memory must be refused without a trace in the
 * document. Other cases cover the undo list, the blanks before a caret past the line's end, and
 * the rules that size a metafile.
 */
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/document/line_storage.h"
#include "core/memory/vmem.h"
#include "core/picture/metafile_pict.h"
#include "edit/picture_insert.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "tests/edit/typing_fixture.h"

namespace {

// A bottom-up 24-bit bitmap that leaves its image size to the reader; `claimed` larger than the block lies about it.
UniqueGlobal MakeDib(int width, int height, size_t claimedExtra = 0) {
    // Rows are padded to a multiple of 4 bytes: a width of 3 needs 72 bits, which is rounded up to
    // three 32-bit words or 12 bytes.
    const size_t stride = ((24 * static_cast<size_t>(width) + 31) / 32) * 4;
    const size_t bits = stride * static_cast<size_t>(std::abs(height));
    UniqueGlobal block = GlobalAllocate(sizeof(BITMAPINFOHEADER) + bits);
    const GlobalView<BITMAPINFOHEADER> header(block.Get());
    REQUIRE(header);
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 24;
    header->biCompression = BI_RGB;
    // Zero is allowed for an uncompressed bitmap and leaves the size to be worked out. With an
    // extra, the field states more bytes than were allocated.
    header->biSizeImage = claimedExtra == 0 ? 0 : static_cast<DWORD>(bits + claimedExtra);
    return block;
}

// The record of the picture at `column` of line `line`.
PictureObj PictureAt(TypingWindow& window, u32 line, u16 column) {
    const LineAddr at = window.AddressOf(line);
    HeldRow row = window.Row();
    const LineRef held = LineAt(*row, at);
    const RunRef run = RunAt(*row, LineFindRun(*row, *held, column).Run);
    // The handle may be read as a picture record only when the run is a picture's, so the type is
    // settled first.
    REQUIRE(run->Type == RunType::Picture);
    const VMemView<PictureObj> record(row->Heap, run->ObjectHandle);
    REQUIRE(record);
    return *record;
}

// The block is taken by value and moved on, so the caller no longer owns it whether the insertion
// succeeds or not. The row is held just for the call.
bool InsertDib(TypingWindow& window, UniqueGlobal dib, const PictPlacement& placement = {}) {
    HeldRow row = window.Row();
    return PictInsertPackedDib(*row, std::move(dib), placement);
}

}  // namespace

TEST_CASE("A bitmap goes in at its natural size as one placeholder in a picture run of its own") {
    TypingWindow window;
    window.MakeLines({L"ab"}, 0, 1);
    REQUIRE(InsertDib(window, MakeDib(100, 50)));
    CHECK(window.Texts()[0] ==
          L"a\x04"
          L"b");
    CHECK(window.Runs(0).size() == 3);
    const PictureObj picture = PictureAt(window, 0, 1);
    CHECK(picture.Width == 100);
    CHECK(picture.Ascent == 50);
    CHECK(picture.Descent == 0);
    CHECK(picture.NaturalWidth == 100);
    CHECK(picture.NaturalHeight == 50);
    CHECK(picture.Metafile == 0);
    // Bounds belong to placeable metafiles; a bitmap leaves them as in a fresh record.
    CHECK(std::memcmp(picture.Bounds, PictureObj{}.Bounds, sizeof(picture.Bounds)) == 0);
    HeldRow row = window.Row();
    CHECK(row->Doc.Dibs.Find(picture.Dib) != nullptr);
    // The default placement leaves the caret in front of the new picture, at the column where it
    // was.
    CHECK(row->View.CaretColumn == 1);
    CHECK(row->View.StateFlags.Has(StateFlag::Modified));
}

TEST_CASE("A bitmap without an image size gets it, and a size given replaces the natural one") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    // The width of 40 replaces the natural 3, while a height of 0 means none was given and keeps
    // the natural 2. The leading true puts the caret behind the picture.
    REQUIRE(InsertDib(window, MakeDib(3, 2), {true, PictScale::Aspect, 40, 0}));
    const PictureObj picture = PictureAt(window, 0, 0);
    CHECK(picture.Width == 40);
    CHECK(picture.Ascent == 2);
    CHECK(picture.Scale == 2);
    HeldRow row = window.Row();
    CHECK(row->View.CaretColumn == 1);
    const GlobalView<BITMAPINFOHEADER> header(row->Doc.Dibs.Find(picture.Dib));
    // Two rows of 12 bytes each: the size that the header left at 0 has been filled in.
    CHECK(header->biSizeImage == 24);
}

TEST_CASE("A top-down bitmap is as high as the magnitude of its height") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    // A negative height in the header marks rows stored from the top down; the record must hold
    // the plain 3.
    REQUIRE(InsertDib(window, MakeDib(5, -3)));
    const PictureObj picture = PictureAt(window, 0, 0);
    CHECK(picture.NaturalHeight == 3);
    CHECK(picture.Ascent == 3);
}

TEST_CASE("A caret past the end of its line has blanks put in front of the picture, in the run before") {
    TypingWindow window;
    // Column 4 is two past the end of "ab", so two blanks fill columns 2 and 3 and the text run
    // grows to 4. Nothing follows the picture, hence two runs and not three.
    window.MakeLines({L"ab"}, 0, 4);
    REQUIRE(InsertDib(window, MakeDib(4, 4)));
    CHECK(window.Texts()[0] == L"ab  \x04");
    const std::vector<RunSpec> runs = window.Runs(0);
    REQUIRE(runs.size() == 2);
    CHECK(runs[0].Type == RunType::Text);
    CHECK(runs[0].Length == 4);
    CHECK(runs[1].Type == RunType::Picture);
    CHECK(window.Check().empty());
}

TEST_CASE("A bitmap that is missing or lies about its block is refused, the document as it was") {
    TypingWindow window;
    window.MakeLines({L"ab"}, 0, 1);
    CHECK_FALSE(InsertDib(window, UniqueGlobal()));
    // The 4 by 4 bitmap has 48 bytes of pixels, but its header states 112.
    CHECK_FALSE(InsertDib(window, MakeDib(4, 4, 64)));
    // This block is as large as its header says, yet a width of 70000 is more than 16 bits can
    // hold.
    CHECK_FALSE(InsertDib(window, MakeDib(70000, 1)));
    CHECK(window.Texts()[0] == L"ab");
    CHECK(window.Runs(0).size() == 1);
    HeldRow row = window.Row();
    // A refused block must not stay behind in the table either.
    CHECK(row->Doc.Dibs.size() == 0);
}

TEST_CASE(
    "A bitmap whose masks lie in a long header goes in with the size of bits it states, and a core one of any length") {
    // Two rows of two pixels at 4 bytes each; the masks are fields of the long header, so no room
    // is added for them after it.
    constexpr DWORD kBits = 2 * 2 * 4;
    UniqueGlobal block = GlobalAllocate(sizeof(BITMAPV5HEADER) + kBits);
    {
        const GlobalView<BITMAPV5HEADER> header(block.Get());
        REQUIRE(header);
        *header = {.bV5Size = sizeof(BITMAPV5HEADER),
                   .bV5Width = 2,
                   .bV5Height = 2,
                   .bV5Planes = 1,
                   .bV5BitCount = 32,
                   .bV5Compression = BI_BITFIELDS,
                   .bV5SizeImage = kBits,
                   .bV5RedMask = 0xFF0000,
                   .bV5GreenMask = 0xFF00,
                   .bV5BlueMask = 0xFF};
    }
    TypingWindow window;
    window.MakeLines({L"ab"}, 0, 1);
    REQUIRE(InsertDib(window, std::move(block)));
    CHECK(PictureAt(window, 0, 1).NaturalWidth == 2);

    // The smallest core bitmap is shorter than the 40-byte header.
    const BITMAPCOREHEADER core{sizeof(BITMAPCOREHEADER), 1, 1, 1, 1};
    std::string bytes(reinterpret_cast<const char*>(&core), sizeof core);
    // A header of 12 bytes, two colours of 3 and one padded row of 4 make 22 bytes in all, so a
    // check for 40 bytes would wrongly refuse the block.
    bytes += std::string(2 * sizeof(RGBTRIPLE) + 4, '\x7F');
    REQUIRE(InsertDib(window, GlobalCopyOf(std::span<const char>(bytes))));
    // The first picture left the caret at column 1, so the second goes in before it and is the one
    // found there. Its height of 1 tells it from the other, which is 2 high.
    CHECK(PictureAt(window, 0, 1).NaturalHeight == 1);
}

TEST_CASE("Inserting a picture empties the undo list; putting a deleted one back does not") {
    TypingWindow window(WLS_UNDO);
    window.MakeLines({}, 0, 0);
    {
        HeldRow row = window.Row();
        REQUIRE(TypeChar(*row, L'x', WithUndo::Yes));
        REQUIRE(UndoCanUndo(*row));
    }
    // The caret is put behind the picture, so the "y" typed later does not change the column at
    // which the picture was read.
    REQUIRE(InsertDib(window, MakeDib(8, 8), {true}));
    const PictureObj saved = PictureAt(window, 0, 1);
    HeldRow row = window.Row();
    CHECK_FALSE(UndoCanUndo(*row));
    REQUIRE(TypeChar(*row, L'y', WithUndo::Yes));
    // The saved record names a bitmap that the document still holds, which is what putting it back
    // relies on. The undo record of the "y" must survive this.
    REQUIRE(PictReinsert(*row, saved, ObjectSide::AfterCaret));
    CHECK(UndoCanUndo(*row));
    PictureObj unknown = saved;
    // No bitmap has the handle 77 here, so the record has nothing to show and is refused.
    unknown.Dib = 77;
    CHECK_FALSE(PictReinsert(*row, unknown, ObjectSide::AfterCaret));
}

TEST_CASE("Only a BMP file is read") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    HeldRow row = window.Row();
    // The type is one that is read, but the file is not there; the second call is turned down for
    // its type.
    CHECK_FALSE(PictInsertFile(*row, L"nothing.bmp", L"BMP", PictScale::Natural));
    CHECK_FALSE(PictInsertFile(*row, L"picture.wmf", L"WMF", PictScale::Natural));
}

TEST_CASE("A clipboard metafile is sized from its mode and extents") {
    const ScreenMeasures screen{1000, 800, 250, 200};
    struct Row {
        LONG Mode, X, Y;
        int Width, Height;
    };
    // The screen has 1000 pixels over 250 millimetres, 4 to each. Extents are in hundredths of a
    // millimetre, so 2500 by 1000 is 25 by 10 millimetres, or 100 by 40 pixels. In the anisotropic
    // mode a negative extent gives just a ratio, and the longer side becomes 300: -200 by 100
    // makes 300 by 150. An extent of zero gives 300 by 300. The isotropic mode converts a negative
    // extent like any other and keeps its sign.
    const Row rows[] = {
        {MM_ANISOTROPIC, 0, 0, 300, 300},      {MM_ANISOTROPIC, 0, 500, 300, 300},
        {MM_ANISOTROPIC, -200, 100, 300, 150}, {MM_ANISOTROPIC, 100, -200, 150, 300},
        {MM_ANISOTROPIC, 2500, 1000, 100, 40}, {MM_ISOTROPIC, 2500, 1000, 100, 40},
        {MM_ISOTROPIC, -2500, 1000, -100, 40},
    };
    for (const Row& row : rows) {
        CAPTURE(row.Mode);
        CAPTURE(row.X);
        CAPTURE(row.Y);
        const PictSize size = MetaPictScreenSize({row.Mode, row.X, row.Y, nullptr}, screen);
        CHECK(size.Width == row.Width);
        CHECK(size.Height == row.Height);
    }
}

namespace {

// CloseMetaFile ends the recording and gives back the metafile, which passes to the caller as its
// owner.
UniqueMetafile LineMetafile() {
    const HDC recorder = CreateMetaFileW(nullptr);
    REQUIRE(recorder);
    LineTo(recorder, 10, 10);
    return UniqueMetafile(CloseMetaFile(recorder));
}

}  // namespace

TEST_CASE("A pasted metafile picture of no extent goes in at 300 by 300 when scalable, as a copy, scaled by its mode") {
    struct Row {
        LONG Mode;
        PictScale Scale;
        u16 Side;
    };
    for (const auto& [mode, scale, side] :
         {Row{MM_ANISOTROPIC, PictScale::Stretch, 300}, Row{MM_ISOTROPIC, PictScale::Aspect, 0}}) {
        CAPTURE(mode);
        TypingWindow window;
        window.MakeLines({}, 0, 0);
        const UniqueMetafile metafile = LineMetafile();
        const UniqueGlobal block = GlobalAllocate(sizeof(METAFILEPICT));
        {
            const GlobalView<METAFILEPICT> picture(block.Get());
            *picture = {mode, 0, 0, metafile.Get()};
        }
        {
            HeldRow row = window.Row();
            REQUIRE(PictInsertMetafileScaled(*row, block.Get(), true));
        }
        const PictureObj picture = PictureAt(window, 0, 0);
        CHECK(picture.Width == side);
        CHECK(picture.Ascent == side);
        CHECK(picture.Scale == static_cast<u16>(scale));
        CHECK(picture.Dib == 0);
        HeldRow row = window.Row();
        const HMETAFILE held = row->Doc.Metafiles.Find(picture.Metafile);
        CHECK(held != nullptr);
        // A different handle shows that the document made its own copy; the test still owns the
        // original and frees it at the end of the round.
        CHECK(held != metafile.Get());
    }
}

TEST_CASE("A placeable header sizes the metafile on the screen, unless it gives no resolution") {
    const WindowDC screen = ClientDC(nullptr);
    const int perInch = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    struct Row {
        u16 UnitsPerInch;
        int Width;
    };
    // A box 1440 units wide at 1440 units to the inch is one inch, so the width equals the
    // screen's pixels per inch, 96 on a display of that density. With 0 units to the inch there is
    // nothing to divide by, and the fallback width of 77 applies.
    for (const Row& row : {Row{1440, perInch}, Row{0, 77}}) {
        CAPTURE(row.UnitsPerInch);
        TypingWindow window;
        window.MakeLines({}, 0, 0);
        const PlaceableBox box{0, 0, 1440, 720, row.UnitsPerInch};
        {
            HeldRow held = window.Row();
            REQUIRE(PictInsertMetafile(*held, LineMetafile(), {}, {77, 33}, &box));
        }
        const PictureObj picture = PictureAt(window, 0, 0);
        CHECK(picture.NaturalWidth == row.Width);
        CHECK(picture.Width == row.Width);
        // The right and bottom of the box are kept in its own units, with or without a resolution.
        CHECK(picture.Bounds[2] == 1440);
        CHECK(picture.Bounds[3] == 720);
    }
}

TEST_CASE("A device bitmap goes in as a packed copy of itself, and stays the caller's") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    const WindowDC screen = ClientDC(nullptr);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 10, 5));
    {
        HeldRow row = window.Row();
        REQUIRE(PictInsertHBitmap(*row, bitmap.Get(), {}));
        // A null handle is refused, and the record read below is still that of the first
        // insertion.
        CHECK_FALSE(PictInsertHBitmap(*row, nullptr, {}));
    }
    const PictureObj picture = PictureAt(window, 0, 0);
    CHECK(picture.NaturalWidth == 10);
    CHECK(picture.NaturalHeight == 5);
    BITMAP shape{};
    // GetObjectW fails on a deleted bitmap, so a full answer shows that the insertion left the
    // caller's handle alive.
    CHECK(GetObjectW(bitmap.Get(), sizeof(shape), &shape) == sizeof(shape));
}
