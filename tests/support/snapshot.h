// The pixels of a window, for tests of what it draws.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class Snapshot {
public:
    // The client area with the children on it, once all that is invalid has been painted.
    explicit Snapshot(HWND window);

    int Width() const { return size_.cx; }
    int Height() const { return size_.cy; }
    RECT Bounds() const { return {0, 0, Width(), Height()}; }

    // CLR_INVALID outside the picture.
    COLORREF At(int x, int y) const;
    int Count(COLORREF color, const std::optional<RECT>& area = {}) const;

    bool operator==(const Snapshot& other) const { return Width() == other.Width() && pixels_ == other.pixels_; }

    // As a BMP file, to look at. A Unix path will do.
    void Save(const std::string& path) const;

private:
    SIZE size_{};
    std::vector<DWORD> pixels_;  // 0x00RRGGBB, top row first
};
