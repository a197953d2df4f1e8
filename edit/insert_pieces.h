// Cutting a text to be inserted into the pieces that become its lines: at carriage returns, where the text reaches
// the wrap width, and where a line would hold too many characters.
#pragma once

#include <functional>
#include <string_view>

#include "include/integers.h"

enum class PieceEnd : u8 {
    Text,    // the text ends with the piece
    Return,  // a carriage return ends it; a line feed right after it went too
    Wrap,    // the wrap width or the room of its line ends it, and its paragraph goes on
};

struct Piece {
    std::wstring_view Chars;
    PieceEnd End = PieceEnd::Text;
    size_t Next = 0;  // where the rest of the text begins
};

struct PieceRules {
    bool Wrap = false;   // cut at the wrap width
    i32 WrapWidth = 0;   // screen pixels
    i32 StartX = 0;      // the width that stands in front of the piece on its line
    i32 Room = 0;        // characters the piece may hold; 0 leaves it empty
    bool First = false;  // the piece goes behind the caret on a line that holds text already
};

// A character's width on the screen, in the current font.
using CharWidth = std::function<int(wchar_t)>;

// The piece that begins at `from`. A piece cut at the wrap width ends behind the last blank or hyphen before the
// character that reached it; without one, a first piece keeps one character and a later one ends in front of that
// character, keeping at least one.
Piece NextPiece(std::wstring_view text, size_t from, const PieceRules& rules, const CharWidth& width);
