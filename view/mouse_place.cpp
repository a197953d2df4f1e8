#include "core/document/line_storage.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "view/mouse_track.h"

namespace {

bool IsExtending(Extend extend) {
    return extend == Extend::Yes;
}

// While extending, a point on the placeholder of marked text takes the position before it, so that the mark is not
// split by the selection's end.
HitRounding RoundingAt(Engine& engine, const LineRef& line, Extend extend, int x) {
    const LineHit nearest = LineXToChar(engine, line, x, HitRounding::Nearest);
    if (!IsExtending(extend) || nearest.Index == 0) return HitRounding::Nearest;
    const RunPosition run = LineFindRun(engine, *line, static_cast<u16>(nearest.Index - 1));
    const bool marked = run.Run && RunAt(engine, run.Run)->Type == RunType::MarkedText;
    return marked ? HitRounding::Before : HitRounding::Nearest;
}

// The character under the point is an object's placeholder: the caret stands on the object.
bool OnObject(Engine& engine, const LineRec& line, u16 column, int x) {
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    if (column >= text.Span().size() || column >= line.Count) return false;
    const wchar_t character = text.Span()[column];
    if (character == Placeholder::Field) return true;
    const bool object = character >= Placeholder::Picture && character <= Placeholder::Picture + 2;
    return object && x >= 1;
}

}  // namespace

void SelectionEndAtCaret(Engine& engine) {
    engine.Selection.EndLine = engine.View.CaretLine;
    engine.Selection.EndColumn = engine.View.CaretColumn;
}

bool MousePlaceInLine(Engine& engine, Extend extend, int x, MoveKind& kind) {
    EngineView& view = engine.View;
    bool standsOnObject = false;
    bool wasBeforeEnd = false;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return false;
        const u16 reachable = ReachableLength(line);
        wasBeforeEnd = view.CaretColumn < reachable;
        const LineHit hit = LineXToChar(engine, line, x, RoundingAt(engine, line, extend, x));
        view.CaretColumn = hit.Index;
        view.CaretX = hit.ScreenX;
        standsOnObject = OnObject(engine, *line, hit.Index, x);
        if ((IsExtending(extend) || line.Address().IsClosing()) && hit.Index > reachable) {
            view.CaretColumn = reachable;
            view.CaretX = LineCharToX(engine, line, reachable);
            kind = MoveKind::MouseOnLine;
        }
    }
    // A selection whose ends meet is empty: the caret on an object then takes the object's format, as a click does.
    const bool empty =
        !view.StateFlags.Has(StateFlag::Selection) || engine.Selection.Anchor() == engine.Selection.End();
    const bool checkObject = standsOnObject && (empty || !IsExtending(extend));
    CaretFormatUpdate(engine, checkObject ? CaretCharacter::Check : CaretCharacter::Ignore, CaretStyle::Take);
    return wasBeforeEnd;
}
