#include "formats/rtf/reader/text_decoder.h"

#include "formats/rtf/code_pages.h"

void RtfTextDecoder::AddRaw(std::wstring_view raw) {
    if (bytes_.empty()) {
        const std::span ascii(raw.begin(), std::ranges::find_if(raw, [](wchar_t c) { return c >= kFirstNonAscii; }));
        ok_ = ok_ && text_.Append(ascii);
        raw.remove_prefix(ascii.size());
    }
    for (const wchar_t character : raw) {
        // The symbol code page would move ASCII into the private use area, where a space no longer parts words.
        if (character > UCHAR_MAX || (codePage_ == CP_SYMBOL && character < kFirstNonAscii)) {
            AddUnicode(character);
        } else {
            ok_ = ok_ && bytes_.Append(static_cast<char>(character));
        }
    }
}

void RtfTextDecoder::AddUnicode(wchar_t character) {
    RtfTextRunConvert();
    ok_ = ok_ && text_.Append(character);
}

std::span<wchar_t> RtfTextDecoder::TakePiece() {
    RtfTextRunConvert();
    const std::span<wchar_t> piece = text_.Span();
    text_.Clear();
    return piece;
}

// No code page makes more characters than it is given bytes.
void RtfTextDecoder::RtfTextRunConvert() {
    if (bytes_.empty()) return;
    const size_t start = text_.size();
    const int count = static_cast<int>(bytes_.size());
    ok_ = ok_ && text_.Resize(start + count);
    if (ok_) {
        const auto convert = [&](UINT codePage) {
            return MultiByteToWideChar(codePage, 0, bytes_.data(), count, &text_[start], count);
        };
        const int made = convert(codePage_);
        text_.Truncate(start + (made > 0 ? made : convert(CP_ACP)));
    }
    bytes_.Clear();
}
