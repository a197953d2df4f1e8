// Engine messages that feed the keyboard handler as the window messages of the same names do, but without the key
// notifications to the parent.
#pragma once

#include <windows.h>

constexpr UINT WLM_CHAR = 1605;        // w: character -> as WM_CHAR
constexpr UINT WLM_KEYDOWN = 1606;     // w: virtual key
constexpr UINT WLM_SYSCHAR = 1607;     // w: character; l: key data -> as WM_SYSCHAR
constexpr UINT WLM_SYSKEYDOWN = 1608;  // w: virtual key; l: key data -> as WM_SYSKEYDOWN
constexpr UINT WLM_SYSKEYUP = 1609;    // w: virtual key; l: key data -> as WM_SYSKEYUP
