// Typing: a character and its repaint, in a short document and in a long one.
#include <cstdio>

#include "include/engine_messages.h"
#include "tests/bench/bench_host.h"

namespace {

constexpr int kTypedCharacters = 300;
constexpr int kLineCharacters = 120;

// The caret into the middle line, at its start.
void CaretToMiddle(const Document& document) {
    const auto lines = static_cast<LPARAM>(document.Send(WLM_GETLINECOUNT));
    std::printf("document of %ld lines, caret on line %ld\n", static_cast<long>(lines), static_cast<long>(lines / 2));
    document.Send(WLM_SETCARETPOS, 0, lines / 2);
    Pump();
}

// Seconds per character typed with its repaint.
double TypeCharacters(const Document& document) {
    const double start = Now();
    for (int typed = 0; typed < kTypedCharacters; ++typed) {
        document.Send(WM_CHAR, typed % 7 == 6 ? L' ' : L'e', 1);
        UpdateWindow(document.Window());
        GdiFlush();
    }
    return (Now() - start) / kTypedCharacters;
}

// Seconds for one ExtTextOutW of a line of text in the engine's own font, drawn into the engine window.
double OneLineOfText(HWND window) {
    const std::wstring line(kLineCharacters, L'e');
    HDC dc = GetDC(window);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(dc, font);
    constexpr int kRounds = 2000;
    RECT box{0, 0, 800, 20};
    const double start = Now();
    for (int round = 0; round < kRounds; ++round) {
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &box, line.c_str(), kLineCharacters, nullptr);
        GdiFlush();
    }
    const double seconds = (Now() - start) / kRounds;
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(window, dc);
    return seconds;
}

}  // namespace

bool BenchTyping(const Host& host) {
    double line = 0;
    double small = 0;
    double large = 0;
    {
        Document document(host.Parent(), 100);
        line = OneLineOfText(document.Window());
        CaretToMiddle(document);
        small = TypeCharacters(document);
    }
    {
        Document document(host.Parent(), 10000);
        CaretToMiddle(document);
        large = TypeCharacters(document);
    }
    std::printf("%-52s %10.1f us\n", "one ExtTextOutW of a 120-character line", line * 1e6);
    bool kept = Report("typed character with repaint, 100 paragraphs", small, "50 x one line", 50 * line);
    kept &= Report("typed character with repaint, 10,000 paragraphs", large, "1.3 x at 100", 1.3 * small);
    return kept;
}
