/*
 * Writes byte strings to a scratch file, loads them with DibLoadFile and compares the memory block
 * that comes back, past its 40-byte info header. A refused file shows as an empty handle.
 */
#include <doctest/doctest.h>

#include "core/picture/bmp_file.h"
#include "core/picture/dib_gdi.h"
#include "tests/support/dib_samples.h"

namespace {

UniqueGlobal Load(const std::string& contents) {
    return DibLoadFile(ScratchFolder().Write(L"picture.bmp", contents).c_str());
}

std::string BehindHeader(const UniqueGlobal& dib) {
    REQUIRE(dib);
    return AsString(GlobalView<const u8>(dib.Get()).Span().subspan(sizeof(BITMAPINFOHEADER)));
}

std::string FileHeader(DWORD bitsOffset) {
    return BytesOf(BITMAPFILEHEADER{0x4D42, 0, 0, 0, bitsOffset});
}

}  // namespace

TEST_CASE("a large BMP file loads whole, with or without its file header and either way up") {
    const std::string dib = GradedDib(150, 150);
    const std::string bits = dib.substr(40);
    // The inner parentheses hand doctest a plain bool, so a failure does not print both long
    // strings.
    CHECK((BehindHeader(Load(dib)) == bits));
    CHECK((BehindHeader(Load(GradedDib(150, -150))) == bits));
    // The offset 57 is 14 bytes of file header, 40 of bitmap header and 3 of "gap".
    CHECK((BehindHeader(Load(FileHeader(57) + dib.substr(0, 40) + "gap" + bits)) == bits));
}

TEST_CASE("a core header and its colours are widened") {
    // At 8 bits there are 256 colours of 3 bytes, "BGR" being the last. Each grows to 4 bytes, so
    // that one lands at 255 * 4.
    const UniqueGlobal dib = Load(BytesOf(BITMAPCOREHEADER{12, 4, 1, 1, 8}) + std::string(255 * 3, 'x') + "BGRbits");
    const BITMAPINFOHEADER header = DibInfo(dib.Get()).value();
    CHECK(header.biClrUsed == 256);
    CHECK(header.biClrImportant == 256);
    CHECK(BehindHeader(dib).substr(255 * 4) == std::string("BGR\0bits", 8));
}

TEST_CASE("missing bits are zero, unless the file claims out of all measure") {
    CHECK(BehindHeader(Load(BytesOf(DibHeader(2, 1, 32)) + "half")) == std::string("half\0\0\0\0", 8));
    CHECK(!Load(BytesOf(DibHeader(20000, 20000, 32)) + "bits"));
    CHECK(!Load(FileHeader(0xFFFFFFF0) + GradedDib(1, 1)));
    CHECK(!Load("BM"));
    CHECK(!DibLoadFile(L"no such file.bmp"));
}
