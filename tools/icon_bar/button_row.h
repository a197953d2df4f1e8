// Builds the icon bar's row of button groups from bitmaps that all bars share.
#pragma once

#include <windows.h>

class ButtonRow {
public:
    ButtonRow();
    ButtonRow(const ButtonRow&) = delete;
    ButtonRow& operator=(const ButtonRow&) = delete;
    ~ButtonRow();

    // The groups must be gone before this object is.
    void Create(HWND bar, int left) const;
};
