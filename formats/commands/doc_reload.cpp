// Reading the input fields of a native file again.
#include "base/user.h"
#include "core/document/record_ref.h"
#include "core/format/caret_format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "formats/commands/command_entry.h"
#include "formats/commands/doc_commands.h"
#include "formats/native/native_reader.h"

namespace {

// New field data may change the height of any line that shows a field.
void MeasureAllLines(Engine& engine) {
    // DocHeight is not cleared first, so the answer of LineCalcHeight is added as the line's
    // change in height: a line that grows from 20 to 26 must answer 6.
    for (LineRef& line : AllLines(engine)) engine.View.DocHeight += LineCalcHeight(engine, *line);
}

}  // namespace

LRESULT DocReloadFormat(Engine& engine, const DocCommand& command) {
    auto wait = ShowWaitCursor();
    // LParam is always taken as a file name here, so a Memory bit from the caller is dropped, and
    // FieldsOnly is forced on whatever WParam says.
    const auto options = Flags<NativeReadOption>::FromBits(static_cast<u32>(command.WParam))
                             .Without(NativeReadOption::Memory)
                             .With(NativeReadOption::FieldsOnly);
    const auto* file = reinterpret_cast<const wchar_t*>(command.LParam);
    const ReadResult result = NativeDocRead(engine, {.File = file}, NativeReadMode::Load, options);
    if (EngineGone(engine)) return 0;
    // A failed read is reported but does not end the command; the lines are still measured and the
    // window repainted.
    if (!result.Ok()) NotifyReadError(engine, result.Code);
    if (EngineGone(engine)) return 0;
    if (engine.View.IsReady()) {
        MeasureAllLines(engine);
        // The caret is placed only after the new field data has been measured.
        CaretXFromColumn(engine);
        CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
        if (EngineGone(engine)) return 0;
    }
    ViewRepaint(engine, Erase::Yes);
    RepaintPreview(engine.View);
    wait.End();
    StatusShowPosition(engine);
    return result.Ok();
}
