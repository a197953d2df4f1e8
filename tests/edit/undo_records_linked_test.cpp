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
#include "tests/support/check_document.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

using Texts = std::vector<std::wstring>;

// Wider than any line here, so that an insertion cuts only at returns.
constexpr i32 kNoWrap = 30000;

// An engine window with undo, edited by the operations themselves, as the keys would edit it.
class UndoEditor : public EngineWindow {
public:
    UndoEditor() : EngineWindow(WLS_UNDO | WS_VSCROLL) {}

    template <typename Edit>
    auto With(Edit edit) {
        HeldInstance instance(Window());
        Engine engine = EngineOf(Window(), *instance);
        return edit(engine);
    }

    // The text of every line; the closing line's without its end mark.
    Texts Lines() {
        return With([](Engine& engine) {
            Texts texts;
            for (LineRef& line : AllLines(engine)) {
                const VMemView<wchar_t> text = LineTextOf(engine, *line);
                const size_t count = line.Address().IsClosing() && line->Count > 0 ? line->Count - 1U : line->Count;
                texts.emplace_back(text.Span().data(), std::min<size_t>(count, text.Span().size()));
            }
            return texts;
        });
    }

    TextPos Caret() {
        return With([](Engine& engine) { return TextPos{engine.View.CaretLine, engine.View.CaretColumn}; });
    }

    void CaretTo(u32 line, u16 column) {
        REQUIRE(With([&](Engine& engine) { return ViewCaretToLineCol(engine, column, line); }));
    }

    // Types each character; a carriage return ends the line, as Enter does.
    void Type(std::wstring_view text) {
        With([&](Engine& engine) {
            for (const wchar_t character : text) {
                if (character == L'\r') {
                    REQUIRE(TextInsertBreak(engine, {.Redraw = Repaint::Yes, .Undo = WithUndo::Yes}));
                } else if (character == L'\t') {
                    REQUIRE(TextInsertTab(engine, Interactive::No, WithUndo::Yes));
                } else {
                    REQUIRE(TypeChar(engine, character, WithUndo::Yes));
                }
            }
            return 0;
        });
    }

    // Lines laid down without undo.
    void Write(std::wstring_view text) {
        Type(text);
        Send(WLM_CLEARUNDO);
    }

    u16 NewestCount() {
        return With([](Engine& engine) { return static_cast<UndoTypingRecord*>(UndoListOf(engine)->Head())->Count(); });
    }

    bool Clean() {
        return With([](Engine& engine) { return CheckDocument(engine).empty(); });
    }
};

using EditStep = std::function<bool(Engine&)>;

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

    editor.CaretTo(0, 1);
    editor.Type(L"xy");
    CHECK(editor.Lines() == Texts{L"axybc"});
    CHECK(editor.Send(WLM_GETUNDOTYPE, 1) == static_cast<LRESULT>(UndoType::Typing));
    CHECK(editor.NewestCount() == 2);

    // Past the line's end the blanks make a record of its own, which what follows joins.
    editor.With([](Engine& engine) {
        engine.View.CaretColumn = 8;
        CaretXFromColumn(engine);
        return 0;
    });
    editor.Type(L"zz");
    CHECK(editor.Lines() == Texts{L"axybc   zz"});
    CHECK(editor.Send(WLM_GETUNDOTYPE, 2) == static_cast<LRESULT>(UndoType::Typing));
    CHECK(editor.Send(WLM_GETUNDOTYPE, 3) == -1);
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
    };
    for (const Case& test : cases) {
        CAPTURE(test.Name);
        UndoEditor editor;
        editor.Write(test.Text);
        const Texts before = editor.Lines();
        editor.CaretTo(test.Caret.Line, 0);
        editor.With([&](Engine& engine) {
            // A caret past the line's end is put there directly, as the caret keys leave it.
            engine.View.CaretColumn = test.Caret.Column;
            CaretXFromColumn(engine);
            REQUIRE(test.Edit(engine));
            return 0;
        });
        CHECK(editor.Lines() != before);
        CHECK(editor.Send(WLM_GETUNDOTYPE) == static_cast<LRESULT>(test.Type));
        CHECK(editor.Send(WLM_UNDO) == 1);
        CHECK(editor.Lines() == before);
        CHECK(editor.Send(WLM_CANUNDO) == 0);
        CHECK(editor.Clean());
    }
}

TEST_CASE("undo with a count takes back that many more records") {
    UndoEditor editor;
    editor.Type(L"ab\rcd\ref");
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

    editor.Parent().Answer([](Notification notification) { return notification.Code == WLN_DELETEQUERY ? 1 : 0; });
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
