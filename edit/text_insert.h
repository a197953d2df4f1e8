// Inserting a whole string at the caret: cut into lines at carriage returns and, when asked, where the text reaches
// the wrap width.
#pragma once

#include <string_view>

#include "core/engine/engine.h"
#include "edit/edit_options.h"

struct InsertOptions {
    i32 WrapWidth = 0;           // screen pixels
    bool IndentToCaret = false;  // every new line starts with as many blanks as reach the caret's x
    bool WrapAlways = false;     // cut at the wrap width even with word wrap off
    WithUndo Undo = WithUndo::No;
};

// Deletes an active selection first. True also for an empty text; false when memory ran out or a re-layout failed,
// with the lines made so far in place.
[[nodiscard]] bool TextInsertString(Engine& engine, std::wstring_view text, const InsertOptions& options);
