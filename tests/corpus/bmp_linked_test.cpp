/*
 * Takes the BMP files of three corpus folders through load, header, palette, bitmap conversion and
 * two draws into a 64 by 64 canvas. LoadAndUse runs the whole chain and answers whether it worked.
 * A good file must pass exactly when its header is short enough; of the others no answer is
 * expected.
 */
#include "core/picture/bmp_file.h"
#include "core/picture/dib_gdi.h"
#include "tests/support/corpus.h"
#include "tests/support/dib_samples.h"

namespace {

// Whatever loads must be sound, and stand every use that the engine makes of a picture.
bool LoadAndUse(const std::wstring& path) {
    const UniqueGlobal dib = DibLoadFile(path.c_str());
    if (!dib) return false;
    const std::optional<BITMAPINFOHEADER> header = DibInfo(dib.Get());
    REQUIRE(header);
    const RECT whole{0, 0, header->biWidth, header->biHeight};
    const DibCanvas canvas(64, 64);
    const UniquePalette palette = DibCreatePaletteFromHandle(dib.Get());
    // Converted ahead of the draws, so that a failed draw cannot skip it in the && below.
    const bool converted = static_cast<bool>(BitmapFromDib(dib.Get(), palette.Get()));
    return DibBlt(canvas.Dc(), whole, dib.Get(), {}, SRCCOPY) &&
           StretchDibBlt(canvas.Dc(), {0, 0, 64, 64}, dib.Get(), whole, SRCCOPY) && converted;
}

bool HasLongHeader(const std::wstring& path) {
    // Reads the low byte of the header's size: 12 and 40 answer false, 124 true.
    return static_cast<u8>(FileContents(path).at(sizeof(BITMAPFILEHEADER))) > sizeof(BITMAPINFOHEADER);
}

}  // namespace

TEST_CASE("every good BMP file with a 12-byte or 40-byte header loads and draws") {
    for (const std::wstring& path : CorpusFiles(L"bmp/good")) {
        INFO(FileNameOf(path));
        CHECK(LoadAndUse(path) == !HasLongHeader(path));
    }
}

TEST_CASE("a bad or questionable BMP file is refused or does no harm") {
    for (const wchar_t* folder : {L"bmp/bad", L"bmp/questionable"}) {
        for (const std::wstring& path : CorpusFiles(folder)) {
            INFO(FileNameOf(path));
            // Both answers will do, but a file that loads must still pass the REQUIRE on its
            // header.
            LoadAndUse(path);
        }
    }
}
