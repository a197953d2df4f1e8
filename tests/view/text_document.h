// An engine window's document given lines of text directly, for the message tests that read and change text while
// no message inserts any.
#pragma once

#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_height.h"
#include "tests/support/check_document.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

// Paragraphs in front of the closing line, each one text run in the current format. Word wrap goes off, so that
// the lines stay as they are. The caret goes to the start of the first.
inline std::vector<LineAddr> AddParagraphs(const EngineWindow& engine, const std::vector<std::wstring>& texts) {
    HeldRow row(engine.Window());
    EngineView& view = row->View;
    view.DisplayFlags.Clear(DisplayFlag::WordWrap);
    std::vector<LineAddr> lines;
    for (const std::wstring& text : texts) {
        const std::optional<LineAddr> added = LineRecInsertBefore(*row, kClosingLine, kClosingLine);
        REQUIRE(added);
        ++view.LineCount;
        LineRef line = LineAt(*row, *added);
        line->Set({LineFlag::Shown, LineFlag::ParagraphEnd});
        line->Text = TextBufAlloc(*row, line->Text, static_cast<u16>(text.size()));
        REQUIRE(line->Text != VHandle::None);
        line->Count = static_cast<u16>(text.size());
        std::ranges::copy(text, LineTextOf(*row, *line).Span().begin());
        line.Reset();
        const std::optional<RunAddr> run = RunRecInsertAfter(*row, *added, {}, {}, RunPlace::First);
        REQUIRE(run);
        RunRef record = RunAt(*row, *run);
        record->Length = static_cast<u16>(text.size());
        record->Format = view.CurFormat();
        record.Reset();
        LineRef measured = LineAt(*row, *added);
        view.DocHeight += LineCalcHeight(*row, *measured);
        lines.push_back(*added);
    }
    if (!lines.empty()) view.SetCaretLineAddr(lines.front());
    view.CaretLine = 0;
    view.CaretColumn = 0;
    return lines;
}

// The caret on line `index` of the document, which is `line`, at `column`.
inline void PutCaret(const EngineWindow& engine, LineAddr line, u32 index, u16 column) {
    HeldRow row(engine.Window());
    row->View.SetCaretLineAddr(line);
    row->View.CaretLine = index;
    row->View.CaretColumn = column;
}

inline std::wstring TextOfLine(const EngineWindow& engine, LineAddr at) {
    HeldRow row(engine.Window());
    const LineRef line = LineAt(*row, at);
    const VMemView<wchar_t> text = LineTextOf(*row, *line);
    return std::wstring(text.Span().data(), line->Count);
}

inline u16 FlagsOfLine(const EngineWindow& engine, LineAddr at) {
    HeldRow row(engine.Window());
    return LineAt(*row, at)->FlagWord;
}

inline std::string Check(const EngineWindow& engine) {
    HeldRow row(engine.Window());
    return CheckDocument(*row);
}
