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

// A 24-bit BMP file of the size asked for, all gray, as picture.bmp in the folder. Answers its path.
inline std::wstring WriteBmp(const ScratchFolder& folder, int width, int height) {
    const DWORD bitsAt = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const size_t stride = ((24 * static_cast<size_t>(width) + 31) / 32) * 4;
    std::string file = BytesOf(BITMAPFILEHEADER{0x4D42, 0, 0, 0, bitsAt});
    file += BytesOf(DibHeader(width, height, 24));
    file.append(stride * height, '\x7F');
    return folder.Write(L"picture.bmp", file);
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
