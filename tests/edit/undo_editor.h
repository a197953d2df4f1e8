// An engine window with undo, for the tests of the undo records: edited by the operations themselves, as the keys
// would edit it, and read back line by line.
#pragma once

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

using Texts = std::vector<std::wstring>;

// Wider than any line here, so that an insertion cuts only at returns.
constexpr i32 kNoWrap = 30000;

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

    // How each line ends: its Wrapped and ParagraphEnd flags.
    std::vector<Flags<LineFlag>> Ends() {
        return With([](Engine& engine) {
            std::vector<Flags<LineFlag>> ends;
            for (LineRef& line : AllLines(engine))
                ends.push_back(line->LineFlags().Only(UndoJoinRecord::kLineEndFlags));
            return ends;
        });
    }

    // Wraps the text at the first width, in document units, whose layout `fits` accepts, and answers it.
    template <typename Fits>
    WPARAM WrapWhere(Fits fits) {
        Send(WLM_SETWORDWRAP, 1);
        for (WPARAM width = 200; width < 8000; width += 10) {
            Send(WLM_SETTEXTWIDTH, width);
            Send(WLM_REFORMATALL);
            if (fits(Lines())) return width;
        }
        FAIL("no width lays the text out as asked");
        return 0;
    }
};
