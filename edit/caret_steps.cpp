#include "edit/caret_steps.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/fields/field_data.h"
#include "core/measure/line_indents.h"
#include "core/measure/line_position.h"
#include "core/units.h"
#include "edit/caret_places.h"

namespace {

bool LevelMode(const EngineView& view) {
    return view.ModeFlags.Has(ModeFlag::ParagraphBarrier);
}

// A field the caret passes at once with Right: one that is not enabled, while fields are not framed.
bool FieldLetsCaretPass(Engine& engine, const LineRec& line, u16 column) {
    if (engine.View.DisplayFlags.Has(DisplayFlag::FieldFrames)) return false;
    const RunRef run = RunAt(engine, LineFindRun(engine, line, column).Run);
    if (!run || !IsFieldRun(run->Type)) return true;
    const VMemView<FieldObj> field(engine.Heap, run->ObjectHandle);
    return !field || !field->FieldFlags().Has(FieldFlag::Enabled);
}

// The right edge that word wrap sends the caret on from, in screen pixels of the view.
int RightIndentInView(Engine& engine, const LineRec& line) {
    const TabTableView tabs(engine.Heap, line.TabTable);
    const Indents indents = TabTableGetIndents(engine.View, tabs.Stops());
    return UnscaleByFactorX(engine.Device().Scale(), indents.Right) - engine.View.HScrollOffset;
}

// Left from the start of a line: to the end of the text of the shown line above, unless there is none.
HorizontalStep ToPreviousLineEnd(Engine& engine) {
    LinePlace place = CaretPlaceOf(engine);
    if (engine.View.CaretLine == 0 || !LineStepVisible(engine, place, Direction::Backward)) {
        CaretToColumn(engine, engine.View.CaretColumn, CaretCharacter::Ignore);
        return {};
    }
    CaretToPlace(engine, place);
    const LineRef line = CaretLineOf(engine);
    CaretToColumn(engine, line ? line->Count : 0, CaretCharacter::Ignore);
    return {.Line = LineChange::Previous};
}

HorizontalStep ToNextLineStart(Engine& engine) {
    LinePlace place = CaretPlaceOf(engine);
    if (!LineStepVisible(engine, place, Direction::Forward)) return {};
    CaretToPlace(engine, place);
    const LineRef line = CaretLineOf(engine);
    CaretToColumn(engine, line ? FirstCaretColumn(engine, *line) : 0, CaretCharacter::Ignore);
    return {.Line = LineChange::Next};
}

// Back over the character before the caret, which lies within the text.
void StepBackOverCharacter(Engine& engine, const CaretKeys& keys, const LineRec& line, u16 column) {
    const EngineView& view = engine.View;
    const CaretCharacter check = keys.Shift ? CaretCharacter::Ignore : CaretCharacter::Check;
    switch (CaretStopAt(engine, line, static_cast<u16>(column - 1))) {
    case CaretStop::Field:
        if (column - 1 == 0 && FirstCaretColumn(engine, line) > 0) {
            CaretToColumn(engine, 1, CaretCharacter::Ignore);
        } else {
            CaretToColumn(engine, static_cast<u16>(column - 1), check);
        }
        return;
    case CaretStop::Mark:
        CaretToColumn(engine, LevelMode(view) ? column : static_cast<u16>(column - 1), CaretCharacter::Ignore);
        return;
    case CaretStop::Object: CaretToColumn(engine, static_cast<u16>(column - 1), check); return;
    case CaretStop::Tab: CaretToColumn(engine, static_cast<u16>(column - 1), CaretCharacter::Ignore); return;
    case CaretStop::Text: {
        const u16 back = static_cast<u16>(column - std::min<u16>(view.CaretStep, column));
        CaretToColumn(engine, back == 0 ? FirstCaretColumn(engine, line) : back, CaretCharacter::Ignore);
        return;
    }
    }
}

// On over the character at the caret, which lies within the text. Answers the new column.
u16 StepOverCharacter(Engine& engine, const CaretKeys& keys, const LineRec& line, u16 column, CaretCharacter& check) {
    const EngineView& view = engine.View;
    const u16 next = static_cast<u16>(column + 1);
    switch (CaretStopAt(engine, line, column)) {
    case CaretStop::Field:
        if (keys.Shift || FieldLetsCaretPass(engine, line, column)) return next;
        check = CaretCharacter::Check;
        return column;
    case CaretStop::Mark: return LevelMode(view) ? column : next;
    case CaretStop::Object:
        if (keys.Shift) return next;
        check = CaretCharacter::Check;
        return column;
    case CaretStop::Tab: return next;
    case CaretStop::Text: return static_cast<u16>(column + view.CaretStep);
    }
    return next;
}

}  // namespace

void CaretToColumn(Engine& engine, u16 column, CaretCharacter check) {
    engine.View.CaretColumn = column;
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, check, CaretStyle::Take);
}

HorizontalStep StepLeft(Engine& engine, const CaretKeys& keys) {
    EngineView& view = engine.View;
    const u16 column = view.CaretColumn;
    if (IsObjectRun(view.CurRunType)) {
        // The object stops being the current one; the next step moves on.
        CaretToColumn(engine, column, CaretCharacter::Ignore);
        return {};
    }
    const LineRef line = CaretLineOf(engine);
    if (!line) return {};
    const u16 first = FirstCaretColumn(engine, *line);
    // A line that starts with an empty field starts behind it, so the step from there goes up as from column 0.
    if (column <= first) return ToPreviousLineEnd(engine);
    if (column > line->Count) {
        CaretToColumn(engine,
                      std::max<u16>(static_cast<u16>(column - std::min<u16>(view.CaretStep, column)), line->Count),
                      CaretCharacter::Ignore);
        return {};
    }
    StepBackOverCharacter(engine, keys, *line, column);
    return {};
}

HorizontalStep StepRight(Engine& engine, const CaretKeys& keys) {
    EngineView& view = engine.View;
    const u16 column = view.CaretColumn;
    CaretCharacter check = CaretCharacter::Ignore;
    u16 next = static_cast<u16>(column + 1);
    int rightIndent = 0;
    u16 count = 0;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return {};
        if (line.Address().IsClosing() && column >= ReachableLength(line)) {
            CaretToColumn(engine, column, CaretCharacter::Ignore);
            return {};
        }
        count = line->Count;
        if (!IsObjectRun(view.CurRunType) && column < count)
            next = StepOverCharacter(engine, keys, *line, column, check);
        rightIndent = RightIndentInView(engine, *line);
    }
    if (next > count) {
        view.CaretColumn = next;
        CaretXFromColumn(engine);
        const bool wrapped = view.DisplayFlags.Has(DisplayFlag::WordWrap) && view.CaretX >= rightIndent;
        if (wrapped || keys.Shift || keys.Ctrl) {
            const HorizontalStep step = ToNextLineStart(engine);
            if (step.Line == LineChange::Next) return step;
        }
    }
    CaretToColumn(engine, next, check);
    return {};
}
