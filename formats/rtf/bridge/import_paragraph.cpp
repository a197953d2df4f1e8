/*
 * Applies RTF paragraph words to the caret paragraph and ends its lines, paragraphs and pages
 * through the engine's own editing calls. Twips become document units on the way in. ParaPending
 * in the import state links the steps: an indent or tab stop sets it, the paragraph defaults clear
 * it, and a break reads it to decide whether the tab table carries on. Alignment and spacing go
 * straight to the view and leave that flag alone.
 */
#include "formats/rtf/bridge/import_paragraph.h"

#include <algorithm>
#include <cstdlib>

#include "core/document/record_ref.h"
#include "core/layout/format.h"
#include "core/measure/line_indents.h"
#include "core/pages/repaginate.h"
#include "edit/tab_stops.h"
#include "edit/typing.h"
#include "edit/view_commands.h"
#include "formats/rtf/bridge/rtf_units.h"

namespace {

// Line heights in twips at which wider spacing begins: a line and a half, and two lines of 12 points.
constexpr int kOneAndHalfFrom = 360;
constexpr int kDoubleFrom = 480;

int UnitsOf(const Engine& engine, int twips) {
    return UnitsFromTwips(engine.View.Unit, twips);
}

// The caret paragraph's left indent in document units; 0 without a table.
int LeftIndentUnits(Engine& engine) {
    VHandle table = VHandle::None;
    if (const LineRef line = CaretLineOf(engine); line && line->Has(LineFlag::HasTabTable)) table = line->TabTable;
    if (table == VHandle::None) return 0;
    const TabTableView view(engine.Heap, table);
    return TabTableGetIndentUnits(engine, view.Stops()).Left;
}

// Units counts from the left edge of the text for every kind, the right indent included.
struct IndentTarget {
    TabKind Kind;
    int Units;
};

// With a text width of 600 units and a left indent of 100, values worth 50 units give Right 550,
// FirstLine 150 and Width 150. FirstLine and Width use the left indent in force at the time of the
// call, so a left indent meant for them has to be applied first. A negative Right counts as 0.
IndentTarget TargetOf(Engine& engine, IndentWord word, int twips) {
    switch (word) {
    case IndentWord::Left: return {TabKind::LeftIndent, UnitsOf(engine, twips)};
    case IndentWord::Right: return {TabKind::RightIndent, engine.View.TextWidth - UnitsOf(engine, std::max(twips, 0))};
    case IndentWord::FirstLine: return {TabKind::FirstLineIndent, LeftIndentUnits(engine) + UnitsOf(engine, twips)};
    case IndentWord::Width: return {TabKind::RightIndent, LeftIndentUnits(engine) + UnitsOf(engine, twips)};
    }
    return {TabKind::LeftIndent, 0};
}

}  // namespace

// The sign is dropped before comparing, so -360 and 360 both give OneAndHalf; 359 is still Single
// and 480 is already Double.
LineSpacing SpacingOfTwips(int twips) {
    const int height = std::abs(twips);
    if (height < kOneAndHalfFrom) return LineSpacing::Single;
    return height < kDoubleFrom ? LineSpacing::OneAndHalf : LineSpacing::Double;
}

void ImportAlign(Engine& engine, Alignment alignment) {
    ViewSetParaAlign(engine, static_cast<u16>(alignment));
}

void ImportSpacing(Engine& engine, int twips) {
    ViewSetLineSpacing(engine, static_cast<u16>(SpacingOfTwips(twips)));
}

LRESULT ImportParagraphDefaults(Engine& engine, RtfImportState& state) {
    EngineView& view = engine.View;
    view.CurRunType = RunType::Text;
    view.CurAlign = Alignment::Left;
    view.CurSpacing = LineSpacing::Single;
    // A paragraph number's text lies inside the paragraph it numbers, whose values stay.
    if (state.Flags.Has(ImportFlag::NumberText)) return 0;
    // Stays below the NumberText return, so number text cannot make the enclosing paragraph's next
    // break drop its table.
    state.Flags.Clear(ImportFlag::ParaPending);
    ParaRequest request;
    return ParaSetTabs(engine, request) ? 0 : -1;
}

LRESULT ImportIndent(Engine& engine, RtfImportState& state, IndentWord word, int twips) {
    const IndentTarget target = TargetOf(engine, word, twips);
    IndentMoveRecord record{
        .NewUnits = target.Units, .Pixels = 0, .FirstLinePixels = 0, .Kind = static_cast<u16>(target.Kind)};
    state.Flags.Set(ImportFlag::ParaPending);
    return ParaSetIndent(engine, record) ? 0 : -1;
}

LRESULT ImportTabStop(Engine& engine, RtfImportState& state, int twips) {
    ParaRequest request{
        .Position = UnitsOf(engine, twips), .Kind = state.PendingTab, .Options = ParaRequestFlag::InUnits};
    state.Flags.Set(ImportFlag::ParaPending);
    // The pending kind serves one stop, whether or not that stop is accepted; the request above
    // already holds its copy.
    state.PendingTab = TabKind::Left;
    return ParaAddTab(engine, request) == kNoTabPosition ? -1 : 0;
}

LRESULT ImportBreak(Engine& engine, const RtfImportState& state, BreakKind kind) {
    const bool paragraph = kind == BreakKind::Paragraph;
    // The paragraph is laid out before the break splits it off, and a failed layout returns with
    // no break inserted.
    if (paragraph && FormatParagraph(engine, ParagraphScope::Whole) == LayoutResult::Failed) return -1;
    const BreakOptions options{.Redraw = Repaint::No,
                               .CarryTabs = state.Flags.Has(ImportFlag::ParaPending),
                               .ParagraphEnd = paragraph,
                               .Undo = WithUndo::No};
    return TextInsertBreak(engine, options) ? 0 : -1;
}

LRESULT ImportPageBreak(Engine& engine) {
    LineRef line = CaretLineOf(engine);
    // The break flag belongs to the line before the caret line. Without such a line there is
    // nothing to mark, which counts as success.
    if (!line || !line.MoveTo(line->Prev) || line.Address().IsClosing()) return 0;
    // The caret line opens the new page; one that an automatic break started is counted already.
    if (!line->BreaksPage() && engine.View.PageCount < UINT16_MAX) {
        ++engine.View.PageCount;
        ++engine.View.CaretPage;
    }
    line->Set(LineFlag::ManualPageBreak);
    line->Set(LineFlag::AutoPageBreak, false);
    line.Reset();
    ViewMarkRepaginateAtCaret(engine);
    return 0;
}
