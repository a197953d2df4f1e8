/*
 * Carries 8-bit text between a file and wide characters a piece at a time, widening each byte on
 * reading and narrowing each character on writing.
 */
#include "formats/rtf/rtf_stream.h"

#include <algorithm>

bool RtfStream::Open(const wchar_t* name, HostFileMode mode) {
    file_ = name ? OpenHostFile(name, mode) : UniqueFile();
    return static_cast<bool>(file_);
}

bool RtfStream::Close() {
    return file_ && _lclose(file_.Release()) != HFILE_ERROR;
}

std::wstring_view RtfStream::Read() {
    std::array<u8, kRtfPieceLength> bytes;
    const UINT count = _lread(file_.Get(), bytes.data(), bytes.size());
    // _lread reports an error as HFILE_ERROR, which as a UINT exceeds the piece length. The flag
    // then sticks, so later calls also give nothing.
    readFailed_ = readFailed_ || count > bytes.size();
    if (readFailed_) return {};
    std::copy_n(bytes.begin(), count, piece_.begin());
    return {piece_.data(), count};
}

bool RtfStream::Write(std::wstring_view piece) {
    std::array<u8, kRtfPieceLength> bytes;
    std::ranges::transform(piece, bytes.begin(), [](wchar_t c) { return static_cast<u8>(c <= UCHAR_MAX ? c : L'?'); });
    return FileWrite(file_.Get(), std::span(bytes).first(piece.size()));
}
