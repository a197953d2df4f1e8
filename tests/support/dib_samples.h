// Packed bitmaps built byte by byte, and a surface to draw them on.
#pragma once

#include "base/gdi.h"
#include "tests/support/scratch_folder.h"

template <typename Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

inline BITMAPINFOHEADER DibHeader(int width, int height, WORD depth, DWORD compression = BI_RGB) {
    return {sizeof(BITMAPINFOHEADER), width, height, 1, depth, compression};
}

// What a pixel of GradedDib is: its column as red and its row, from the top, as green.
constexpr COLORREF GradedColor(int x, int y) {
    return RGB(x, y, 0x80);
}

// A 32-bit bitmap in which every pixel tells its place. A negative height stores the top row first.
inline std::string GradedDib(int width, int height) {
    std::string dib = BytesOf(DibHeader(width, height, 32));
    for (int row = 0; row < std::abs(height); ++row) {
        for (int x = 0; x < width; ++x) {
            const COLORREF color = GradedColor(x, height < 0 ? row : height - 1 - row);
            dib += BytesOf(RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color), 0});
        }
    }
    return dib;
}

// Black to begin with.
class DibCanvas {
public:
    DibCanvas(int width, int height) {
        const BITMAPINFO info{DibHeader(width, height, 32)};
        bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0));
        selection_ = SelectInto(Dc(), bitmap_.Get());
    }

    HDC Dc() const { return dc_.Get(); }
    COLORREF At(int x, int y) const { return GetPixel(Dc(), x, y); }

private:
    UniqueDC dc_{CreateCompatibleDC(nullptr)};
    UniqueBitmap bitmap_;
    GdiSelection selection_;
};
