// The dialogs that choose a file. Browsing in them changes the process's current directory.
#pragma once

#include <windows.h>

#include <array>

#include "include/integers.h"

struct FileDlgBlock {
    using Extension = std::array<wchar_t, 6>;

    std::array<wchar_t, 128> Directory{};  // comes back with its closing separator
    std::array<wchar_t, 29> FileName{};
    std::array<Extension, 4> DocumentExtensions{};  // both tables are loaded by the dialog
    std::array<Extension, 6> PictureExtensions{};
    u16 Format = 0;  // indexes the table in use
    BOOL Save = FALSE;
    BOOL Picture = FALSE;
    HFONT Font = nullptr;
};

// Each answers 1 with the chosen file in the block, or 0 for Cancel. Only a file to save to need not exist.
INT_PTR OpenFileDialogBox(HWND parent, FileDlgBlock* block);
INT_PTR InsertFileDialogBox(HWND parent, FileDlgBlock* block);
INT_PTR SaveFileDialogBox(HWND parent, FileDlgBlock* block);
INT_PTR DeleteFileDialogBox(HWND parent, FileDlgBlock* block);
INT_PTR InsertPictureDialogBox(HWND parent, FileDlgBlock* block);
