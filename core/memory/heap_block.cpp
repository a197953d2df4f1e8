#include "core/memory/heap_block.h"

#include <utility>

namespace {

int EndOf(const BlockRec& block, int piece) {
    return piece + block.Header(piece).Size;
}

// The last free piece that starts below `offset`, or kNoPiece.
int FreePieceBelow(const BlockRec& block, int offset) {
    int below = kNoPiece;
    for (int piece = block.FirstFree; piece < offset; piece = block.Header(piece).NextFree) below = piece;
    return below;
}

// The link that leads on from a free piece; from kNoPiece, the start of the list.
u16& LinkAfter(BlockRec& block, int piece) {
    return piece == kNoPiece ? block.FirstFree : block.Header(piece).NextFree;
}

void MergeWithNextFree(BlockRec& block, int piece) {
    PieceHeader& header = block.Header(piece);
    if (header.NextFree != EndOf(block, piece)) return;
    const PieceHeader next = block.Header(header.NextFree);
    header.NextFree = next.NextFree;
    header.Size += next.Size;
}

void AddToFreeList(BlockRec& block, int piece) {
    const int below = FreePieceBelow(block, piece);
    block.Header(piece).NextFree = std::exchange(LinkAfter(block, below), static_cast<u16>(piece));
    MergeWithNextFree(block, piece);
    if (below != kNoPiece) MergeWithNextFree(block, below);
}

void MeasureLargestFree(BlockRec& block) {
    block.LargestFree = 0;
    for (int piece = block.FirstFree; piece != kNoPiece; piece = block.Header(piece).NextFree) {
        block.LargestFree = std::max(block.LargestFree, block.Header(piece).Size);
    }
}

// Cuts a piece in use down to its new payload. A rest that could hold nothing but a header stays with the piece.
void FitToPayload(BlockRec& block, int piece, size_t payloadSize) {
    PieceHeader& header = block.Header(piece);
    const size_t kept = std::min<size_t>(header.PayloadSize, payloadSize);
    header.PayloadSize = static_cast<u16>(payloadSize);
    std::ranges::fill(block.Payload(piece).subspan(kept), u8{0});

    const auto rest = static_cast<u16>(header.Size - PieceSizeFor(payloadSize));
    if (rest > kPieceHeaderSize) {
        header.Size -= rest;
        block.Header(EndOf(block, piece)).Size = rest;
        AddToFreeList(block, EndOf(block, piece));
    }
    MeasureLargestFree(block);
}

// Joins the free piece right behind `piece` to it, if that makes it at least `size` bytes.
bool GrowIntoNextFree(BlockRec& block, int piece, int size) {
    u16& link = LinkAfter(block, FreePieceBelow(block, piece));
    if (link != EndOf(block, piece) || EndOf(block, link) - piece < size) return false;
    const PieceHeader next = block.Header(link);
    link = next.NextFree;
    block.Header(piece).Size += next.Size;
    return true;
}

}  // namespace

void BlockFormat(BlockRec& block) {
    block.Header(0) = {{kNoPiece}, block.Size};
    block.FirstFree = 0;
    block.LargestFree = block.Size;
}

int BlockTakePiece(BlockRec& block, size_t payloadSize) {
    u16* link = &block.FirstFree;
    while (block.Header(*link).Size < PieceSizeFor(payloadSize)) link = &block.Header(*link).NextFree;
    const int piece = *link;
    *link = block.Header(piece).NextFree;
    block.Header(piece).PayloadSize = 0;
    FitToPayload(block, piece, payloadSize);
    return piece;
}

bool BlockResizePiece(BlockRec& block, int piece, size_t payloadSize) {
    const int size = PieceSizeFor(payloadSize);
    if (size > block.Header(piece).Size && !GrowIntoNextFree(block, piece, size)) return false;
    FitToPayload(block, piece, payloadSize);
    return true;
}

void BlockFreePiece(BlockRec& block, int piece) {
    AddToFreeList(block, piece);
    MeasureLargestFree(block);
}

bool BlockHoldsPiece(const BlockRec& block, int piece) {
    const int below = FreePieceBelow(block, piece + 1);
    return below == kNoPiece || EndOf(block, below) <= piece;
}
