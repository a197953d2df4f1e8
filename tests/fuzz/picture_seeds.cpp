// The good pictures that the fuzzer damages: bitmaps of every depth and compression that the loader knows, with and
// without a file header, and metafiles recorded here with the records whose counts and sizes the checks believe.
#include <windows.h>

#include <string>

#include "base/byte_reader.h"
#include "tests/fuzz/readers.h"
#include "tests/support/dib_samples.h"

namespace {

using Bytes = std::vector<u8>;

Bytes AsVector(const std::string& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A bitmap's parts as a file stores them.
struct BitmapSpec {
    const char* Name;
    BITMAPINFOHEADER Header;
    std::string Table;  // masks and colours
    std::string Bits;
};

std::string Palette(int colors) {
    std::string table;
    for (int i = 0; i < colors; ++i)
        table += BytesOf(RGBQUAD{static_cast<BYTE>(i * 40), 0x80, static_cast<BYTE>(~i), 0});
    return table;
}

std::string Pattern(size_t length) {
    std::string bits(length, '\0');
    for (size_t i = 0; i < length; ++i) bits[i] = static_cast<char>(i * 37 + 11);
    return bits;
}

// The header sizes and counts that a reader believes, where damage tells most.
constexpr u32 kInfoFields[] = {0, 4, 8, 12, 14, 16, 20, 32, 36, 40};

std::vector<BitmapSpec> BitmapSpecs() {
    const std::string masks565 = BytesOf(std::array<DWORD, 3>{0xF800, 0x07E0, 0x001F});
    const std::string masks888 = BytesOf(std::array<DWORD, 3>{0xFF0000, 0x00FF00, 0x0000FF});
    // Runs of RLE8: three of colour 1, two literal pixels, the end of a line, the end of the bitmap.
    const std::string rle8("\x03\x01\x00\x02\x05\x06\x00\x00\x03\x02\x00\x01", 12);
    const std::string rle4("\x04\x12\x00\x00\x02\x34\x00\x01", 8);
    std::string graded = GradedDib(5, 3);
    graded.erase(0, sizeof(BITMAPINFOHEADER));
    return {
        {"32 bits", DibHeader(5, 3, 32), "", graded},
        {"24 bits without an image size", DibHeader(3, 2, 24), "", Pattern(24)},
        {"top-down 24 bits", DibHeader(3, -2, 24), "", Pattern(24)},
        {"8 bits with 4 colours used",
         {sizeof(BITMAPINFOHEADER), 7, 3, 1, 8, BI_RGB, 24, 0, 0, 4},
         Palette(4),
         Pattern(24)},
        {"4 bits", DibHeader(5, 2, 4), Palette(16), Pattern(8)},
        {"1 bit", DibHeader(9, 2, 1), Palette(2), Pattern(8)},
        {"16 bits with masks", DibHeader(3, 2, 16, BI_BITFIELDS), masks565, Pattern(16)},
        {"32 bits with masks", DibHeader(2, 2, 32, BI_BITFIELDS), masks888, Pattern(16)},
        {"RLE8", {sizeof(BITMAPINFOHEADER), 5, 2, 1, 8, BI_RLE8, 12, 0, 0, 4}, Palette(4), rle8},
        {"RLE4", {sizeof(BITMAPINFOHEADER), 4, 2, 1, 4, BI_RLE4, 8, 0, 0, 16}, Palette(16), rle4},
    };
}

FuzzSeed BitmapSeed(const BitmapSpec& spec, bool fileHeader) {
    const std::string info = BytesOf(spec.Header) + spec.Table;
    const u32 head = fileHeader ? sizeof(BITMAPFILEHEADER) : 0;
    std::string bytes;
    if (fileHeader) {
        const auto size = static_cast<DWORD>(head + info.size() + spec.Bits.size());
        bytes = BytesOf(BITMAPFILEHEADER{0x4D42, size, 0, 0, static_cast<DWORD>(head + info.size())});
    }
    bytes += info + spec.Bits;
    FuzzSeed seed{std::string(spec.Name) + (fileHeader ? " in a file" : ""), {{}, AsVector(bytes)}, {}};
    if (fileHeader) seed.Fields = {2, 10};
    for (const u32 field : kInfoFields) seed.Fields.push_back(head + field);
    return seed;
}

// The same picture with the 12-byte header of the oldest form and a table of three-byte colours.
FuzzSeed CoreSeed() {
    const BITMAPCOREHEADER header{sizeof(BITMAPCOREHEADER), 6, 2, 1, 8};
    std::string table;
    for (int i = 0; i < 256; ++i) table += BytesOf(RGBTRIPLE{static_cast<BYTE>(i), 0x40, static_cast<BYTE>(255 - i)});
    const std::string bytes = BytesOf(header) + table + Pattern(16);
    return {"core header", {{}, AsVector(bytes)}, {0, 4, 6, 8, 10}};
}

// Records drawn into a metafile, and its bits.
Bytes RecordedMetafile(bool withBitmap) {
    const HDC recorder = CreateMetaFileW(nullptr);
    if (!recorder) return {};
    SetWindowOrgEx(recorder, 0, 0, nullptr);
    SetWindowExtEx(recorder, 200, 100, nullptr);
    const HPEN pen = CreatePen(PS_SOLID, 3, RGB(200, 0, 0));
    const HGDIOBJ old = SelectObject(recorder, pen);
    Rectangle(recorder, 10, 10, 90, 60);
    const POINT points[] = {{0, 0}, {50, 80}, {120, 20}, {180, 90}};
    Polyline(recorder, points, 4);
    const INT counts[] = {2, 2};
    PolyPolygon(recorder, points, counts, 2);
    TextOutW(recorder, 20, 70, L"Wordloom", 8);
    const RECT clip{0, 0, 100, 100};
    ExtTextOutW(recorder, 5, 5, ETO_CLIPPED, &clip, L"clip", 4, nullptr);
    SelectObject(recorder, old);
    DeleteObject(pen);
    if (withBitmap) {
        // The recorder keeps the bits only as far as the header counts them.
        std::string dib = GradedDib(4, 3);
        auto* info = reinterpret_cast<BITMAPINFO*>(dib.data());
        info->bmiHeader.biSizeImage = static_cast<DWORD>(dib.size() - sizeof(BITMAPINFOHEADER));
        StretchDIBits(recorder, 100, 10, 40, 30, 0, 0, 4, 3, dib.data() + sizeof(BITMAPINFOHEADER), info,
                      DIB_RGB_COLORS, SRCCOPY);
    }
    const HMETAFILE metafile = CloseMetaFile(recorder);
    const UINT size = metafile ? GetMetaFileBitsEx(metafile, 0, nullptr) : 0;
    Bytes bits(size);
    if (size == 0 || GetMetaFileBitsEx(metafile, size, bits.data()) != size) bits.clear();
    DeleteMetaFile(metafile);
    return bits;
}

// The 22 bytes in front of a placeable metafile: its key, a box in its units and their number per inch.
Bytes PlaceableHeader(u16 unitsPerInch) {
    Bytes header(22, 0);
    const auto put = [&header](size_t at, u32 value, size_t width) {
        for (size_t i = 0; i < width; ++i) header[at + i] = static_cast<u8>(value >> (8 * i));
    };
    put(0, 0x9AC6CDD7, 4);
    put(10, 2880, 2);  // right
    put(12, 1440, 2);  // bottom
    put(14, unitsPerInch, 2);
    return header;
}

// The mode and the extents of a METAFILEPICT, as three 32-bit fields.
Bytes PictureFields(i32 mode, i32 xExtent, i32 yExtent) {
    Bytes fields;
    for (const i32 value : {mode, xExtent, yExtent}) {
        for (int i = 0; i < 4; ++i) fields.push_back(static_cast<u8>(static_cast<u32>(value) >> (8 * i)));
    }
    return fields;
}

// The header's counts, each record's size and function, and its first parameter.
std::vector<u32> MetafileFields(const Bytes& scrap, u32 start) {
    std::vector<u32> fields = {start + 2, start + 6, start + 10, start + 12};
    ByteReader reader(scrap);
    reader.Seek(start + 18);
    while (reader.Ok() && !reader.AtEnd()) {
        const auto at = static_cast<u32>(reader.Position());
        const u32 words = reader.U32();
        const u16 function = reader.U16();
        fields.insert(fields.end(), {at, at + 4, at + 6});
        if (words < 3 || function == 0) break;
        reader.Skip((words - 3) * 2);
    }
    if (start != 0) fields.insert(fields.end(), {6, 10, 14});
    return fields;
}

FuzzSeed MetafileSeed(std::string name, Bytes fields, Bytes placeable, const Bytes& bits) {
    const auto start = static_cast<u32>(placeable.size());
    Bytes scrap = std::move(placeable);
    scrap.insert(scrap.end(), bits.begin(), bits.end());
    std::vector<u32> offsets = MetafileFields(scrap, start);
    return {std::move(name), {std::move(fields), std::move(scrap)}, std::move(offsets)};
}

}  // namespace

std::vector<FuzzSeed> BitmapSeeds() {
    std::vector<FuzzSeed> seeds;
    for (const BitmapSpec& spec : BitmapSpecs()) {
        seeds.push_back(BitmapSeed(spec, true));
        seeds.push_back(BitmapSeed(spec, false));
    }
    seeds.push_back(CoreSeed());
    return seeds;
}

std::vector<FuzzSeed> MetafileSeeds() {
    const Bytes drawn = RecordedMetafile(false);
    const Bytes pictured = RecordedMetafile(true);
    if (drawn.empty() || pictured.empty()) return {};
    return {
        MetafileSeed("anisotropic of no extent", PictureFields(MM_ANISOTROPIC, 0, 0), {}, drawn),
        MetafileSeed("anisotropic suggesting its shape", PictureFields(MM_ANISOTROPIC, -400, 300), {}, pictured),
        MetafileSeed("isotropic", PictureFields(MM_ISOTROPIC, 5000, 2500), {}, drawn),
        MetafileSeed("in 0.01 mm", PictureFields(MM_HIMETRIC, 2540, 1270), {}, pictured),
        MetafileSeed("placeable", {}, PlaceableHeader(1440), drawn),
        MetafileSeed("placeable with a bitmap", {}, PlaceableHeader(1440), pictured),
        MetafileSeed("placeable of no resolution", PictureFields(0, 64, 48), PlaceableHeader(0), drawn),
    };
}
