// Paragraph flags over the selected lines or the caret paragraph: alignment, spacing, protection and screen-only.
#include <algorithm>

#include "core/document/line_walks.h"
#include "core/format/caret_format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/view_commands.h"
#include "edit/view_report.h"

namespace {

constexpr u16 kProtectedBit = static_cast<u16>(LineFlag::Protected);
constexpr u16 kScreenOnlyBit = static_cast<u16>(LineFlag::ScreenOnly);
// The bits that the paragraph commands change.
constexpr u16 kParaBits = LineRec::kAlignBits | LineRec::kSpacingBits | kProtectedBit | kScreenOnlyBit;

u16 Assign(u16 flags, u16 value, u16 mask) {
    return static_cast<u16>((flags & ~mask) | (value & mask));
}

// The first and the last line of a stretch, both included.
struct LineStretch {
    LineAddr First;
    LineAddr Last;
};

LineAddr LineAway(Engine& engine, i64 lines) {
    return LineWalkCount(engine, static_cast<i32>(std::clamp<i64>(lines, -0x7FFFFFFF, 0x7FFFFFFF)), WalkLines::All)
        .Line;
}

bool EndsParagraph(Engine& engine, LineAddr line) {
    const LineRef record = LineAt(engine, line);
    return !record || record->EndsParagraph();
}

LineAddr ParagraphStart(Engine& engine, LineAddr line) {
    LineRef at = LineAt(engine, line);
    while (at && !at->Prev.IsClosing() && !EndsParagraph(engine, at->Prev)) {
        if (!at.MoveTo(at->Prev)) break;
    }
    return at ? at.Address() : line;
}

LineAddr ParagraphEnd(Engine& engine, LineAddr line) {
    LineRef at = LineAt(engine, line);
    while (at && !at.Address().IsClosing() && !at->EndsParagraph()) {
        if (!at.MoveTo(at->Next)) break;
    }
    return at ? at.Address() : line;
}

LineAddr LineBefore(Engine& engine, LineAddr line) {
    const LineRef record = LineAt(engine, line);
    return record ? record->Prev : line;
}

// The selected lines: the lower end's line only when something of it is selected. With whole paragraphs, from the
// start of the upper line's paragraph to the end of the lower line's.
LineStretch SelectedLines(Engine& engine, WholeParagraph whole) {
    const EngineView& view = engine.View;
    const TextPos first = engine.Selection.First();
    const TextPos last = engine.Selection.Last();
    const u32 lastIndex = std::min(last.Line, std::max<u32>(view.LineCount, 1) - 1);
    // A selection may end past the last line; it then ends at its end, and counts as reaching into it.
    const bool lastTouched = last.Column > 0 || last.Line != lastIndex;
    LineStretch stretch{LineAway(engine, i64{first.Line} - view.CaretLine),
                        LineAway(engine, i64{lastIndex} - view.CaretLine)};
    if (whole == WholeParagraph::Yes) {
        stretch.First = ParagraphStart(engine, stretch.First);
        const LineAddr before = LineBefore(engine, stretch.Last);
        if (!lastTouched && EndsParagraph(engine, before)) {
            stretch.Last = before;
        } else {
            stretch.Last = ParagraphEnd(engine, lastTouched ? stretch.Last : before);
        }
    } else if (!lastTouched) {
        stretch.Last = LineBefore(engine, stretch.Last);
    }
    return stretch;
}

LineStretch CaretLines(Engine& engine, WholeParagraph whole) {
    const LineAddr caret = engine.View.CaretLineAddr();
    if (whole == WholeParagraph::No) return {caret, caret};
    return {ParagraphStart(engine, caret), ParagraphEnd(engine, caret)};
}

void ApplyToStretch(Engine& engine, const LineStretch& stretch, u16 value, ParaFlagMode mode, Remeasure remeasure) {
    for (LineRef& line : LinesFrom(engine, stretch.First)) {
        line->FlagWord = ParaFlagsModify(line->FlagWord, value, mode);
        if (remeasure == Remeasure::Yes) engine.View.DocHeight += LineCalcHeight(engine, *line);
        if (line.Address() == stretch.Last) break;
    }
}

bool SelectsLines(const Engine& engine) {
    const SelBlock& selection = engine.Selection;
    return engine.View.StateFlags.Has(StateFlag::Selection) && selection.AnchorLine != selection.EndLine;
}

// The caret and the view after the flags changed: the caret's x and format again, and, when heights changed, its y.
void FollowParagraphs(Engine& engine, Remeasure remeasure) {
    EngineView& view = engine.View;
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Keep);
    if (remeasure == Remeasure::Yes) CaretFitToLinesAbove(engine);
    const i32 offset = view.HScrollOffset;
    ViewCaretVisible(view);
    if (!view.StateFlags.Has(StateFlag::Redraw) || !NotifyHScrolled(engine, offset)) return;
    ViewRepaint(engine, Erase::No);
}

}  // namespace

u16 ParaFlagsModify(u16 flags, u16 value, ParaFlagMode mode) {
    switch (mode) {
    case ParaFlagMode::Assign: return Assign(flags, value, kParaBits);
    case ParaFlagMode::Set: return static_cast<u16>(flags | (value & kParaBits));
    case ParaFlagMode::Clear: return static_cast<u16>(flags & ~(value & kParaBits));
    case ParaFlagMode::Alignment: return Assign(flags, value, LineRec::kAlignBits);
    case ParaFlagMode::Spacing: return Assign(flags, value, LineRec::kSpacingBits);
    }
    return flags;
}

void ParaApplyFlags(Engine& engine, u16 value, ParaFlagMode mode, Remeasure remeasure, WholeParagraph whole) {
    const LineStretch stretch = SelectsLines(engine) ? SelectedLines(engine, whole) : CaretLines(engine, whole);
    ApplyToStretch(engine, stretch, value, mode, remeasure);
    FollowParagraphs(engine, remeasure);
}

void ViewSetParaAlign(Engine& engine, u16 alignment) {
    ParaApplyFlags(engine, alignment & LineRec::kAlignBits, ParaFlagMode::Alignment, Remeasure::No,
                   WholeParagraph::Yes);
}

void ViewSetLineSpacing(Engine& engine, u16 spacing) {
    // The low two bits of the request, in the place of the spacing bits.
    const u16 value = static_cast<u16>((spacing << LineRec::kSpacingShift) & LineRec::kSpacingBits);
    ParaApplyFlags(engine, value, ParaFlagMode::Spacing, Remeasure::Yes, WholeParagraph::Yes);
}

bool ViewSetParaEditable(Engine& engine, bool editable) {
    if (!engine.View.StateFlags.Has(StateFlag::Selection)) return false;
    const ParaFlagMode mode = editable ? ParaFlagMode::Clear : ParaFlagMode::Set;
    ParaApplyFlags(engine, kProtectedBit, mode, Remeasure::No, WholeParagraph::No);
    return true;
}

bool ViewSetParaFlag2000(Engine& engine, bool set) {
    if (!engine.View.StateFlags.Has(StateFlag::Selection)) return false;
    ParaApplyFlags(engine, kScreenOnlyBit, set ? ParaFlagMode::Set : ParaFlagMode::Clear, Remeasure::No,
                   WholeParagraph::No);
    return true;
}
