// The two blocks that WLM_GETSELHANDLES fills and WLM_PASTEHANDLES reads, text first; the test frees them.
#pragma once

#include <windows.h>

struct HandleBlocks {
    HGLOBAL Text = nullptr;
    HGLOBAL Scrap = nullptr;

    HandleBlocks() = default;
    HandleBlocks(const HandleBlocks&) = delete;
    HandleBlocks& operator=(const HandleBlocks&) = delete;
    ~HandleBlocks() {
        GlobalFree(Text);
        GlobalFree(Scrap);
    }

    LPARAM Address() { return reinterpret_cast<LPARAM>(this); }
};
