// Scrolling moves the pixels already on the screen and paints only what it uncovers: the result must be the picture a
// full repaint gives.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/engine/key_messages.h"
#include "include/engine/view_messages.h"
#include "tests/view/painted_window.h"

namespace {

struct ScrollStep {
    const char* Name;
    UINT Message;
    WPARAM WParam;
};

// Forty lines of different lengths and fonts, more than the view holds, with the caret on the first.
void FillTallDocument(PaintedWindow& window) {
    const u16 large = window.Font(L"Arial", 4 * 18);
    std::vector<LineSpec> lines;
    for (int index = 0; index < 40; ++index) {
        const std::wstring text =
            L"line " + std::to_wstring(index) + std::wstring(static_cast<size_t>(index % 7), L'x');
        LineSpec line{text};
        if (index % 5 == 2) line.Runs = {{RunType::Text, static_cast<u16>(text.size()), {0, 0, large}}};
        lines.push_back(line);
    }
    window.SetLines(lines);
}

}  // namespace

TEST_CASE("line, page and key scrolls leave the pixels of a full repaint, in both scrolling modes") {
    static constexpr ScrollStep kSteps[] = {
        {"line down", WM_VSCROLL, SB_LINEDOWN}, {"line down", WM_VSCROLL, SB_LINEDOWN},
        {"key down", WLM_KEYDOWN, VK_DOWN},     {"page down", WM_VSCROLL, SB_PAGEDOWN},
        {"line up", WM_VSCROLL, SB_LINEUP},     {"key up", WLM_KEYDOWN, VK_UP},
        {"page up", WM_VSCROLL, SB_PAGEUP},     {"line right", WM_HSCROLL, SB_LINERIGHT},
        {"line left", WM_HSCROLL, SB_LINELEFT},
    };
    for (const bool free : {false, true}) {
        CAPTURE(free);
        PaintedWindow window({300, 200});
        FillTallDocument(window);
        window.Send(WLM_SETFREESCROLL, free);
        window.FullRepaint();
        // Down to the view's bottom first, so that the keys scroll as well as move.
        for (int step = 0; step < 8; ++step) window.Send(WLM_KEYDOWN, VK_DOWN);
        UpdateWindow(window.Window());
        CheckSameAsFullRepaint(window);
        for (const ScrollStep& step : kSteps) {
            const std::string name = step.Name;
            CAPTURE(name);
            window.Send(step.Message, step.WParam);
            window.Send(step.Message, SB_ENDSCROLL);
            UpdateWindow(window.Window());
            CheckSameAsFullRepaint(window);
        }
    }
}
