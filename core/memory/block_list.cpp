/*
 * Keeps a two-way mapping between block numbers and places, with a tree of room above the places.
 * Adding a block and moving one both take the next unused place, and closing the gaps renumbers
 * places but keeps block numbers and their order.
 */
#include "core/memory/block_list.h"

namespace {

constexpr size_t kRoot = 1;
constexpr u16 kGap = 0;

}  // namespace

bool BlockList::Add(u16 room) {
    // Widening first leaves at most half the places occupied after the add, so closing gaps frees
    // some.
    if (2 * places_.size() >= placeCount_ && !Widen()) return false;
    if (!places_.Append(0)) return false;
    PutAtHead(static_cast<u16>(places_.size()), room);
    return true;
}

void BlockList::MoveToHead(u16 number) {
    const size_t place = PlaceOf(number);
    const u16 room = room_[Leaf(place)];
    // The old place must become a gap before the block is put at the head, or closing the gaps
    // there would keep the block twice.
    blocks_[place] = kGap;
    SetRoomAt(place, 0);
    PutAtHead(number, room);
}

std::optional<u16> BlockList::FirstFit(int room) const {
    if (places_.empty() || room_[kRoot] < room) return std::nullopt;
    // Each node entered has enough room below it, so when the right branch falls short the left
    // one must do.
    size_t node = kRoot;
    while (node < Leaf(0)) node = room_[2 * node + 1] >= room ? 2 * node + 1 : 2 * node;
    return blocks_[node - Leaf(0)];
}

void BlockList::SetRoomAt(size_t place, u16 room) {
    room_[Leaf(place)] = room;
    for (size_t node = Leaf(place) / 2; node >= kRoot; node /= 2) {
        room_[node] = std::max(room_[2 * node], room_[2 * node + 1]);
    }
}

void BlockList::PutAtHead(u16 number, u16 room) {
    if (nextPlace_ == placeCount_) CloseGaps(placeCount_);
    places_[number - 1] = static_cast<u32>(nextPlace_);
    blocks_[nextPlace_] = number;
    SetRoomAt(nextPlace_++, room);
}

bool BlockList::Widen() {
    const size_t placeCount = std::max<size_t>(2 * placeCount_, 2);
    // If only the first resize succeeds, the place count is unchanged and the old tree still
    // holds.
    if (!blocks_.Resize(placeCount) || !room_.Resize(2 * placeCount)) return false;
    CloseGaps(placeCount);
    return true;
}

// Works in place: the leaves either move towards the tail, or into the half that a widened tree has gained.
void BlockList::CloseGaps(size_t placeCount) {
    const size_t oldFirstLeaf = Leaf(0);
    const size_t oldEnd = std::exchange(nextPlace_, 0);
    placeCount_ = placeCount;
    for (size_t place = 0; place < oldEnd; ++place) {
        const u16 number = blocks_[place];
        if (number == kGap) continue;
        places_[number - 1] = static_cast<u32>(nextPlace_);
        blocks_[nextPlace_] = number;
        room_[Leaf(nextPlace_++)] = room_[oldFirstLeaf + place];
    }
    std::ranges::fill(room_.Span().subspan(Leaf(nextPlace_)), u16{0});
    // Runs from the last inner node down to the root, so children are ready before their parent;
    // after widening, this also overwrites the old leaves.
    for (size_t node = Leaf(0) - 1; node >= kRoot; --node) room_[node] = std::max(room_[2 * node], room_[2 * node + 1]);
}
