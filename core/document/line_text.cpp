// The operations that change how many characters a line holds: runs fitted to inserted and removed text, and text
// moved with its runs from one line to another.
#include <algorithm>

#include "core/document/line_storage.h"
#include "core/format/run_format.h"
#include "core/measure/line_height.h"

namespace {

// The format of a run as new text next to it should have it.
CharFormat FormatFor(Engine& engine, const RunRec& run) {
    if (!run.IsObject()) return run.Format;
    const VMemView<CharFormat> format(engine.Heap, run.ObjectHandle);
    return format ? *format : CharFormat{};
}

bool InsertTextRun(Engine& engine, LineAddr line, RunAddr after, RunPlace place, u16 count, CharFormat format) {
    const std::optional<RunAddr> added = RunRecInsertAfter(engine, line, after, after, place);
    if (!added) return false;
    RunRef run = RunAt(engine, *added);
    run->Length = count;
    run->Format = format;
    return true;
}

bool GrowRuns(Engine& engine, LineAddr at, u16 offset, u16 count) {
    const LineRef line = LineAt(engine, at);
    const RunPosition found = LineFindRunBefore(engine, *line, offset);
    RunRef run = found.Run ? RunAt(engine, found.Run) : RunRef();
    if (!run) return InsertTextRun(engine, at, {}, RunPlace::First, count, {});
    if (!run->IsText()) {
        // New text in front of an object at the start of the line goes before it, not into its place.
        const RunPlace place = offset == 0 ? RunPlace::First : RunPlace::After;
        const CharFormat format = FormatFor(engine, *run);
        run.Reset();
        return InsertTextRun(engine, at, found.Run, place, count, format);
    }
    // Text that ends a run joins the run after it when that is text of the same kind: a tab or an object stands for
    // one character only.
    RunRef next = found.Start + run->Length == offset && run->Next ? RunAt(engine, run->Next) : RunRef();
    RunRef& grown = next && next->Type == run->Type ? next : run;
    grown->Length = static_cast<u16>(grown->Length + count);
    return true;
}

// The last run of a line stays, as an empty text run in the format it had.
void EmptyLastRun(Engine& engine, RunRef& run) {
    const CharFormat format = FormatFor(engine, *run);
    RunFreeObject(engine, run->Type, run->Object());
    run->Type = RunType::Text;
    run->Length = 0;
    run->Format = format;
}

// An empty text run at the start gives way to the run after it; alone it stays, for typing to take its format.
void DropEmptyFirstRun(Engine& engine, LineAddr at) {
    RunAddr first;
    {
        const LineRef line = LineAt(engine, at);
        first = line->FirstRun();
    }
    const RunRef run = first ? RunAt(engine, first) : RunRef();
    if (!run || !run->IsText() || run->Length != 0 || !run->Next) return;
    RunRecUnlink(engine, at, {}, RunPlace::First);
}

// Positions count in the line as it is after the characters removed so far, so the gap stays at `offset`.
void ShrinkRuns(Engine& engine, LineAddr at, u16 offset, u16 count) {
    const LineRef line = LineAt(engine, at);
    RunAddr previous{};
    RunAddr current = line->FirstRun();
    std::optional<RunAddr> joinAt;  // the run in front of the gap, once the gap is reached
    u32 start = 0;
    u32 remaining = count;
    while (current && remaining > 0) {
        RunRef run = RunAt(engine, current);
        const u32 end = start + run->Length;
        if (end <= offset) {
            previous = current;
            current = run->Next;
            start = end;
            continue;
        }
        if (!joinAt) joinAt = start < offset ? current : previous;
        const u32 cut = std::min<u32>(end, offset + remaining) - std::max<u32>(start, offset);
        remaining -= cut;
        if (!run->IsObject() && run->Length > cut) {
            run->Length = static_cast<u16>(run->Length - cut);
            previous = current;
            current = run->Next;
            start = end - cut;
        } else if (!previous && !run->Next) {
            EmptyLastRun(engine, run);
            return;
        } else {
            const RunAddr next = run->Next;
            run.Reset();
            RunRecUnlink(engine, at, previous, previous ? RunPlace::After : RunPlace::First);
            current = next;
        }
    }
    if (joinAt && *joinAt) RunMergeNext(engine, at, *joinAt);
    if (offset == 0) DropEmptyFirstRun(engine, at);
}

void AddHeightChange(Engine& engine, LineAddr at) {
    LineRef line = LineAt(engine, at);
    if (line) engine.View.DocHeight += LineCalcHeight(engine, *line);
}

// Moves the characters of the text buffers, the target's grown to hold them already.
void MoveCharacters(Engine& engine, LineAddr source, LineAddr target, u16 from, u16 to, u16 count) {
    LineRef sourceLine = LineAt(engine, source);
    LineRef targetLine = LineAt(engine, target);
    {
        const VMemView<wchar_t> sourceText = LineTextOf(engine, *sourceLine);
        const VMemView<wchar_t> targetText = LineTextOf(engine, *targetLine);
        const std::span<wchar_t> into = targetText.Span().first(targetLine->Count + count);
        std::copy_backward(into.begin() + to, into.end() - count, into.end());
        std::ranges::copy(sourceText.Span().subspan(from, count), into.begin() + to);
        const std::span<wchar_t> rest = sourceText.Span().first(sourceLine->Count);
        std::copy(rest.begin() + from + count, rest.end(), rest.begin() + from);
    }
    targetLine->Count = static_cast<u16>(targetLine->Count + count);
    sourceLine->Count = static_cast<u16>(sourceLine->Count - count);
    if (sourceLine->Count == 0) return;
    const VHandle shrunk = TextBufAlloc(engine, sourceLine->Text, sourceLine->Count);
    if (shrunk != VHandle::None) sourceLine->Text = shrunk;
}

bool GrowText(Engine& engine, LineAddr at, u16 count) {
    LineRef line = LineAt(engine, at);
    const VHandle grown = TextBufAlloc(engine, line->Text, static_cast<u16>(line->Count + count));
    if (grown == VHandle::None) return false;
    line->Text = grown;
    return true;
}

// Splits the run holding `offset` so that a run begins there. The run that ends there, or none at 0.
std::optional<RunAddr> CutAt(Engine& engine, LineAddr at, u16 offset) {
    if (offset == 0) return RunAddr{};
    const LineRef line = LineAt(engine, at);
    const RunPosition found = LineFindRunBefore(engine, *line, offset);
    if (!found.Run) return RunAddr{};
    const u16 length = RunAt(engine, found.Run)->Length;
    if (found.Start + length > offset && !RunSplit(engine, at, found.Run, static_cast<u16>(offset - found.Start))) {
        return std::nullopt;
    }
    return found.Run;
}

struct ChainPiece {
    RunAddr First;
    RunAddr Last;
};

// Unlinks the runs from after `before` (or from the first run) up to `last`.
ChainPiece CutOut(Engine& engine, LineAddr at, RunAddr before, RunAddr last) {
    LineRef line = LineAt(engine, at);
    RunRef tail = RunAt(engine, last);
    RunRef previous = before ? RunAt(engine, before) : RunRef();
    const RunAddr first = previous ? previous->Next : line->FirstRun();
    if (previous) {
        previous->Next = tail->Next;
    } else {
        line->SetFirstRun(tail->Next);
    }
    tail->Next = {};
    return {first, last};
}

void LinkIn(Engine& engine, LineAddr at, RunAddr after, ChainPiece piece) {
    LineRef line = LineAt(engine, at);
    RunRef tail = RunAt(engine, piece.Last);
    RunRef previous = after ? RunAt(engine, after) : RunRef();
    if (previous) {
        tail->Next = previous->Next;
        previous->Next = piece.First;
    } else {
        tail->Next = line->FirstRun();
        line->SetFirstRun(piece.First);
    }
}

bool MoveRuns(Engine& engine, LineAddr source, LineAddr target, u16 from, u16 to, u16 count) {
    const std::optional<RunAddr> before = CutAt(engine, source, from);
    const std::optional<RunAddr> last = before ? CutAt(engine, source, static_cast<u16>(from + count)) : std::nullopt;
    const std::optional<RunAddr> after = last ? CutAt(engine, target, to) : std::nullopt;
    if (!after || !*last) return false;
    const ChainPiece piece = CutOut(engine, source, *before, *last);
    LinkIn(engine, target, *after, piece);
    // The piece's last run first, since joining at the front may free a piece of one run.
    RunMergeNext(engine, target, piece.Last);
    if (*after) RunMergeNext(engine, target, *after);
    if (*before) RunMergeNext(engine, source, *before);
    return true;
}

// The caret goes down onto a line inserted after its own; it moves down in the view while that line still fits.
void MoveCaretOnto(Engine& engine, LineAddr line) {
    EngineView& view = engine.View;
    const u16 height = LineAt(engine, line)->Height();
    ++view.CaretLine;
    view.SetCaretLineAddr(line);
    if (view.CaretY + 2 * height > view.TextRect.bottom) return;
    view.CaretY = static_cast<u16>(view.CaretY + height);
    view.TopLineTop += height;
}

}  // namespace

bool RunAdjustLength(Engine& engine, LineAddr line, u16 offset, int count, HeightUpdate update) {
    if (count > 0 && !GrowRuns(engine, line, offset, static_cast<u16>(count))) return false;
    if (count < 0) ShrinkRuns(engine, line, offset, static_cast<u16>(-count));
    if (update == HeightUpdate::Yes) AddHeightChange(engine, line);
    return true;
}

bool LineMoveTextRuns(Engine& engine, LineAddr source, LineAddr target, u16 sourceOffset, u16 targetOffset, u16 count) {
    {
        const LineRef from = LineAt(engine, source);
        const LineRef to = LineAt(engine, target);
        if (!from || !to || source == target || sourceOffset + count > from->Count || targetOffset > to->Count) {
            return false;
        }
    }
    // Only these two steps can fail, and neither changes the text.
    if (!GrowText(engine, target, count)) return false;
    if (count > 0 && !MoveRuns(engine, source, target, sourceOffset, targetOffset, count)) return false;
    MoveCharacters(engine, source, target, sourceOffset, targetOffset, count);
    AddHeightChange(engine, target);
    AddHeightChange(engine, source);
    return true;
}

bool LineInsertEmpty(Engine& engine, LineAddr& position, EmptyLinePlace place, Flags<LineFlag> flags,
                     VHandle tabTable) {
    EngineView& view = engine.View;
    LineAddr before = position;
    if (place == EmptyLinePlace::AfterCaretLine) {
        // Nothing follows the closing line: its successor is the document's first line.
        const LineRef caret = CaretLineOf(engine);
        if (!caret || caret.Address().IsClosing()) return false;
        before = caret->Next;
    }
    const std::optional<LineAddr> added = LineRecInsertBefore(engine, before, before);
    if (!added) return false;
    {
        LineRef line = LineAt(engine, *added);
        line->Set(flags);
        line->TabTable = tabTable;
    }
    view.CurRunType = RunType::Text;
    if (!RunInsertFormatted(engine, *added, 0)) {
        LineRecUnlinkPrev(engine, before);
        return false;
    }
    ++view.LineCount;
    position = *added;
    if (place == EmptyLinePlace::AfterCaretLine) MoveCaretOnto(engine, *added);
    return true;
}
