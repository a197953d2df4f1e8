// How the interpreter gathers text and where it delivers it.
#include "formats/rtf/code_pages.h"
#include "formats/rtf/reader/interpreter.h"

namespace {

// \u takes a UTF-16 unit as a signed or as an unsigned number.
bool IsCharacterCode(i32 number) {
    return number != 0 && (std::in_range<i16>(number) || std::in_range<u16>(number));
}

}  // namespace

// The words that do not end a piece of text.
bool RtfInterpreter::TakeTextWord(const RtfControlWord& word, i32 number) {
    switch (word.Action) {
    case RtfAction::Character: TakeCharacter(word.Argument); break;
    case RtfAction::Unicode: TakeUnicode(number); break;
    case RtfAction::FallbackCount: group_.FallbackCount = std::max(number, 0); [[fallthrough]];
    case RtfAction::OptionalHyphen: fallbackLeft_ = 0; break;
    default: return false;
    }
    return true;
}

void RtfInterpreter::TakeText(std::wstring_view raw) {
    const size_t fallback = std::min<size_t>(fallbackLeft_, raw.size());
    fallbackLeft_ -= static_cast<i32>(fallback);
    raw.remove_prefix(fallback);
    if (In(Destination::Picture)) return picture_.AddHex(raw);
    if (!raw.empty() && BeginText()) text_.AddRaw(raw);
}

void RtfInterpreter::TakeSemicolon(std::wstring_view raw) {
    if (In(Destination::ColorTable)) {
        if (colorIndex_ < std::numeric_limits<i32>::max()) ++colorIndex_;
        red_ = green_ = 0;
    } else if (InFontTable() && fallbackLeft_ == 0) {
        FlushText();
        fonts_.EndAtSemicolon();
    } else {
        TakeText(raw);
    }
}

// The fallback ends early at a brace or at a word that is no character, so a wrong \uc swallows nothing but text.
void RtfInterpreter::TakeUnicode(i32 number) {
    droppingText_ = !IsCharacterCode(number);
    if (BeginText()) text_.AddUnicode(static_cast<wchar_t>(number));
    fallbackLeft_ = group_.FallbackCount;
}

void RtfInterpreter::TakeCharacter(wchar_t character) {
    if (fallbackLeft_ > 0) {
        --fallbackLeft_;
    } else if (BeginText()) {
        text_.AddUnicode(character);
    }
}

// False when text has nowhere to go.
bool RtfInterpreter::BeginText() {
    const bool wanted = information_ || In(Destination::Text) || InFontTable() || In(Destination::StyleEntry);
    if (!wanted || droppingText_) return false;
    if (text_.Empty()) text_.SetCodePage(TextCodePage());
    return true;
}

UINT RtfInterpreter::TextCodePage() const {
    if (InFontTable()) return CodePageOfFaceName(fonts_.CharSet()).value_or(codePage_);
    // Style names and the document information are in no font.
    if (information_ || InStyleSheet()) return codePage_;
    // Until a known font tells it, the character set says nothing, and the document's code page holds.
    if (group_.CharSetKnown) {
        if (const auto codePage = CodePageOfCharSet(group_.Format.CharSet)) return *codePage;
    }
    return CodePageOfLanguage(group_.Language).value_or(codePage_);
}

void RtfInterpreter::FlushText() {
    fallbackLeft_ = 0;
    if (text_.Empty() && !information_) return;
    const std::span<wchar_t> piece = text_.TakePiece();
    const std::wstring_view text = piece.empty() ? L"" : std::wstring_view(piece.data(), piece.size());
    if (information_) {
        CvString string{static_cast<i32>(text.size()), text.data()};
        events_.RtfNotify(*std::exchange(information_, std::nullopt), &string);
    } else if (InFontTable()) {
        fonts_.AddToName(text);
    } else if (InStyleSheet()) {
        styles_.AddToName(text);
    } else {
        SendText(piece);
    }
}

// The document has no capitals formats, so they change the letters.
void RtfInterpreter::SendText(std::span<wchar_t> text) {
    const auto length = static_cast<DWORD>(text.size());
    if (group_.Format.CharFlags.Has(CvCharFlag::Capitals)) CharUpperBuffW(text.data(), length);
    if (group_.Format.CharFlags.Has(CvCharFlag::SmallCapitals)) CharLowerBuffW(text.data(), length);
    NotifyWithFormat(CVN_TEXT, text);
    afterText_ = true;
}

// The parent gets a copy, so nothing that it does to the record reaches the group.
LRESULT RtfInterpreter::NotifyWithFormat(WORD code, std::span<const wchar_t> text) {
    reported_ = group_.Format;
    reported_.Text = text.data();
    reported_.Length = static_cast<i32>(text.size());
    return events_.RtfNotify(code, &reported_);
}
