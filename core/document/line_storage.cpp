#include "core/document/line_storage.h"

#include <algorithm>

#include "core/document/drawing.h"
#include "core/picture/picture_obj.h"

namespace {

constexpr u16 kTextGranule = 16;  // characters

u16 TextCapacityFor(u16 count) {
    const u32 rounded = (u32{count} + kTextGranule - 1) / kTextGranule * kTextGranule;
    return static_cast<u16>(std::max<u32>(rounded, kTextGranule));
}

void FreePictureHandles(Engine& engine, VHandle object) {
    const VMemView<PictureObj> picture(engine.Heap, object);
    if (!picture) return;
    engine.Doc.Dibs.RemoveFree(picture->Dib);
    engine.Doc.Metafiles.RemoveFree(picture->Metafile);
}

// Every object record begins with the format of its run.
CharFormat ObjectFormatOf(Engine& engine, VHandle object) {
    const VMemView<CharFormat> format(engine.Heap, object);
    return format ? *format : CharFormat{};
}

bool SameTextFormat(const RunRec& run, const RunRec& next) {
    const bool sameKind = (run.Type == RunType::Text && next.Type == RunType::Text) ||
                          (run.Type == RunType::MarkedText && next.Type == RunType::MarkedText);
    return sameKind && run.Format == next.Format;
}

void GiveRun(Engine& engine, RunAddr run) {
    engine.Doc.Runs.Give(engine.Heap, run);
}

}  // namespace

// Its callers hold records, so the parent hears of it when the window's message ends.
bool DocFreeTextBuffer(Engine& engine) {
    if (!engine.Doc.Spare) return false;
    engine.Doc.Spare.Reset();
    engine.View.OweSpareGone = true;
    return true;
}

VHandle TextBufAlloc(Engine& engine, VHandle text, u16 count) {
    const size_t bytes = size_t{TextCapacityFor(count)} * sizeof(wchar_t);
    const auto request = [&] {
        return text == VHandle::None ? VMemAlloc(engine.Heap, bytes) : VMemReAlloc(engine.Heap, text, bytes);
    };
    const VHandle buffer = request();
    if (buffer != VHandle::None || !DocFreeTextBuffer(engine)) return buffer;
    return request();
}

VMemView<wchar_t> LineTextOf(Engine& engine, const LineRec& line) {
    return line.Text == VHandle::None ? VMemView<wchar_t>() : VMemView<wchar_t>(engine.Heap, line.Text);
}

std::optional<LineAddr> LineRecAlloc(Engine& engine, LineAddr preferred) {
    return engine.Doc.Lines.Take(engine, preferred);
}

std::optional<RunAddr> RunRecAlloc(Engine& engine, RunAddr preferred) {
    return engine.Doc.Runs.Take(engine, preferred);
}

std::optional<LineAddr> LineRecInsertBefore(Engine& engine, LineAddr preferred, LineAddr before) {
    const std::optional<LineAddr> added = LineRecAlloc(engine, preferred);
    if (!added) return std::nullopt;
    LineRef next = LineAt(engine, before);
    LineRef line = LineAt(engine, *added);
    if (!next || !line) {
        engine.Doc.Lines.Give(engine.Heap, *added);
        return std::nullopt;
    }
    const LineAddr previous = next->Prev;
    *line = LineRec{.Next = before, .Prev = previous};
    next->Prev = *added;
    if (LineRef before_next = LineAt(engine, previous)) before_next->Next = *added;
    return added;
}

std::optional<RunAddr> RunRecInsertAfter(Engine& engine, LineAddr line, RunAddr preferred, RunAddr after,
                                         RunPlace place) {
    const std::optional<RunAddr> added = RunRecAlloc(engine, preferred);
    if (!added) return std::nullopt;
    RunRef run = RunAt(engine, *added);
    LineRef owner = LineAt(engine, line);
    RunRef previous = place == RunPlace::After ? RunAt(engine, after) : RunRef();
    if (!run || !owner || (place == RunPlace::After && !previous)) {
        GiveRun(engine, *added);
        return std::nullopt;
    }
    if (place == RunPlace::First) {
        *run = RunRec{.Next = owner->FirstRun()};
        owner->SetFirstRun(*added);
    } else {
        *run = RunRec{.Next = previous->Next};
        previous->Next = *added;
    }
    return added;
}

// A drawing's segments go with its record, and a picture's bitmap or metafile leaves the document's lists: whatever
// may put the picture back holds a copy of its own.
void RunFreeObject(Engine& engine, RunType type, VHandle object) {
    if (!IsObjectRun(type) || object == VHandle::None) return;
    if (type == RunType::ObjectRecord) DrawingFreeChainOf(engine.Heap, object);
    if (type == RunType::Picture) FreePictureHandles(engine, object);
    VMemFree(engine.Heap, object);
}

void RunRecUnlink(Engine& engine, LineAddr line, RunAddr after, RunPlace place) {
    LineRef owner = LineAt(engine, line);
    RunRef previous = place == RunPlace::After ? RunAt(engine, after) : RunRef();
    if (!owner || (place == RunPlace::After && !previous)) return;
    const RunAddr victim = place == RunPlace::First ? owner->FirstRun() : previous->Next;
    const RunRef run = victim ? RunAt(engine, victim) : RunRef();
    if (!run) return;
    if (place == RunPlace::First) {
        owner->SetFirstRun(run->Next);
    } else {
        previous->Next = run->Next;
    }
    RunFreeObject(engine, run->Type, run->Object());
    GiveRun(engine, victim);
}

RemovedLine LineRecUnlinkPrev(Engine& engine, LineAddr line) {
    LineRef next = LineAt(engine, line);
    if (!next || next->Prev.IsClosing()) return {};  // the closing line stays
    const LineAddr removed = next->Prev;
    LineRef victim = LineAt(engine, removed);
    if (!victim) return {};
    const RemovedLine result{victim->Height(), victim->BreaksPage()};

    VMemFree(engine.Heap, victim->Text);
    VMemFree(engine.Heap, victim->Extra);
    for (RunAddr run = victim->FirstRun(); run;) {
        const RunRef record = RunAt(engine, run);
        if (!record) break;
        const RunAddr following = record->Next;
        RunFreeObject(engine, record->Type, record->Object());
        GiveRun(engine, run);
        run = following;
    }

    const LineAddr before = victim->Prev;
    LineRef earlier = LineAt(engine, before);
    const bool tabsShared = victim->TabTable == next->TabTable || (earlier && victim->TabTable == earlier->TabTable);
    if (!tabsShared) VMemFree(engine.Heap, victim->TabTable);
    next->Prev = before;
    if (earlier) earlier->Next = line;
    victim.Reset();
    engine.Doc.Lines.Give(engine.Heap, removed);
    return result;
}

RunPosition LineFindRun(Engine& engine, const LineRec& line, u16 offset) {
    RunPosition found;
    u32 start = 0;
    for (RunRef& run : RunsOf(engine, line)) {
        found = {run.Address(), static_cast<u16>(start)};
        if (start + run->Length > offset) return found;
        start += run->Length;
    }
    found.Start = line.Count;
    return found;
}

RunType LineRunTypeAt(Engine& engine, const LineRec& line, u16 offset) {
    if (offset >= line.Count) return RunType::Text;
    const RunRef run = RunAt(engine, LineFindRun(engine, line, offset).Run);
    return run ? run->Type : RunType::Text;
}

RunPosition LineFindRunBefore(Engine& engine, const LineRec& line, u16 offset) {
    return offset == 0 ? RunPosition{line.FirstRun(), 0} : LineFindRun(engine, line, static_cast<u16>(offset - 1));
}

bool RunMergeNext(Engine& engine, LineAddr line, RunAddr run) {
    RunRef current = RunAt(engine, run);
    if (!current || !current->Next) return false;
    RunRef next = RunAt(engine, current->Next);
    if (!next) return false;
    if (current->Type == RunType::Text && current->Length == 0 && next->Type != RunType::Text) {
        // An empty run gives its place to what follows it, object and all.
        current->Type = next->Type;
        current->Length = next->Length;
        current->ObjectHandle = next->ObjectHandle;
        next->Type = RunType::Text;
    } else if (SameTextFormat(*current, *next)) {
        current->Length = static_cast<u16>(current->Length + next->Length);
    } else if (!(next->IsText() && next->Length == 0)) {
        return false;
    }
    next.Reset();
    RunRecUnlink(engine, line, run, RunPlace::After);
    return true;
}

bool RunSplit(Engine& engine, LineAddr line, RunAddr run, u16 count) {
    const std::optional<RunAddr> added = RunRecInsertAfter(engine, line, run, run, RunPlace::After);
    if (!added) return false;
    RunRef original = RunAt(engine, run);
    RunRef copy = RunAt(engine, *added);
    const u16 kept = std::min(count, original->Length);
    copy->Type = original->Type;
    copy->Length = static_cast<u16>(original->Length - kept);
    copy->ObjectHandle = original->ObjectHandle;
    original->Length = kept;
    // An object belongs to one run only; the empty rest of an object run is plain text in the object's format.
    if (original->IsObject()) {
        copy->Type = RunType::Text;
        copy->Format = ObjectFormatOf(engine, original->ObjectHandle);
    }
    return true;
}

bool DocSetupRecords(Engine& engine) {
    EngineDoc& doc = engine.Doc;
    if (!doc.Lines.AddBlock(engine) || !doc.Runs.AddBlock(engine)) return false;
    if (!doc.Lines.Claim(engine.Heap, kClosingLine)) return false;
    const VHandle text = TextBufAlloc(engine, VHandle::None, 1);
    LineRef line = LineAt(engine, kClosingLine);
    const VMemView<wchar_t> mark(engine.Heap, text);
    if (!line || !mark) return false;
    *line = LineRec{.Count = 1, .Text = text};
    line->Set({LineFlag::Shown, LineFlag::ParagraphEnd});
    mark.Span()[0] = engine.View.MarkChar;
    return true;
}
