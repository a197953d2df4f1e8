// The converter's file. It holds 8-bit text, which travels a piece at a time, each byte as the character of its value.
#pragma once

#include <array>
#include <string_view>

#include "base/file.h"

constexpr size_t kRtfPieceLength = 4096;

class RtfStream {
public:
    [[nodiscard]] bool Open(const wchar_t* name, HostFileMode mode);
    [[nodiscard]] bool Close();

    u32 Remaining() const { return FileRemaining(file_.Get()); }

    // The next piece, good until the next call. It is empty at the end of the file and when reading fails.
    std::wstring_view Read();
    bool ReadFailed() const { return readFailed_; }

    // Takes at most kRtfPieceLength characters. One that no byte stands for becomes "?".
    [[nodiscard]] bool Write(std::wstring_view piece);

private:
    UniqueFile file_;
    std::array<wchar_t, kRtfPieceLength> piece_;
    bool readFailed_ = false;
};
