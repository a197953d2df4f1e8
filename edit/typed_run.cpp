/*
 * Matches the runs of the caret line to one typed character, in two steps around the caller's
 * change to the text. TypedRunFit sets the run before the caret against the view's current format,
 * then either lengthens that run or inserts a new one. It records the differences in a
 * FormatChange. The caller hands that to TypedRunNotify once the text holds the character, so the
 * parent never hears of a format the text lacks.
 */
#include "edit/typed_run.h"

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/fonts/font_table.h"
#include "core/format/run_format.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

// The run before the caret as the comparison sees it: an object's format is at the head of its record.
struct RunBefore {
    RunAddr Run;
    RunType Type = RunType::Text;
    CharFormat Format;
    bool IsObject = false;
};

std::optional<RunBefore> FindRunBefore(Engine& engine) {
    const LineRef caret = CaretLineOf(engine);
    if (!caret || !caret->FirstRun()) return std::nullopt;
    const RunPosition found = LineFindRunBefore(engine, *caret, engine.View.CaretColumn);
    const RunRef run = RunAt(engine, found.Run);
    if (!run) return std::nullopt;
    RunBefore before{found.Run, run->Type, run->Format, run->IsObject()};
    if (before.IsObject) {
        const VMemView<ObjectHead> head(engine.Heap, run->ObjectHandle);
        // A head that cannot be had leaves a default format, which does no harm: Compare gives
        // every object a new run anyway.
        before.Format = head ? head->Format : CharFormat{};
    }
    return before;
}

FormatChange Compare(Engine& engine, const RunBefore& run) {
    const EngineView& view = engine.View;
    // Without a font table no font difference is seen, and only style, colour and run type decide.
    const Flags<FontDifference> fonts =
        engine.Doc.Fonts ? engine.Doc.Fonts->Compare(run.Format.Font, view.CurFont) : Flags<FontDifference>();
    FormatChange change;
    change.Face = fonts.Has(FontDifference::Face);
    change.Size = fonts.Has(FontDifference::Size);
    change.Other = run.IsObject || fonts.Has(FontDifference::Variant) || run.Format.Style != view.CurStyle ||
                   run.Format.Color != view.CurColor || run.Type != view.CurRunType;
    change.NewRun = change.Face || change.Size || change.Other;
    return change;
}

void KeepCaretHeight(Engine& engine) {
    EngineView& view = engine.View;
    const LineRef caret = CaretLineOf(engine);
    if (!caret || caret->Height() == view.CaretHeight) return;
    view.CaretHeight = caret->Height();
    view.StateFlags.Set(StateFlag::CaretStale);
}

}  // namespace

bool TypedRunFit(Engine& engine, bool replaces, FormatChange& change) {
    EngineView& view = engine.View;
    const LineAddr line = view.CaretLineAddr();
    const std::optional<RunBefore> before = FindRunBefore(engine);
    // With no run before the caret only NewRun is set, so TypedRunNotify finds nothing to send.
    change = before ? Compare(engine, *before) : FormatChange{.NewRun = true};
    if (change.NewRun) {
        // The replaced character leaves its run first, while the caret column still points at it
        // and not at the new run.
        if (replaces && !RunAdjustLength(engine, line, view.CaretColumn, -1, HeightUpdate::No)) return false;
        if (!RunInsertFormatted(engine, line, 1)) return false;
        KeepCaretHeight(engine);
        return true;
    }
    {
        RunRef run = RunAt(engine, before->Run);
        run->Length = static_cast<u16>(run->Length + 1);
    }
    // The run before has already grown over the caret column, so the replaced character now counts
    // one further on. With the caret at 5, a run over 0 to 4 now covers 0 to 5, and the one to
    // take out is at 6.
    return !replaces || RunAdjustLength(engine, line, static_cast<u16>(view.CaretColumn + 1), -1, HeightUpdate::No);
}

bool TypedRunNotify(Engine& engine, const FormatChange& change) {
    if (!change.NewRun) return true;
    // A new face covers a new size, so at most one of the two font notifications goes out.
    if (change.Face) {
        NotifyParent(engine, WLN_FONTINFOCHANGED);
    } else if (change.Size) {
        NotifyParent(engine, WLN_FONTCHANGED);
    }
    // The parent may end the window while handling the first notification, so this is checked
    // before the next.
    if (EngineGone(engine)) return false;
    if (change.Other) NotifyParent(engine, WLN_CHARFORMATCHANGED);
    return !EngineGone(engine);
}
