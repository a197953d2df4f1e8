#include "edit/field_edit_caret.h"

#include "core/document/line_storage.h"

std::optional<CaretField> CaretFieldOf(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line || engine.View.CaretColumn >= line->Count) return std::nullopt;
    const RunPosition found = LineFindRun(engine, *line, engine.View.CaretColumn);
    const RunRef run = RunAt(engine, found.Run);
    if (!run || !IsFieldRun(run->Type) || run->Object() == VHandle::None) return std::nullopt;
    return CaretField{line.Address(), found.Run, run->Type, run->Object()};
}
