/*
 * Puts a new table field at the caret as one placeholder character whose run holds the field's
 * object record. The selection goes first, then the name is entered in the field table and the
 * record is built, all before the placeholder is written, so a refusal up to there leaves no
 * placeholder behind. Word wrap and redraw are held off meanwhile. Once the caret line is measured
 * and the flags are back, the paragraph is laid out or repagination is marked.
 */
#include "edit/field_insert.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/fields/field_data.h"
#include "core/fields/field_table.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/format/caret_format.h"
#include "core/format/run_format.h"
#include "core/layout/format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/memory/vmem.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/line_chars.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "include/engine_notifications.h"

namespace {

// Word wrap and redraw stay off while the field goes in, and come back as they were.
class HeldLayout {
public:
    // Both flags are read before the body clears them, so a view that had wrap off does not come
    // out with it on.
    explicit HeldLayout(EngineView& view)
        : view_(view),
          wrap_(view.DisplayFlags.Has(DisplayFlag::WordWrap)),
          redraw_(view.StateFlags.Has(StateFlag::Redraw)) {
        view.DisplayFlags.Clear(DisplayFlag::WordWrap);
        view.StateFlags.Clear(StateFlag::Redraw);
    }
    HeldLayout(const HeldLayout&) = delete;
    HeldLayout& operator=(const HeldLayout&) = delete;
    ~HeldLayout() { Restore(); }

    void Restore() {
        view_.DisplayFlags.Set(DisplayFlag::WordWrap, wrap_);
        view_.StateFlags.Set(StateFlag::Redraw, redraw_);
    }
    // The setting as it was saved, since the view's own flag reads off while the layout is held.
    bool Wrap() const { return wrap_; }

private:
    EngineView& view_;
    bool wrap_;
    bool redraw_;
};

std::wstring_view NameOf(const FieldRequest& request) {
    return request.Name ? std::wstring_view(request.Name) : std::wstring_view();
}

// A fixed-width field is as wide as its name on the reference device; the others are measured from their data.
u16 WidthOf(Engine& engine, const FieldRequest& request) {
    if (!Flags<FieldFlag>::FromBits(request.Flags).Has(FieldFlag::FixedWidth)) return 1;
    const VMemView<FontRec> record = FontTableLockRecord(engine, request.Format.Font);
    if (!record) return 0;
    CharWidths widths(engine, *record);
    int width = 0;
    for (const wchar_t character : NameOf(request)) width += widths.Width(FontSide::Device, character);
    // The record keeps its width in 16 bits: a sum of 70000 is stored as 65535 instead of wrapping
    // round to 4464.
    return static_cast<u16>(std::clamp(width, 0, 0xFFFF));
}

UniqueVMem MakeObject(Engine& engine, const FieldRequest& request) {
    const std::wstring_view name = NameOf(request);
    // The name lies directly behind the record without a terminator. Five characters add 10 bytes,
    // and TextLength 5 tells where they end.
    UniqueVMem object = VMemAllocate(engine.Heap, sizeof(FieldObj) + name.size() * sizeof(wchar_t));
    const VMemView<FieldObj> field(engine.Heap, object.Get());
    if (!field) return {};
    *field = FieldObj{.Format = request.Format,
                      .Width = WidthOf(engine, request),
                      .TextLength = static_cast<u16>(name.size()),
                      .FlagWord = static_cast<u16>(request.Flags | static_cast<u16>(FieldFlag::Table)),
                      .Lines = 1,
                      .Number = 0};
    std::ranges::copy(name, field.Trailing<wchar_t>().begin());
    return object;
}

// Must run before PlaceField, because RunInsertFormatted is handed no format of its own.
void TakeRequestFormat(EngineView& view, const FieldRequest& request) {
    view.CurRunType = RunType{request.Id};
    view.CurStyle = request.Format.Style;
    view.CurColor = request.Format.Color;
    view.CurFont = request.Format.Font;
}

// The placeholder goes in at the caret, with a run of its own that holds the object. The caret stays in front of it.
bool PlaceField(Engine& engine, UniqueVMem& object) {
    if (!LinePadToCaret(engine)) return false;
    const LineAddr at = engine.View.CaretLineAddr();
    const u16 column = engine.View.CaretColumn;
    if (!LineOpenText(engine, at, column, 1)) return false;
    LineWriteText(engine, at, column, {&Placeholder::Field, 1});
    if (!RunInsertFormatted(engine, at, 1)) {
        // The opened gap is closed again, so that no placeholder stays in the line without a run
        // for it.
        LineCloseText(engine, at, column, 1);
        return false;
    }
    const LineRef line = LineAt(engine, at);
    RunRef run = RunAt(engine, LineFindRun(engine, *line, column).Run);
    // The run takes over the object only here, when nothing can fail any more. Until then the
    // caller's handle still owns it.
    run->ObjectHandle = object.Release();
    return true;
}

void MeasureCaretLine(Engine& engine) {
    if (LineRef line = CaretLineOf(engine)) {
        // The result is added to the document's height, so it counts as the line's change in
        // height and not as its full height.
        engine.View.DocHeight += LineCalcHeight(engine, *line);
        engine.View.CaretX = LineCharToX(engine, line, engine.View.CaretColumn);
    }
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

bool ClearSelection(Engine& engine) {
    if (!engine.View.StateFlags.Has(StateFlag::Selection)) return true;
    const DeleteOutcome outcome = InputReplaceSelection(engine, WithUndo::No);
    return outcome == DeleteOutcome::Done && !EngineGone(engine);
}

}  // namespace

bool FieldCreate(Engine& engine, const FieldRequest& request, AnnounceField announce) {
    // An id that is too low is refused before the selection is touched.
    if (request.Id < kFirstFieldId || !ClearSelection(engine)) return false;
    DocSetModified(engine, true);
    if (EngineGone(engine)) return false;
    HeldLayout held(engine.View);
    TakeRequestFormat(engine.View, request);
    if (!FieldTableSetName(engine, request.Name, kUntilNul, request.Id)) return false;
    UniqueVMem object = MakeObject(engine, request);
    if (!object || !PlaceField(engine, object)) return false;
    // The characters after the caret moved without a record, so older records would undo the wrong ones.
    UndoClear(engine);
    MeasureCaretLine(engine);
    if (announce == AnnounceField::Yes) {
        NotifyParent(engine, WLN_FIELDCREATED);
        // The field is already in place, so this still counts as success, but the engine must not
        // be used further.
        if (EngineGone(engine)) return true;
    }
    // Waiting for the destructor would be too late: it runs after the return expression, so
    // FormatParagraph would work with wrap and redraw still off.
    held.Restore();
    if (held.Wrap()) return FormatParagraph(engine, ParagraphScope::AroundCaret) != LayoutResult::Failed;
    ViewMarkRepaginateAtCaret(engine);
    return true;
}
