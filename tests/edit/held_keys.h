// Modifier keys held down for a test, as the caret keys read them with GetKeyState.
#pragma once

#include <windows.h>

#include <array>
#include <initializer_list>

// Holds keys down for the thread, as GetKeyState reads them, until the end of the scope.
class HeldKeys {
public:
    HeldKeys(std::initializer_list<int> keys) {
        GetKeyboardState(saved_.data());
        std::array<BYTE, 256> state = saved_;
        for (const int key : keys) state[static_cast<size_t>(key)] |= 0x80;
        SetKeyboardState(state.data());
    }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;
    ~HeldKeys() { SetKeyboardState(saved_.data()); }

private:
    std::array<BYTE, 256> saved_{};
};
