/*
 * Gives its paragraphs an ascent of 10 and a descent of 5 in place of measured ones, so that the
 * pixel positions in the tests are multiples of 15, and places the caret on them by index.
 */
#include "tests/edit/line_view_fixture.h"

#include "core/document/record_ref.h"
#include "core/measure/line_position.h"

LineViewFixture::LineViewFixture(std::initializer_list<const wchar_t*> texts, int visibleLines) {
    for (const wchar_t* text : texts) Lines.push_back(AddParagraph(text));
    GiveClosingLineRun();
    Lines.push_back(kClosingLine);
    for (const LineAddr at : Lines) {
        LineRef line = LineAt(engine, at);
        line->Ascent = 10;
        line->Descent = kLineHeight - 10;
    }
    View.DocHeight = kLineHeight * Lines.size();
    View.TextRect = {0, 0, 400, visibleLines * kLineHeight};
}

void LineViewFixture::PlaceCaret(u32 index, u16 column, u16 y) {
    View.SetCaretLineAddr(Lines[index]);
    View.CaretLine = index;
    View.CaretColumn = column;
    View.CaretX = XOf(index, column);
    // Both x values are set alike, so no column from an earlier placement stays behind.
    View.KeptCaretX = View.CaretX;
    View.CaretY = y;
}

int LineViewFixture::XOf(u32 index, u16 column) {
    return LineCharToX(engine, LineAt(engine, Lines[index]), column);
}
