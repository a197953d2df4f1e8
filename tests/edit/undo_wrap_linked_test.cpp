#include <doctest/doctest.h>

#include <tuple>

#include "edit/undo.h"
#include "edit/undo_list.h"
#include "tests/core/layout/layout_fixture.h"

namespace {

// A laid-out document whose view has undo on.
class UndoWrap : public LayoutFixture {
public:
    UndoWrap() {
        View.OptionFlags.Set(OptionFlag::UndoEnabled);
        UndoListSetUp(engine);
    }

    TextPos Stored() const { return UndoListOf(engine)->Head()->Snapshot().Caret; }
    TextPos Caret() const { return {View.CaretLine, View.CaretColumn}; }
    size_t Records() const { return UndoListOf(engine)->size(); }
};

}  // namespace

TEST_CASE_FIXTURE(UndoWrap, "the newest record's caret stays on its character while layout wraps and joins lines") {
    const std::wstring text = L"aaa bbb ccc ddd";
    Paragraph(text);
    PutCaret(0, 13);
    UndoAddLineAbove(engine);
    UndoAddBreak(engine);
    REQUIRE(Records() == 2);

    // Onto new continuation lines, then onto the existing ones.
    WrapAt(WidthOf(text, 5).Device);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    REQUIRE(Texts().size() > 2);
    CHECK(Stored() == Caret());
    CHECK(Records() == 1);
    WrapAt(WidthOf(text, 9).Device);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Stored() == Caret());

    // Up again, into one line.
    WrapAt(4000);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts().size() == 2);
    CHECK(Stored() == TextPos{0, 13});
    CHECK(Caret() == TextPos{0, 13});
}

TEST_CASE_FIXTURE(UndoWrap, "text moved while a record is undone leaves no older record behind") {
    const std::wstring text = L"aaa bbb ccc ddd";
    Paragraph(text);
    PutCaret(0, 13);
    UndoAddLineAbove(engine);
    UndoAddBreak(engine);
    UndoList& list = *UndoListOf(engine);
    REQUIRE(Records() == 2);

    // The record being undone has left the list already; the one still in it is older.
    std::ignore = list.RemoveHead();
    list.SetUndoing(true);
    WrapAt(WidthOf(text, 5).Device);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    list.SetUndoing(false);
    CHECK(Records() == 0);
}
