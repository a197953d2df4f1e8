/*
 * Keeps each swapped block at a fixed place of its own in a temporary file. The first write
 * reserves that place at the end, and later writes go over the same record, which fits because a
 * block's size does not change. Every transfer seeks first, so blocks can be written and read in
 * any order.
 */
#include "core/memory/swap_file.h"

#include "include/host_shared.h"

namespace {

constexpr wchar_t kNamePrefix[] = L"WL";
constexpr u32 kSizeFieldBytes = sizeof(BlockRec::Size);

HFILE OpenByName(const SwapFile& swap, HostFileMode mode) {
    OFSTRUCT info{};
    return HostShrFileOpen(swap.Name.data(), &info, mode);
}

bool Seek(const SwapFile& swap, u32 position) {
    return _llseek(swap.File, static_cast<LONG>(position), FILE_BEGIN) != HFILE_ERROR;
}

bool Write(const SwapFile& swap, const void* bytes, UINT count) {
    return _lwrite(swap.File, static_cast<const char*>(bytes), count) == count;
}

}  // namespace

bool SwapFileCreate(SwapFile& swap) {
    std::array<wchar_t, MAX_PATH> folder{};
    if (!GetTempPathW(MAX_PATH, folder.data()) || !GetTempFileNameW(folder.data(), kNamePrefix, 0, swap.Name.data())) {
        swap = {};
        return false;
    }
    swap.File = OpenByName(swap, HostFileMode::Create);
    if (swap.File >= 0) return true;
    SwapFileDelete(swap);  // choosing the name has made an empty file
    return false;
}

bool SwapFileDelete(SwapFile& swap) {
    if (swap.File >= 0) _lclose(swap.File);
    // An empty name means that no file was made, which counts as success.
    const bool gone = swap.Name.front() == L'\0' || OpenByName(swap, HostFileMode::Delete) >= 0;
    swap = {};
    return gone;
}

bool SwapFileWrite(SwapFile& swap, BlockRec& block) {
    // Position 0 can mean "none yet" because places start at 128. If the first block has 1000
    // bytes, the next one starts at 128 + 2 + 1000 = 1130.
    if (block.SwapPosition == 0) {
        block.SwapPosition = swap.NextPosition;
        swap.NextPosition += kSizeFieldBytes + block.Size;
    }
    return Seek(swap, block.SwapPosition) && Write(swap, &block.Size, kSizeFieldBytes) &&
           Write(swap, block.Memory, block.Size);
}

bool SwapFileRead(const SwapFile& swap, const BlockRec& block) {
    return Seek(swap, block.SwapPosition + kSizeFieldBytes) &&
           _lread(swap.File, block.Memory, block.Size) == block.Size;
}
