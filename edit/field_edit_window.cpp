/*
 * Derives the field editor's corner from the caret and the owner's viewport origin, and the
 * snapshot's rectangle from that corner and the bitmap's size.
 */
#include "edit/field_edit_window.h"

#include "base/gdi.h"
#include "core/document/record_ref.h"

namespace {

// The owner's DC: the one held for painting, else its own.
POINT ViewportOrigin(const Engine& engine) {
    POINT origin{};
    if (engine.View.PaintDC) {
        GetViewportOrgEx(engine.View.PaintDC, &origin);
    } else if (const WindowDC dc = ClientDC(engine.Window)) {
        GetViewportOrgEx(dc.Get(), &origin);
    }
    return origin;
}

}  // namespace

EditorCorner EditorCornerOf(Engine& engine) {
    const EngineView& view = engine.View;
    const LineRef line = CaretLineOf(engine);
    // An ascent of 40 gives a lift of 5, so CaretY 60 with origin 0 puts the corner at y 55.
    // Without a caret line there is no lift.
    const int lift = line ? line->Ascent / 8 : 0;
    const POINT origin = ViewportOrigin(engine);
    return {{view.CaretX - 1 + origin.x, view.CaretY - lift + origin.y}, origin, lift};
}

RECT SnapshotPlace(Engine& engine) {
    BITMAP bitmap{};
    if (!engine.View.FieldSnapshot || !GetObjectW(engine.View.FieldSnapshot, sizeof bitmap, &bitmap)) return {};
    // The corner follows the present caret, which must stand where it stood when the snapshot was
    // taken.
    const POINT corner = EditorCornerOf(engine).Client;
    return {corner.x, corner.y, corner.x + bitmap.bmWidth, corner.y + bitmap.bmHeight};
}

void SnapshotDrop(EngineView& view) {
    if (view.FieldSnapshot) DeleteObject(view.FieldSnapshot);
    view.FieldSnapshot = nullptr;
}
