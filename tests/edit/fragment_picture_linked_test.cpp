/*
 * Copies a picture out of one window and pastes it into another, then checks that the bitmap or
 * metafile travels with it and that damaged data is refused. PictureCopy makes the source window,
 * inserts the picture between "a" and "b" and keeps the copied blocks for as long as it lives, so
 * one copy can be pasted many times. PasteBitmap does a paste that must succeed, while
 * ExpectRefused alters the copied scrap and does pastes that must fail. PictureDataAt finds the
 * place to alter by searching for the source record's own bytes.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/document/line_storage.h"
#include "core/memory/vmem.h"
#include "core/picture/dib.h"
#include "edit/picture_insert.h"
#include "include/engine/text_messages.h"
#include "tests/edit/handle_blocks.h"
#include "tests/edit/typing_fixture.h"

namespace {

using Blocks = HandleBlocks;

UniqueGlobal SmallDib() {
    UniqueGlobal block = GlobalAllocate(sizeof(BITMAPINFOHEADER) + 4 * 4 * 4);
    const GlobalView<u8> bytes(block.Get());
    REQUIRE(bytes);
    const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 4, 4, 1, 32, BI_RGB, 4 * 4 * 4, 0, 0, 0, 0};
    std::memcpy(bytes.Span().data(), &header, sizeof header);
    // Each byte holds its own offset, 40 to 103 for the 64 bytes of pixels, so lost or shifted
    // bits would show in a comparison.
    for (size_t i = sizeof header; i < bytes.Span().size(); ++i) bytes.Span()[i] = static_cast<u8>(i);
    return block;
}

UniqueMetafile SmallMetafile() {
    // Without a file name the metafile is recorded in memory. Closing the recorder ends the
    // drawing and yields the handle that the result owns.
    const HDC recorder = CreateMetaFileW(nullptr);
    REQUIRE(recorder);
    Rectangle(recorder, 0, 0, 30, 20);
    return UniqueMetafile(CloseMetaFile(recorder));
}

std::vector<u8> BytesOf(HGLOBAL block) {
    const GlobalView<const u8> view(block);
    // A block that cannot be viewed gives an empty vector. Tests therefore require the source's
    // bytes to be non-empty first, or two failed lookups would compare as equal.
    return view ? std::vector<u8>(view.Span().begin(), view.Span().end()) : std::vector<u8>();
}

std::vector<u8> BitsOf(HMETAFILE metafile) {
    // The first call, without a buffer, only asks for the size; the second fills the vector.
    std::vector<u8> bits(metafile ? GetMetaFileBitsEx(metafile, 0, nullptr) : 0);
    if (!bits.empty()) GetMetaFileBitsEx(metafile, static_cast<UINT>(bits.size()), bits.data());
    return bits;
}

// The record of the first picture of the document, and whether there is one.
std::optional<PictureObj> FirstPicture(Engine& engine) {
    for (LineRef& line : AllLines(engine)) {
        // A line with no first run gives an empty range, so the search goes on to the next line.
        for (RunRef& run : RunRange(line->FirstRun() ? RunAt(engine, line->FirstRun()) : RunRef())) {
            if (run->Type != RunType::Picture) continue;
            const VMemView<PictureObj> record(engine.Heap, run->ObjectHandle);
            REQUIRE(record);
            return *record;
        }
    }
    return std::nullopt;
}

// "a", a picture, "b" in one window, copied whole.
class PictureCopy {
public:
    // Insert is called with the source engine and must put in one picture at the caret, which
    // stands between "a" and "b".
    template <typename Insert>
    explicit PictureCopy(Insert insert) {
        from_.MakeLines({L"ab"}, 0, 1);
        {
            // The inner block lets go of the row before the messages below are sent to the window.
            HeldRow row = from_.Row();
            REQUIRE(insert(*row));
        }
        REQUIRE(from_.Window().Send(WLM_SELECTALL) == 1);
        REQUIRE(from_.Window().Send(WLM_GETSELHANDLES, 0, copied_.Address()) == copied_.Address());
        REQUIRE(copied_.Scrap);
        // Kept as it stands in the source document, because PictureDataAt looks for exactly these
        // bytes in the scrap.
        Source = *FirstPicture(*from_.Row());
    }

    LRESULT PasteInto(TypingWindow& to) { return to.Window().Send(WLM_PASTEHANDLES, 0, copied_.Address()); }
    Engine& From() { return *from_.Row(); }
    HGLOBAL Scrap() const { return copied_.Scrap; }

    PictureObj Source{};

private:
    TypingWindow from_;
    Blocks copied_;
};

// Where a picture's data starts in a copy of "a", the picture and "b": behind the picture's record and size.
size_t PictureDataAt(const std::vector<u8>& scrap, const PictureObj& record) {
    std::vector<u8> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    // The copied scrap holds the record unchanged, so a plain byte search finds it. The search
    // must run on a scrap whose record has not been altered.
    const auto found = std::search(scrap.begin(), scrap.end(), bytes.begin(), bytes.end());
    REQUIRE(found != scrap.end());
    return static_cast<size_t>(found - scrap.begin()) + sizeof record + sizeof(u32);
}

// What a copy of a bitmap picture put into a window holding "xy", whose text and checks it asserts.
struct PastedBitmap {
    PictureObj Record{};
    std::vector<u8> Dib;
    u16 LineHeight = 0;
};

PastedBitmap PasteBitmap(PictureCopy& copy) {
    TypingWindow to;
    to.MakeLines({L"xy"}, 0, 1);
    REQUIRE(copy.PasteInto(to) == 1);
    // The fragment goes in between "x" and "y", and the character 4 stands for the picture. The
    // first line ends after "b", so "y" is no longer on it.
    CHECK(to.Texts().front() == L"xa\4b");
    CHECK(to.Check().empty());
    HeldRow row = to.Row();
    const std::optional<PictureObj> pasted = FirstPicture(*row);
    REQUIRE(pasted);
    CHECK(pasted->Metafile == 0);
    // Everything is returned by value, since the window and its document end with this function.
    return {*pasted, BytesOf(row->Doc.Dibs.Find(pasted->Dib)), CaretLineOf(*row)->Height()};
}

}  // namespace

TEST_CASE("a bitmap picture copied from one window and pasted into another takes the same bitmap with it") {
    PictureCopy copy([](Engine& engine) { return PictInsertPackedDib(engine, SmallDib(), {}); });
    const std::vector<u8> dib = BytesOf(copy.From().Doc.Dibs.Find(copy.Source.Dib));
    REQUIRE(!dib.empty());
    const PastedBitmap pasted = PasteBitmap(copy);
    CHECK(pasted.Dib == dib);
    CHECK(pasted.Record.Width == copy.Source.Width);
    CHECK(pasted.Record.Height() == copy.Source.Height());
    // The line has to grow to hold the picture, or it would be drawn over its neighbours.
    CHECK(pasted.LineHeight >= copy.Source.Height());
}

TEST_CASE("a metafile picture pasted into another window takes a metafile of the same bits") {
    PictureCopy copy([](Engine& engine) {
        return PictInsertMetafile(engine, SmallMetafile(), {}, {.Width = 30, .Height = 20}, nullptr);
    });
    const std::vector<u8> bits = BitsOf(copy.From().Doc.Metafiles.Find(copy.Source.Metafile));
    REQUIRE(!bits.empty());
    TypingWindow to;
    to.MakeLines({L""}, 0, 0);
    REQUIRE(copy.PasteInto(to) == 1);
    HeldRow row = to.Row();
    const std::optional<PictureObj> pasted = FirstPicture(*row);
    REQUIRE(pasted);
    CHECK(pasted->Dib == 0);
    CHECK(BitsOf(row->Doc.Metafiles.Find(pasted->Metafile)) == bits);
    // Exactly one metafile may be in the table, so a second entry left over from the paste would
    // fail here.
    CHECK(row->Doc.Metafiles.size() == 1);
    CHECK(to.Check().empty());
}

namespace {

// Bitmaps in forms other than a 40-byte header over bottom-up rows with the size of its bits stated.
std::vector<u8> OtherFormDib(const char* form) {
    std::vector<u8> bytes;
    const auto put = [&bytes](const auto& value) {
        const auto* at = reinterpret_cast<const u8*>(&value);
        bytes.insert(bytes.end(), at, at + sizeof value);
    };
    const std::string_view name(form);
    if (name == "long header") {
        // The colour masks lie inside this long header, so the pixels follow it directly: 2 rows
        // of 2 pixels of 4 bytes, 16 in all.
        put(BITMAPV5HEADER{.bV5Size = sizeof(BITMAPV5HEADER),
                           .bV5Width = 2,
                           .bV5Height = 2,
                           .bV5Planes = 1,
                           .bV5BitCount = 32,
                           .bV5Compression = BI_BITFIELDS,
                           .bV5SizeImage = 16,
                           .bV5RedMask = 0xFF0000,
                           .bV5GreenMask = 0xFF00,
                           .bV5BlueMask = 0xFF});
    } else if (name == "core header") {
        put(BITMAPCOREHEADER{sizeof(BITMAPCOREHEADER), 3, 2, 1, 8});
        // An 8-bit bitmap has 256 colours, but a u8 counter can never reach 256 and end the loop.
        // The loop writes 255 entries and the resize adds the last one as three zero bytes.
        for (u8 i = 0; i < 255; ++i) put(RGBTRIPLE{i, static_cast<u8>(255 - i), 7});
        bytes.resize(bytes.size() + 3);
    } else {
        const bool topDown = name == "top-down";
        // The negative height marks rows stored from the top down. The image size is left 0, so it
        // must be worked out from the rows, which are padded to 4 bytes: 3 pixels of 24 bits take
        // 12 bytes, 3 of 16 bits take 8.
        put(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 3, topDown ? -2 : 2, 1, static_cast<WORD>(topDown ? 24 : 16),
                             static_cast<DWORD>(topDown ? BI_RGB : BI_BITFIELDS), 0, 0, 0, 0, 0});
        if (!topDown) {
            // With BI_BITFIELDS and a 40-byte header the three masks stand between the header and
            // the pixels.
            for (const DWORD mask : {0x7C00, 0x03E0, 0x001F}) put(mask);
        }
    }
    // 32 bytes are enough for the largest of the forms, which needs 24; the others need 16 or 8.
    // The rest trails behind the bitmap.
    for (u8 i = 0; i < 32; ++i) bytes.push_back(static_cast<u8>(i * 13 + 1));
    return bytes;
}

}  // namespace

TEST_CASE("a bitmap put in with another form of header or rows is copied and pasted whole") {
    for (const char* form : {"long header", "core header", "top-down", "masks without an image size"}) {
        const std::string_view name(form);
        CAPTURE(name);
        const std::vector<u8> bytes = OtherFormDib(form);
        // The paste is compared with the standard form that DibFromBytes makes, not with the bytes
        // put in, as the header may change on the way.
        const UniqueGlobal standard = DibFromBytes(bytes);
        REQUIRE(standard);
        PictureCopy copy([&bytes](Engine& engine) {
            return PictInsertPackedDib(engine, GlobalCopyOf(std::span<const u8>(bytes)), {});
        });
        CHECK(PasteBitmap(copy).Dib == BytesOf(standard.Get()));
    }
}

// A change of four bytes at a place counted from the start of the picture's data, its size just before it.
struct Damage {
    const char* Name;
    std::ptrdiff_t At;
    u32 Value;
};

// Each damaged copy is refused by a window holding "xy", which keeps its text and takes no bitmap or metafile.
void ExpectRefused(PictureCopy& copy, std::span<const Damage> cases) {
    // Each case starts from this untouched copy, so damages do not add up.
    const std::vector<u8> good = BytesOf(copy.Scrap());
    const auto dataAt = static_cast<std::ptrdiff_t>(PictureDataAt(good, copy.Source));
    for (const Damage& each : cases) {
        CAPTURE(each.Name);
        std::vector<u8> damaged = good;
        std::memcpy(&damaged[static_cast<size_t>(dataAt + each.At)], &each.Value, sizeof each.Value);
        // The damaged bytes go back into the copy's own block. Their number is unchanged, so they
        // fit.
        std::ranges::copy(damaged, GlobalView<u8>(copy.Scrap()).Span().begin());
        TypingWindow to;
        to.MakeLines({L"xy"}, 0, 1);
        CHECK(copy.PasteInto(to) == 0);
        CHECK(to.Texts().front() == L"xy");
        CHECK(to.Row()->Doc.Dibs.size() == 0);
        CHECK(to.Row()->Doc.Metafiles.size() == 0);
        CHECK(to.Check().empty());
    }
    // The good bytes are put back, so the copy can be pasted again after the cases.
    std::ranges::copy(good, GlobalView<u8>(copy.Scrap()).Span().begin());
}

TEST_CASE("a fragment whose bitmap is damaged is refused and the document stays as it was") {
    PictureCopy copy([](Engine& engine) { return PictInsertPackedDib(engine, SmallDib(), {}); });
    // Each value covers four bytes from the field's offset. At biPlanes it also sets the depth:
    // 0x00070001 is 1 plane of 7 bits. A colour count of 0x40000000 at 4 bytes each makes 2 to the
    // power 32, which would wrap to 0 in 32-bit arithmetic.
    const Damage cases[] = {
        {"an image larger than the scrap holds", offsetof(BITMAPINFOHEADER, biSizeImage), 0xFFFFFF00},
        {"a colour table larger than the scrap holds", offsetof(BITMAPINFOHEADER, biClrUsed), 0x40000000},
        {"a header of no known size", offsetof(BITMAPINFOHEADER, biSize), 7},
        {"a depth that no bitmap has", offsetof(BITMAPINFOHEADER, biPlanes), 0x00070001},
        {"a width of nothing", offsetof(BITMAPINFOHEADER, biWidth), 0},
    };
    ExpectRefused(copy, cases);
}

TEST_CASE("a fragment whose metafile's size or bits do not hold together is refused") {
    PictureCopy copy([](Engine& engine) {
        return PictInsertMetafile(engine, SmallMetafile(), {}, {.Width = 30, .Height = 20}, nullptr);
    });
    // At -4 lies the size that precedes the data. Offset 2 is the header size in the metafile's
    // 18-byte header, and offset 18 is the size of the first record, counted in 16-bit words.
    const Damage cases[] = {
        {"a size larger than the scrap holds", -4, 0xFFFFFFF0},
        {"a header of no known size", 2, 0x77},
        {"a record that runs past the bits", 18, 0x00FFFFFF},
    };
    ExpectRefused(copy, cases);
}

TEST_CASE("a picture of size 0 has no data behind it and goes in naming no bitmap") {
    PictureCopy copy([](Engine& engine) { return PictInsertPackedDib(engine, SmallDib(), {}); });
    std::vector<u8> scrap = BytesOf(copy.Scrap());
    const size_t dataAt = PictureDataAt(scrap, copy.Source);
    const size_t size = GlobalSize(copy.From().Doc.Dibs.Find(copy.Source.Dib));
    // The size becomes 0 and the bitmap leaves the scrap.
    std::memset(scrap.data() + dataAt - sizeof(u32), 0, sizeof(u32));
    scrap.erase(scrap.begin() + static_cast<std::ptrdiff_t>(dataAt),
                scrap.begin() + static_cast<std::ptrdiff_t>(dataAt + size));
    Blocks blocks;
    UniqueGlobal text = GlobalAllocate(16);
    // The text must match the scrap's line: three characters and the NUL, 8 bytes in all.
    std::memcpy(GlobalView<u8>(text.Get()).Span().data(), L"a\4b", 8);
    blocks.Text = text.Release();
    blocks.Scrap = GlobalCopyOf(std::span<const u8>(scrap)).Release();
    TypingWindow to;
    to.MakeLines({L""}, 0, 0);
    REQUIRE(to.Window().Send(WLM_PASTEHANDLES, 0, blocks.Address()) == 1);
    HeldRow row = to.Row();
    const std::optional<PictureObj> pasted = FirstPicture(*row);
    REQUIRE(pasted);
    CHECK(pasted->Dib == 0);
    CHECK(pasted->Metafile == 0);
    CHECK(row->Doc.Dibs.size() == 0);
    CHECK(to.Check().empty());
}
