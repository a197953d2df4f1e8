// The hourglass for a long edit, left out in input mode, where a field editor is typed into.
#pragma once

#include <windows.h>

#include "base/scoped.h"
#include "core/engine/engine_view.h"

inline auto WaitCursorUnlessInput(const EngineView& view) {
    const bool shown = !view.StateFlags.Has(StateFlag::InputMode);
    const HCURSOR previous = shown ? SetCursor(LoadCursorW(nullptr, IDC_WAIT)) : nullptr;
    return Finally([shown, previous] {
        if (shown) SetCursor(previous);
    });
}
