/*
 * Builds small documents for layout cases and reads them back line by line. The builders add each
 * new line's height to View.DocHeight, so a case can compare that running total with HeightSum
 * after wrapping. Lines are named by index here and looked up by walking the document, since
 * wrapping changes which line stands at an index.
 */
#include "tests/core/layout/layout_fixture.h"

#include <doctest/doctest.h>

#include "core/fonts/font_realise.h"
#include "core/measure/line_height.h"

namespace {

// Only these two flags tell how a line ends; Ends masks out the rest so cases can compare whole
// lists.
constexpr Flags<LineFlag> kEnds{LineFlag::Wrapped, LineFlag::ParagraphEnd};

}  // namespace

LayoutFixture::LayoutFixture() {
    // The closing line needs its run before its height is calculated.
    GiveClosingLineRun();
    View.DocHeight += LineCalcHeight(engine, *LineAt(engine, kClosingLine));
    View.TextRect = {0, 0, 600, 400};
    View.CurFont = Font;
    View.StateFlags.Set(StateFlag::Ready);
}

void LayoutFixture::SwitchPrinter(const wchar_t* device) {
    UseReferencePrinter(device);
    // Font records hold metrics of the reference device, so they are refreshed after the printer
    // changes.
    FontTableRefreshAll(engine);
}

LineAddr LayoutFixture::Paragraph(const std::wstring& text) {
    const LineAddr added = AddParagraph(text, {{.Length = static_cast<u16>(text.size()), .Format = {.Font = Font}}});
    View.DocHeight += LineCalcHeight(engine, *LineAt(engine, added));
    return added;
}

LineAddr LayoutFixture::ParagraphOfRuns(const std::vector<std::wstring>& runs) {
    std::wstring text;
    std::vector<RunSpec> specs;
    for (const std::wstring& run : runs) {
        text += run;
        // Only a piece that is exactly one tab becomes a tab run; a tab inside a longer piece
        // would stay in a text run.
        const RunType type = run == L"\t" ? RunType::Tab : RunType::Text;
        specs.push_back({.Type = type, .Length = static_cast<u16>(run.size()), .Format = {.Font = Font}});
    }
    const LineAddr added = AddParagraph(text, specs);
    View.DocHeight += LineCalcHeight(engine, *LineAt(engine, added));
    return added;
}

void LayoutFixture::ClosingText(const std::wstring& text) {
    const std::wstring whole = text + View.MarkChar;
    FillLine(kClosingLine, whole, {{.Length = static_cast<u16>(whole.size()), .Format = {.Font = Font}}});
    // The closing line is already part of DocHeight, so the total is summed afresh instead of
    // added to.
    View.DocHeight = HeightSum();
}

LineAddr LayoutFixture::LineOfIndex(u32 index) {
    for (LineRef& line : AllLines(engine))
        if (index-- == 0) return line.Address();
    // FAIL ends the case; the return below it only satisfies the signature.
    FAIL("the document has no such line");
    return {};
}

void LayoutFixture::PutCaret(u32 line, u16 column) {
    // The caret's line is stored both as an address and as an index, and the two must name the
    // same line.
    View.SetCaretLineAddr(LineOfIndex(line));
    View.CaretLine = line;
    View.CaretColumn = column;
}

std::vector<std::wstring> LayoutFixture::Texts() {
    std::vector<std::wstring> texts;
    for (LineRef& line : AllLines(engine)) texts.push_back(TextOfLine(line.Address()));
    return texts;
}

std::vector<Flags<LineFlag>> LayoutFixture::Ends() {
    std::vector<Flags<LineFlag>> ends;
    for (LineRef& line : AllLines(engine)) ends.push_back(line->LineFlags().Only(kEnds));
    return ends;
}

Pos64 LayoutFixture::HeightSum() {
    Pos64 sum = 0;
    for (LineRef& line : AllLines(engine)) sum += line->Height();
    return sum;
}
