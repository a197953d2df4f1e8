// The formatting bar across the top of the control. It keeps what it shows, for its parent to read when notified.
#pragma once

#include "tools/icon_bar/button_row.h"
#include "tools/icon_bar/font_boxes.h"
#include "tools/icon_bar/format_buttons.h"

class IconBar {
public:
    explicit IconBar(HWND window) : window_(window), fonts_(window), formats_(window) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    FontBoxes& Fonts() { return fonts_; }

private:
    void OnCommand(WORD child, WORD code);

    HWND window_;
    ButtonRow buttons_;
    FontBoxes fonts_;
    FormatButtons formats_;
};

extern "C" LRESULT CALLBACK WLIconBarWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
