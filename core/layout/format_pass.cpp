#include "core/layout/format_pass.h"

#include <algorithm>

#include "core/document/record_ref.h"
#include "core/layout/break_param.h"
#include "core/layout/line_fit.h"
#include "core/layout/line_shift.h"
#include "core/layout/word_down.h"
#include "core/measure/line_indents.h"
#include "core/memory/vmem.h"
#include "resources/progress_ids.h"

namespace {

constexpr Flags<LineFlag> kLineEnds{LineFlag::Wrapped, LineFlag::ParagraphEnd};

void ReadIndents(Engine& engine, BreakParam& param, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    const TabTableView tabs(engine.Heap, line ? line->TabTable : VHandle::None);
    const Indents indents = TabTableGetIndents(engine.View, tabs.Stops());
    param.LeftIndent = indents.Left;
    param.RightIndent = indents.Right;
    param.FirstIndent = indents.FirstLine;
}

// What the pass needs to know of a line, read while no reference is held.
struct LineFacts {
    bool Reached = false;
    bool EmptyParagraph = false;  // a line without text that ends its paragraph
    bool HardEnd = false;
    bool EndsParagraph = false;
    bool Wrapped = false;
    bool Open = false;  // ends neither in a wrap nor in a hard break
    LineAddr Next;
};

LineFacts FactsOf(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    if (!line) return {};
    return {.Reached = true,
            .EmptyParagraph = line->Count == 0 && line->EndsParagraph(),
            .HardEnd = line->Has(LineFlag::ParagraphEnd),
            .EndsParagraph = line->EndsParagraph(),
            .Wrapped = line->Has(LineFlag::Wrapped),
            .Open = !line->LineFlags().HasAny(kLineEnds),
            .Next = line->Next};
}

// Whether the next line can take the overflow in front of its own text, which must stay within one heap piece.
bool HasRoomFor(Engine& engine, LineAddr fitted, u16 offset, LineAddr next) {
    const LineRef line = LineAt(engine, fitted);
    const LineRef following = LineAt(engine, next);
    if (!line || !following) return false;
    const size_t moved = line->Count - std::min(offset, line->Count);
    return (moved + following->Count) * sizeof(wchar_t) < kVMemMaxPayload;
}

class Pass {
public:
    Pass(Engine& engine, const PassRequest& request) : engine_(engine), request_(request), at_(request.First) {
        ReadIndents(engine, param_, at_.Line);
    }

    PassOutcome Run();

private:
    enum class Step : u8 { Next, Done, Failed };

    Step AtLine();
    Step Overflow(const LineFacts& line);
    Step AtHardEnd(const LineFacts& line);
    Step AtSoftEnd(const LineFacts& line);
    Step PullUp(const LineFacts& line);
    Step FinishWordFirst(const LineFacts& next);

    bool PerLineIndents() const { return request_.Kind == PassKind::Selection || request_.Kind == PassKind::Document; }
    // The selection's ends move with the text, so its last line is read afresh.
    bool WithinSelection() const {
        return request_.Kind == PassKind::Selection && at_.Index < engine_.Selection.Last().Line;
    }
    void Fitting(const PassLine& line) {
        if (PerLineIndents()) ReadIndents(engine_, param_, line.Line);
        param_.Line = line.Index;
        param_.Available = param_.RightIndent;
    }
    void Changed(u32 index) {
        param_.State.Set(BreakFlag::Changed);
        outcome_.Changed = true;
        outcome_.FirstChanged = std::min(outcome_.FirstChanged.value_or(index), index);
    }
    void MoveTo(PassLine line) {
        at_ = line;
        retried_ = false;
    }

    Engine& engine_;
    const PassRequest& request_;
    PassLine at_;
    BreakParam param_;
    PassOutcome outcome_;
    bool retried_ = false;  // the line was fitted again once after the line below it overflowed
};

PassOutcome Pass::Run() {
    for (;;) {
        if (request_.Progress) request_.Progress->LineDone();
        const Step step = AtLine();
        if (step == Step::Next) continue;
        outcome_.Failed = step == Step::Failed;
        return outcome_;
    }
}

Pass::Step Pass::AtLine() {
    const LineFacts line = FactsOf(engine_, at_.Line);
    if (!line.Reached) return Step::Done;
    if (line.EmptyParagraph) {
        // The document's pass, and the selection's within it, go on past empty paragraphs.
        const bool goesOn = request_.Kind == PassKind::Document || WithinSelection();
        if (!goesOn || at_.Line.IsClosing()) return Step::Done;
        MoveTo({line.Next, at_.Index + 1});
        return Step::Next;
    }
    Fitting(at_);
    if (!TextLineFit(engine_, param_, at_.Line)) return Overflow(line);
    return line.HardEnd ? AtHardEnd(line) : AtSoftEnd(line);
}

Pass::Step Pass::Overflow(const LineFacts& line) {
    Changed(at_.Index);
    LineAddr next = line.Next;
    Exchange swap = Exchange::No;
    // A hard end stays with the text after it, on a line of its own; a long overflow gets one too, rather than
    // pushing all the lines below, and so does one that the next line has no room for.
    if (line.HardEnd || param_.State.Has(BreakFlag::LongerMoved) ||
        !HasRoomFor(engine_, at_.Line, param_.Offset, next)) {
        const std::optional<Continuation> made = LineInsertContinuation(engine_, at_.Line);
        if (!made) return Step::Failed;
        next = made->Line;
        swap = made->Swap;
        param_.State.Set(BreakFlag::Continued);
    } else {
        param_.State.Clear(BreakFlag::Continued);
    }
    if (!TextWordDown(engine_, param_, at_.Line, next, swap)) return Step::Failed;
    // After an exchange the closing record holds what moved down.
    MoveTo({swap == Exchange::Yes ? at_.Line : next, at_.Index + 1});
    return Step::Next;
}

Pass::Step Pass::AtHardEnd(const LineFacts& line) {
    if (at_.Line.IsClosing()) return Step::Done;
    if (line.EndsParagraph) {
        const bool goesOn = request_.Kind == PassKind::Document || WithinSelection();
        if (!goesOn) return Step::Done;
    } else if (request_.Kind == PassKind::AroundCaret) {
        return Step::Done;  // a line break inside the paragraph
    }
    MoveTo({line.Next, at_.Index + 1});
    return Step::Next;
}

Pass::Step Pass::AtSoftEnd(const LineFacts& line) {
    const LineFacts next = FactsOf(engine_, line.Next);
    if (!next.Reached) return Step::Done;
    if (next.EmptyParagraph) {
        MoveTo({line.Next, at_.Index + 1});
        return Step::Next;
    }
    const bool afterWord = line.Wrapped || param_.State.Has(BreakFlag::ObjectStopKept);
    if (afterWord && next.Open && !retried_) return FinishWordFirst(next);
    return PullUp(line);
}

// The line below ends inside a word that goes on after it: that word is joined again first, on the line below.
Pass::Step Pass::FinishWordFirst(const LineFacts& next) {
    const BreakParam saved = param_;
    const PassLine below{.Line = FactsOf(engine_, at_.Line).Next, .Index = at_.Index + 1};
    Fitting(below);
    if (!TextLineFit(engine_, param_, below.Line)) {
        // It overflows: this line is fitted once more, and may take some of it.
        param_ = saved;
        retried_ = true;
        return Step::Next;
    }
    if (!TextLineFit2(engine_, param_, next.Next)) {
        MoveTo(below);
        return Step::Next;
    }
    const ShiftResult shift = LineShiftText(engine_, param_, next.Next, param_.Offset);
    if (!shift.Done) return Step::Failed;
    Changed(below.Index);
    // With the word joined again, this line is fitted once more: the line below may now move up into it.
    param_ = saved;
    param_.State.Set(BreakFlag::Changed);
    MoveTo(at_);
    return Step::Next;
}

Pass::Step Pass::PullUp(const LineFacts& line) {
    if (!TextLineFit2(engine_, param_, line.Next)) {
        if (request_.Kind == PassKind::AroundCaret && at_.Index > engine_.View.CaretLine + 1) return Step::Done;
        MoveTo({line.Next, at_.Index + 1});
        return Step::Next;
    }
    const ShiftResult shift = LineShiftText(engine_, param_, line.Next, param_.Offset);
    if (!shift.Done) return Step::Failed;
    Changed(at_.Index);
    // A line that gave up all its text went: this one, now holding it, may take more from the next.
    MoveTo(shift.Joined ? PassLine{*shift.Joined, at_.Index} : PassLine{line.Next, at_.Index + 1});
    return Step::Next;
}

}  // namespace

FormatProgress::FormatProgress(Engine& engine) : progress_(engine, IDS_FORMAT_LABEL) {}

void FormatProgress::LineDone() {
    progress_.LineDone();
}

PassOutcome RunFormatPass(Engine& engine, const PassRequest& request) {
    Pass pass(engine, request);
    return pass.Run();
}
