/*
 * Checks the undo records of deleted and cut ranges, from making them to undoing them. The first
 * test adds records straight to an engine's list through CutFixture; the others run the real
 * operations in an UndoEditor window. Those lay their text down with Write, which clears the undo
 * list, so a record found afterwards comes from the operation under test. They then select, delete
 * or cut, and compare lines, selection or clipboard with what was there before.
 */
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
        // Records dereferences the list without a check, so a missing list has to end the test
        // here.
        REQUIRE(UndoListOf(engine));
    }

    size_t Records() const { return UndoListOf(engine)->size(); }
};

EngineFragment SomeFragment(bool withScrap) {
    constexpr wchar_t kText[] = L"ab";
    // The span covers the whole array, so the block holds three characters: a, b and the
    // terminating null.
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

// Anchor and end are kept as selected, not sorted into upper and lower, so equality also compares
// the direction: {1, 1} to {0, 1} differs from {0, 1} to {1, 1}.
struct Selected {
    TextPos Anchor;
    TextPos End;
    bool Consent = false;

    bool operator==(const Selected&) const = default;
};

std::optional<Selected> SelectionOf(UndoEditor& editor) {
    return editor.With([](Engine& engine) -> std::optional<Selected> {
        const EngineView& view = engine.View;
        // The positions can outlast the selection, so the flag is asked first. An empty answer
        // compares unequal to any Selected, and a selection that was not restored fails the check.
        if (!view.StateFlags.Has(StateFlag::Selection)) return std::nullopt;
        return Selected{engine.Selection.Anchor(), engine.Selection.End(), view.StateFlags.Has(StateFlag::Consent)};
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
    // Index 0 is the newest record: the cut was added last and so comes before the deletion.
    CHECK(UndoGetType(engine, 0) == static_cast<u16>(UndoType::SelectionCut));
    CHECK(UndoGetType(engine, 1) == static_cast<u16>(UndoType::RangeDeletion));
}

TEST_CASE("a deleted range comes back with the breaks it held, and is selected again as it was") {
    struct Case {
        const char* Name;
        Selected Range;
        Texts Deleted;
    };
    // Positions are line, then column. On "cdef", {1, 3} to {1, 1} takes out "de" and leaves "cf".
    // {0, 1} to {2, 1} joins the a of the first line to the h of the last. {0, 2} lies behind
    // "ab", so the break goes, and "cd" with it.
    const Case cases[] = {
        {"within a line", {{1, 3}, {1, 1}}, {L"ab", L"cf", L"gh"}},
        {"across lines, downwards", {{0, 1}, {2, 1}}, {L"ah"}},
        {"across lines, upwards", {{2, 1}, {0, 1}}, {L"ah"}},
        {"from a line's end", {{0, 2}, {1, 2}}, {L"abef", L"gh"}},
        {"asked first", {{0, 1}, {1, 1}, true}, {L"adef", L"gh"}},
    };
    for (const Case& test : cases) {
        INFO(std::string(test.Name));
        UndoEditor editor;
        editor.Write(L"ab\rcdef\rgh");
        // The first line ends with a line break within its paragraph, which the fragment keeps.
        editor.With([](Engine& engine) {
            // Write leaves the caret in the last of the three lines, so two steps back reach the
            // first.
            LineRef first = LineAt(engine, LineAt(engine, CaretLineOf(engine)->Prev)->Prev);
            first->Set(LineFlag::Wrapped);
            return 0;
        });
        const Texts before = editor.Lines();
        const auto ends = editor.Ends();
        Select(editor, test.Range.Anchor, test.Range.End, test.Range.Consent);
        editor.TakeCodes();
        REQUIRE(editor.With([](Engine& engine) { return TextDeleteRange(engine, Announce::Yes, WithUndo::Yes); }) ==
                DeleteOutcome::Done);
        CHECK(editor.Lines() == test.Deleted);
        CHECK(editor.Send(WLM_GETUNDOTYPE) == static_cast<LRESULT>(UndoType::RangeDeletion));
        CHECK(Contains(editor.TakeCodes(), WLN_DELETEQUERY) == test.Range.Consent);

        CHECK(editor.Send(WLM_UNDO) == 1);
        CHECK(editor.Lines() == before);
        CHECK(editor.Ends() == ends);
        CHECK(SelectionOf(editor) == test.Range);
        CHECK(editor.Caret() == test.Range.End);
        // The undo uses up the deletion's record, and Write had cleared those of the setup, so
        // nothing is left to undo.
        CHECK(editor.Send(WLM_CANUNDO) == 0);
        CHECK(editor.Clean());
    }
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
        // The parent is asked only about a selection with Consent, so the parent cases set it. In
        // the others the protected line lies between the two ends, so looking at the end lines
        // alone would not find it.
        Select(editor, {0, 1}, {2, 1}, test.ParentRefuses);
        editor.With([&](Engine& engine) {
            if (test.Cut) {
                // A refused cut still answers true, so the lines, the undo list and the clipboard
                // have to show that nothing happened.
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

TEST_CASE("undoing a cut of a range selected upwards restores the upper paragraph's alignment and spacing") {
    struct Case {
        const char* Name;
        Selected Range;
    };
    // Selecting upwards leaves the caret in the upper paragraph, downwards in the lower one, whose
    // format differs. The restored formats must not depend on which it was.
    for (const Case& test : {Case{"upwards", {{1, 1}, {0, 1}}}, Case{"downwards", {{0, 1}, {1, 1}}}}) {
        INFO(std::string(test.Name));
        UndoEditor editor;
        editor.Write(L"ab\rcd");
        editor.With([](Engine& engine) {
            LineRef upper = LineAt(engine, CaretLineOf(engine)->Prev);
            upper->SetAlign(Alignment::Centre);
            upper->SetSpacing(LineSpacing::Double);
            return 0;
        });
        const auto paragraphs = [&editor] {
            return editor.With([](Engine& engine) {
                std::vector<std::pair<Alignment, LineSpacing>> formats;
                for (LineRef& line : AllLines(engine)) formats.emplace_back(line->Align(), line->Spacing());
                return formats;
            });
        };
        const auto before = paragraphs();
        Select(editor, test.Range.Anchor, test.Range.End);
        REQUIRE(editor.With([](Engine& engine) { return SelectionCut(engine, WithUndo::Yes); }));
        CHECK(editor.Lines() == Texts{L"ad"});
        // The cut takes b, the break and c, which leaves a and d on one line. As plain text the
        // break becomes a carriage return and a line feed.
        CHECK(ClipboardText() == L"b\r\nc");
        CHECK(ClipboardFormats().contains(FragmentFormat()));
        CHECK(editor.Send(WLM_GETUNDOTYPE) == static_cast<LRESULT>(UndoType::SelectionCut));

        CHECK(editor.Send(WLM_UNDO) == 1);
        CHECK(editor.Lines() == Texts{L"ab", L"cd"});
        CHECK(paragraphs() == before);
        CHECK(SelectionOf(editor) == test.Range);
        CHECK(editor.Clean());
    }
}
