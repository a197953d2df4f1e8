// The order in which the heap's blocks are tried for an allocation (from the head) and swapped out (from the tail).
#pragma once

#include <bit>
#include <optional>

#include "base/host_memory.h"

// A linked list would have to be walked past every full block. Here the blocks stand in a row of places, the head
// rightmost, under a tree in which each node holds the most room found below it:
//
//                  80                 The first fit for 50 bytes is found by going right wherever the right
//           80            12          branch has enough: left, right, block 3.
//        0     80      12     0
//       [1]    [3]     [2]    [ ]     Block 2 was moved to the head by taking the next unused place.
//
// When the places run out the gaps are closed. There are twice as many places as blocks, so that is rare.
class BlockList {
public:
    // Puts the next block, numbered from 1, at the head. False, with nothing changed, when memory is refused.
    [[nodiscard]] bool Add(u16 room);

    void MoveToHead(u16 number);
    void SetRoom(u16 number, u16 room) { SetRoomAt(PlaceOf(number), room); }

    // The block nearest the head that has this much room.
    std::optional<u16> FirstFit(int room) const;

    // Rises from the tail to the head.
    size_t PlaceOf(u16 number) const { return places_[number - 1]; }

    // The nodes that a search or a change of room passes, root to leaf. There are at most four places for each
    // block, so that full blocks cost a search no more than a level for each doubling of their number.
    size_t Depth() const { return std::bit_width(placeCount_); }

private:
    size_t Leaf(size_t place) const { return placeCount_ + place; }
    void SetRoomAt(size_t place, u16 room);
    void PutAtHead(u16 number, u16 room);
    bool Widen();
    void CloseGaps(size_t placeCount);

    HostVector<u32> places_;  // by block number
    HostVector<u16> blocks_;  // by place; 0 is a gap
    HostVector<u16> room_;    // the tree: node 1 is the root, and node n has the children 2n and 2n + 1
    size_t placeCount_ = 0;   // a power of two
    size_t nextPlace_ = 0;
};
