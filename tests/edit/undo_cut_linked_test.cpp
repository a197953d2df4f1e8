#include <doctest/doctest.h>

#include "base/global_memory.h"
#include "edit/undo.h"
#include "edit/undo_cut_record.h"
#include "tests/support/document_fixture.h"

namespace {

class CutFixture : public DocumentFixture {
public:
    CutFixture() {
        View.OptionFlags.Set(OptionFlag::UndoEnabled);
        UndoListSetUp(engine);
        REQUIRE(UndoListOf(engine));
    }

    size_t Records() const { return UndoListOf(engine)->size(); }
};

EngineFragment SomeFragment(bool withScrap) {
    constexpr wchar_t kText[] = L"ab";
    EngineFragment fragment{.Text = GlobalCopyOf(std::span<const wchar_t>(kText))};
    if (withScrap) fragment.Scrap = GlobalAllocate(64);
    return fragment;
}

}  // namespace

TEST_CASE_FIXTURE(CutFixture, "a deletion's record needs both blocks of its fragment") {
    const SelBlock range{.AnchorColumn = 0, .AnchorLine = 0, .EndColumn = 2, .EndLine = 0};
    UndoCutRecord halfDeletion(range, SomeFragment(false), false);
    CHECK_FALSE(halfDeletion.Undo(engine));

    // A copy with one block makes no record.
    UndoAddRangeDeletion(engine, SomeFragment(false));
    UndoAddCut(engine, SomeFragment(false));
    CHECK(Records() == 0);
    UndoAddRangeDeletion(engine, SomeFragment(true));
    UndoAddCut(engine, SomeFragment(true));
    CHECK(UndoGetType(engine, 0) == static_cast<u16>(UndoType::SelectionCut));
    CHECK(UndoGetType(engine, 1) == static_cast<u16>(UndoType::RangeDeletion));
}
