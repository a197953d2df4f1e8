// Marked text between the marks 2 and 3 of tab runs, moved between lines by the deletion keys at its marks.
#pragma once

#include "core/engine/engine.h"
#include "edit/delete_steps.h"

// Delete on a closing mark: the marked text of the next line comes up in front of it, and that line goes when only
// its marks are left.
KeyResult PullMarkedText(Engine& engine);

// Backspace behind an opening mark: the marked text of the caret line goes up in front of the closing mark of the
// line above, when a character follows that mark; a line left with its two marks alone goes.
KeyResult PushMarkedTextUp(Engine& engine);
