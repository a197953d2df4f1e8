// The keyboard: the key table, typed characters and the system keys.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// What KeyDownHandle did with a key.
enum class KeyResult : i16 { Failed = -1, Unknown = 0, Handled = 1 };

KeyResult KeyDownHandle(Engine& engine, UINT virtualKey);

// KeyDownHandle, then the caret and the status shown, or the parent told of a failure.
void KeyDown(Engine& engine, UINT virtualKey);

LRESULT CharInput(Engine& engine, wchar_t character);
LRESULT SysKeyDown(Engine& engine, WPARAM virtualKey, LPARAM keyData);
