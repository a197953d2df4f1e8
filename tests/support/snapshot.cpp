/*
 * Paints what is invalid in a window, copies its client area into a 32-bit bitmap in memory and
 * keeps the pixels as plain numbers. Lookups, counts and comparisons then work on that copy,
 * whatever happens to the window later. Saving writes the same pixels behind two BMP headers.
 */
#include "tests/support/snapshot.h"

#include <doctest/doctest.h>

#include <fstream>

#include "base/gdi.h"
#include "base/user.h"

namespace {

constexpr WORD kBmpSignature = 'B' | 'M' << 8;
constexpr DWORD kColorBits = 0xFFFFFF;

// A negative height means top row first, so pixel (x, y) is at y * width + x.
BITMAPINFOHEADER TopDownHeader(SIZE size) {
    return {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB};
}

}  // namespace

Snapshot::Snapshot(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const RECT client = ClientRectOf(window);
    size_ = {client.right, client.bottom};

    const BITMAPINFO info{TopDownHeader(size_)};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    REQUIRE(bits);
    const UniqueDC target(CreateCompatibleDC(nullptr));
    const GdiSelection selection = SelectInto(target.Get(), bitmap.Get());
    const WindowDC source(GetDCEx(window, nullptr, DCX_CACHE), {window});
    BitBlt(target.Get(), 0, 0, Width(), Height(), source.Get(), 0, 0, SRCCOPY);
    // GDI may queue the copy; the bits are sure to hold it only after the flush.
    GdiFlush();

    pixels_.assign(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + Width() * Height());
    // The top byte of a 32-bit pixel has no meaning here and would upset comparisons.
    for (DWORD& pixel : pixels_) pixel &= kColorBits;
}

COLORREF Snapshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return CLR_INVALID;
    const DWORD pixel = pixels_[y * Width() + x];
    // The bitmap has red in the third byte and a COLORREF has it in the first, so GetBValue
    // fetches red: 0x00FF0000 gives RGB(255, 0, 0).
    return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
}

int Snapshot::Count(COLORREF color, const std::optional<RECT>& area) const {
    const RECT bounds = area.value_or(Bounds());
    int count = 0;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) count += At(x, y) == color;
    }
    return count;
}

void Snapshot::Save(const std::string& path) const {
    constexpr DWORD kPixelsOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const auto pixelBytes = static_cast<DWORD>(pixels_.size() * sizeof(DWORD));
    const BITMAPFILEHEADER fileHeader{kBmpSignature, kPixelsOffset + pixelBytes, 0, 0, kPixelsOffset};
    const BITMAPINFOHEADER header = TopDownHeader(size_);

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(pixels_.data()), pixelBytes);
    CHECK(file.good());
}
