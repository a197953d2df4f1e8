/*
 * Gathers text in a fixed buffer and stores it by the piece; once a piece fails, later ones are
 * dropped, and closing reports the loss.
 */
#include "formats/rtf/writer/target.h"

#include <charconv>

void RtfTarget::Put(std::wstring_view text) {
    for (const wchar_t character : text) Put(character);
}

void RtfTarget::PutWord(std::wstring_view word, i32 number) {
    Put(word);
    // The literal's size includes its terminator: twelve places for the eleven characters of the
    // longest i32.
    char digits[std::size("-2147483648")];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    for (const char* digit = digits; digit != end; ++digit) Put(*digit);
}

void RtfTarget::PutHex(u8 byte) {
    constexpr std::wstring_view kDigits = L"0123456789abcdef";
    Put(kDigits[byte / kDigits.size()]);
    Put(kDigits[byte % kDigits.size()]);
}

void RtfTarget::Start(bool opened) {
    used_ = 0;
    ok_ = opened;
}

bool RtfTarget::Finish() {
    Flush();
    // The target is failed again from here until the next Start, so text put in between is
    // discarded.
    return std::exchange(ok_, false);
}

void RtfTarget::Flush() {
    ok_ = ok_ && Store({buffer_.data(), used_});
    used_ = 0;
}

bool RtfFileTarget::Close() {
    const bool complete = Finish();
    return stream_.Close() && complete;
}

void RtfMemoryTarget::Open() {
    text_.Clear();
    Start(true);
}

UniqueGlobal RtfMemoryTarget::Close() {
    const bool complete = Finish();
    const HostVector<wchar_t> text = std::move(text_);
    return complete ? GlobalCopyOf(text.Span(), 1) : UniqueGlobal();
}
