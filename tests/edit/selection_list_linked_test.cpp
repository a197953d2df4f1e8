#include <doctest/doctest.h>

#include <vector>

#include "edit/selection_list.h"

namespace {

// A head and the ranges behind it, chained in the order given, each range told apart by its anchor column.
struct Chain {
    explicit Chain(const std::vector<u32>& anchorLines) : blocks(anchorLines.size()) {
        for (size_t i = 0; i < blocks.size(); ++i) {
            blocks[i].AnchorLine = anchorLines[i];
            blocks[i].EndLine = anchorLines[i] + 1;
            blocks[i].AnchorColumn = static_cast<u16>(i);
            if (i + 1 < blocks.size()) blocks[i].Next = &blocks[i + 1];
        }
    }

    // {anchor line, anchor column} of each range, walking from the head.
    std::vector<std::pair<u32, u16>> Walk() {
        std::vector<std::pair<u32, u16>> seen;
        for (const SelBlock* block = &blocks[0]; block; block = block->Next) {
            CHECK(block->EndLine == block->AnchorLine + 1);
            seen.emplace_back(block->AnchorLine, block->AnchorColumn);
        }
        return seen;
    }

    std::vector<SelBlock> blocks;
};

}  // namespace

TEST_CASE("Sorting orders the ranges by anchor line and keeps the order of equal ones") {
    Chain chain({5, 2, 7, 2, 1});
    SelectionListSort(chain.blocks[0]);
    const std::vector<std::pair<u32, u16>> expected{{1, 4}, {2, 1}, {2, 3}, {5, 0}, {7, 2}};
    CHECK(chain.Walk() == expected);
}

TEST_CASE("After a deletion the ranges below the head move up by the head's span") {
    Chain chain({4, 9, 4, 2, 12});
    chain.blocks[0].EndLine = 7;  // the head spans three lines
    SelectionListShiftDown(chain.blocks[0]);
    CHECK(chain.blocks[1].AnchorLine == 6);
    CHECK(chain.blocks[1].EndLine == 7);
    CHECK(chain.blocks[2].AnchorLine == 4);
    CHECK(chain.blocks[3].AnchorLine == 2);
    CHECK(chain.blocks[4].AnchorLine == 9);
    CHECK(chain.blocks[0].AnchorLine == 4);
}
