/*
 * Makes room in a line's runs for characters entered at the caret, in the view's current format.
 * It changes run records and heights, not the text. The cheapest way is tried first: a line
 * without runs gets its first, an empty run is filled, a neighbour of the same format grows, and
 * otherwise a new run is added, splitting the one at the caret if need be.
 */
#include "core/format/run_format.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/fonts/font_realise.h"

namespace {

// A font's extent above and below the baseline on the screen, raised or lowered for super- and subscript.
struct Extent {
    u16 Ascent = 0;
    u16 Descent = 0;
};

Extent CurrentExtent(Engine& engine) {
    const VMemView<FontRec> record = FontTableLockRecord(engine, engine.View.CurFont);
    if (!record) return {};
    const TEXTMETRICW& metrics = record->Screen().Metrics;
    // With an ascent of 20 and internal leading of 4 the shift is 6, so superscript raises the
    // ascent to 26. Large leading makes the shift negative, hence the limit at 0 before the casts,
    // which would otherwise wrap.
    const int shift = metrics.tmAscent / 2 - metrics.tmInternalLeading;
    const Flags<CharStyle> style = Flags<CharStyle>::FromBits(engine.View.CurStyle);
    const int ascent = metrics.tmAscent + (style.Has(CharStyle::Superscript) ? shift : 0);
    const int descent = metrics.tmDescent + (style.Has(CharStyle::Subscript) ? shift : 0);
    return {static_cast<u16>(std::max(ascent, 0)), static_cast<u16>(std::max(descent, 0))};
}

bool HasCurrentFormat(const EngineView& view, const RunRec& run) {
    return run.Type == view.CurRunType && run.Format == view.CurFormat();
}

// Sets the length instead of adding to it, so it suits only new or empty runs.
void GiveCurrentFormat(const EngineView& view, RunRec& run, u16 count) {
    run.Type = view.CurRunType;
    run.Length = count;
    run.Format = view.CurFormat();
}

// The line takes the extent of the format, in place of what it had or beside it.
enum class HeightRule : u8 { Replace, Widen };

void FitHeight(Engine& engine, LineAddr at, HeightRule rule) {
    const Extent extent = CurrentExtent(engine);
    LineRef line = LineAt(engine, at);
    const u16 before = line->Height();
    if (rule == HeightRule::Replace) {
        line->Ascent = extent.Ascent;
        line->Descent = extent.Descent;
    } else {
        line->Ascent = std::max(line->Ascent, extent.Ascent);
        line->Descent = std::max(line->Descent, extent.Descent);
    }
    // Only the difference goes into the document's height, so a line that becomes lower takes some
    // away.
    engine.View.DocHeight += line->Height() - before;
}

bool IsTextFormat(const EngineView& view) {
    return IsTextRun(view.CurRunType);
}

// A run of the current format next to the new characters takes them.
bool GrowNeighbour(Engine& engine, const RunPosition& found, u16 column, u16 count) {
    RunRef run = RunAt(engine, found.Run);
    // Where in the run the characters go does not matter, as only its length changes.
    if (HasCurrentFormat(engine.View, *run)) {
        run->Length = static_cast<u16>(run->Length + count);
        return true;
    }
    // The following run can take them only at the boundary: for a run of 5 at position 0, column 5
    // qualifies and column 3 does not.
    if (found.Start + run->Length != column || !run->Next) return false;
    RunRef next = RunAt(engine, run->Next);
    if (!HasCurrentFormat(engine.View, *next)) return false;
    next->Length = static_cast<u16>(next->Length + count);
    return true;
}

bool AddRun(Engine& engine, LineAddr at, const RunPosition& found, u16 column, u16 count) {
    const u16 length = RunAt(engine, found.Run)->Length;
    // A split is needed only strictly inside the run. Column 3 in a run of 5 leaves parts of 3 and
    // 2, with the new run going in between.
    if (column > found.Start && column < found.Start + length &&
        !RunSplit(engine, at, found.Run, static_cast<u16>(column - found.Start))) {
        return false;
    }
    const RunPlace place = column == 0 ? RunPlace::First : RunPlace::After;
    const std::optional<RunAddr> added = RunRecInsertAfter(engine, at, found.Run, found.Run, place);
    if (!added) return false;
    GiveCurrentFormat(engine.View, *RunAt(engine, *added), count);
    // The other runs still need their room, so the line may grow here but not shrink.
    FitHeight(engine, at, HeightRule::Widen);
    return true;
}

}  // namespace

bool RunInsertFormatted(Engine& engine, LineAddr at, u16 count) {
    // The column is the caret's, so the call has to come while the caret still stands where the
    // characters go in.
    const u16 column = engine.View.CaretColumn;
    RunPosition found;
    {
        const LineRef line = LineAt(engine, at);
        if (!line) return false;
        found = line->FirstRun() ? LineFindRunBefore(engine, *line, column) : RunPosition{};
    }
    if (!found.Run) {
        const std::optional<RunAddr> first = RunRecInsertAfter(engine, at, {}, {}, RunPlace::First);
        if (!first) return false;
        GiveCurrentFormat(engine.View, *RunAt(engine, *first), count);
        FitHeight(engine, at, HeightRule::Replace);
        return true;
    }
    // An empty run has no characters whose format could be lost, so it is overwritten instead of
    // gaining a neighbour.
    if (RunAt(engine, found.Run)->Length == 0) {
        GiveCurrentFormat(engine.View, *RunAt(engine, found.Run), count);
        FitHeight(engine, at, HeightRule::Replace);
        return true;
    }
    // Only text grows a neighbour; other run types get a run of their own. Growing leaves the
    // height alone, since the line already holds a run of this format.
    if (IsTextFormat(engine.View) && GrowNeighbour(engine, found, column, count)) return true;
    return AddRun(engine, at, found, column, count);
}
