/*
 * Cuts the input into braces, semicolons, control words and text. Next looks at one character and
 * hands over to the reader for that kind of token, while Fetch refills unread_ from the file. Text
 * tokens are views of unread_ or of single_, so each must be used before Next is called again. A
 * hyphen that turns out not to start a number is kept in hyphenPending_ for the following call.
 */
#include "formats/rtf/reader/tokenizer.h"

#include <algorithm>
#include <limits>

namespace {

using Kind = RtfToken::Kind;

// RTF's own limit. No known word comes near it, so a longer one may be cut.
constexpr size_t kMaxWordLength = 32;
constexpr int kDecimalBase = 10;
constexpr int kDigitsPerByte = 2;

bool IsLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool IsLineEnd(wchar_t c) {
    return c == L'\r' || c == L'\n';
}

bool EndsText(wchar_t c) {
    return c == L'\\' || c == L'{' || c == L'}' || c == L';' || c == L'\t' || IsLineEnd(c);
}

RtfToken WordToken(std::wstring_view name, i32 number = kRtfNoNumber) {
    return {.Is = Kind::Word, .Word = &RtfKeywordLookup(name), .Number = number};
}

}  // namespace

std::optional<u8> RtfHexDigit(wchar_t character) {
    if (IsDigit(character)) return character - L'0';
    if (character >= L'a' && character <= L'f') return character - L'a' + kDecimalBase;
    if (character >= L'A' && character <= L'F') return character - L'A' + kDecimalBase;
    return std::nullopt;
}

RtfToken RtfTokenizer::Next() {
    if (std::exchange(hyphenPending_, false)) return SingleCharacter(L'-');
    // Line ends are not text: "ab", a line end and "cd" give two text tokens.
    SkipLineEnds();
    if (!More()) return {};
    if (!EndsText(Peek())) return ReadText();
    switch (Take()) {
    case L'{': return {Kind::GroupOpen};
    case L'}': return {Kind::GroupClose};
    case L';': return {Kind::Semicolon, L";"};
    case L'\t': return WordToken(L"tab");
    // Only a backslash can get here, since line ends were skipped and the other characters of
    // EndsText have cases.
    default: return ReadControl();
    }
}

bool RtfTokenizer::Fetch() {
    // Without a file nothing is refilled, so a used-up text in memory answers false.
    if (file_) unread_ = file_->Read();
    fetched_ += unread_.size();
    return !unread_.empty();
}

wchar_t RtfTokenizer::Take() {
    const wchar_t character = Peek();
    if (!unread_.empty()) unread_.remove_prefix(1);
    return character;
}

void RtfTokenizer::SkipLineEnds() {
    while (IsLineEnd(Peek())) Take();
}

void RtfTokenizer::Skip(i32 count) {
    // A count of zero or less skips nothing.
    for (; count > 0 && More(); --count) Take();
}

RtfToken RtfTokenizer::ReadText() {
    // The view stops at the end of unread_, so a long run of text may arrive as several tokens.
    const std::wstring_view text(unread_.begin(), std::ranges::find_if(unread_, [](wchar_t c) { return EndsText(c); }));
    unread_.remove_prefix(text.size());
    return {Kind::Text, text};
}

RtfToken RtfTokenizer::ReadControl() {
    if (IsLetter(Peek())) return ReadWord();
    const wchar_t symbol = Take();
    if (symbol == L'\\' || symbol == L'{' || symbol == L'}') return SingleCharacter(symbol);
    if (symbol == L'\'') return ReadHexEscape();
    // With "\r\n" behind the backslash, "\r" makes the paragraph and the next call skips "\n", so
    // there is only one.
    return IsLineEnd(symbol) ? WordToken(L"par") : WordToken({&symbol, 1});
}

RtfToken RtfTokenizer::ReadWord() {
    std::array<wchar_t, kMaxWordLength> name;
    size_t length = 0;
    while (IsLetter(Peek())) {
        const wchar_t letter = Take();
        // Letters beyond the limit are still taken, or they would show up as text.
        if (length < name.size()) name[length++] = letter;
    }
    const RtfToken token = WordToken({name.data(), length}, RtfParseParam());
    // One space belongs to the word; a second is text. With a hyphen pending, the space stands
    // behind it and must stay.
    if (!hyphenPending_ && Peek() == L' ') Take();
    // Binary data may hold braces and backslashes, so it must not reach Next.
    if (token.Word->Action == RtfAction::Binary) Skip(token.Number);
    return token;
}

// A number that does not fit is taken as the largest that does.
i32 RtfTokenizer::RtfParseParam() {
    const bool negative = Peek() == L'-';
    if (negative) Take();
    if (!IsDigit(Peek())) {
        // In "\b-x" the hyphen is already taken, so Next returns it as text before "x".
        hyphenPending_ = negative;
        return kRtfNoNumber;
    }
    i64 value = 0;
    while (IsDigit(Peek()))
        value = std::min<i64>(value * kDecimalBase + (Take() - L'0'), std::numeric_limits<i32>::max());
    // The limit applies before the sign, so the smallest result is -2147483647.
    return static_cast<i32>(negative ? -value : value);
}

RtfToken RtfTokenizer::ReadHexEscape() {
    int byte = 0;
    for (int digit = 0; digit < kDigitsPerByte; ++digit) {
        SkipLineEnds();
        if (!More()) return {};
        // A character that is no digit counts as 0: "e9" gives 233 and "4g" gives 64.
        byte = byte * kHexBase + RtfHexDigit(Take()).value_or(0);
    }
    return SingleCharacter(static_cast<wchar_t>(byte));
}

RtfToken RtfTokenizer::SingleCharacter(wchar_t character) {
    // The token only views its character, so the character must live in the tokenizer.
    single_ = character;
    return {Kind::Text, {&single_, 1}};
}
