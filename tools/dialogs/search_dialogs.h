// The dialogs that ask what to search for and what to replace it with, and the one that confirms each replacement.
#pragma once

#include <windows.h>

#include <array>

#include "base/flags.h"
#include "include/find_options.h"

struct SearchDlgBlock {
    std::array<wchar_t, 128> SearchText{};
    std::array<wchar_t, 128> Replacement{};
    Flags<FindOption> Options;
    BOOL ReplaceMode = FALSE;
    HWND Engine = nullptr;
    HFONT Font = nullptr;
    Flags<FindOption> SavedOptions;
};

constexpr INT_PTR kReplaceAllChosen = 2;

// These two only fill in the block. They answer 1 for the default button, 0 for Cancel, or kReplaceAllChosen.
INT_PTR SearchDialogBox(HWND parent, SearchDlgBlock* block);
INT_PTR SearchReplaceDialogBox(HWND parent, SearchDlgBlock* block);

// Call with a hit selected. It replaces or skips hits until there is no further one, and answers 0.
INT_PTR ReplaceAskDialogBox(HWND parent, SearchDlgBlock* block);
