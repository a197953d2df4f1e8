#include "edit/selection_list.h"

#include <utility>

namespace {

void SwapRanges(SelBlock& a, SelBlock& b) {
    std::swap(a.AnchorColumn, b.AnchorColumn);
    std::swap(a.AnchorLine, b.AnchorLine);
    std::swap(a.EndColumn, b.EndColumn);
    std::swap(a.EndLine, b.EndLine);
}

// Puts the first range that starts above its predecessor in front of it. False when the chain is in order.
bool MoveFirstMisplaced(SelBlock& head) {
    SelBlock* beforePrevious = nullptr;
    SelBlock* previous = &head;
    for (SelBlock* block = head.Next; block; beforePrevious = previous, previous = block, block = block->Next) {
        if (block->AnchorLine >= previous->AnchorLine) continue;
        if (!beforePrevious) {
            SwapRanges(head, *block);
        } else {
            beforePrevious->Next = block;
            previous->Next = block->Next;
            block->Next = previous;
        }
        return true;
    }
    return false;
}

}  // namespace

void SelectionListSort(SelBlock& head) {
    while (MoveFirstMisplaced(head)) {
    }
}

void SelectionListShiftDown(SelBlock& head) {
    const u32 span = head.AnchorLine > head.EndLine ? head.AnchorLine - head.EndLine : head.EndLine - head.AnchorLine;
    for (SelBlock* block = head.Next; block; block = block->Next) {
        if (block->AnchorLine <= head.AnchorLine) continue;
        block->AnchorLine -= span;
        block->EndLine -= span;
    }
}
