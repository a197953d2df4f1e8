// The field's place once the editor has closed: its old pixels put back, or the field drawn with its new value.
#include "base/gdi.h"
#include "base/scoped.h"
#include "core/upcalls.h"
#include "edit/field_caret.h"
#include "edit/field_edit.h"
#include "edit/field_edit_window.h"

namespace {

void PutSnapshotBack(Engine& engine) {
    const EngineView& view = engine.View;
    const RECT place = SnapshotPlace(engine);
    const WindowDC owner = ClientDC(engine.Window);
    const UniqueDC memory(owner ? CreateCompatibleDC(owner.Get()) : nullptr);
    if (IsRectEmpty(&place) || !memory) {
        // Without the old pixels the view draws the field again.
        InvalidateRect(engine.Window, nullptr, FALSE);
        return;
    }
    const GdiSelection selected = SelectInto(memory.Get(), view.FieldSnapshot);
    const POINT origin = EditorCornerOf(engine).Origin;
    BitBlt(owner.Get(), place.left - origin.x, place.top - origin.y, place.right - place.left, place.bottom - place.top,
           memory.Get(), 0, 0, SRCCOPY);
}

// A table field's data shows wherever its id stands, so the whole view is drawn; an inline field's value only in its
// own line, and in the lines below when it may have taken more lines.
void DrawStoredField(Engine& engine) {
    const EngineView& view = engine.View;
    const std::optional<ObjectPlace> field = CaretField(engine);
    Flags<FieldFlag> flags;
    if (field) {
        const VMemView<FieldObj> head(engine.Heap, field->Object);
        if (head) flags = head->FieldFlags();
    }
    if (flags.Has(FieldFlag::Table)) {
        ViewRepaint(engine, Erase::No);
        return;
    }
    const LineRedraw mode = flags.Has(FieldFlag::MultiLine) ? LineRedraw::Down : LineRedraw::One;
    ViewRedrawLines(engine, nullptr, view.CaretLineAddr(), view.CaretY, view.CaretLine, mode);
}

}  // namespace

// The caret is back already; it is hidden while the pixels under it change, so that it is not drawn twice.
void FieldEditPaint(Engine& engine, bool stored, bool changed) {
    EngineView& view = engine.View;
    HideCaret(engine.Window);
    const Finally showCaret([&engine] { ShowCaret(engine.Window); });
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap) && changed) {
        // The field's lines were laid out again; what the editor covered is drawn with them.
        const RECT place = SnapshotPlace(engine);
        InvalidateRect(engine.Window, IsRectEmpty(&place) ? nullptr : &place, FALSE);
    } else if (!stored) {
        PutSnapshotBack(engine);
    } else {
        DrawStoredField(engine);
    }
    SnapshotDrop(view);
}
