#include "edit/find.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/selection_mode.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/find_in_line.h"
#include "edit/line_limit.h"
#include "edit/selection.h"
#include "edit/view_commands.h"
#include "include/engine_notifications.h"

namespace {

// A piece ends at the line's end at the latest, so this end reaches it on every line.
constexpr u16 kLineEnd = std::numeric_limits<u16>::max();
constexpr LinePiece kWholeLine{0, kLineEnd};

bool ViewLocked(const EngineView& view) {
    return view.StateFlags.Has(StateFlag::Locked) || view.OptionFlags.Has(OptionFlag::EditPending);
}

// Without FromCaret, NewSearch starts at an edge of the document.
bool StartsAtCaret(Flags<FindOption> options) {
    return options.Has(FindOption::FromCaret) || !options.Has(FindOption::NewSearch);
}

// Where a walk begins: its first line and, when that line is searched at all, the piece of it.
struct WalkStart {
    LineRef Line;
    std::optional<LinePiece> First;
};

// Forward from the caret, the search starts one character behind it, so that the hit selected last is passed; two
// for a pattern with a leading star, whose hit may begin before the star. NewSearch starts at the caret itself.
WalkStart ForwardFromCaret(Engine& engine, Flags<FindOption> options, const FindQuery& query) {
    const EngineView& view = engine.View;
    LineRef line = CaretLineOf(engine);
    if (!line) return {};
    const u16 column = view.CaretColumn;
    const u16 count = line->Count;
    // On the end mark of the document there is nothing left to search.
    if (line.Address().IsClosing() && column + 1 >= count) return {};
    const bool atCaret = options.Has(FindOption::NewSearch);
    if (count == 0 || column >= (atCaret ? count : count - 1)) return {std::move(line)};
    const int step = atCaret ? 0 : query.Pattern[0] == kPatternStar ? 2 : 1;
    const auto start = static_cast<u16>(std::min<int>(column + step, kLineEnd));
    return {std::move(line), LinePiece{start, kLineEnd}};
}

WalkStart BackwardFromCaret(Engine& engine) {
    const u16 column = engine.View.CaretColumn;
    LineRef line = CaretLineOf(engine);
    if (!line || column == 0 || line->Count == 0) return {std::move(line)};
    return {std::move(line), LinePiece{0, column}};
}

WalkStart FirstLine(Engine& engine) {
    const LineRef closing = LineAt(engine, kClosingLine);
    if (!closing) return {};
    return {LineAt(engine, closing->Next), kWholeLine};
}

WalkStart ClosingLine(Engine& engine) {
    return {LineAt(engine, kClosingLine), kWholeLine};
}

// Sets the line counter of the context to the walk's first line.
WalkStart StartOf(Engine& engine, Flags<FindOption> options, const FindQuery& query) {
    const bool backward = options.Has(FindOption::Backward);
    if (StartsAtCaret(options)) {
        engine.Find.HitLine = engine.View.CaretLine;
        return backward ? BackwardFromCaret(engine) : ForwardFromCaret(engine, options, query);
    }
    engine.Find.HitLine = backward ? std::max<u32>(engine.View.LineCount, 1) - 1 : 0;
    return backward ? ClosingLine(engine) : FirstLine(engine);
}

PieceSearch SearchLine(Engine& engine, const LineRef& line, LinePiece piece, Direction direction,
                       const FindQuery& query) {
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    const std::wstring_view chars(text.Span().data(), std::min<size_t>(text.Span().size(), ReachableLength(line)));
    piece.End = static_cast<u16>(std::min<size_t>(piece.End, chars.size()));
    if (piece.Start >= piece.End) return {};
    return direction == Direction::Forward ? FindInLineForward(chars, piece, query)
                                           : FindInLineBackward(chars, piece, query);
}

// Moves to the next line in the walk's direction, counting in the context; false at the end of the document.
bool StepLine(Engine& engine, LineRef& line, Direction direction) {
    if (direction == Direction::Forward) {
        if (line.Address().IsClosing() || !line.MoveTo(line->Next)) return false;
        ++engine.Find.HitLine;
        return true;
    }
    if (line->Prev.IsClosing() || !line.MoveTo(line->Prev)) return false;
    --engine.Find.HitLine;
    return true;
}

PieceSearch Walk(Engine& engine, WalkStart start, Direction direction, const FindQuery& query) {
    LineRef& line = start.Line;
    if (!line) return {};
    PieceSearch search = start.First ? SearchLine(engine, line, *start.First, direction, query) : PieceSearch{};
    while (search.Outcome == PieceOutcome::None && StepLine(engine, line, direction)) {
        search = SearchLine(engine, line, kWholeLine, direction, query);
    }
    return search;
}

// The caret goes to the hit's start and the hit is selected behind it. A selection there was, or the consent to
// delete unasked, ends first.
void SelectHit(Engine& engine) {
    EngineView& view = engine.View;
    if (view.StateFlags.HasAny({StateFlag::Selection, StateFlag::Consent})) {
        view.StateFlags.Clear(StateFlag::Consent);
        SelectionSetMode(engine, false);
        ViewRepaint(engine, Erase::No);
        if (EngineGone(engine)) return;
    }
    const FindContext& hit = engine.Find;
    if (!ViewCaretToLineCol(engine, hit.HitColumn, hit.HitLine) || EngineGone(engine)) return;
    // Read-only without a caret selects nothing; the hit is found all the same.
    static_cast<void>(SelectionExtendTo(engine, static_cast<i16>(hit.HitLength), 0));
}

std::optional<FindQuery> QueryOf(Flags<FindOption> options, const wchar_t* pattern) {
    if (!pattern || !*pattern) return std::nullopt;
    const std::wstring_view text(pattern);
    // No line holds a longer text.
    if (!LineFits(static_cast<i32>(std::min<size_t>(text.size(), kLineTextLimit)))) return std::nullopt;
    return FindQuery{pattern, PatternShapeOf(text), options.Has(FindOption::IgnoreCase),
                     options.Has(FindOption::WholeWords)};
}

}  // namespace

bool FindText(Engine& engine, u8 options, const wchar_t* pattern) {
    const auto asked = Flags<FindOption>::FromBits(options);
    const std::optional<FindQuery> query = QueryOf(asked, pattern);
    if (ViewLocked(engine.View) || !query) return false;
    const Direction direction = asked.Has(FindOption::Backward) ? Direction::Backward : Direction::Forward;
    const PieceSearch search = Walk(engine, StartOf(engine, asked, *query), direction, *query);
    if (search.Outcome == PieceOutcome::NoMemory) {
        NotifyParent(engine, WLN_FAILED);
        return false;
    }
    if (search.Outcome != PieceOutcome::Hit) return false;
    engine.Find.HitColumn = search.Hit.Column;
    engine.Find.HitLength = search.Hit.Length;
    SelectHit(engine);
    return true;
}
