#include "edit/line_split.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_height.h"
#include "edit/tab_stops.h"
#include "edit/typing_rules.h"

namespace {

// The page breaks and the extra data stay with the second part, which ends where the old line ended.
constexpr Flags<LineFlag> kKeptBySecond{LineFlag::ManualPageBreak, LineFlag::SplitMark, LineFlag::AutoPageBreak,
                                        LineFlag::HasExtra, LineFlag::HasTabTable};

struct Kinds {
    u8 First = 0;
    u8 Second = 0;
};

// An opening paragraph becomes its opened first line and its continuing last line; a kind that only its first line
// has stays there, and the second part of any other kind is fixed plain text.
Kinds SplitKinds(u8 kind) {
    switch (kind) {
    case ParaKind::Plain: return {ParaKind::Plain, ParaKind::Plain};
    case ParaKind::Opening: return {ParaKind::Opened, ParaKind::Continuing};
    case ParaKind::Opened: return {ParaKind::Opened, ParaKind::Plain};
    case ParaKind::Continuing: return {ParaKind::Plain, ParaKind::Continuing};
    default: return {kind, ParaKind::PlainFixed};
    }
}

void ShapeFirstPart(LineRec& first, const LineRec& old, const SplitRequest& request) {
    first.FlagWord = old.FlagWord;
    first.Set(kKeptBySecond, false);
    first.Set(LineFlag::ParagraphEnd);
    first.Set(LineFlag::Wrapped, !request.ParagraphEnd);
    first.Level = old.Level;
    first.Kind = SplitKinds(old.Kind).First;
}

// An empty text run in the current format, as the line's first run.
bool AddEmptyRun(Engine& engine, LineAddr line) {
    const std::optional<RunAddr> added = RunRecInsertAfter(engine, line, {}, {}, RunPlace::First);
    if (!added) return false;
    RunRef run = RunAt(engine, *added);
    run->Type = TypedRunType(engine.View);
    run->Format = engine.View.CurFormat();
    return true;
}

RunAddr LastRunOf(Engine& engine, const LineRec& line) {
    RunAddr last;
    for (const RunRef& run : RunsOf(engine, line)) last = run.Address();
    return last;
}

// Where an empty run was put behind a line's runs: after `After`, or as the first run when that is none.
struct AddedRun {
    RunAddr After;
};

// A split at the end of the text leaves the second part one empty run, made before anything moves so that the move
// cannot leave it without runs.
std::optional<AddedRun> PrepareEmptySecond(Engine& engine, LineAddr at) {
    RunAddr last;
    {
        const LineRef line = LineAt(engine, at);
        last = LastRunOf(engine, *line);
    }
    if (!last) return AddEmptyRun(engine, at) ? std::optional(AddedRun{}) : std::nullopt;
    const std::optional<RunAddr> added = RunRecInsertAfter(engine, at, last, last, RunPlace::After);
    return added ? std::optional(AddedRun{last}) : std::nullopt;
}

void TakeBack(Engine& engine, LineAddr at, const AddedRun& added) {
    RunRecUnlink(engine, at, added.After, added.After ? RunPlace::After : RunPlace::First);
}

// The run of a second part left without text: the empty run made for it, or the closing line's end mark.
void GiveCurrentFormat(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    RunRef run = RunAt(engine, line->FirstRun());
    if (!run || run->IsObject()) return;
    run->Type = TypedRunType(engine.View);
    run->Format = engine.View.CurFormat();
}

u16 AddHeight(Engine& engine, LineAddr at) {
    LineRef line = LineAt(engine, at);
    engine.View.DocHeight += LineCalcHeight(engine, *line);
    return line->Height();
}

// Where the line's text ends: the end mark stays on the closing line.
u16 TextEnd(LineAddr at, const LineRec& line) {
    return at.IsClosing() && line.Count > 0 ? static_cast<u16>(line.Count - 1) : line.Count;
}

// The text before the column goes to the first part with its runs, each keeping its own format.
bool MoveHead(Engine& engine, LineAddr line, LineAddr first, u16 column, const LineRec& old) {
    const u16 count = old.Count;
    if (column == 0 || count == 0) {
        if (!AddEmptyRun(engine, first)) return false;
        AddHeight(engine, first);
        return true;
    }
    if (column < count) {
        if (!LineMoveTextRuns(engine, line, first, 0, 0, column)) return false;
        // The closing line split at the end of its text keeps only the end mark, which then starts an empty line.
        if (column == TextEnd(line, old)) GiveCurrentFormat(engine, line);
        return true;
    }
    const std::optional<AddedRun> added = PrepareEmptySecond(engine, line);
    if (!added) return false;
    if (!LineMoveTextRuns(engine, line, first, 0, 0, column)) {
        TakeBack(engine, line, *added);
        return false;
    }
    GiveCurrentFormat(engine, line);
    return true;
}

// Every line of the paragraph after the second part shares the second part's table, except one that keeps a table of
// its own without the flag.
void ShareWithRest(Engine& engine, LineAddr second, VHandle table) {
    bool first = true;
    for (LineRef& line : LinesFrom(engine, second)) {
        const bool keepsOwn = !line->Has(LineFlag::HasTabTable) && line->TabTable != VHandle::None;
        if (!first && !keepsOwn) {
            line->TabTable = table;
            line->Set(LineFlag::HasTabTable, table != VHandle::None);
        }
        first = false;
        if (line->EndsParagraph()) break;
    }
}

void SplitTabs(Engine& engine, LineAddr at, LineAddr firstAt, const SplitRequest& request) {
    LineRef line = LineAt(engine, at);
    if (!line->Has(LineFlag::HasTabTable)) return;
    const VHandle table = line->TabTable;
    const bool endsParagraph = line->EndsParagraph();
    {
        LineRef first = LineAt(engine, firstAt);
        first->TabTable = table;
        first->Set(LineFlag::HasTabTable);
    }
    const VHandle copy = request.CarryTabs ? TabTableCopy(engine.Heap, table).Release() : VHandle::None;
    line->TabTable = copy;
    line->Set(LineFlag::HasTabTable, copy != VHandle::None);
    line.Reset();
    if (request.CarryTabs && !endsParagraph) ShareWithRest(engine, at, copy);
}

}  // namespace

std::optional<SplitOutcome> LineSplit(Engine& engine, LineAddr at, const SplitRequest& request) {
    LineRec old;
    {
        const LineRef line = LineAt(engine, at);
        if (!line) return std::nullopt;
        old = *line;
    }
    const u16 column = std::min(request.Column, TextEnd(at, old));
    const std::optional<LineAddr> first = LineRecInsertBefore(engine, at, at);
    if (!first) return std::nullopt;
    ShapeFirstPart(*LineAt(engine, *first), old, request);
    if (!MoveHead(engine, at, *first, column, old)) {
        LineRecUnlinkPrev(engine, at);
        return std::nullopt;
    }
    const Kinds kinds = SplitKinds(old.Kind);
    LineAt(engine, at)->Kind = kinds.Second;
    SplitTabs(engine, at, *first, request);
    SplitOutcome outcome{.FirstPart = *first, .OldHeight = old.Height()};
    outcome.FirstHeight = AddHeight(engine, *first);
    outcome.SecondHeight = AddHeight(engine, at);
    outcome.KindContinuing = kinds.Second == ParaKind::Continuing;
    return outcome;
}
