/*
 * Decides whether the selection's ranges may be deleted, leaving the text itself alone. The
 * deletion asks the parent first and tests the lines second, because the answer settles the
 * consent flag that the line test reads. Lines are found by index, walking from the caret line, so
 * the caret's line index and address must agree.
 */
#include "edit/range_checks.h"

#include <algorithm>

#include "core/document/line_walks.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/line_limit.h"
#include "include/engine_notifications.h"

namespace {

bool TakesTextBetweenMarksOnly(u8 kind) {
    return kind == ParaKind::Heading || kind == ParaKind::LevelHeading;
}

Check CheckLines(Engine& engine, const SelBlock& block, bool protection) {
    const TextPos first = block.First();
    const TextPos last = block.Last();
    const std::optional<LineAddr> start = LineOfIndex(engine, first.Line);
    if (!start) return Check::Refuse;
    i32 kept = 0;
    u32 index = first.Line;
    for (LineRef& line : LinesFrom(engine, *start)) {
        if (protection && line->Has(LineFlag::Protected)) return Check::Refuse;
        // The column may lie past the text, so no more characters count as kept than the line has.
        if (index == first.Line) kept = std::min<i32>(first.Column, line->Count);
        if (index == last.Line) {
            const bool single = first.Line == last.Line;
            if (single && protection && TakesTextBetweenMarksOnly(line->Kind) &&
                engine.View.CurRunType != RunType::MarkedText) {
                return Check::RefuseWithBeep;
            }
            // The joined line must still fit.
            const i32 joined =
                kept + std::max<i32>(ReachableLength(line) - last.Column, 0) + (line.Address().IsClosing() ? 1 : 0);
            return single || LineFits(joined) ? Check::Pass : Check::RefuseWithBeep;
        }
        ++index;
    }
    return Check::Refuse;
}

}  // namespace

Consent RangeAskConsent(Engine& engine) {
    EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::Consent)) return Consent::NotAsked;
    // Both state bytes are 0 in this engine.
    const LRESULT answer = NotifyParent(engine, WLN_DELETEQUERY, {0, 0});
    // The parent may destroy the window while answering, so this comes before the view is written
    // to.
    if (EngineGone(engine) || answer == 1) return Consent::Refused;
    view.StateFlags.Set(StateFlag::Consent);
    return Consent::Given;
}

std::optional<LineAddr> LineOfIndex(Engine& engine, u32 index) {
    u32 at = engine.View.CaretLine;
    LineRef line = CaretLineOf(engine);
    while (line && at > index && !line->Prev.IsClosing()) {
        if (!line.MoveTo(line->Prev)) return std::nullopt;
        --at;
    }
    while (line && at < index && !line.Address().IsClosing()) {
        if (!line.MoveTo(line->Next)) return std::nullopt;
        ++at;
    }
    // An index past the closing line ends the walk there and yields nothing.
    return line && at == index ? std::optional(line.Address()) : std::nullopt;
}

Check RangeCheckLines(Engine& engine) {
    const EngineView& view = engine.View;
    const bool protection =
        !view.StateFlags.Has(StateFlag::Consent) && !view.OptionFlags.Has(OptionFlag::ProtectedEditable);
    for (const SelBlock* block = &engine.Selection; block; block = block->Next) {
        const Check check = CheckLines(engine, *block, protection);
        if (check != Check::Pass) return check;
    }
    return Check::Pass;
}
