#include "edit/find_extent.h"

#include <algorithm>
#include <cwctype>

namespace {

constexpr wchar_t kQuestionMark = L'?';

bool IsDoubled(std::wstring_view pattern, size_t at) {
    const wchar_t c = pattern[at];
    return (c == kPatternStar || c == kQuestionMark) && at + 1 < pattern.size() && pattern[at + 1] == c;
}

bool IsWordChar(wchar_t c) {
    return std::iswalnum(c) != 0;
}

size_t StretchBack(std::wstring_view line, size_t start) {
    while (start > 0 && IsWordChar(line[start - 1])) --start;
    return start;
}

size_t StretchForward(std::wstring_view line, size_t end) {
    while (end < line.size() && IsWordChar(line[end])) ++end;
    return end;
}

}  // namespace

PatternShape PatternShapeOf(std::wstring_view pattern) {
    PatternShape shape{.Length = pattern.size()};
    size_t stars = 0;
    for (size_t at = 0; at < pattern.size(); ++at, ++shape.HitLength) {
        if (IsDoubled(pattern, at)) {
            ++at;
        } else if (pattern[at] == kPatternStar) {
            ++stars;
            shape.Star = at;
        }
    }
    if (stars != 1) shape.Star.reset();
    return shape;
}

// The search is literal, so the part after an inner star follows the star at once: such a hit ends where the
// pattern does.
HitExtent FindCheckWord(std::wstring_view line, u16 column, const PatternShape& shape) {
    if (!shape.Star) return {column, static_cast<u16>(shape.HitLength)};
    const size_t star = *shape.Star;
    const size_t start = star == 0 ? StretchBack(line, column) : column;
    const size_t literalEnd = std::min(line.size(), column + shape.Length);
    const size_t end = star + 1 == shape.Length ? StretchForward(line, literalEnd) : literalEnd;
    return {static_cast<u16>(start), static_cast<u16>(end - start)};
}

std::optional<HitExtent> FindCheckWholeWord(std::wstring_view line, u16 column, const PatternShape& shape) {
    const HitExtent extent = FindCheckWord(line, column, shape);
    // A doubled character makes the extent shorter than the text matched; the word ends behind that text.
    const size_t end = std::max(size_t{extent.Column} + extent.Length, column + shape.Length);
    const bool openBefore = extent.Column > 0 && IsWordChar(line[extent.Column - 1]);
    const bool openAfter = end < line.size() && IsWordChar(line[end]);
    if (openBefore || openAfter) return std::nullopt;
    return extent;
}
