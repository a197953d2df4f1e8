// Characters and keys sent to an engine window as messages, as a user's typing reaches it.
#pragma once

#include <string_view>

#include "tests/view/engine_window.h"

inline void Type(const EngineWindow& engine, std::wstring_view text) {
    for (const wchar_t character : text) engine.Send(WM_CHAR, character);
}

// A key goes down and comes up again.
inline void Press(const EngineWindow& engine, UINT key) {
    engine.Send(WM_KEYDOWN, key);
    engine.Send(WM_KEYUP, key);
}
