#include "core/fields/field_data_set.h"

#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/fields/field_table.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/memory/vmem.h"
#include "core/pages/repaginate.h"

namespace {

bool ShowsField(Engine& engine, const LineRec& line, RunType id) {
    for (RunRef& run : RunsOf(engine, line)) {
        if (run->Type == id) return true;
    }
    return false;
}

// Each line that shows the field is measured again. Answers whether there was one.
bool MeasureShowingLines(Engine& engine, RunType id) {
    bool found = false;
    for (LineRef& line : AllLines(engine)) {
        if (!ShowsField(engine, *line, id)) continue;
        engine.View.DocHeight += LineCalcHeight(engine, *line);
        found = true;
    }
    return found;
}

// A field just made at the caret shows on the caret line.
bool MeasureCaretLine(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line) return false;
    engine.View.DocHeight += LineCalcHeight(engine, *line);
    return true;
}

bool StoreData(Engine& engine, u16 id, std::wstring_view text) {
    if (text.size() > kMaxFieldData || !FieldTableSetData(engine, id, text)) return false;
    DocSetModified(engine, true);
    return true;
}

// What follows measuring the lines that show the field.
bool FollowMeasuring(Engine& engine, bool atField) {
    if (engine.View.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        // Re-laying out keeps the caret on its character and takes its format.
        return FormatDocument(engine, DocumentScope::All) != LayoutResult::Failed;
    }
    if (const LineRef caretLine = CaretLineOf(engine)) {
        engine.View.CaretX = LineCharToX(engine, caretLine, engine.View.CaretColumn);
    }
    ViewMarkRepaginateAtCaret(engine);
    if (atField) CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    return true;
}

}  // namespace

bool FieldDataSet(Engine& engine, u16 id, std::wstring_view text) {
    if (!StoreData(engine, id, text)) return false;
    const RunType type{id};
    const bool atField = engine.View.CurRunType == type;
    if (!MeasureShowingLines(engine, type)) return true;
    return FollowMeasuring(engine, atField);
}

bool FieldDataSetOnCaretLine(Engine& engine, u16 id, std::wstring_view text) {
    if (!StoreData(engine, id, text)) return false;
    const bool atField = engine.View.CurRunType == RunType{id};
    if (!MeasureCaretLine(engine)) return true;
    return FollowMeasuring(engine, atField);
}
