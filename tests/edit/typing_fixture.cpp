/*
 * Builds small documents in an engine window through the library's own insertion calls and reads
 * them back as plain values. The methods each take the held row for themselves, and those that
 * need another method's result get it before they take the row.
 */
#include "tests/edit/typing_fixture.h"

#include <doctest/doctest.h>

#include "core/document/line_storage.h"
#include "edit/typing.h"
#include "tests/support/check_document.h"

TypingWindow::TypingWindow(DWORD style) : window_(style) {
    HeldRow row = Row();
    row->View.DisplayFlags.Clear(DisplayFlag::WordWrap);
}

void TypingWindow::MakeLines(const std::vector<std::wstring>& texts, u32 caretLine, u16 column) {
    {
        // The block ends the hold on the row before PutCaret takes its own.
        HeldRow row = Row();
        for (const std::wstring& text : texts) {
            REQUIRE(TextInsertAtCaret(*row, text, RunType::Text));
            // Each text is followed by a break, so n texts leave n lines in front of the closing
            // line.
            REQUIRE(TextInsertBreak(*row, {}));
        }
    }
    PutCaret(caretLine, column);
}

LineAddr TypingWindow::AddressOf(u32 index) {
    HeldRow row = Row();
    u32 at = 0;
    for (LineRef& line : AllLines(*row)) {
        if (at++ == index) return line.Address();
    }
    // Reached when the index is past the closing line; FAIL ends the test.
    FAIL("no line ", index);
    return {};
}

void TypingWindow::PutCaret(u32 index, u16 column) {
    // The address is looked up from the index, so the two stored below always belong together.
    const LineAddr line = AddressOf(index);
    HeldRow row = Row();
    row->View.SetCaretLineAddr(line);
    row->View.CaretLine = index;
    row->View.CaretColumn = column;
    row->View.CaretX = 0;
    row->View.CaretY = 0;
}

void TypingWindow::MarkCaretLine(LineFlag flag, u8 kind) {
    HeldRow row = Row();
    LineRef line = CaretLineOf(*row);
    line->Set(flag);
    line->Kind = kind;
}

std::vector<std::wstring> TypingWindow::Texts() {
    std::vector<std::wstring> texts;
    for (const LineShape& shape : Shapes()) texts.push_back(shape.Text);
    return texts;
}

std::vector<LineShape> TypingWindow::Shapes() {
    HeldRow row = Row();
    std::vector<LineShape> shapes;
    for (LineRef& line : AllLines(*row)) {
        const VMemView<wchar_t> text = LineTextOf(*row, *line);
        // The closing line's count includes its end mark, which is left out of the text.
        const u16 count = line.Address().IsClosing() ? static_cast<u16>(line->Count - 1) : line->Count;
        shapes.push_back({std::wstring(text.Span().data(), count), line->FlagWord, line->Kind, line->Level});
    }
    return shapes;
}

std::vector<RunSpec> TypingWindow::Runs(u32 index) {
    const LineAddr at = AddressOf(index);
    HeldRow row = Row();
    std::vector<RunSpec> runs;
    const LineRef line = LineAt(*row, at);
    for (const RunRef& run : RunsOf(*row, *line)) runs.push_back({run->Type, run->Length, run->Format});
    return runs;
}

std::vector<VHandle> TypingWindow::Tables() {
    HeldRow row = Row();
    std::vector<VHandle> tables;
    // The handle counts only where the line's flag is set; other lines give an empty handle.
    for (LineRef& line : AllLines(*row))
        tables.push_back(line->Has(LineFlag::HasTabTable) ? line->TabTable : VHandle{});
    return tables;
}

std::string TypingWindow::Check() {
    HeldRow row = Row();
    std::string problems = CheckDocument(*row);
    Pos64 height = 0;
    // The closing line is part of the sum as well.
    for (LineRef& line : AllLines(*row)) height += line->Height();
    if (height != row->View.DocHeight) problems += " DocHeight is not the sum of the line heights";
    return problems;
}
