// One button of a group, and how it is drawn.
#pragma once

#include <windows.h>

#include "base/host_memory.h"
#include "include/tool_messages.h"

struct Button3Item {
    RECT Cell{};  // the outline runs on all four coordinates, so neighbours can share a line
    bool On = false;
    bool Enabled = false;
    bool OnBeforePress = false;
    HBITMAP Image = nullptr;
    HBITMAP DisabledImage = nullptr;
    HostPtr<wchar_t> Text;  // null for none
    Flags<ButtonAlignment> ImageAlignment;
    Flags<ButtonAlignment> TextAlignment;
};

// The context holds the group's font, and its face colour as the background colour.
void DrawSubButton(HDC dc, const Button3Item& item, Flags<ButtonGroupFlag> flags);
void DrawSubButtonFocus(HDC dc, const Button3Item& item, Flags<ButtonGroupFlag> flags);

// All that those two may draw on.
RECT ExtentOf(const Button3Item& item);
