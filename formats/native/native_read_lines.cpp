#include "formats/native/native_read_lines.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_height.h"
#include "core/upcalls.h"
#include "edit/delete_keys.h"
#include "edit/fragment/fragment_layout.h"
#include "edit/fragment/fragment_tabs.h"
#include "edit/line_content.h"
#include "edit/line_limit.h"
#include "edit/tab_stops.h"
#include "edit/typing.h"
#include "formats/native/native_read_fonts.h"

namespace {

constexpr Flags<LineFlag> kLineEndFlags{LineFlag::ParagraphEnd, LineFlag::Wrapped, LineFlag::ManualPageBreak,
                                        LineFlag::AutoPageBreak};
constexpr u16 kSpacingBits = LineRec::kSpacingBits;

// Spacing has three values; the fourth pattern of its bits is single spacing.
u16 KnownSpacing(u16 flagWord) {
    return (flagWord & kSpacingBits) == kSpacingBits ? static_cast<u16>(flagWord & ~kSpacingBits) : flagWord;
}

bool IsPlainText(const PendingRun& run) {
    return !IsObjectRun(run.Type) && run.Type != RunType::Tab;
}

// The runs cover the line's characters exactly: runs past the end are cut or dropped, an object or tab run holds one
// character, and characters that no run covers join the last text run or get one of their own. A line that keeps no
// run gets an empty text run, so that it has a format.
// The first run without a length of its own takes what the others leave of the line.
void SizeRestRuns(std::span<PendingRun> runs, size_t count) {
    size_t claimed = 0;
    for (const PendingRun& run : runs) claimed += run.Rest ? 0 : IsObjectRun(run.Type) ? 1 : run.Length;
    size_t left = count > claimed ? count - claimed : 0;
    for (PendingRun& run : runs) {
        if (run.Rest) run.Length = static_cast<u16>(std::exchange(left, 0));
    }
}

bool FitRuns(NativeReadState& state, bool needsRun) {
    HostVector<PendingRun>& runs = state.Line.Runs;
    const size_t count = state.Line.Text.size();
    SizeRestRuns(runs.Span(), count);
    size_t covered = 0;
    size_t kept = 0;
    // Characters that no run covers take the format of the text run before them; a line without characters keeps the
    // format of its first.
    CharFormat format;
    bool formatTaken = false;
    for (PendingRun& run : runs) {
        const size_t room = count - covered;
        if (IsObjectRun(run.Type)) {
            if (room == 0) {
                RunFreeObject(state.Row, run.Type, std::exchange(run.Object, VHandle::None));
                continue;
            }
            run.Length = 1;
        } else {
            if (count > 0 || !formatTaken) format = run.Format;
            formatTaken = true;
            if (run.Type == RunType::Tab) run.Length = std::min<u16>(run.Length, 1);
            run.Length = static_cast<u16>(std::min<size_t>(run.Length, room));
            if (run.Length == 0) continue;
        }
        covered += run.Length;
        runs[kept++] = std::exchange(run, {});
    }
    (void)runs.Resize(kept);
    if (covered < count && kept > 0 && IsPlainText(runs[kept - 1])) {
        runs[kept - 1].Length = static_cast<u16>(runs[kept - 1].Length + count - covered);
        return true;
    }
    if (covered < count || (kept == 0 && needsRun)) {
        return runs.Append({.Type = RunType::Text, .Length = static_cast<u16>(count - covered), .Format = format});
    }
    return true;
}

// Which run comes next, and how much of it the lines before took.
struct RunCursor {
    size_t Index = 0;
    u16 Used = 0;
};

// Links runs, or parts of runs, for the next `count` characters after `after`. False when a record was refused.
bool LinkRuns(NativeReadState& state, LineAddr at, RunCursor& cursor, u16 count, RunAddr after, RunPlace place) {
    Engine& engine = state.Row;
    HostVector<PendingRun>& runs = state.Line.Runs;
    u16 left = count;
    bool linked = false;
    while (cursor.Index < runs.size() && (left > 0 || (count == 0 && !linked))) {
        PendingRun& run = runs[cursor.Index];
        const auto take = static_cast<u16>(std::min<u32>(run.Length - cursor.Used, left));
        const std::optional<RunAddr> made = RunRecInsertAfter(engine, at, after, after, place);
        if (!made) return false;
        RunRef record = RunAt(engine, *made);
        if (!record) return false;
        record->Type = run.Type;
        record->Length = take;
        if (IsObjectRun(run.Type)) {
            record->ObjectHandle = std::exchange(run.Object, VHandle::None);
        } else {
            record->Format = run.Format;
        }
        after = *made;
        place = RunPlace::After;
        linked = true;
        left = static_cast<u16>(left - take);
        cursor.Used = static_cast<u16>(cursor.Used + take);
        if (cursor.Used == run.Length) cursor = {cursor.Index + 1, 0};
    }
    return true;
}

// A line whose runs could not all be linked keeps the characters its runs cover.
void CutToRuns(Engine& engine, LineAddr at) {
    LineRef line = LineAt(engine, at);
    if (!line) return;
    u32 covered = 0;
    for (RunRef& run : RunsOf(engine, *line)) covered += run->Length;
    line->Count = static_cast<u16>(std::min<u32>(covered, line->Count));
}

// The line's height, as the lines above the caret add it to the document's.
void AddHeight(Engine& engine, LineAddr at) {
    LineRef line = LineAt(engine, at);
    if (!line) return;
    const int change = LineCalcHeight(engine, *line);
    engine.View.DocHeight += change;
    engine.View.CaretLineTop += change;
}

void AddPageBreak(EngineView& view, const LineRec& line) {
    if (line.BreaksPage() && view.PageCount < UINT16_MAX) ++view.PageCount;
}

struct LinePiece {
    u16 FlagWord = 0;
    std::span<const wchar_t> Chars;
    VHandle Tabs = VHandle::None;
    bool OwnsTabs = false;  // the table is freed when the line cannot be made
};

// A new line in front of the caret line. The caret line moves one line down.
bool PutLine(NativeReadState& state, const LinePiece& piece, RunCursor& cursor) {
    Engine& engine = state.Row;
    EngineView& view = engine.View;
    const auto count = static_cast<u16>(piece.Chars.size());
    UniqueVMem text;
    if (count > 0) {
        text = UniqueVMem(TextBufAlloc(engine, VHandle::None, count), {&engine.Heap});
        const VMemView<wchar_t> chars(engine.Heap, text.Get());
        if (!chars) return false;
        std::ranges::copy(piece.Chars, chars.Span().begin());
    }
    const LineAddr caret = view.CaretLineAddr();
    const std::optional<LineAddr> at = LineRecInsertBefore(engine, caret, caret);
    if (!at) return false;
    ++view.LineCount;
    ++view.CaretLine;
    ++state.LinesRead;
    {
        LineRef line = LineAt(engine, *at);
        if (!line) return false;
        line->Count = count;
        line->FlagWord = piece.FlagWord;
        line->Level = state.Line.Level;
        line->Kind = state.Line.Kind;
        line->Text = text.Release();
        line->TabTable = piece.Tabs;
        line->Set(LineFlag::HasTabTable, piece.Tabs != VHandle::None);
        // A line cut into pieces keeps its paragraph data on the first.
        line->Extra = std::exchange(state.Line.Extra, VHandle::None);
        line->Set(LineFlag::HasExtra, line->Extra != VHandle::None);
    }
    const bool linked = LinkRuns(state, *at, cursor, count, {}, RunPlace::First);
    if (!linked) CutToRuns(engine, *at);
    AddHeight(engine, *at);
    if (const LineRef line = LineAt(engine, *at)) AddPageBreak(view, *line);
    return linked;
}

// The line as lines that an insertion would make of it: all but the last continue the paragraph without a break, and
// share its tab table.
bool PutPieces(NativeReadState& state, size_t from, size_t firstRoom, RunCursor& cursor, LinePiece piece) {
    const std::span<const wchar_t> text = state.Line.Text.Span();
    const u16 flags = piece.FlagWord;
    size_t room = firstRoom;
    do {
        const size_t count = std::min(text.size() - from, room);
        const bool last = from + count == text.size();
        piece.FlagWord = last ? flags : Flags<LineFlag>::FromBits(flags).Without(kLineEndFlags).Bits();
        piece.Chars = text.subspan(from, count);
        if (!PutLine(state, piece, cursor)) {
            if (piece.OwnsTabs && piece.Tabs != VHandle::None && state.LastTabs != piece.Tabs) {
                VMemFree(state.Row.Heap, piece.Tabs);
            }
            return false;
        }
        state.LastTabs = piece.Tabs;
        piece.OwnsTabs = false;
        from += count;
        room = kInsertFill;
    } while (from < text.size());
    return true;
}

RunAddr LastRunOf(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    RunAddr last;
    if (!line) return last;
    for (RunRef& run : RunsOf(engine, *line)) last = run.Address();
    return last;
}

// The table of a new line: its own, or the one of the line before when both carry the tab flag.
LinePiece PieceOf(NativeReadState& state) {
    PendingLine& line = state.Line;
    LinePiece piece{.FlagWord = line.FlagWord};
    if (line.Tabs != VHandle::None) {
        piece.Tabs = std::exchange(line.Tabs, VHandle::None);
        piece.OwnsTabs = true;
    } else if (Flags<LineFlag>::FromBits(line.FlagWord).Has(LineFlag::HasTabTable)) {
        piece.Tabs = state.LastTabs;
    }
    return piece;
}

// The first line of an insert into the middle of a line: the caret line is split at the caret, and the line's
// characters go behind the first half, filled with blanks up to the caret column. The line's own flags give way to
// the first half's.
bool PutMerged(NativeReadState& state) {
    Engine& engine = state.Row;
    EngineView& view = engine.View;
    state.MergeNext = false;
    // The first half keeps its own paragraph, and with it its own paragraph data.
    if (state.Line.Extra != VHandle::None) VMemFree(engine.Heap, std::exchange(state.Line.Extra, VHandle::None));
    const u32 lines = view.LineCount;
    if (!TextInsertBreak(engine, {})) return false;
    if (EngineGone(engine)) return false;
    // A line that refused the split takes the text at its start.
    RunCursor cursor;
    if (view.LineCount == lines) return PutPieces(state, 0, kInsertFill, cursor, PieceOf(state));
    LineAddr first;
    {
        const LineRef caret = CaretLineOf(engine);
        if (!caret) return false;
        first = caret->Prev;
    }
    ++state.LinesRead;
    u16 length = 0;
    if (const LineRef line = LineAt(engine, first)) length = line->Count;
    const u16 column = state.MergeColumn;
    if (column > length && !LinePad(engine, first, length, static_cast<u16>(column - length))) return false;
    const std::span<const wchar_t> text = state.Line.Text.Span();
    const size_t room = column < kInsertFill ? kInsertFill - column : 0;
    const auto count = static_cast<u16>(std::min(text.size(), room));
    if (count > 0 && !LineTextInsert(engine, first, std::max(column, length), {text.data(), count})) return false;
    if (count > 0) {
        const bool linked = LinkRuns(state, first, cursor, count, LastRunOf(engine, first), RunPlace::After);
        if (!linked) CutToRuns(engine, first);
        AddHeight(engine, first);
        if (!linked) return false;
    }
    const VHandle tabs = std::exchange(state.Line.Tabs, VHandle::None);
    state.LastTabs = tabs;
    if (tabs != VHandle::None) FragmentShareTabTable(engine, first, UniqueVMem(tabs, {&engine.Heap}));
    if (count == text.size()) return true;
    if (LineRef line = LineAt(engine, first)) line->Set(kLineEndFlags, false);
    return PutPieces(state, count, kInsertFill, cursor, {.FlagWord = state.Line.FlagWord, .Tabs = tabs});
}

// After a line of these kinds the next paragraph starts plain; after any other marked one it goes on as one.
u8 KindAfter(u8 kind, u8 next) {
    if (kind == 0) return next;
    return kind == ParaKind::GroupEnd || kind == ParaKind::Opened || kind == ParaKind::Continuing
               ? ParaKind::Plain
               : ParaKind::PlainFixed;
}

bool AddStop(HostVector<TabStop>& stops, const TabStop& stop) {
    return stops.size() >= kMaxTabStops || stops.Append(stop);
}

TabStop FirstLineAt(const TabStop& left) {
    return {.Pixels = left.Pixels, .Units = left.Units, .Kind = TabKind::FirstLineIndent, .Spare = 0};
}

bool HasKind(const HostVector<TabStop>& stops, TabKind kind) {
    return std::ranges::any_of(stops, [kind](const TabStop& stop) { return stop.Kind == kind; });
}

// Versions 1 to 2.2 stood for the first-line indent by the left indent when they had none of their own.
bool AddFirstLine(HostVector<TabStop>& stops) {
    if (HasKind(stops, TabKind::FirstLineIndent)) return true;
    const auto* left = std::ranges::find(stops, TabKind::LeftIndent, &TabStop::Kind);
    if (left == stops.end() || stops.size() >= kMaxTabStops) return true;
    const auto at = static_cast<size_t>(left - stops.begin());
    return stops.Insert(at + 1, FirstLineAt(*left));
}

// Layout walks the stops from the left. The order of stops at one place is kept, so that a first-line indent stays
// behind its left indent.
void SortStops(std::span<TabStop> stops) {
    for (size_t next = 1; next < stops.size(); ++next) {
        const TabStop stop = stops[next];
        size_t at = next;
        for (; at > 0 && stops[at - 1].Pixels > stop.Pixels; --at) stops[at] = stops[at - 1];
        stops[at] = stop;
    }
}

bool ReadStops(NativeReadState& state, ByteReader& reader, HostVector<TabStop>& stops) {
    Engine& engine = state.Row;
    const NativeVersion version = state.Version;
    const bool shortForm = version.OneBelow(91);
    const RecordForm form{.TabEntrySize = static_cast<u8>(shortForm ? 4 : kTabStopRecordSize)};
    const u8 count = reader.U8();
    reader.Skip(1);
    const size_t held = std::min<size_t>(count, reader.Remaining() / form.TabEntrySize);
    for (size_t index = 0; index < held; ++index) {
        TabStop stop = ReadTabEntry(reader, form);
        if (stop.Kind > TabKind::FirstLineIndent) continue;
        stop.Pixels = Rescaled(stop.Pixels, state.FileReference.X, state.Reference.X);
        if (shortForm) stop.Units = DevToUnitsX(engine.View.Unit, engine.Device().Scale(), stop.Pixels);
        if (!AddStop(stops, stop)) return false;
        if (shortForm && stop.Kind == TabKind::LeftIndent && !AddStop(stops, FirstLineAt(stop))) return false;
    }
    const bool early = version.Major() == 1 || (version.Major() == 2 && version.Minor() < 3);
    if (!shortForm && early && !AddFirstLine(stops)) return false;
    SortStops(stops.Span());
    return true;
}

}  // namespace

QuietEdits::QuietEdits(EngineView& view) : view_(view), insert_(view.DisplayFlags.Has(DisplayFlag::Insert)) {
    view.DisplayFlags.Set(DisplayFlag::Insert);
    view.StateFlags.Set(StateFlag::Modified);
}

QuietEdits::~QuietEdits() {
    view_.DisplayFlags.Set(DisplayFlag::Insert, insert_);
}

bool OpenLine(NativeReadState& state, u16 flagWord, std::span<const u8> chars) {
    if (!CommitLine(state)) return false;
    PendingLine& line = state.Line;
    line.Open = true;
    // No paragraph extra data is read, so no line claims any.
    line.FlagWord = KnownSpacing(static_cast<u16>(flagWord & ~static_cast<u16>(LineFlag::HasExtra)));
    line.Kind = state.NextKind;
    if (!line.Text.Resize(chars.size())) return false;
    std::ranges::copy(chars, line.Text.begin());
    return true;
}

bool AddRun(NativeReadState& state, PendingRun run) {
    if (state.Line.Open && state.Line.Runs.Append(run)) return true;
    RunFreeObject(state.Row, run.Type, run.Object);
    // A run that comes before any line is passed over.
    return !state.Line.Open;
}

bool ReadTextRun(NativeReadState& state, const NativeRecord& record) {
    if (record.Payload.size() < kTextRunRecordSize) return true;
    ByteReader reader(record.Payload);
    PendingRun run;
    const u16 type = reader.U16();
    // Only text runs are kept in this record; any other type would make file bytes an object's handle.
    run.Type = type < static_cast<u16>(RunType::ObjectRecord) ? RunType{type} : RunType::Text;
    run.Length = reader.U16();
    run.Format.Style = reader.U8();
    run.Format.Color = reader.U8();
    run.Format.Font = NativeDocumentFont(state, reader.U16());
    return AddRun(state, run);
}

bool ReadTabs(NativeReadState& state, const NativeRecord& record) {
    PendingLine& line = state.Line;
    if (!line.Open) return true;
    ByteReader reader(record.Payload);
    HostVector<TabStop> stops;
    UniqueVMem table;
    if (ReadStops(state, reader, stops) && !stops.empty()) table = TabTableMake(state.Row, stops.Span());
    if (line.Tabs != VHandle::None) VMemFree(state.Row.Heap, line.Tabs);
    line.Tabs = table.Release();
    const auto tabFlag = static_cast<u16>(LineFlag::HasTabTable);
    line.FlagWord = line.Tabs != VHandle::None ? static_cast<u16>(line.FlagWord | tabFlag)
                                               : static_cast<u16>(line.FlagWord & ~tabFlag);
    return true;
}

bool ReadLineEnd(NativeReadState& state, const NativeRecord&) {
    return CommitLine(state);
}

bool CommitLine(NativeReadState& state) {
    PendingLine& line = state.Line;
    if (!line.Open) return true;
    const bool merge = state.MergeNext;
    bool put = FitRuns(state, !merge);
    if (put) {
        const QuietEdits quiet(state.Row.View);
        RunCursor cursor;
        put = merge ? PutMerged(state) : PutPieces(state, 0, kInsertFill, cursor, PieceOf(state));
    }
    if (!Flags<LineFlag>::FromBits(line.FlagWord).Has(LineFlag::HasTabTable)) state.LastTabs = VHandle::None;
    state.NextKind = KindAfter(line.Kind, state.NextKind);
    state.LastLineEmpty = line.Text.empty();
    state.DropLine();
    if (state.Progress) state.Progress->LineDone();
    return put;
}

bool JoinCaretLineUp(Engine& engine) {
    const QuietEdits quiet(engine.View);
    engine.View.CaretColumn = 0;
    return TextDeleteBackward(engine, WithUndo::No);
}
