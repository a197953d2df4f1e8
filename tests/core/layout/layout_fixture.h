// A document of paragraphs in one 10-point font, laid out on the reference device, with the caret and a visible area.
#pragma once

#include <string>
#include <vector>

#include "core/layout/format.h"
#include "tests/core/measure/measure_fixture.h"
#include "tests/support/stringify.h"

template <>
struct doctest::StringMaker<std::vector<std::wstring>> {
    static String convert(const std::vector<std::wstring>& texts) {
        String shown = "{";
        for (const std::wstring& text : texts) shown += QuotedText(text) + " ";
        return shown + "}";
    }
};

class LayoutFixture : public MeasureFixture {
public:
    LayoutFixture();

    // Lays the document out for this printer, as a change of printer does.
    void SwitchPrinter(const wchar_t* device);

    // A paragraph of one run in front of the closing line; its height counts in DocHeight.
    LineAddr Paragraph(const std::wstring& text);
    // A paragraph of several runs in that font, a tab making a run of its own.
    LineAddr ParagraphOfRuns(const std::vector<std::wstring>& runs);
    // The closing line holds this text before its end mark.
    void ClosingText(const std::wstring& text);

    // Wraps lines at this device x.
    void WrapAt(int width) { View.TextWidthPx = static_cast<u16>(width); }

    LineAddr LineOfIndex(u32 index);
    void PutCaret(u32 line, u16 column);

    // The texts of all lines, the closing line's last with its end mark.
    std::vector<std::wstring> Texts();
    std::vector<Flags<LineFlag>> Ends();
    // The sum of the lines' heights, which DocHeight must equal.
    Pos64 HeightSum();
};
