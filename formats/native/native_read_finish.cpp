/*
 * Brackets the reading of a native document with its set-up and its clean-up. NoteWindow has to
 * run before StartReading, which overwrites the unit that NoteWindow saves. FinishReading then
 * commits the line still pending, settles how the last line read meets the caret line, and
 * restores the view; StopReading restores it without committing anything. Both rely on new lines
 * being put in front of the caret line, so that the line before the caret is the last one read.
 */
#include "formats/native/native_read_finish.h"

#include "base/gdi.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/delete_steps.h"
#include "formats/native/native_read_lines.h"
#include "formats/native/native_read_settings.h"
#include "resources/progress_ids.h"

namespace {

// The unit of a file that has no unit record.
constexpr u16 kFileDefaultUnit = 2540;

// Holds copies of the values, so the look outlives the line it was taken from.
struct ParagraphLook {
    Alignment Align = Alignment::Left;
    LineSpacing Spacing = LineSpacing::Single;
};

// An empty last line of an old file does not survive; the caret stays on the line that followed it.
bool DropEmptyLast(Engine& engine) {
    // The result is a constant that lets this stand beside JoinCaretLineUp in one expression;
    // FinishReading asks afterwards whether the engine is still there.
    RemoveLineAboveCaret(engine);
    return true;
}

bool LastReadIsEmpty(Engine& engine) {
    const LineRef caret = CaretLineOf(engine);
    const LineRef last = caret ? LineAt(engine, caret->Prev) : LineRef();
    return last && last->Count == 0 && !caret->Prev.IsClosing();
}

ParagraphLook LookOfLastRead(Engine& engine) {
    const LineRef caret = CaretLineOf(engine);
    const LineRef last = caret ? LineAt(engine, caret->Prev) : LineRef();
    return last ? ParagraphLook{last->Align(), last->Spacing()} : ParagraphLook{};
}

void GiveBack(NativeReadState& state) {
    EngineView& view = state.Row.View;
    // The conversion comes before the assignment below because view.Unit still names the unit that
    // the page values were read in.
    if (state.Loading() && view.Unit != state.PreviousUnit) ConvertPageUnits(view, view.Unit, state.PreviousUnit);
    view.Unit = state.PreviousUnit;
    view.CurRunType = state.SavedType;
    view.CurStyle = state.SavedFormat.Style;
    view.CurColor = state.SavedFormat.Color;
    view.CurFont = state.SavedFormat.Font;
}

// The caret line takes the look of the last paragraph read, and the caret and the ruler follow it.
void SettleCaretLine(Engine& engine, const ParagraphLook* look) {
    {
        LineRef caret = CaretLineOf(engine);
        if (!caret) return;
        if (look) {
            caret->SetAlign(look->Align);
            caret->SetSpacing(look->Spacing);
        }
        // LineCalcHeight gives the change in height, so a line that grows from 16 to 20 adds 4. It
        // runs after the look is set, as spacing counts towards the height.
        engine.View.DocHeight += LineCalcHeight(engine, *caret);
    }
    CaretXFromColumn(engine);
    NotifyRulerTabs(engine);
}

}  // namespace

void NoteWindow(NativeReadState& state) {
    Engine& engine = state.Row;
    const EngineView& view = engine.View;
    state.PreviousUnit = view.Unit;
    state.SavedType = view.CurRunType;
    state.SavedFormat = view.CurFormat();
    const DeviceInfo& device = engine.Device();
    state.Reference = {device.ResolutionX, device.ResolutionY};
    const WindowDC dc = ClientDC(engine.Window);
    state.Screen = {static_cast<u16>(GetDeviceCaps(dc.Get(), LOGPIXELSX)),
                    static_cast<u16>(GetDeviceCaps(dc.Get(), LOGPIXELSY))};
    // The file's resolutions start equal to the window's, so until they are changed fonts are not
    // rescaled.
    state.FileReference = state.Reference;
    state.FileScreen = state.Screen;
}

void StartReading(NativeReadState& state) {
    EngineView& view = state.Row.View;
    state.Progress.emplace(state.Row, IDS_LOAD_LABEL, state.FileLines);
    view.Unit = kFileDefaultUnit;
    state.MergeColumn = view.CaretColumn;
    // With the caret at column 5, the first line committed splits the caret line there; at column
    // 0 it goes in whole, in front of the caret line.
    state.MergeNext = view.CaretColumn > 0;
}

bool FinishReading(NativeReadState& state, LastLine rule) {
    Engine& engine = state.Row;
    EngineView& view = engine.View;
    // Committing reports to the progress display, so the display is closed only afterwards. A
    // false return here or after the join skips GiveBack, which StopReading can still do.
    if (!CommitLine(state)) return false;
    state.Progress.reset();
    state.Fonts = {};
    std::optional<ParagraphLook> look;
    view.CaretColumn = 0;
    // When no line was read, a join would pull the caret line into text that was there before.
    if (state.LinesRead > 0) {
        // Taken before the join, after which the line before the caret need not be the last one
        // read.
        look = LookOfLastRead(engine);
        const bool joined =
            rule == LastLine::DropEmpty && LastReadIsEmpty(engine) ? DropEmptyLast(engine) : JoinCaretLineUp(engine);
        if (!joined || EngineGone(engine)) return false;
    }
    GiveBack(state);
    // Committing and joining lines set the modified flag, so it can be cleared only after them.
    DocSetModified(engine, false);
    SettleCaretLine(engine, look ? &*look : nullptr);
    return !EngineGone(engine);
}

ReadResult StopReading(NativeReadState& state) {
    state.DropLine();
    state.Progress.reset();
    // GiveBack writes to the engine's view, so it is left out once the engine is gone.
    if (!EngineGone(state.Row)) GiveBack(state);
    return kReadBroken;
}
