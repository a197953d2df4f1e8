// Paragraphs of text of one height in a view of a given size, with the caret placed on them by index, for the tests of
// caret movement and of the commands on the caret.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/engine/selection.h"
#include "tests/core/measure/measure_fixture.h"

class LineViewFixture : public MeasureFixture {
public:
    static constexpr u16 kLineHeight = 15;

    // The texts as paragraphs, the closing line last, in a view 400 pixels wide and `visibleLines` lines high.
    LineViewFixture(std::initializer_list<const wchar_t*> texts, int visibleLines);

    // The caret at a column of a line, that line's top `y` pixels down the view.
    void PlaceCaret(u32 index, u16 column, u16 y = 0);
    int XOf(u32 index, u16 column);
    TextPos Caret() const { return {View.CaretLine, View.CaretColumn}; }

    std::vector<LineAddr> Lines;  // by index, the closing line last
};
