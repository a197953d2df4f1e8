// The temporary file that takes the heap's blocks when too many are in memory.
#pragma once

#include <windows.h>

#include <array>

#include "core/memory/heap_block.h"

// A block's record is its size as a u16, then its bytes. The file never shrinks.
struct SwapFile {
    static constexpr u32 kFirstPosition = 128;

    std::array<wchar_t, MAX_PATH> Name{};
    HFILE File = HFILE_ERROR;
    u32 NextPosition = kFirstPosition;
};

[[nodiscard]] bool SwapFileCreate(SwapFile& swap);

// False when the file is left behind.
bool SwapFileDelete(SwapFile& swap);

// Both want the block to have memory, and answer false unless the whole record was transferred.
[[nodiscard]] bool SwapFileWrite(SwapFile& swap, BlockRec& block);
[[nodiscard]] bool SwapFileRead(const SwapFile& swap, const BlockRec& block);
