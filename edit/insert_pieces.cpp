#include "edit/insert_pieces.h"

#include <algorithm>

namespace {

constexpr wchar_t kReturn = L'\r';
constexpr wchar_t kLineFeed = L'\n';

bool IsBreakAfter(wchar_t character) {
    return character == L' ' || character == L'-';
}

Piece Cut(std::wstring_view text, size_t from, size_t end, PieceEnd how, size_t next) {
    return {text.substr(from, end - from), how, next};
}

// Where a piece that reached the wrap width at `reached` ends.
size_t WrapEnd(size_t from, size_t reached, size_t breakAfter, bool first) {
    if (breakAfter > from) return breakAfter;
    if (first) return from + 1;
    return std::max(reached, from + 1);
}

}  // namespace

Piece NextPiece(std::wstring_view text, size_t from, const PieceRules& rules, const CharWidth& width) {
    const size_t room = static_cast<size_t>(std::max(rules.Room, 0));
    i32 x = rules.StartX;
    size_t breakAfter = from;
    for (size_t at = from; at < text.size(); ++at) {
        const wchar_t character = text[at];
        if (character == kReturn) {
            const bool feed = at + 1 < text.size() && text[at + 1] == kLineFeed;
            return Cut(text, from, at, PieceEnd::Return, at + (feed ? 2 : 1));
        }
        if (at - from >= room) return Cut(text, from, at, PieceEnd::Wrap, at);
        if (rules.Wrap) {
            x += width(character);
            if (x >= rules.WrapWidth) {
                const size_t end = std::min(WrapEnd(from, at, breakAfter, rules.First), from + room);
                // A piece that keeps the last character ends with the text.
                return Cut(text, from, end, end == text.size() ? PieceEnd::Text : PieceEnd::Wrap, end);
            }
        }
        if (IsBreakAfter(character)) breakAfter = at + 1;
    }
    return Cut(text, from, text.size(), PieceEnd::Text, text.size());
}
