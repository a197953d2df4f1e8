// Gathers one piece of text from bytes and Unicode characters, as UTF-16.
#pragma once

#include <string_view>

#include "base/host_memory.h"

class RtfTextDecoder {
public:
    // False for good once memory has been refused.
    bool Ok() const { return ok_; }
    bool Empty() const { return text_.empty() && bytes_.empty(); }

    // For the whole piece, so set it while the decoder is empty.
    void SetCodePage(UINT codePage) { codePage_ = codePage; }

    // Characters below 256 are bytes; a double-byte character may arrive in two calls.
    void AddRaw(std::wstring_view raw);
    void AddUnicode(wchar_t character);

    // Ends the piece, which is good until the next addition.
    std::span<wchar_t> TakePiece();

private:
    void RtfTextRunConvert();

    HostVector<wchar_t> text_;
    HostVector<char> bytes_;  // behind text_, not yet converted
    UINT codePage_ = CP_ACP;
    bool ok_ = true;
};
