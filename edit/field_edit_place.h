// What the parts of the field editor share: its messages, and where over the owner's text it lies.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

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
