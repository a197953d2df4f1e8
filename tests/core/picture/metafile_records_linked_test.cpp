/*
 * Checks the reading of raw metafile bytes, with one drawing recorded by GDI and several metafiles
 * put together word by word. CheckMetafile and MetafileFromBytes decide whether the bytes are
 * acceptable, and WmfFindRecord2 returns the parameters of a record of a given type. A record
 * starts with its size in words as a 32-bit value, low word first, then its function word, so the
 * smallest size is 3.
 */
#include <doctest/doctest.h>

#include "core/picture/dib_gdi.h"
#include "core/picture/metafile_pict.h"
#include "core/picture/metafile_records.h"
#include "tests/support/dib_samples.h"

namespace {

// A header that allows one object, then `words`.
std::string MetafileOf(std::initializer_list<u16> words) {
    // The header is 9 words long and its mtSize stays 0, so readers have to go by the bytes they
    // are given.
    std::string bits = BytesOf(METAHEADER{1, 9, 0x300, 0, 1});
    for (const u16 word : words) bits += BytesOf(word);
    return bits;
}

std::string RecordedDrawing() {
    const HDC dc = CreateMetaFileW(nullptr);
    const POINT points[] = {{0, 0}, {5, 0}, {5, 5}, {9, 9}, {9, 5}, {5, 9}};
    const int counts[] = {3, 3};
    const DibCanvas source(4, 4);
    SetWindowExtEx(dc, 300, 200, nullptr);
    SelectObject(dc, GetStockObject(GRAY_BRUSH));
    Polygon(dc, points, 3);
    PolyPolygon(dc, points, counts, 2);
    TextOutW(dc, 0, 0, L"odd", 3);
    ExtTextOutW(dc, 0, 0, 0, nullptr, L"text", 4, nullptr);
    BitBlt(dc, 0, 0, 4, 4, source.Dc(), 0, 0, SRCCOPY);
    // This comes last and covers the same 4 by 4 pixels as the BitBlt, so its colours are the ones
    // seen after playing.
    StretchDibBlt(dc, {0, 0, 4, 4}, GlobalCopyOf(AsBytes(GradedDib(4, 4))).Get(), {0, 0, 4, 4}, SRCCOPY);
    const UniqueMetafile metafile(CloseMetaFile(dc));
    // The first call asks for the size, the second fills the string.
    std::string bits(GetMetaFileBitsEx(metafile.Get(), 0, nullptr), '\0');
    GetMetaFileBitsEx(metafile.Get(), static_cast<UINT>(bits.size()), bits.data());
    return bits;
}

}  // namespace

TEST_CASE("a metafile that GDI recorded is accepted, even with bytes behind it, and plays") {
    const std::string bits = RecordedDrawing() + "odd";
    const UniqueMetafile metafile = MetafileFromBytes(AsBytes(bits));
    REQUIRE(metafile);
    const DibCanvas canvas(10, 10);
    PlayMetaFile(canvas.Dc(), metafile.Get());
    CHECK(canvas.At(2, 1) == GradedColor(2, 1));

    ByteReader extent(WmfFindRecord2(AsBytes(bits), META_SETWINDOWEXT).value());
    // The record stores the vertical extent first, the reverse of the order in the SetWindowExtEx
    // call.
    CHECK(extent.I16() == 200);
    CHECK(extent.I16() == 300);
    CHECK(extent.AtEnd());
    CHECK(!WmfFindRecord2(AsBytes(bits), META_ELLIPSE));
}

TEST_CASE("a metafile whose sizes or counts reach past their record is refused") {
    // 0x80000005 words doubled in 32 bits is 10 bytes, exactly the record's length, so a wrapped
    // size would pass. Two points need 4 words where 2 follow. Three characters take 2 words and
    // the position 2 more, one more than there is. With one object allowed, index 1 is already out
    // of range. The bitmap's record of 25 words ends with the 40-byte header and has no room for
    // pixels.
    const std::pair<std::string, std::string> cases[] = {
        {"cut header", MetafileOf({}).substr(0, 17)},
        {"size 0", MetafileOf({0, 0, META_SETWINDOWEXT, 1, 1})},
        {"size past the end", MetafileOf({6, 0, META_SETWINDOWEXT, 1, 1})},
        {"size that wraps", MetafileOf({5, 0x8000, META_SETWINDOWEXT, 1, 1})},
        {"points", MetafileOf({6, 0, META_POLYGON, 2, 1, 1})},
        {"polygons", MetafileOf({7, 0, META_POLYPOLYGON, 1, 2, 1, 1})},
        {"characters", MetafileOf({7, 0, META_TEXTOUT, 3, 'a', 1, 1})},
        {"object", MetafileOf({4, 0, META_DELETEOBJECT, 1})},
        {"bitmap", MetafileOf({25, 0, META_DIBCREATEPATTERNBRUSH, BS_DIBPATTERN, 0}) + BytesOf(DibHeader(8, 8, 24))},
    };
    for (const auto& each : cases) {
        INFO(each.first);
        CHECK(!CheckMetafile(AsBytes(each.second)));
        CHECK(!WmfFindRecord2(AsBytes(each.second), META_SETWINDOWEXT));
    }
}

TEST_CASE("a record is found with the parameters it holds, and a window extent of one word gives no picture size") {
    // The record of 5 words has 3 of size and function, leaving 2 parameters or 4 bytes. The 3, 0,
    // 0 behind it is the closing record and must not be included.
    const std::string whole = MetafileOf({5, 0, META_SETWINDOWEXT, 7, 9, 3, 0, 0});
    const std::optional<std::span<const u8>> found = WmfFindRecord2(AsBytes(whole), META_SETWINDOWEXT);
    REQUIRE(found);
    CHECK(found->size() == 4);
    CHECK(AsString(*found) == BytesOf(u16{7}) + BytesOf(u16{9}));

    // One parameter is valid as a record, so the metafile loads, but an extent needs two.
    const std::string oneWord = MetafileOf({4, 0, META_SETWINDOWEXT, 7, 3, 0, 0});
    REQUIRE(WmfFindRecord2(AsBytes(oneWord), META_SETWINDOWEXT)->size() == 2);
    const UniqueMetafile metafile = MetafileFromBytes(AsBytes(oneWord));
    REQUIRE(metafile);
    CHECK_FALSE(MetafileToMetaPict(metafile.Get(), 0, 0));
}
