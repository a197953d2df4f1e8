// Bounded handling of UTF-16 text in fixed buffers.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

// Copies as much of `text` as fits before a terminator and answers that length. An empty buffer is left alone.
inline size_t CopyTruncated(std::span<wchar_t> buffer, std::wstring_view text) {
    if (buffer.empty()) return 0;
    const size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = L'\0';
    return length;
}

// The text up to the first terminator, or the whole buffer when it has none.
inline std::wstring_view TextIn(std::span<const wchar_t> buffer) {
    return {buffer.begin(), std::ranges::find(buffer, L'\0')};
}
