// The hourglass for a long edit, left out in input mode, where a field editor is typed into.
#pragma once

#include <windows.h>

#include "base/user.h"
#include "core/engine/engine_view.h"

inline WaitCursor WaitCursorUnlessInput(const EngineView& view) {
    return WaitCursor(!view.StateFlags.Has(StateFlag::InputMode));
}
