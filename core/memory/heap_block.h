// One block of the document heap, and how its memory is cut into pieces.
#pragma once

#include <algorithm>
#include <span>

#include "include/integers.h"

// Pieces start at multiples of this, so that a record of 32-bit fields can lie in any of them.
constexpr int kPieceAlignment = 4;
constexpr u16 kNoPiece = 0xFFFF;

// Stands in front of every payload. Free pieces are listed in address order, and no two of them touch.
struct PieceHeader {
    union {
        u16 NextFree;     // while the piece is free
        u16 PayloadSize;  // while it is in use: the bytes that were asked for
    };
    u16 Size;  // of the whole piece, with this header and any padding
};
constexpr int kPieceHeaderSize = sizeof(PieceHeader);
static_assert(kPieceHeaderSize == kPieceAlignment);

constexpr int PieceSizeFor(size_t payloadSize) {
    return kPieceHeaderSize + static_cast<int>(payloadSize + kPieceAlignment - 1) / kPieceAlignment * kPieceAlignment;
}

// A block without memory is either released, when it is empty, or else swapped out.
struct BlockRec {
    u8* Memory = nullptr;
    int LockCount = 0;
    u32 SwapPosition = 0;  // 0 until the block is first written out, then kept
    u16 Number = 0;
    u16 Size = 0;
    u16 FirstFree = kNoPiece;
    u16 LargestFree = 0;

    bool IsEmpty() const { return LargestFree == Size; }

    // The rest needs the block in memory. A piece is named by the offset of its header.
    PieceHeader& Header(int piece) const { return *reinterpret_cast<PieceHeader*>(Memory + piece); }

    // Stays inside the block even for a piece that is no longer in use.
    std::span<u8> Payload(int piece) const {
        const int start = piece + kPieceHeaderSize;
        return {Memory + start, std::min<size_t>(Header(piece).PayloadSize, Size - start)};
    }
};

// Makes the block's memory one free piece.
void BlockFormat(BlockRec& block);

// Takes the first free piece that fits, which `LargestFree` must have promised, and zeroes its payload.
int BlockTakePiece(BlockRec& block, size_t payloadSize);

// False, with nothing changed, when the piece cannot grow where it is. Added bytes are zeroed.
bool BlockResizePiece(BlockRec& block, int piece, size_t payloadSize);

void BlockFreePiece(BlockRec& block, int piece);

// False for a piece that has been freed, so that a stale handle cannot damage the free list.
bool BlockHoldsPiece(const BlockRec& block, int piece);
