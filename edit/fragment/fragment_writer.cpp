#include "edit/fragment/fragment_writer.h"

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/selection_mode.h"
#include "core/picture/dib_gdi.h"
#include "core/picture/metafile_pict.h"
#include "core/progress_display.h"
#include "core/upcalls.h"
#include "edit/fragment/range_copy.h"
#include "edit/fragment/scrap_header.h"
#include "edit/selection_list.h"
#include "edit/wait_cursor.h"
#include "resources/progress_ids.h"

namespace {

// The scrap has always been ten bytes longer than its records; they stay zero.
constexpr size_t kScrapSpare = 10;

// Where one walk over the selection writes: the text always, the scrap for a fragment. Writers that only count make
// the walk that sizes the blocks.
struct CopyOut {
    TextWriter& Text;
    ScrapWriter* Scrap = nullptr;
    ProgressDisplay* Progress = nullptr;  // shown only as the blocks are filled
};

std::optional<LineAddr> LineOfIndex(Engine& engine, u32 index) {
    const i64 distance = i64{index} - engine.View.CaretLine;
    const CountWalk walk = LineWalkCount(engine, static_cast<i32>(distance), WalkLines::All);
    return walk.Step == distance ? std::optional(walk.Line) : std::nullopt;
}

bool CopyPart(Engine& engine, CopyOut& out, LineAddr line, LinePart part, ScrapSummary& summary) {
    {
        const LineRef record = LineAt(engine, line);
        if (!record) return false;
        summary.Add(*record);
    }
    return out.Scrap ? RangeCopyScrap(engine, *out.Scrap, out.Text, line, part)
                     : RangeCopyText(engine, out.Text, line, part);
}

struct LineStep {
    LineAddr Next;
    u16 Length = 0;
};

std::optional<LineStep> StepOf(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    if (!line || at.IsClosing()) return std::nullopt;
    return LineStep{line->Next, line->Count};
}

// The first line from its start column to its end, the lines between whole, the last up to its end column; a last
// line reached at its start is left to the next range when one follows. No record is held across the progress
// display, which may tell the parent.
bool CopyBlock(Engine& engine, CopyOut& out, const SelBlock& block, ScrapSummary& summary) {
    const TextPos first = block.First();
    const TextPos last = block.Last();
    std::optional<LineAddr> at = LineOfIndex(engine, first.Line);
    if (!at) return false;
    if (first.Line == last.Line) return CopyPart(engine, out, *at, {first.Column, last.Column}, summary);
    for (u32 index = first.Line; index < last.Line; ++index) {
        const std::optional<LineStep> step = StepOf(engine, *at);
        if (!step) return false;
        const u16 from = index == first.Line ? first.Column : 0;
        if (!CopyPart(engine, out, *at, {from, step->Length, LineEnd::Copied}, summary)) return false;
        if (index != first.Line && out.Progress) out.Progress->LineDone();
        at = step->Next;
    }
    if (last.Column == 0 && block.Next) return true;
    return CopyPart(engine, out, *at, {0, last.Column}, summary);
}

bool CopyBlocks(Engine& engine, CopyOut out, ScrapSummary& summary) {
    for (const SelBlock* block = &engine.Selection; block; block = block->Next) {
        if (!CopyBlock(engine, out, *block, summary)) return false;
    }
    return out.Text.Ok() && (!out.Scrap || out.Scrap->Ok());
}

bool AnyBlockEmpty(const SelBlock& head) {
    for (const SelBlock* block = &head; block; block = block->Next) {
        if (block->Anchor() == block->End()) return true;
    }
    return false;
}

// What the walk that only counts found: the sizes of both blocks and what the header says of the lines.
struct CopySize {
    size_t Characters = 0;
    size_t ScrapBytes = 0;
    ScrapSummary Summary;
};

std::optional<CopySize> SizePass(Engine& engine, bool withScrap) {
    TextWriter text;
    ScrapWriter scrap;
    CopySize size;
    if (!CopyBlocks(engine, {text, withScrap ? &scrap : nullptr}, size.Summary)) return std::nullopt;
    size.Characters = text.Position();
    if (withScrap) size.ScrapBytes = ScrapHeaderSize(engine) + scrap.Position() + kScrapSpare;
    return size;
}

// Fills the blocks sized by the first walk. The second walk must write what the first counted, no more.
bool FillPass(Engine& engine, EngineFragment& fragment, const CopySize& size) {
    const GlobalView<wchar_t> textView(fragment.Text.Get());
    const GlobalView<u8> scrapView(fragment.Scrap.Get());
    if (!textView || (fragment.Scrap && !scrapView)) return false;
    TextWriter text(textView.Span().first(size.Characters + 1));
    ScrapWriter scrap(scrapView.Span().first(size.ScrapBytes));
    if (fragment.Scrap) ScrapHeaderWrite(engine, scrap, size.Summary);
    std::optional<ProgressDisplay> progress;
    if (engine.View.StateFlags.Has(StateFlag::Redraw)) progress.emplace(engine, IDS_COPY_LABEL, size.Summary.Lines);
    ScrapSummary summary;
    const CopyOut out{text, fragment.Scrap ? &scrap : nullptr, progress ? &*progress : nullptr};
    return CopyBlocks(engine, out, summary) && text.Position() == size.Characters &&
           summary.Lines == size.Summary.Lines;
}

std::optional<EngineFragment> FragmentCopy(Engine& engine, bool withScrap) {
    SelectionListSort(engine.Selection);
    const std::optional<CopySize> size = SizePass(engine, withScrap);
    if (!size) return std::nullopt;
    EngineFragment fragment{.Text = GlobalAllocate((size->Characters + 1) * sizeof(wchar_t))};
    if (!fragment.Text) return std::nullopt;
    if (withScrap) {
        fragment.Scrap = GlobalAllocate(size->ScrapBytes);
        if (!fragment.Scrap) return std::nullopt;
    }
    if (!FillPass(engine, fragment, *size)) return std::nullopt;
    return fragment;
}

// A copy that undo made of a range it selected again ends that selection; the caller takes the copy over.
void EndConsentedRange(Engine& engine, EndRange end) {
    if (end == EndRange::No || !engine.View.StateFlags.Has(StateFlag::Consent)) return;
    engine.View.StateFlags.Clear(StateFlag::Consent);
    SelectionSetMode(engine, false);
    ViewRepaint(engine, Erase::No);
}

std::optional<PictureObj> PictureAtCaret(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line) return std::nullopt;
    const RunPosition found = LineFindRun(engine, *line, engine.View.CaretColumn);
    const RunRef run = found.Run ? RunAt(engine, found.Run) : RunRef();
    if (!run || run->Type != RunType::Picture) return std::nullopt;
    const VMemView<PictureObj> record(engine.Heap, run->ObjectHandle);
    return record ? std::optional(*record) : std::nullopt;
}

// A metafile picture goes as a METAFILEPICT of its natural size; a bitmap picture as a copy of its packed bitmap and
// as a device-dependent bitmap. Off a picture there is nothing to hand out.
ClipCopy PictureHandlesCopy(Engine& engine) {
    ClipCopy copy;
    const std::optional<PictureObj> picture = PictureAtCaret(engine);
    if (!picture) return copy;
    if (picture->Metafile != 0) {
        copy.MetaPict = MetafileToMetaPict(engine.Doc.Metafiles.Find(picture->Metafile), picture->NaturalWidth,
                                           picture->NaturalHeight);
        return copy;
    }
    const HGLOBAL dib = engine.Doc.Dibs.Find(picture->Dib);
    if (!dib) return copy;
    copy.Dib = GlobalDuplicate(dib);
    copy.Bitmap = BitmapFromDib(dib, nullptr);
    return copy;
}

}  // namespace

std::optional<ClipCopy> SelectionCopy(Engine& engine, CopyWhat what, EndRange end) {
    const auto wait = WaitCursorUnlessInput(engine.View);
    const EngineView& view = engine.View;
    const bool selected = view.StateFlags.Has(StateFlag::Selection);
    // A picture standing selected at the caret is copied as picture handles, and without a fragment.
    if (!selected && what == CopyWhat::Everything && view.CurRunType == RunType::Picture) {
        return PictureHandlesCopy(engine);
    }
    if (!selected || AnyBlockEmpty(engine.Selection)) return ClipCopy{};
    std::optional<EngineFragment> fragment = FragmentCopy(engine, what != CopyWhat::Text);
    if (!fragment) return std::nullopt;
    EndConsentedRange(engine, end);
    return ClipCopy{.Fragment = std::move(*fragment)};
}
