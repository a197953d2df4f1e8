// Where a search hit begins and ends in its line, and whether it stands as a whole word there.
//
// Patterns are searched literally. A doubled "**" or "??" stands for one character of the hit. A pattern with one
// single "*" stretches its hit over the letters and digits beside the star: backward to the line's start for a
// leading star, forward to the line's end for a trailing one. Text such as "ab*" in "xab*cd ef" then selects "ab*cd".
#pragma once

#include <optional>
#include <string_view>

#include "include/integers.h"

constexpr wchar_t kPatternStar = L'*';

// What the stars of a pattern make of its hits.
struct PatternShape {
    size_t Length = 0;           // characters of the pattern as written
    size_t HitLength = 0;        // of a hit without a single star: a doubled "**" or "??" counts as one
    std::optional<size_t> Star;  // the place of the single "*", when there is exactly one
};

PatternShape PatternShapeOf(std::wstring_view pattern);

// A stretch of a line's text.
struct HitExtent {
    u16 Column = 0;
    u16 Length = 0;

    constexpr bool operator==(const HitExtent&) const = default;
};

// The extent of the occurrence of the pattern at `column` of `line`, which is the line's searchable text.
HitExtent FindCheckWord(std::wstring_view line, u16 column, const PatternShape& shape);

// The same when neither the character before the extent nor the one after it, or after the text matched where that
// reaches further, is a letter or a digit; the line's start and end count as such boundaries, the ends of the piece
// searched do not. Nothing otherwise.
std::optional<HitExtent> FindCheckWholeWord(std::wstring_view line, u16 column, const PatternShape& shape);
