// The keyboard: the key table, typed characters and the system keys.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// What KeyDownHandle did with a key.
enum class KeyResult : i16 { Failed = -1, Unknown = 0, Handled = 1 };

// A key of the table, with Shift and Ctrl as the message found them. A refused key counts as handled.
KeyResult KeyDownHandle(Engine& engine, UINT virtualKey);

// KeyDownHandle, then the caret and the status shown, or the parent told of a failure.
void KeyDown(Engine& engine, UINT virtualKey);

// A typed character. Answers 1 for a character that types nothing, 0 otherwise.
LRESULT CharInput(Engine& engine, wchar_t character);

// Alt+Backspace undoes; every other system key is the system's.
LRESULT SysKeyDown(Engine& engine, WPARAM virtualKey, LPARAM keyData);

// The character of Alt+Backspace is swallowed, so that it does not beep once more; the others are the system's.
LRESULT SysCharDefault(Engine& engine, WPARAM character, LPARAM keyData);
