/*
 * Reads picture files and keeps the chosen one on its dialog as a window property, so no state
 * lives here. Setting a picture drops the previous one, drawing looks the property up anew at each
 * paint, and closing removes what is left. Metafiles go another way: the file is read whole into
 * memory and parsed there, and the result goes to the caller, not to the dialog.
 */
#include "tools/dialogs/picture_preview.h"

#include "base/host_memory.h"
#include "core/picture/bmp_file.h"
#include "core/picture/dib_gdi.h"
#include "core/picture/metafile_records.h"

namespace {

constexpr wchar_t kPictureProperty[] = L"IMAGE";
constexpr wchar_t kMetafileProperty[] = L"METAFILE";
constexpr wchar_t kMetafileHeaderProperty[] = L"METAFILEHEADER";
constexpr size_t kMetafileHeaderSize = 32;
constexpr size_t kMetafileSizeOffset = 6;

// Empty when it cannot be read whole.
HostVector<u8> ReadWholeFile(const wchar_t* fileName) {
    OFSTRUCT info{};
    const HFILE file = HostShrFileOpen(fileName, &info, HostFileMode::SharedRead);
    if (file == HFILE_ERROR) return {};
    const Finally close([file] { _lclose(file); });
    const LONG size = _llseek(file, 0, FILE_END);
    _llseek(file, 0, FILE_BEGIN);
    HostVector<u8> bytes;
    // A failed seek gives a negative size, which has to be caught before Resize. A short read also
    // gives an empty result.
    if (size < 0 || !bytes.Resize(size) || FileReadPieces(file, bytes.Span()) != bytes.Span().size()) return {};
    return bytes;
}

}  // namespace

size_t FileReadPieces(HFILE file, std::span<u8> buffer) {
    return FileReadHuge(file, buffer) ? buffer.size() : 0;
}

void DlgOpenPreview(HWND dialog) {
    const HLOCAL header = LocalAlloc(LHND, kMetafileHeaderSize);
    // The property is the only way DlgClosePreview can find the block, so it is freed at once when
    // it cannot be attached.
    if (header && !SetPropW(dialog, kMetafileHeaderProperty, header)) LocalFree(header);
}

// Only bitmaps are read, so no metafile is ever kept; its place is cleared all the same.
void DlgClosePreview(HWND dialog) {
    DlgSetPreviewPicture(dialog, nullptr);
    LocalFree(RemovePropW(dialog, kMetafileHeaderProperty));
    RemovePropW(dialog, kMetafileProperty);
}

void DlgSetPreviewPicture(HWND dialog, const wchar_t* fileName) {
    const UniqueGlobal previous(RemovePropW(dialog, kPictureProperty));
    UniqueGlobal picture = fileName ? DibLoadFile(fileName) : UniqueGlobal();
    // The dialog owns the picture only once the property is set; until then the local handle keeps
    // it.
    if (picture && SetPropW(dialog, kPictureProperty, picture.Get())) picture.Release();
}

void DlgDrawPicturePreview(HWND dialog, const DRAWITEMSTRUCT& item) {
    FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const HGLOBAL picture = GetPropW(dialog, kPictureProperty);
    const std::optional<BITMAPINFOHEADER> header = DibInfo(picture);
    if (!header) return;
    // Declared before the saved state, so that the DC lets go of the palette before the palette is
    // deleted.
    const UniquePalette palette = DibCreatePaletteFromHandle(picture);
    const SavedDC saved = SaveState(item.hDC);
    if (palette && SelectPalette(item.hDC, palette.Get(), FALSE)) RealizePalette(item.hDC);
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    RECT inside = item.rcItem;
    InflateRect(&inside, -1, -1);
    StretchDibBlt(item.hDC, inside, picture, {0, 0, header->biWidth, header->biHeight}, SRCCOPY);
}

PlaceableMetafile DlgReadMetafile(const wchar_t* fileName) {
    const HostVector<u8> bytes = ReadWholeFile(fileName);
    PlaceableMetafile result;
    ByteReader reader(bytes.Span());
    if (reader.U32() != kPlaceableKey) return {};
    reader.Seek(result.Header.size() + kMetafileSizeOffset);
    const u32 words = reader.U32();
    reader.Seek(result.Header.size());
    // The metafile's own header gives its length in 16-bit words: 100 words need 200 bytes after
    // the placeable header. Dividing what remains, instead of multiplying the count, cannot
    // overflow.
    if (!reader.Ok() || words > reader.Remaining() / sizeof(u16)) return {};
    std::copy_n(bytes.begin(), result.Header.size(), result.Header.begin());
    result.Metafile = MetafileFromBytes(reader.Bytes(words * sizeof(u16)));
    return result;
}
