// A page of mixed fonts, colours, the four alignments and the four kinds of tab stop, with tabs and paragraph marks
// shown. Set WORDLOOM_SHOWCASE to a file name to keep its picture as a BMP, and WORDLOOM_SHOWCASE_SECONDS to keep the
// window up that long, for a screenshot of the display.
#include <doctest/doctest.h>

#include <cstdlib>
#include <string>

#include "tests/view/painted_window.h"

namespace {

// Numbers for the colour field of a run's format, not COLORREF values.
constexpr u8 kBlue = 1;
constexpr u8 kRed = 5;
constexpr u8 kGreen = 10;
constexpr u8 kPurple = 11;

std::vector<LineSpec> ShowcaseLines(PaintedWindow& window) {
    // The fonts have to be in the window's font table before the lines are described, as runs name
    // them by index.
    const u16 title = window.Font(L"Times New Roman", 20 * kQuartersPerPoint, CharStyle::Bold);
    const u16 serif = window.Font(L"Times New Roman", 12 * kQuartersPerPoint);
    const u16 italic = window.Font(L"Times New Roman", 12 * kQuartersPerPoint, CharStyle::Italic);
    const u16 sans = window.Font(L"Arial", 10 * kQuartersPerPoint);
    const u16 mono = window.Font(L"Courier New", 10 * kQuartersPerPoint);

    // The lengths of a line's runs have to add up to the length of its text, here 17 characters.
    LineSpec heading{L"Wordloom painting", {{RunType::Text, 17, {0, kBlue, title}}}};
    heading.Align = Alignment::Centre;
    // The runs split the 40 characters as 12 for "Left: serif,", 11 for " italic red" and 17 for
    // the rest.
    LineSpec left{L"Left: serif, italic red, and sans green.",
                  {{RunType::Text, 12, {0, 0, serif}},
                   {RunType::Text, 11, {0, kRed, italic}},
                   {RunType::Text, 17, {0, kGreen, sans}}}};
    LineSpec centre{L"Centred in Courier New", {{RunType::Text, 22, {0, kPurple, mono}}}};
    centre.Align = Alignment::Centre;
    LineSpec right{L"Right aligned, Arial", {{RunType::Text, 20, {0, 0, sans}}}};
    right.Align = Alignment::Right;
    const std::wstring spread = L"Justified text spreads its blanks across the line width";
    // Wrapped takes the place of the default ParagraphEnd, so this line is not the end of its
    // paragraph and its blanks are spread. lastLine has the same alignment but keeps ParagraphEnd,
    // and so stays left.
    LineSpec justified{spread, {{RunType::Text, static_cast<u16>(spread.size()), {0, 0, serif}}}, {LineFlag::Wrapped}};
    justified.Align = Alignment::Justify;
    LineSpec lastLine{L"and its last line stays left.", {{RunType::Text, 29, {0, 0, serif}}}};
    lastLine.Align = Alignment::Justify;

    const std::wstring tabbed = L"\tleft\tright\t12,50\tcentre";
    // Each tab is a run of its own between the text runs: 1 + 4 + 1 + 5 + 1 + 5 + 1 + 6 makes the
    // 24 characters.
    LineSpec tabs{tabbed,
                  {{RunType::Tab, 1},
                   {RunType::Text, 4, {0, 0, sans}},
                   {RunType::Tab, 1},
                   {RunType::Text, 5, {0, kRed, sans}},
                   {RunType::Tab, 1},
                   {RunType::Text, 5, {0, kBlue, mono}},
                   {RunType::Tab, 1},
                   {RunType::Text, 6, {0, kGreen, sans}}}};
    // One stop for each of the four tabs, in ascending order.
    tabs.Tabs = {{300, 0, TabKind::Left, 0},
                 {1500, 0, TabKind::Right, 0},
                 {2100, 0, TabKind::Decimal, 0},
                 {2900, 0, TabKind::Centre, 0}};
    // The copy brings the tab stops along, so both lines align their columns at the same places
    // and differ in text and runs.
    LineSpec values = tabs;
    values.Text = L"\tfirst\twide words\t7,5\tmid";
    values.Runs = {
        {RunType::Tab, 1}, {RunType::Text, 5, {0, 0, sans}}, {RunType::Tab, 1}, {RunType::Text, 10, {0, 0, sans}},
        {RunType::Tab, 1}, {RunType::Text, 3, {0, 0, mono}}, {RunType::Tab, 1}, {RunType::Text, 3, {0, 0, sans}}};
    return {heading, left, centre, right, justified, lastLine, tabs, values, {L""}};
}

}  // namespace

TEST_CASE("a page of mixed formats paints the same in parts as whole") {
    PaintedWindow window({640, 300});
    // Set ahead of SetLines, so that the lines are measured with this width in place.
    window.With([](Engine& row) { row.View.TextWidthPx = 3600; });
    window.SetLines(ShowcaseLines(window));
    window.Send(WLM_SETRETURNSVISIBLE, 1);
    window.Send(WLM_SETTABSVISIBLE, 1);
    const Snapshot whole = window.FullRepaint();
    for (int top = 0; top < 300; top += 37) {
        // Nine bands, from top 0 to 296, each starting at another x: top 185 starts at 185, top
        // 222 at 22. FALSE asks for no erasing, so the painter has to cover the old pixels by
        // itself.
        const RECT band{top % 200, top, 640, top + 37};
        InvalidateRect(window.Window(), &band, FALSE);
    }
    CheckSameAsFullRepaint(window);

    if (const char* path = std::getenv("WORDLOOM_SHOWCASE")) whole.Save(path);
    if (const char* seconds = std::getenv("WORDLOOM_SHOWCASE_SECONDS")) {
        const DWORD until = GetTickCount() + static_cast<DWORD>(std::atoi(seconds)) * 1000;
        // Messages are handled during the wait, so the window can still repaint itself while it is
        // looked at.
        static_cast<void>(PumpUntil([until] { return GetTickCount() >= until; }, 600'000));
    }
}
