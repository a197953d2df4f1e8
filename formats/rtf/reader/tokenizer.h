// Cuts RTF, from a file or from memory, into braces, control words and text.
#pragma once

#include "formats/rtf/reader/control_words.h"
#include "formats/rtf/rtf_stream.h"

// The number of a control word that has none.
constexpr i32 kRtfNoNumber = -1;

struct RtfToken {
    enum class Kind { End, GroupOpen, GroupClose, Semicolon, Word, Text };

    Kind Is = Kind::End;
    // Good until the next token. Characters below 256 are bytes of some code page; the others are UTF-16.
    // One stretch of text may come as several tokens.
    std::wstring_view Text = {};
    const RtfControlWord* Word = nullptr;
    i32 Number = kRtfNoNumber;
};

constexpr int kHexBase = 16;

std::optional<u8> RtfHexDigit(wchar_t character);

// Line ends are never text, a literal tab reads as \tab, and the data of \bin is passed over.
class RtfTokenizer {
public:
    explicit RtfTokenizer(RtfStream& file) : file_(&file) {}
    explicit RtfTokenizer(std::wstring_view text) : unread_(text), fetched_(text.size()) {}

    RtfToken Next();

    size_t Position() const { return fetched_ - unread_.size(); }

private:
    bool More() { return !unread_.empty() || Fetch(); }
    bool Fetch();
    // Both give 0 at the end of the input.
    wchar_t Peek() { return More() ? unread_.front() : L'\0'; }
    wchar_t Take();
    void SkipLineEnds();
    void Skip(i32 count);

    RtfToken ReadText();
    RtfToken ReadControl();
    RtfToken ReadWord();
    RtfToken ReadHexEscape();
    RtfToken SingleCharacter(wchar_t character);
    i32 RtfParseParam();

    RtfStream* file_ = nullptr;
    std::wstring_view unread_;
    size_t fetched_ = 0;
    wchar_t single_ = 0;
    bool hyphenPending_ = false;  // a "-" behind a word proved to be no sign
};
