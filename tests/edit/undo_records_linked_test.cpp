/*
 * Runs real edits in an editor window and checks that undoing them gives back the earlier lines,
 * line ends, caret and format. Most tests follow one path: write text without undo, place the
 * caret, edit with undo on, make sure the edit had its effect, then send WLM_UNDO and compare with
 * the state noted before. UndoEditor drives the window, and its With runs a function on the engine
 * where no message does the job. The later tests choose the wrap width with care, so that layout
 * moves text after the edit and the records have to follow it.
 */
#include <doctest/doctest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "core/measure/line_position.h"
#include "edit/delete_keys.h"
#include "edit/tab_insert.h"
#include "edit/text_insert.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "edit/undo_records.h"
#include "edit/view_commands.h"
#include "include/engine/styles.h"
#include "include/engine/undo_messages.h"
#include "tests/edit/undo_editor.h"
#include "tests/support/check_document.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

using EditStep = std::function<bool(Engine&)>;

// Drops the line boundaries, so that two layouts of the same text compare equal.
std::wstring Joined(const Texts& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += line;
    return text;
}

}  // namespace

TEST_CASE("typed characters are one record while the caret goes on behind them") {
    UndoEditor editor;
    editor.Type(L"abc");
    CHECK(editor.Send(WLM_GETUNDOTYPE) == static_cast<LRESULT>(UndoType::Typing));
    CHECK(editor.Send(WLM_GETUNDOTYPE, 1) == -1);
    CHECK(editor.NewestCount() == 3);
    CHECK(editor.Send(WLM_UNDO) == 1);
    CHECK(editor.Lines() == Texts{L""});
    editor.Type(L"abc");

    editor.CaretTo(0, 1);
    // The first record ends at column 3 and the caret is now at 1, so these two characters start a
    // second record in place of joining the first.
    editor.Type(L"xy");
    CHECK(editor.Lines() == Texts{L"axybc"});
    CHECK(editor.Send(WLM_GETUNDOTYPE, 1) == static_cast<LRESULT>(UndoType::Typing));
    CHECK(editor.NewestCount() == 2);

    // Past the line's end the blanks make a record of its own, which what follows joins.
    editor.With([](Engine& engine) {
        // The line has 5 characters, so typing at column 8 first fills in 8 - 5 = 3 blanks. The
        // column is set by hand, and the caret's x has to be worked out from it again.
        engine.View.CaretColumn = 8;
        CaretXFromColumn(engine);
        return 0;
    });
    editor.Type(L"zz");
    CHECK(editor.Lines() == Texts{L"axybc   zz"});
    CHECK(editor.Send(WLM_GETUNDOTYPE, 2) == static_cast<LRESULT>(UndoType::Typing));
    CHECK(editor.Send(WLM_GETUNDOTYPE, 3) == -1);
    // Counts the two z's and leaves out the three blanks.
    CHECK(editor.NewestCount() == 2);
    CHECK(editor.Clean());
}

TEST_CASE("each edit at the caret is taken back by its record") {
    struct Case {
        const char* Name;
        std::wstring Text;  // written first, without undo
        TextPos Caret;
        EditStep Edit;
        UndoType Type;
    };
    // A caret past the line's end makes undo take out more than was typed: at column 6 of "ab" the
    // edit first adds 6 - 2 = 4 blanks, and they must go together with the typed x or the inserted
    // text.
    const Case cases[] = {
        {"Delete", L"abc", {0, 1}, [](Engine& e) { return TextDeleteForward(e, WithUndo::Yes); }, UndoType::DeleteKey},
        {"Delete of a character above 0xFF",
         L"a\x0119z",
         {0, 1},
         [](Engine& e) { return TextDeleteForward(e, WithUndo::Yes); },
         UndoType::DeleteKey},
        {"Backspace",
         L"abc",
         {0, 2},
         [](Engine& e) { return TextDeleteBackward(e, WithUndo::Yes); },
         UndoType::Backspace},
        {"Enter",
         L"abcdef",
         {0, 3},
         [](Engine& e) { return TextInsertBreak(e, {.Redraw = Repaint::Yes, .Undo = WithUndo::Yes}); },
         UndoType::LineBreak},
        {"a line above",
         L"ab\rcd",
         {1, 1},
         [](Engine& e) { return TextInsertLineAbove(e, WithUndo::Yes); },
         UndoType::LineBreak},
        {"a join by Delete",
         L"ab\rcd",
         {0, 2},
         [](Engine& e) { return TextDeleteForward(e, WithUndo::Yes); },
         UndoType::Join},
        {"a join by Delete past the line's end",
         L"ab\rcd",
         {0, 5},
         [](Engine& e) { return TextDeleteForward(e, WithUndo::Yes); },
         UndoType::Join},
        {"a join by Delete past the line's end of an empty line",
         L"ab\r\rcd",
         {0, 5},
         [](Engine& e) { return TextDeleteForward(e, WithUndo::Yes); },
         UndoType::Join},
        {"a join by Backspace",
         L"ab\rcd",
         {1, 0},
         [](Engine& e) { return TextDeleteBackward(e, WithUndo::Yes); },
         UndoType::Join},
        {"a tab",
         L"ab",
         {0, 1},
         [](Engine& e) { return TextInsertTab(e, Interactive::Yes, WithUndo::Yes); },
         UndoType::Typing},
        {"a deleted tab",
         L"a\tb",
         {0, 1},
         [](Engine& e) { return TextDeleteForward(e, WithUndo::Yes); },
         UndoType::DeleteKey},
        {"typing past the line's end",
         L"ab",
         {0, 6},
         [](Engine& e) { return TypeChar(e, L'x', WithUndo::Yes); },
         UndoType::Typing},
        {"an insertion past the line's end",
         L"ab\rcd",
         {0, 6},
         [](Engine& e) { return TextInsertString(e, L"x\ry", {.WrapWidth = kNoWrap, .Undo = WithUndo::Yes}); },
         UndoType::Insertion},
    };
    for (const Case& test : cases) {
        INFO(std::string(test.Name));
        UndoEditor editor;
        editor.Write(test.Text);
        const Texts before = editor.Lines();
        // Only the line is chosen here; the column follows below, as it may lie past the text.
        editor.CaretTo(test.Caret.Line, 0);
        editor.With([&](Engine& engine) {
            // A caret past the line's end is put there directly, as the caret keys leave it.
            engine.View.CaretColumn = test.Caret.Column;
            CaretXFromColumn(engine);
            REQUIRE(test.Edit(engine));
            return 0;
        });
        // Without this an edit that did nothing would pass the comparison after the undo.
        CHECK(editor.Lines() != before);
        CHECK(editor.Send(WLM_GETUNDOTYPE) == static_cast<LRESULT>(test.Type));
        CHECK(editor.Send(WLM_UNDO) == 1);
        CHECK(editor.Lines() == before);
        // Shows that the edit made exactly one record, even where it put in blanks as well as
        // text.
        CHECK(editor.Send(WLM_CANUNDO) == 0);
        CHECK(editor.Clean());
    }
}

TEST_CASE("undo with a count takes back that many more records") {
    UndoEditor editor;
    editor.Type(L"ab\rcd\ref");
    // The text made five records: "ab", a break, "cd", a break and "ef". A count of 1 takes back
    // two of them, "ef" and the second break, and the 10 below runs out after the other three.
    CHECK(editor.Send(WLM_UNDO, 1) == 1);
    CHECK(editor.Lines() == Texts{L"ab", L"cd"});
    CHECK(editor.Caret() == TextPos{1, 2});
    CHECK(editor.Send(WLM_UNDO, 10) == 1);
    CHECK(editor.Lines() == Texts{L""});
}

TEST_CASE("undoing an insertion asks the parent, who may keep the text") {
    UndoEditor editor;
    editor.Write(L"ab");
    editor.With([](Engine& engine) {
        REQUIRE(TextInsertString(engine, L"xyz\rq", {.WrapWidth = kNoWrap, .Undo = WithUndo::Yes}));
        return 0;
    });
    const Texts inserted = editor.Lines();
    CHECK(editor.Send(WLM_GETUNDOTYPE) == static_cast<LRESULT>(UndoType::Insertion));

    // A nonzero answer to the query keeps the text. The undo still answers 1 and its record is
    // used up, so the parent is not asked about the same insertion twice.
    editor.Parent().Answer([](Notification notification) { return notification.Code == WLN_DELETEQUERY ? 1 : 0; });
    // Takes out the codes that came before, so that the query found below belongs to the undo.
    editor.TakeCodes();
    CHECK(editor.Send(WLM_UNDO) == 1);
    CHECK(Contains(editor.TakeCodes(), WLN_DELETEQUERY));
    CHECK(editor.Lines() == inserted);
    CHECK(editor.Send(WLM_CANUNDO) == 0);

    // Allowed, the inserted text goes.
    editor.Parent().Answer([](Notification) { return 0; });
    editor.CaretTo(1, 1);
    editor.With([](Engine& engine) {
        REQUIRE(TextInsertString(engine, L"12", {.WrapWidth = kNoWrap, .Undo = WithUndo::Yes}));
        return 0;
    });
    CHECK(editor.Send(WLM_UNDO) == 1);
    CHECK(editor.Lines() == inserted);
    CHECK(editor.Clean());
}

TEST_CASE("after a line break that wraps the lines below, only its record is left, and it joins the right lines") {
    UndoEditor editor;
    std::wstring paragraph;
    for (int word = 0; word < 80; ++word) paragraph += L"word" + std::to_wstring(word) + L" ";
    editor.Write(paragraph);
    const Texts before = editor.Lines();
    // The break needs several wrapped lines below it, or layout would have nothing to move and the
    // older record would stay.
    REQUIRE(before.size() > 3);
    editor.CaretTo(1, 0);
    editor.Type(L"x");
    editor.CaretTo(0, 7);
    editor.Type(L"\r");
    CHECK(editor.Send(WLM_GETUNDOTYPE) == static_cast<LRESULT>(UndoType::LineBreak));
    CHECK(editor.Send(WLM_GETUNDOTYPE, 1) == -1);
    CHECK(editor.Send(WLM_UNDO) == 1);
    // The paragraph may wrap anew, but holds the same text, and its first line ends where it did.
    std::wstring typed = Joined(before);
    typed.insert(before[0].size(), L"x");
    CHECK(Joined(editor.Lines()) == typed);
    CHECK(editor.Lines()[0] == before[0]);
    CHECK(editor.Clean());
}

TEST_CASE("undoing a join puts back the line end it removed: a paragraph end, a line break or a wrap") {
    using Ends = std::vector<Flags<LineFlag>>;
    struct Case {
        const char* Name;
        Flags<LineFlag> End;  // of the first line
        TextPos Caret;
    };
    const Flags<LineFlag> paragraph = LineFlag::ParagraphEnd;
    const Flags<LineFlag> lineBreak{LineFlag::Wrapped, LineFlag::ParagraphEnd};
    const Flags<LineFlag> wrap = LineFlag::Wrapped;
    const Case cases[] = {
        {"Delete at a paragraph end", paragraph, {0, 2}},
        {"Backspace after a paragraph end", paragraph, {1, 0}},
        {"Delete at a line break", lineBreak, {0, 2}},
        {"Backspace after a line break", lineBreak, {1, 0}},
        {"Delete at a wrap", wrap, {0, 2}},
        {"Backspace after a wrap", wrap, {1, 0}},
        {"Delete at a break inside a word", {}, {0, 2}},
        {"Backspace after a break inside a word", {}, {1, 0}},
    };
    for (const Case& test : cases) {
        INFO(std::string(test.Name));
        UndoEditor editor;
        editor.Send(WLM_SETWORDWRAP, 0);
        editor.Write(L"ab\rcd");
        // Without word wrap nothing lays the lines out again, so the first line keeps the end it is given.
        editor.With([&](Engine& engine) {
            LineRef first = LineAt(engine, CaretLineOf(engine)->Prev);
            // Setting flags only adds to those already there, so the paragraph end that Write made
            // has to be cleared first. Otherwise the wrap and the break inside a word would be
            // tested as something else.
            first->Set(UndoJoinRecord::kLineEndFlags, false);
            first->Set(test.End);
            return 0;
        });
        const Ends before = editor.Ends();
        editor.CaretTo(test.Caret.Line, test.Caret.Column);
        editor.With([&](Engine& engine) {
            const bool joined = test.Caret.Line == 0 ? TextDeleteForward(engine, WithUndo::Yes)
                                                     : TextDeleteBackward(engine, WithUndo::Yes);
            REQUIRE(joined);
            return 0;
        });
        REQUIRE(editor.Lines() == Texts{L"abcd"});
        CHECK(editor.Send(WLM_UNDO) == 1);
        CHECK(editor.Lines() == Texts{L"ab", L"cd"});
        CHECK(editor.Ends() == before);
        // Both keys leave the same text "abcd", so the record must know which one was used: the
        // caret goes back to (0,2) after Delete and to (1,0) after Backspace.
        CHECK(editor.Caret() == test.Caret);
        CHECK(editor.Clean());
    }
}

TEST_CASE("in overwrite mode undo takes typed characters and opened lines out again") {
    struct Case {
        const char* Name;
        EditStep Edit;
        Texts After;  // undone
    };
    // Typing x and y over "bc" gives "axydef". Undo takes the two typed characters out but does
    // not bring the "bc" back, so the line ends up as "adef", shorter than it was.
    const Case cases[] = {
        {"typing over characters",
         [](Engine& e) { return TypeChar(e, L'x', WithUndo::Yes) && TypeChar(e, L'y', WithUndo::Yes); },
         {L"adef", L"gh"}},
        {"a line above", [](Engine& e) { return TextInsertLineAbove(e, WithUndo::Yes); }, {L"abcdef", L"gh"}},
    };
    for (const Case& test : cases) {
        INFO(std::string(test.Name));
        UndoEditor editor;
        editor.Write(L"abcdef\rgh");
        editor.CaretTo(0, 1);
        editor.With([&](Engine& engine) {
            engine.View.DisplayFlags.Clear(DisplayFlag::Insert);
            REQUIRE(test.Edit(engine));
            return 0;
        });
        CHECK(editor.Send(WLM_UNDO) == 1);
        CHECK(editor.Lines() == test.After);
        // The view is still in overwrite mode after the undo.
        CHECK(editor.Send(WLM_GETINSERTMODE) == 0);
        CHECK(editor.Clean());
    }
}

TEST_CASE("the records of Backspace, typing and an insertion follow the text that layout moves after the edit") {
    using Layout = std::function<bool(const Texts&)>;
    struct Case {
        const char* Name;
        std::wstring Text;
        Layout Fits;      // the narrowest wrap that lays the text out so
        WPARAM Narrower;  // then narrower by this, in document units
        TextPos Caret;
        EditStep Edit;
        Layout Moved;  // what layout made of the edit
    };
    const Case cases[] = {
        // The widest layout that keeps "bb" on the second line, so that one "b" less fits on the first.
        {"Backspace lets the rest of a word up onto the line above",
         L"aaaa bb cccc",
         [](const Texts& lines) { return lines[0].starts_with(L"aaaa bb"); },
         10,
         {1, 2},
         [](Engine& e) { return TextDeleteBackward(e, WithUndo::Yes); },
         [](const Texts& lines) { return lines[0] == L"aaaa b "; }},
        {"a typed character wraps onto the next line, and its record's place stays at the break",
         L"aaaa bbbb ",
         [](const Texts& lines) { return lines[0] == L"aaaa bbbb "; },
         0,
         {0, 10},
         [](Engine& e) { return TypeChar(e, L'c', WithUndo::Yes); },
         [](const Texts& lines) {
             return lines == Texts{L"aaaa bbbb ", L"c"};
         }},
        {"an insertion wraps the word it went into down",
         L"aaaa bbbb cccc",
         [](const Texts& lines) { return lines[0] == L"aaaa bbbb "; },
         0,
         {0, 7},
         [](Engine& e) { return TextInsertString(e, L"xx", {.WrapWidth = kNoWrap, .Undo = WithUndo::Yes}); },
         [](const Texts& lines) { return lines[1].starts_with(L"bbxxbb"); }},
    };
    for (const Case& test : cases) {
        INFO(std::string(test.Name));
        UndoEditor editor;
        editor.Write(test.Text);
        // Word wrap depends on the font's widths, so the width is searched for and not written
        // down. A case may then go a little below it, to push the last word just over the edge.
        editor.Send(WLM_SETTEXTWIDTH, editor.WrapWhere(test.Fits) - test.Narrower);
        editor.Send(WLM_REFORMATALL);
        // Noted only after the new width has been laid out, since undo has to come back to this
        // layout and not to the one Write made.
        const Texts before = editor.Lines();
        editor.CaretTo(test.Caret.Line, test.Caret.Column);
        editor.With([&](Engine& engine) {
            REQUIRE(test.Edit(engine));
            return 0;
        });
        // Stops a case in which layout moved nothing, for the undo would then pass without any
        // place having shifted.
        REQUIRE(test.Moved(editor.Lines()));
        CHECK(editor.Send(WLM_UNDO) == 1);
        CHECK(editor.Lines() == before);
        CHECK(editor.Clean());
    }
}

TEST_CASE("Backspace keeps the format of the character it took, whatever format typing would use") {
    UndoEditor editor;
    editor.Write(L"ab");
    const CharFormat plain = editor.With([](Engine& engine) { return engine.View.CurFormat(); });
    editor.With([](Engine& engine) {
        // Set before the Backspace, so that the view's format and the character's differ. A record
        // that took the view's format would bring the "b" back in bold.
        engine.View.CurStyle = static_cast<u8>(CharStyle::Bold);
        REQUIRE(TextDeleteBackward(engine, WithUndo::Yes));
        return 0;
    });
    CHECK(editor.Send(WLM_UNDO) == 1);
    CHECK(editor.Lines() == Texts{L"ab"});
    const CharFormat restored = editor.With([](Engine& engine) {
        const LineRef line = CaretLineOf(engine);
        // Column 1 is the "b" that the undo put back; the "a" in front of it was never touched.
        return RunAt(engine, LineFindRun(engine, *line, 1).Run)->Format;
    });
    CHECK(restored == plain);
}

TEST_CASE("undoing a join that layout wrapped fills the lines of the split-off paragraph again") {
    UndoEditor editor;
    editor.Write(L"aaa\rb cccc");
    // The narrowest layout that keeps the second paragraph on one line: joined to "aaa" it wraps.
    editor.WrapWhere([](const Texts& lines) { return lines == Texts{L"aaa", L"b cccc"}; });
    const Texts before = editor.Lines();
    editor.CaretTo(0, 3);
    // Joining gives "aaab cccc", which no longer fits and wraps before "cccc". Undo has to split
    // behind "aaa" again and also pull "cccc" back up behind the "b"; the split alone would leave
    // three lines in place of two.
    editor.With([](Engine& engine) { return TextDeleteForward(engine, WithUndo::Yes); });
    REQUIRE(editor.Lines().size() == 2);
    REQUIRE(editor.Lines()[0].starts_with(L"aaab"));
    CHECK(editor.Send(WLM_UNDO) == 1);
    CHECK(editor.Lines() == before);
    CHECK(editor.Caret() == TextPos{0, 3});
    CHECK(editor.Clean());
}
