// The field editor window as its owner drives it: its messages, where over the owner's text it lies, and the picture
// of what it covers.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// Besides the field's own width or the text's: the border and a pixel of room for the caret behind the last character.
constexpr int kEditorExtraWidth = 5;

inline LRESULT SendEditor(const EngineView& view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(view.FieldEditor, message, wParam, lParam);
}

// The editor's top left corner in the owner's client area, and the viewport origin of the owner's DC, which the
// corner includes. The corner lies one pixel left of the caret and a little above the caret line, so that the editor's
// border does not cover the field's first character.
struct EditorCorner {
    POINT Client{};
    POINT Origin{};
    int Lift = 0;  // pixels of the editor above the caret line's top
};
EditorCorner EditorCornerOf(Engine& engine);

// The owner's area that the snapshot covers, in its client coordinates; empty without a snapshot.
RECT SnapshotPlace(Engine& engine);

void SnapshotDrop(EngineView& view);
