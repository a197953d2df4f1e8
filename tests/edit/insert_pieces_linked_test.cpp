/*
 * Feeds whole texts through NextPiece and compares the pieces that come back with tables of
 * expected cuts. CutAll passes one set of rules to the first call and another to those after it,
 * starts every new call at the Next of the piece before, and stops at the piece that ends with
 * PieceEnd::Text. A last case checks the arithmetic of the line limit at its edge and past it.
 */
#include <doctest/doctest.h>

#include <ostream>
#include <string>
#include <vector>

#include "edit/insert_pieces.h"
#include "edit/line_limit.h"

namespace {

// Owns a copy of the characters, so a cut can be compared without the text it came from.
struct Cut {
    std::wstring Chars;
    PieceEnd End;
    bool operator==(const Cut&) const = default;
};

// Used for the message of a failed comparison. Narrowing the characters is enough for the plain
// ASCII texts of the table.
std::ostream& operator<<(std::ostream& stream, const std::vector<Cut>& cuts) {
    for (const Cut& cut : cuts) {
        stream << "{" << std::string(cut.Chars.begin(), cut.Chars.end()) << " " << static_cast<int>(cut.End) << "}";
    }
    return stream;
}

// Every character is 10 pixels wide.
std::vector<Cut> CutAll(std::wstring_view text, PieceRules first, PieceRules later) {
    std::vector<Cut> cuts;
    const CharWidth width = [](wchar_t) { return 10; };
    size_t from = 0;
    PieceRules rules = first;
    // A piece may take nothing: with a room of 0 the first one is empty and the next starts at the
    // same place. Only the change to the later rules gets the loop past it, so later rules without
    // room would keep it running for ever.
    for (;;) {
        const Piece piece = NextPiece(text, from, rules, width);
        cuts.push_back({std::wstring(piece.Chars), piece.End});
        if (piece.End == PieceEnd::Text) return cuts;
        from = piece.Next;
        rules = later;
    }
}

}  // namespace

TEST_CASE("Text is cut at carriage returns, at the wrap width and where a line is full") {
    const PieceRules plain{.Room = 100};
    // A character that reaches the width is already too many. At 10 pixels each, "efgh" ends at 40
    // and stays whole, while in "ab cd-" the "d" would end at 50, so the cut falls behind the
    // blank.
    const PieceRules wrapAt50{.Wrap = true, .WrapWidth = 50, .Room = 100};
    struct Row {
        const char* Name;
        std::wstring Text;
        PieceRules First;
        PieceRules Later;
        std::vector<Cut> Cuts;
    };
    const std::vector<Row> rows = {
        {"CR LF ends a piece, the line feed with it",
         L"a\r\nb",
         plain,
         plain,
         {{L"a", PieceEnd::Return}, {L"b", PieceEnd::Text}}},
        {"a lone line feed is text", L"a\nb", plain, plain, {{L"a\nb", PieceEnd::Text}}},
        {"a lone CR ends a piece too",
         L"a\rb\r",
         plain,
         plain,
         {{L"a", PieceEnd::Return}, {L"b", PieceEnd::Return}, {L"", PieceEnd::Text}}},
        {"wrapping cuts behind the last blank or hyphen",
         L"ab cd-efgh",
         wrapAt50,
         wrapAt50,
         {{L"ab ", PieceEnd::Wrap}, {L"cd-", PieceEnd::Wrap}, {L"efgh", PieceEnd::Text}}},
        {"without a blank a first piece keeps one character, a later one what came before the width",
         L"abcdefgh",
         {.Wrap = true, .WrapWidth = 30, .Room = 100, .First = true},
         {.Wrap = true, .WrapWidth = 30, .Room = 100},
         {{L"a", PieceEnd::Wrap},
          {L"bc", PieceEnd::Wrap},
          {L"de", PieceEnd::Wrap},
          {L"fg", PieceEnd::Wrap},
          {L"h", PieceEnd::Text}}},
        {"a later piece keeps one character however narrow the width",
         L"abc",
         {.Wrap = true, .WrapWidth = 5, .Room = 100},
         {.Wrap = true, .WrapWidth = 5, .Room = 100},
         {{L"a", PieceEnd::Wrap}, {L"b", PieceEnd::Wrap}, {L"c", PieceEnd::Text}}},
        {"the first piece starts at the caret's x",
         L"abc",
         {.Wrap = true, .WrapWidth = 50, .StartX = 30, .Room = 100},
         wrapAt50,
         {{L"a", PieceEnd::Wrap}, {L"bc", PieceEnd::Text}}},
        {"the room of a line cuts a piece",
         L"abcde",
         {.Room = 2},
         {.Room = 2},
         {{L"ab", PieceEnd::Wrap}, {L"cd", PieceEnd::Wrap}, {L"e", PieceEnd::Text}}},
        {"a full line takes nothing, and the text goes on in the next",
         L"ab",
         {.Room = 0},
         plain,
         {{L"", PieceEnd::Wrap}, {L"ab", PieceEnd::Text}}},
    };
    for (const Row& row : rows) {
        CAPTURE(std::string(row.Name));
        CHECK(CutAll(row.Text, row.First, row.Later) == row.Cuts);
    }
}

TEST_CASE("A line limit of fewer than 8192 characters is computed without wrapping around") {
    // The limit itself no longer fits; one less is the longest length that does.
    CHECK(LineFits(kLineTextLimit - 1));
    CHECK_FALSE(LineFits(kLineTextLimit));
    // 8175 less a length past it is negative, and leaves no room.
    const Piece piece = NextPiece(L"xyz", 0, {.Room = kInsertFill - 8190}, [](wchar_t) { return 1; });
    // A negative room acts like a room of 0: nothing is taken and the text goes on in the next
    // line.
    CHECK(piece.Chars.empty());
    CHECK(piece.End == PieceEnd::Wrap);
}
