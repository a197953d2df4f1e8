#include <doctest/doctest.h>

#include <list>
#include <random>

#include "core/memory/block_list.h"

TEST_CASE("the block list finds the block that a walk from the head would find") {
    struct Block {
        u16 Number;
        u16 Room;
    };
    std::list<Block> walked;
    BlockList list;
    std::mt19937 random(1);
    const auto anyRoom = [&] { return static_cast<u16>(1 + random() % 1000); };

    for (int step = 0; step < 5000; ++step) {
        if (step % 50 == 0) {
            walked.push_front({static_cast<u16>(walked.size() + 1), anyRoom()});
            REQUIRE(list.Add(walked.front().Room));
        }
        const auto block = std::next(walked.begin(), static_cast<int>(random() % walked.size()));
        if (random() % 2) {
            block->Room = anyRoom();
            list.SetRoom(block->Number, block->Room);
        } else {
            walked.splice(walked.begin(), walked, block);
            list.MoveToHead(block->Number);
        }

        const u16 wanted = anyRoom();
        const auto fit = std::ranges::find_if(walked, [&](Block each) { return each.Room >= wanted; });
        REQUIRE(list.FirstFit(wanted).value_or(0) == (fit == walked.end() ? 0 : fit->Number));
    }
}

TEST_CASE("a search passes one path of a tree that stays shallow however many full blocks there are and move") {
    constexpr u16 kBlocks = 4000;
    constexpr u16 kRoom = 100;
    BlockList list;
    REQUIRE(list.Add(kRoom));
    for (u16 number = 2; number <= kBlocks; ++number) REQUIRE(list.Add(0));
    std::mt19937 random(1);
    for (int move = 0; move < 10 * kBlocks; ++move) list.MoveToHead(static_cast<u16>(2 + random() % (kBlocks - 1)));

    CHECK(list.FirstFit(kRoom) == 1);
    CHECK(list.Depth() <= std::bit_width(4U * kBlocks));
}
