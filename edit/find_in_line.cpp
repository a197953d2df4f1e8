#include "edit/find_in_line.h"

#include <cwchar>

#include "base/host_memory.h"

namespace {

// The piece and the pattern as zero-terminated copies, both lower-cased when the case does not count.
class SearchCopies {
public:
    [[nodiscard]] bool Make(std::wstring_view line, LinePiece piece, const FindQuery& query) {
        const std::wstring_view chars = line.substr(piece.Start, piece.End - piece.Start);
        // The value-initialised element behind the characters terminates them.
        if (!text_.Resize(chars.size() + 1)) return false;
        std::ranges::copy(chars, text_.begin());
        pattern_.reset(HostShrHeapStrDup(query.Pattern));
        if (!pattern_) return false;
        if (query.IgnoreCase) {
            _wcslwr(text_.data());
            _wcslwr(pattern_.get());
        }
        return true;
    }

    wchar_t* Text() { return text_.data(); }
    size_t TextLength() const { return text_.size() - 1; }
    const wchar_t* Pattern() const { return pattern_.get(); }

private:
    HostVector<wchar_t> text_;
    HostPtr<wchar_t> pattern_;
};

// A hit at `found` in the copy, as its extent in the line, or nothing when whole words are asked and it is none.
std::optional<HitExtent> Accept(std::wstring_view line, LinePiece piece, SearchCopies& copies, const wchar_t* found,
                                const FindQuery& query) {
    const auto column = static_cast<u16>(piece.Start + (found - copies.Text()));
    if (!query.WholeWords) return FindCheckWord(line, column, query.Shape);
    return FindCheckWholeWord(line, column, query.Shape);
}

PieceSearch Found(HitExtent hit) {
    return {PieceOutcome::Hit, hit};
}

// An empty pattern would be found everywhere and never be passed.
bool Searchable(std::wstring_view line, LinePiece piece, const FindQuery& query) {
    return query.Pattern && *query.Pattern && piece.Start < piece.End && piece.End <= line.size();
}

}  // namespace

PieceSearch FindInLineForward(std::wstring_view line, LinePiece piece, const FindQuery& query) {
    if (!Searchable(line, piece, query)) return {};
    SearchCopies copies;
    if (!copies.Make(line, piece, query)) return {PieceOutcome::NoMemory};
    // A rejected occurrence lets the search go on behind it.
    for (const wchar_t* from = copies.Text(); const wchar_t* found = std::wcsstr(from, copies.Pattern());
         from = found + query.Shape.Length) {
        if (const std::optional<HitExtent> hit = Accept(line, piece, copies, found, query)) return Found(*hit);
    }
    return {};
}

PieceSearch FindInLineBackward(std::wstring_view line, LinePiece piece, const FindQuery& query) {
    if (!Searchable(line, piece, query)) return {};
    SearchCopies copies;
    if (!copies.Make(line, piece, query)) return {PieceOutcome::NoMemory};
    // A rejected occurrence makes the text searched shorter at its end by the pattern's length, which leaves every
    // occurrence before it in place.
    for (size_t end = copies.TextLength(); end >= query.Shape.Length; end -= query.Shape.Length) {
        copies.Text()[end] = L'\0';
        const wchar_t* found = FindLastOccurrence(copies.Text(), copies.Pattern());
        if (!found) break;
        if (const std::optional<HitExtent> hit = Accept(line, piece, copies, found, query)) return Found(*hit);
    }
    return {};
}

const wchar_t* FindLastOccurrence(const wchar_t* text, const wchar_t* pattern) {
    if (!text || !pattern || !*pattern) return nullptr;
    const size_t length = std::wcslen(pattern);
    const wchar_t* last = nullptr;
    for (const wchar_t* found = std::wcsstr(text, pattern); found; found = std::wcsstr(found + length, pattern)) {
        last = found;
    }
    return last;
}
