/*
 * Gathers each font's number, character set and name, reports the entry once its name ends, and
 * keeps the number and character set for later lookups.
 */
#include "formats/rtf/reader/font_table_reader.h"

void RtfFontTableReader::BeginEntry(i32 number) {
    EndEntry();
    entry_.Number = number;
    entry_.CharSet = ANSI_CHARSET;
    awaitingName_ = true;
}

void RtfFontTableReader::AddToName(std::wstring_view text) {
    // A piece of nothing but spaces finds no other character, so the minimum removes all of it.
    if (name_.empty()) text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    if (awaitingName_) ok_ = ok_ && name_.Append(text);
}

void RtfFontTableReader::EndAtSemicolon() {
    if (!name_.empty()) AddToName(L";");
    EndEntry();
}

void RtfFontTableReader::EndEntry() {
    if (name_.empty()) return;
    awaitingName_ = false;
    ok_ = ok_ && known_.Append(KnownFont{entry_.Number, entry_.CharSet});
    entry_.Name = name_.data();
    entry_.NameLength = static_cast<i32>(name_.size());
    // The entry points into the name's buffer, so the name may be cleared only after this returns.
    events_.RtfNotify(CVN_FONTENTRY, &entry_);
    name_.Clear();
}

std::optional<i32> RtfFontTableReader::CharSetOf(i32 number) const {
    const KnownFont* font = std::ranges::find(known_, number, &KnownFont::Number);
    return font == known_.end() ? std::nullopt : std::optional(font->CharSet);
}
