// The three formatters: where each pass starts, and what follows it for the view.
#include "core/document/line_walks.h"
#include "core/engine/doc_modified.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/layout/format_pass.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

// The current format that typing gives, which the lines made and moved must not change.
struct CurrentFormat {
    RunType Type;
    u8 Style;
    u8 Color;
    u16 Font;
};

CurrentFormat SaveFormat(const EngineView& view) {
    return {view.CurRunType, view.CurStyle, view.CurColor, view.CurFont};
}

void RestoreFormat(EngineView& view, const CurrentFormat& format) {
    view.CurRunType = format.Type;
    view.CurStyle = format.Style;
    view.CurColor = format.Color;
    view.CurFont = format.Font;
}

PassLine CaretPassLine(const EngineView& view) {
    return {view.CaretLineAddr(), view.CaretLine};
}

// Back from `from` to the first line of its paragraph.
PassLine ParagraphStart(Engine& engine, PassLine from) {
    LineRef line = LineAt(engine, from.Line);
    while (line && !line->Prev.IsClosing()) {
        const LineAddr previous = line->Prev;
        if (!line.MoveTo(previous) || line->EndsParagraph()) break;
        from = {previous, from.Index - 1};
    }
    return from;
}

// Walks from the caret line to the line with `index`, counting the page breaks passed.
LinePlace PlaceOfIndex(Engine& engine, u32 index) {
    LinePlace place = CaretPlaceOf(engine);
    LineRef line = LineAt(engine, place.Line);
    while (line && place.Index > index && !line->Prev.IsClosing()) {
        place.Line = line->Prev;
        if (!line.MoveTo(place.Line)) break;
        --place.Index;
        if (line->BreaksPage() && place.Page > 0) --place.Page;
    }
    while (line && place.Index < index && !place.Line.IsClosing()) {
        if (line->BreaksPage()) ++place.Page;
        place.Line = line->Next;
        if (!line.MoveTo(place.Line)) break;
        ++place.Index;
    }
    return place;
}

// The line before the caret line takes part when it is soft, for text may move up into it.
PassLine AroundCaretStart(Engine& engine) {
    const PassLine caret = CaretPassLine(engine.View);
    const LineRef line = LineAt(engine, caret.Line);
    if (!line || line->Prev.IsClosing() || caret.Index == 0) return caret;
    const LineRef before = LineAt(engine, line->Prev);
    if (!before || before->Has(LineFlag::ParagraphEnd)) return caret;
    return {line->Prev, caret.Index - 1};
}

PassLine DocumentStart(Engine& engine) {
    const LineRef closing = LineAt(engine, kClosingLine);
    return {closing ? closing->Next : kClosingLine, 0};
}

// Back from the caret line to the first line of the paragraph that holds the selection's first line.
PassLine SelectionStart(Engine& engine, u32 first) {
    const LinePlace place = PlaceOfIndex(engine, first);
    return ParagraphStart(engine, {place.Line, place.Index});
}

enum class Followup : u8 { Paragraph, Selection, Document };

// Puts the caret and the view in step with the new lines, and has pagination resume at the first line changed.
void FinishPass(Engine& engine, const CurrentFormat& format, const PassOutcome& outcome, Followup followup) {
    EngineView& view = engine.View;
    RestoreFormat(view, format);
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Ignore, CaretStyle::Keep);
    if (!outcome.Changed) return;
    DocSetModified(engine, true);
    if (followup == Followup::Document) SelectionSetMode(engine, false);
    if (followup == Followup::Paragraph) FieldEditFitHeight(engine);
    const i32 oldOffset = view.HScrollOffset;
    ViewCaretVisible(view);
    const u32 firstChanged = std::min(outcome.FirstChanged.value_or(view.CaretLine), view.CaretLine);
    ViewMarkRepaginate(view, PlaceOfIndex(engine, firstChanged));
    if (outcome.Failed) return;
    // In free-scroll mode the first line shown follows the caret.
    if (followup == Followup::Paragraph && view.OptionFlags.Has(OptionFlag::FreeScroll)) ViewTopLineFromCaret(engine);
    if (!view.StateFlags.Has(StateFlag::Redraw)) return;
    if (view.HScrollOffset != oldOffset) {
        const i16 delta = static_cast<i16>(oldOffset - view.HScrollOffset);
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
        ViewSyncHScroll(engine);
    }
    ViewRepaint(engine, Erase::No);
    if (followup != Followup::Paragraph) return;
    StatusShowPosition(engine);
    ViewSyncVScroll(engine);
}

LayoutResult ResultOf(const PassOutcome& outcome) {
    if (outcome.Failed) return LayoutResult::Failed;
    return outcome.Changed ? LayoutResult::Changed : LayoutResult::Unchanged;
}

LayoutResult Format(Engine& engine, const PassRequest& request, Followup followup) {
    const CurrentFormat format = SaveFormat(engine.View);
    const PassOutcome outcome = RunFormatPass(engine, request);
    FinishPass(engine, format, outcome, followup);
    return ResultOf(outcome);
}

}  // namespace

LayoutResult FormatParagraph(Engine& engine, ParagraphScope scope) {
    const bool whole = scope == ParagraphScope::Whole;
    const PassRequest request{
        .Kind = whole ? PassKind::Paragraph : PassKind::AroundCaret,
        .First = whole ? ParagraphStart(engine, CaretPassLine(engine.View)) : AroundCaretStart(engine)};
    return Format(engine, request, Followup::Paragraph);
}

LayoutResult FormatDocument(Engine& engine, DocumentScope scope) {
    const CurrentFormat format = SaveFormat(engine.View);
    PassOutcome outcome;
    {
        FormatProgress progress(engine);
        const PassRequest request{.Kind = PassKind::Document,
                                  .First = scope == DocumentScope::All
                                               ? DocumentStart(engine)
                                               : ParagraphStart(engine, CaretPassLine(engine.View)),
                                  .Progress = &progress};
        outcome = RunFormatPass(engine, request);
    }
    FinishPass(engine, format, outcome, Followup::Document);
    return ResultOf(outcome);
}

LayoutResult FormatFromLine(Engine& engine) {
    const SelBlock& selection = engine.Selection;
    const PassRequest request{.Kind = PassKind::Selection, .First = SelectionStart(engine, selection.First().Line)};
    return Format(engine, request, Followup::Selection);
}
