/*
 * Puts tabs into lines and compares the texts, the runs and what is left to undo. Most cases go
 * through the InsertTab helper, which always asks for undo; the undo case sends messages instead
 * and then brings a deleted tab back by undoing.
 */
#include "core/document/line_storage.h"
#include "edit/delete_keys.h"
#include "edit/tab_insert.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "edit/undo_list.h"
#include "include/engine/format_messages.h"
#include "include/engine/text_messages.h"
#include "include/tab_table.h"
#include "tests/edit/typing_fixture.h"

namespace {

// True does not mean that a tab went in: the refused ones below return it too, so each test has to
// compare the text.
bool InsertTab(TypingWindow& window, Interactive interactive) {
    HeldRow row = window.Row();
    return TextInsertTab(*row, interactive, WithUndo::Yes);
}

// A character typed with undo at the caret, which leaves a record.
bool TypeAt(TypingWindow& window, wchar_t character) {
    HeldRow row = window.Row();
    // Also requires a record to undo; without one, a later check that the list is empty would
    // prove nothing.
    return TypeChar(*row, character, WithUndo::Yes) && UndoCanUndo(*row);
}

}  // namespace

TEST_CASE("A tab goes into a run of its own, behind the blanks that reach a caret past the text") {
    TypingWindow window;
    // The caret is at column 6 of a 3-character line, so three blanks fill the gap, the tab takes
    // column 6 and the caret ends at 7.
    window.MakeLines({L"abc"}, 0, 6);
    REQUIRE(InsertTab(window, Interactive::Yes));
    CHECK(window.Texts()[0] == L"abc   \t");
    const CharFormat format = window.Runs(0)[0].Format;
    CHECK(window.Runs(0) == std::vector<RunSpec>{{RunType::Text, 6, format}, {RunType::Tab, 1, format}});
    HeldRow row = window.Row();
    CHECK(row->View.CaretColumn == 7);
    // The run type at the caret is Text again, although the character in front of it is a tab.
    CHECK(row->View.CurRunType == RunType::Text);
    CHECK(row->View.StateFlags.Has(StateFlag::Modified));
    CHECK(window.Check().empty());
}

TEST_CASE("A tab inside the text moves the rest on, and the last line keeps its end mark last") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    {
        // The block ends this HeldRow before InsertTab takes one of its own.
        HeldRow row = window.Row();
        REQUIRE(TextInsertAtCaret(*row, L"abcd", RunType::Text));
        row->View.CaretColumn = 2;
    }
    REQUIRE(InsertTab(window, Interactive::No));
    CHECK(window.Texts()[0] == L"ab\tcd");
    // The text run is split around the tab: "ab", the tab, "cd".
    CHECK(window.Runs(0).size() == 3);
    CHECK(window.Check().empty());
}

TEST_CASE("The Tab key is refused where typing is; an inserted tab is not") {
    for (const auto& [name, flag, kind] : kRefusingLines) {
        CAPTURE(std::string_view(name));
        TypingWindow window;
        window.MakeLines({L"ab"}, 0, 1);
        window.MarkCaretLine(flag, kind);
        REQUIRE(InsertTab(window, Interactive::Yes));
        CHECK(window.Texts()[0] == L"ab");
        // The same line and caret as before; only the Interactive argument decides.
        REQUIRE(InsertTab(window, Interactive::No));
        CHECK(window.Texts()[0] == L"a\tb");
    }
}

TEST_CASE("A tab that would take a line past its limit is refused, nothing changed") {
    // The line already holds 8176 characters. The tab is tried inside it, at its end and far
    // behind it, where the blanks leading up to the caret must not be added either.
    for (const u16 column : {u16{100}, u16{8176}, u16{60000}}) {
        CAPTURE(column);
        TypingWindow window;
        window.MakeLines({std::wstring(8176, L'a')}, 0, column);
        REQUIRE(InsertTab(window, Interactive::No));
        CHECK(window.Texts()[0].size() == 8176);
        CHECK(window.Check().empty());
    }
}

TEST_CASE("A tab put in without undo, or the marks of a text area, empty the undo list; an undo's own tab does not") {
    ParaTabBlock area{
        .Count = 2, .Zero = 0, .Stops = {{0, 500, TabKind::AreaStart, 0}, {0, 3000, TabKind::AreaEnd, 0}}};
    struct Case {
        const char* Name;
        UINT Message;
        LPARAM Argument;
        std::wstring Text;
    };
    const Case cases[] = {
        {"WLM_INSERTTAB", WLM_INSERTTAB, 0, L"ax\tb"},
        {"a text area's marks", WLM_SETPARATABS, reinterpret_cast<LPARAM>(&area),
         L"\x02\x03"
         L"axb"},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string_view(c.Name));
        TypingWindow window(WLS_UNDO);
        window.MakeLines({L"ab"}, 0, 1);
        REQUIRE(TypeAt(window, L'x'));
        // The x went in at column 1, so the caret is at 2 and the tab lands behind the x. The
        // marks go to the start of the line instead.
        REQUIRE(window.Window().Send(c.Message, 0, c.Argument) == 1);
        CHECK(window.Texts()[0] == c.Text);
        HeldRow row = window.Row();
        CHECK_FALSE(UndoCanUndo(*row));
    }

    // Undoing the deletion of a tab types it again, and the typing before it can still be undone.
    TypingWindow window(WLS_UNDO);
    window.MakeLines({L"a\tb"}, 0, 3);
    REQUIRE(TypeAt(window, L'x'));
    // The line is now "a\tbx"; column 1 is in front of the tab, which the forward deletion then
    // takes.
    window.PutCaret(0, 1);
    HeldRow row = window.Row();
    REQUIRE(TextDeleteForward(*row, WithUndo::Yes));
    REQUIRE(UndoPerform(*row, 0));
    // The next record is the typing of the x. Had the restored tab emptied the list, it would be
    // gone.
    CHECK(UndoGetType(*row, 0) == static_cast<u16>(UndoType::Typing));
}
