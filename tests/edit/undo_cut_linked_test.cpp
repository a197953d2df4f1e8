#include <doctest/doctest.h>

#include "base/global_memory.h"
#include "core/engine/selection_mode.h"
#include "edit/range_delete.h"
#include "edit/undo.h"
#include "edit/undo_cut_record.h"
#include "tests/edit/undo_editor.h"
#include "tests/support/document_fixture.h"
#include "tests/view/clipboard_data.h"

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

// The caret goes to the end, which takes the format and the paragraph there, and the range is selected.
void Select(UndoEditor& editor, TextPos anchor, TextPos end, bool consent = false) {
    editor.CaretTo(end.Line, end.Column);
    editor.With([&](Engine& engine) {
        engine.Selection = {
            .AnchorColumn = anchor.Column, .AnchorLine = anchor.Line, .EndColumn = end.Column, .EndLine = end.Line};
        SelectionSetMode(engine, true);
        engine.View.StateFlags.Set(StateFlag::Consent, consent);
        return 0;
    });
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

TEST_CASE("a deletion or cut that is refused, or a cut of nothing, adds no record and leaves the clipboard") {
    struct Case {
        const char* Name;
        bool Cut;
        bool ParentRefuses;  // else the middle line is protected
    };
    for (const Case test : {Case{"deletion, parent", false, true}, Case{"deletion, protected", false, false},
                            Case{"cut, parent", true, true}, Case{"cut, protected", true, false}}) {
        INFO(std::string(test.Name));
        UndoEditor editor;
        editor.Write(L"ab\rcd\ref");
        PutClipboardText(editor.Parent().Handle(), L"kept");
        if (test.ParentRefuses) {
            editor.Parent().Answer([](Notification notification) { return notification.Code == WLN_DELETEQUERY; });
        } else {
            editor.With([](Engine& engine) {
                LineAt(engine, CaretLineOf(engine)->Prev)->Set(LineFlag::Protected);
                return 0;
            });
        }
        Select(editor, {0, 1}, {2, 1}, test.ParentRefuses);
        editor.With([&](Engine& engine) {
            if (test.Cut) {
                CHECK(SelectionCut(engine, WithUndo::Yes));
            } else {
                CHECK(TextDeleteRange(engine, Announce::Yes, WithUndo::Yes) == DeleteOutcome::Refused);
            }
            return 0;
        });
        CHECK(editor.Lines() == Texts{L"ab", L"cd", L"ef"});
        CHECK(editor.Send(WLM_CANUNDO) == 0);
        CHECK(ClipboardText() == L"kept");
    }

    // With nothing selected there is nothing to cut.
    UndoEditor editor;
    editor.Write(L"ab");
    PutClipboardText(editor.Parent().Handle(), L"kept");
    CHECK(editor.With([](Engine& engine) { return SelectionCut(engine, WithUndo::Yes); }));
    CHECK(editor.Lines() == Texts{L"ab"});
    CHECK(ClipboardText() == L"kept");
}
