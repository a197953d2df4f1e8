#include "edit/text_insert.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "base/scoped.h"
#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/engine/doc_modified.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/insert_pieces.h"
#include "edit/line_content.h"
#include "edit/line_limit.h"
#include "edit/range_delete.h"
#include "edit/selection_highlight.h"
#include "edit/tab_stops.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "edit/wait_cursor.h"

namespace {

// The screen widths of the current font's characters, for as long as the record stays locked.
class CurrentWidths {
public:
    explicit CurrentWidths(Engine& engine) : record_(FontTableLockRecord(engine, engine.View.CurFont)) {
        if (record_) widths_.emplace(engine, *record_);
    }
    int Width(wchar_t character) { return widths_ ? widths_->Width(FontSide::Screen, character) : 0; }

private:
    VMemView<FontRec> record_;
    std::optional<CharWidths> widths_;
};

// The blanks that begin every line the insertion makes, and their width.
struct Indent {
    u16 Blanks = 0;
    i32 Width = 0;
};

// Where the caret's line was when the insertion began: the inserted range starts there, and pagination resumes there.
struct InsertStart {
    TextPos Start;
    LinePlace Place;
    u16 FlagWord = 0;  // the caret line's flags, alignment and spacing
};

// The caret as it was in front of the split, put back on the first part.
struct KeptCaret {
    CaretSnapshot Caret;
    Pos64 LineTop = 0;
    RunType Type = RunType::Text;
    CharFormat Format;
};

KeptCaret KeepCaret(const EngineView& view) {
    const CaretSnapshot caret{view.CaretColumn, view.CaretX, view.CaretLine, view.CaretY, view.HScrollOffset};
    return {caret, view.CaretLineTop, view.CurRunType, view.CurFormat()};
}

void PutCaretBack(EngineView& view, const KeptCaret& kept, LineAddr line) {
    view.SetCaretLineAddr(line);
    view.CaretColumn = kept.Caret.Column;
    view.CaretX = kept.Caret.X;
    view.CaretY = static_cast<u16>(kept.Caret.Y);
    view.CaretLine = kept.Caret.Line;
    view.HScrollOffset = kept.Caret.HScrollOffset;
    view.CaretLineTop = kept.LineTop;
    view.CurRunType = kept.Type;
    view.CurStyle = kept.Format.Style;
    view.CurColor = kept.Format.Color;
    view.CurFont = kept.Format.Font;
}

Indent IndentOf(Engine& engine, bool indentToCaret) {
    if (!indentToCaret) return {};
    const i32 blank = CurrentWidths(engine).Width(L' ');
    if (blank <= 0) return {};
    const i32 x = std::max(engine.View.CaretX + engine.View.HScrollOffset, 0);
    // Every new line must keep room for at least one character behind its blanks.
    const u16 blanks = static_cast<u16>(std::min(x / blank, kInsertFill - 1));
    return {blanks, blanks * blank};
}

bool Wraps(const EngineView& view, const InsertOptions& options) {
    return options.WrapAlways || view.DisplayFlags.Has(DisplayFlag::WordWrap);
}

Piece CutPiece(Engine& engine, std::wstring_view text, size_t from, const PieceRules& rules) {
    CurrentWidths widths(engine);
    return NextPiece(text, from, rules, [&](wchar_t character) { return widths.Width(character); });
}

// The first piece goes behind the caret, on a line that may hold text already.
Piece FirstPiece(Engine& engine, std::wstring_view text, const InsertOptions& options, const Indent& indent) {
    const EngineView& view = engine.View;
    i32 held = view.CaretColumn;
    if (const LineRef line = CaretLineOf(engine)) held = std::max<i32>(held, line->Count);
    const PieceRules rules{.Wrap = Wraps(view, options),
                           .WrapWidth = options.WrapWidth + indent.Width,
                           .StartX = view.CaretX + view.HScrollOffset,
                           .Room = kInsertFill - held,
                           .First = true};
    return CutPiece(engine, text, 0, rules);
}

Piece LaterPiece(Engine& engine, std::wstring_view text, size_t from, const InsertOptions& options,
                 const Indent& indent) {
    const PieceRules rules{.Wrap = Wraps(engine.View, options),
                           .WrapWidth = options.WrapWidth + indent.Width,
                           .StartX = indent.Width,
                           .Room = kInsertFill - indent.Blanks};
    return CutPiece(engine, text, from, rules);
}

// Puts the characters into the caret line at the caret, filling the gap when the caret stands past the text.
bool InsertAtCaret(Engine& engine, std::wstring_view chars) {
    EngineView& view = engine.View;
    const LineAddr at = view.CaretLineAddr();
    u16 reachable = 0;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return false;
        reachable = ReachableLength(line);
    }
    const u16 column = view.CaretColumn;
    if (column > reachable && !LinePad(engine, at, reachable, static_cast<u16>(column - reachable))) return false;
    if (chars.empty()) return true;
    if (!LineTextInsert(engine, at, column, chars) || !LineFormatInserted(engine, at, column, chars)) return false;
    view.CaretColumn = static_cast<u16>(column + chars.size());
    return true;
}

// The caret goes down onto the next line; it moves down in the view while that line still fits under the one left.
void StepCaretDown(Engine& engine, LineAddr onto) {
    EngineView& view = engine.View;
    u16 above = 0;
    u16 below = 0;
    {
        const LineRef left = CaretLineOf(engine);
        const LineRef reached = LineAt(engine, onto);
        if (left) above = left->Height();
        if (reached) below = reached->Height();
    }
    view.SetCaretLineAddr(onto);
    ++view.CaretLine;
    view.CaretLineTop += above;
    if (view.CaretY + above + below <= view.TextRect.bottom) view.CaretY = static_cast<u16>(view.CaretY + above);
}

// A line cut by wrapping goes on in the next; one cut at a carriage return ends its paragraph.
void EndLine(LineRec& line, PieceEnd end) {
    if (end == PieceEnd::Wrap) {
        line.Set(LineFlag::ParagraphEnd, false);
        line.Set(LineFlag::Wrapped);
    } else if (end == PieceEnd::Return) {
        line.Set(LineFlag::Wrapped, false);
        line.Set(LineFlag::ParagraphEnd);
    }
}

// What a line made from a piece carries over from the caret line: no page break, no extra data.
constexpr Flags<LineFlag> kNotCarried{LineFlag::ManualPageBreak, LineFlag::SplitMark, LineFlag::AutoPageBreak,
                                      LineFlag::HasExtra};

// The lines between the two parts of the split caret line, and what the next of them takes over.
struct Between {
    LineAddr Second;    // the second part, in front of which the lines go
    VHandle Table;      // the tab table of the line above
    PieceEnd AboveEnd;  // how the line above ended
    Indent LineIndent;
    u16 FlagWord = 0;  // the caret line's at the start
};

// A line after a carriage return starts a paragraph with its own copy of the table; a wrapped one shares it.
bool OwnsTable(const Between& between) {
    return between.Table != VHandle::None && between.AboveEnd == PieceEnd::Return;
}

bool AddLineBetween(Engine& engine, Between& between, const Piece& piece) {
    const bool owns = OwnsTable(between);
    UniqueVMem copy = owns ? TabTableCopy(engine.Heap, between.Table) : UniqueVMem();
    if (owns && !copy) return false;
    const std::optional<LineAddr> added = LineRecInsertBefore(engine, between.Second, between.Second);
    if (!added) return false;
    ++engine.View.LineCount;
    const VHandle table = owns ? copy.Release() : between.Table;
    {
        LineRef line = LineAt(engine, *added);
        line->FlagWord = between.FlagWord;
        EndLine(*line, piece.End);
        line->Set(kNotCarried, false);
        line->TabTable = table;
        line->Set(LineFlag::HasTabTable, table != VHandle::None);
    }
    const u16 blanks = between.LineIndent.Blanks;
    if (!LineTextInsert(engine, *added, 0, piece.Chars, blanks) ||
        !LineFormatInserted(engine, *added, 0, piece.Chars, blanks)) {
        return false;
    }
    if (LineRef line = LineAt(engine, *added)) engine.View.DocHeight += LineCalcHeight(engine, *line);
    StepCaretDown(engine, *added);
    between.Table = table;
    between.AboveEnd = piece.End;
    return true;
}

// The last piece goes to the front of the second part, which holds what followed the caret.
bool FillSecondPart(Engine& engine, const Between& between, const Piece& piece) {
    EngineView& view = engine.View;
    i32 tail = 0;
    if (const LineRef second = LineAt(engine, between.Second)) tail = second->Count;
    const u16 blanks = static_cast<u16>(std::clamp<i32>(kInsertFill - tail, 0, between.LineIndent.Blanks));
    StepCaretDown(engine, between.Second);
    view.CaretColumn = static_cast<u16>(blanks + piece.Chars.size());
    if (view.CaretColumn == 0) return true;
    if (!LineTextInsert(engine, between.Second, 0, piece.Chars, blanks)) return false;
    return LineFormatInserted(engine, between.Second, 0, piece.Chars, blanks);
}

// Whether the last piece fits in front of the second part's text, with the blanks of the indent. Nothing left always
// fits: the caret then goes to the second part's start, behind as many of the blanks as there is room for.
bool FitsSecondPart(Engine& engine, const Between& between, const Piece& piece) {
    if (piece.Chars.empty()) return true;
    const LineRef second = LineAt(engine, between.Second);
    const i32 tail = second ? second->Count : 0;
    return between.LineIndent.Blanks + static_cast<i32>(piece.Chars.size()) + tail <= kInsertFill;
}

enum class Outcome : u8 { Done, Refused, Failed };

Outcome OutcomeOf(bool done) {
    return done ? Outcome::Done : Outcome::Failed;
}

// Splits the caret line at the caret and puts the caret back where it was, on the first part. The split is always
// one, in overwrite mode too.
Outcome SplitAtCaret(Engine& engine) {
    EngineView& view = engine.View;
    const KeptCaret kept = KeepCaret(view);
    const u32 lines = view.LineCount;
    // The split stays in front of the end mark; the blanks up to a caret past the text go into the first part.
    if (const LineRef line = CaretLineOf(engine)) view.CaretColumn = std::min(view.CaretColumn, ReachableLength(line));
    {
        const auto insert = OverrideFlags(view.DisplayFlags, DisplayFlag::Insert, true);
        const BreakOptions options{.Redraw = Repaint::No, .CarryTabs = true, .ParagraphEnd = true};
        if (!TextInsertBreak(engine, options)) return Outcome::Failed;
    }
    if (view.LineCount == lines) return Outcome::Refused;
    const LineRef second = CaretLineOf(engine);
    if (!second) return Outcome::Failed;
    PutCaretBack(view, kept, second->Prev);
    return Outcome::Done;
}

// The text of several lines: the first piece ends the caret line, the others become lines in front of its second
// part, and the last begins that second part.
// A protected caret line refuses the split, and the insertion with it.
Outcome InsertLines(Engine& engine, std::wstring_view text, const Piece& first, const InsertOptions& options,
                    InsertStart& start, const Indent& indent) {
    const Outcome split = SplitAtCaret(engine);
    if (split != Outcome::Done) return split;
    // The caret line's record holds the second part now; the inserted range starts on the first.
    const LineAddr firstPart = engine.View.CaretLineAddr();
    start.Place.Line = firstPart;
    if (!InsertAtCaret(engine, first.Chars)) return Outcome::Failed;
    Between between{.AboveEnd = first.End, .LineIndent = indent, .FlagWord = start.FlagWord};
    {
        LineRef line = LineAt(engine, firstPart);
        if (!line) return Outcome::Failed;
        between.Second = line->Next;
        between.Table = line->TabTable;
        if (first.End == PieceEnd::Wrap) EndLine(*line, PieceEnd::Wrap);
    }
    for (size_t from = first.Next;;) {
        Piece piece = LaterPiece(engine, text, from, options, indent);
        if (piece.End == PieceEnd::Text) {
            if (FitsSecondPart(engine, between, piece)) return OutcomeOf(FillSecondPart(engine, between, piece));
            // What is left goes on a line of its own, and the second part keeps its text alone.
            piece.End = PieceEnd::Wrap;
        }
        if (!AddLineBetween(engine, between, piece)) return Outcome::Failed;
        from = piece.Next;
    }
}

// A caret past its line's text starts the inserted range where the text ends: the blanks up to the caret are
// inserted too, and go with the rest when the insertion is undone.
InsertStart StartOf(Engine& engine) {
    const EngineView& view = engine.View;
    InsertStart start{.Start = {view.CaretLine, view.CaretColumn}, .Place = CaretPlaceOf(engine)};
    if (const LineRef line = CaretLineOf(engine)) {
        start.FlagWord = line->FlagWord;
        start.Start.Column = std::min(view.CaretColumn, ReachableLength(line));
    }
    return start;
}

// The caret line stays inside the view, and the caret takes the format where it ended.
void PlaceCaretAfter(Engine& engine) {
    EngineView& view = engine.View;
    CaretXFromColumn(engine);
    i32 height = 0;
    if (const LineRef line = CaretLineOf(engine)) height = line->Height();
    if (view.CaretY + height > view.TextRect.bottom) {
        view.CaretY = static_cast<u16>(std::max<i32>(view.TextRect.bottom - height, 0));
    }
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (view.OptionFlags.Has(OptionFlag::FreeScroll)) ViewCaretToScrollPos(engine);
    ViewTopLineFromCaret(engine);
}

// Lays out, has pagination resume where the insertion began, and shows the result. The undo record is added before
// the layout, which moves both ends of its range with the text it wraps.
bool FinishInsert(Engine& engine, const InsertStart& start, WithUndo undo) {
    EngineView& view = engine.View;
    PlaceCaretAfter(engine);
    if (UndoWanted(engine, undo)) UndoAddInsertion(engine, start.Start);
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap) &&
        FormatParagraph(engine, ParagraphScope::AroundCaret) == LayoutResult::Failed) {
        return false;
    }
    ViewMarkRepaginate(view, start.Place);
    if (view.StateFlags.Has(StateFlag::Redraw)) {
        ViewRepaint(engine, Erase::No);
        ViewSyncVScroll(engine);
        StatusShowPosition(engine);
    }
    return true;
}

// Replaces the selection: it is deleted first, with redraw held off. A refusal keeps both it and the text out.
DeleteOutcome DeleteSelection(Engine& engine, WithUndo undo) {
    EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::Selection)) return DeleteOutcome::Done;
    const auto redraw = OverrideFlags(view.StateFlags, StateFlag::Redraw, false);
    const DeleteOutcome outcome = TextDeleteRange(engine, Announce::Yes, undo);
    return EngineGone(engine) ? DeleteOutcome::Failed : outcome;
}

}  // namespace

bool TextInsertString(Engine& engine, std::wstring_view text, const InsertOptions& options) {
    EngineView& view = engine.View;
    const auto cursor = WaitCursorUnlessInput(view);
    if (IsObjectRun(view.CurRunType)) view.CurRunType = RunType::Text;
    DocSetModified(engine, true);
    if (EngineGone(engine)) return true;
    if (text.data() != nullptr) {
        const DeleteOutcome deleted = DeleteSelection(engine, options.Undo);
        if (deleted != DeleteOutcome::Done) return deleted == DeleteOutcome::Refused;
    }
    if (text.empty()) return true;
    // Blanks up to a caret this far past the text would make a line too long to store.
    if (!LineFits(view.CaretColumn)) {
        MessageBeep(MB_OK);
        return true;
    }
    InsertStart start = StartOf(engine);
    const Indent indent = IndentOf(engine, options.IndentToCaret);
    const Piece first = FirstPiece(engine, text, options, indent);
    const Outcome inserted = first.End == PieceEnd::Text ? OutcomeOf(InsertAtCaret(engine, first.Chars))
                                                         : InsertLines(engine, text, first, options, start, indent);
    if (inserted == Outcome::Refused) return true;
    if (inserted == Outcome::Failed) {
        PlaceCaretAfter(engine);
        return false;
    }
    return FinishInsert(engine, start, options.Undo);
}
