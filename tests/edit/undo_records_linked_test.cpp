#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "core/measure/line_position.h"
#include "edit/tab_insert.h"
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
