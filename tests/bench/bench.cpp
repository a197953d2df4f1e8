// How fast the engine edits, beside the floors it must keep, measured in one run on this machine.
//
// The document: paragraphs of 80 words, every tenth word bold or italic, in an 800 x 600 window. Each figure is
// printed with its floor; the program answers 1 when a figure misses its floor.
#include <windows.h>

#include <cstdio>
#include <random>
#include <string>

#include "include/engine_messages.h"
#include "include/font_param.h"
#include "include/integers.h"
#include "include/window_classes.h"

namespace {

constexpr int kWordsPerParagraph = 80;
constexpr int kStyledEvery = 10;
constexpr int kTypedCharacters = 300;
constexpr int kLineCharacters = 120;

double Now() {
    static const double frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return static_cast<double>(value.QuadPart);
    }();
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return static_cast<double>(value.QuadPart) / frequency;
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

std::wstring Word(std::mt19937& random) {
    std::uniform_int_distribution<int> length(2, 9);
    std::uniform_int_distribution<int> letter(0, 25);
    std::wstring word(static_cast<size_t>(length(random)), L'a');
    for (wchar_t& character : word) character = static_cast<wchar_t>(L'a' + letter(random));
    return word;
}

class Host {
public:
    Host() {
        WNDCLASSW parentClass{};
        parentClass.lpfnWndProc = DefWindowProcW;
        parentClass.hInstance = GetModuleHandleW(nullptr);
        parentClass.lpszClassName = L"WordloomBenchParent";
        RegisterClassW(&parentClass);
        parent_ = CreateWindowExW(0, parentClass.lpszClassName, L"bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 820,
                                  640, nullptr, nullptr, parentClass.hInstance, nullptr);
    }
    ~Host() { DestroyWindow(parent_); }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HWND Parent() const { return parent_; }

private:
    HWND parent_;
};

class Document {
public:
    Document(HWND parent, int paragraphs) {
        window_ = CreateWindowExW(0, kEngineClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        Send(WLM_SETWORDWRAP, 1);
        Send(WM_SETREDRAW, 0);
        std::mt19937 random(7);
        for (int paragraph = 0; paragraph < paragraphs; ++paragraph) AddParagraph(random, paragraph);
        Send(WM_SETREDRAW, 1);
        Pump();
    }
    ~Document() { DestroyWindow(window_); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    HWND Window() const { return window_; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(window_, message, wParam, lParam);
    }

    // The caret into the middle line, at its start.
    void CaretToMiddle() const {
        const auto lines = static_cast<LPARAM>(Send(WLM_GETLINECOUNT));
        std::printf("document of %ld lines, caret on line %ld\n", static_cast<long>(lines),
                    static_cast<long>(lines / 2));
        Send(WLM_SETCARETPOS, 0, lines / 2);
        Pump();
    }

    // Seconds per character typed with its repaint.
    double TypeCharacters() const {
        const double start = Now();
        for (int typed = 0; typed < kTypedCharacters; ++typed) {
            Send(WM_CHAR, typed % 7 == 6 ? L' ' : L'e', 1);
            UpdateWindow(window_);
            GdiFlush();
        }
        return (Now() - start) / kTypedCharacters;
    }

private:
    void Insert(const std::wstring& text) const { Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())); }

    void SetStyle(u8 style) const { Send(WLM_SETCHARSTYLE, style, -1); }

    void AddParagraph(std::mt19937& random, int paragraph) const {
        std::wstring plain;
        for (int word = 1; word <= kWordsPerParagraph; ++word) {
            if (word % kStyledEvery) {
                plain += Word(random) + L' ';
                continue;
            }
            Insert(plain);
            plain.clear();
            const bool bold = (word / kStyledEvery + paragraph) % 2 == 0;
            SetStyle(static_cast<u8>(bold ? CharStyle::Bold : CharStyle::Italic));
            Insert(Word(random));
            SetStyle(0);
            plain = L" ";
        }
        Insert(plain + L"\r\n");
    }

    HWND window_;
};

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

bool Report(const char* figure, double value, const char* floorName, double floor) {
    const bool kept = value <= floor;
    std::printf("%-52s %10.1f us   floor %10.1f us (%s)   %s\n", figure, value * 1e6, floor * 1e6, floorName,
                kept ? "kept" : "MISSED");
    return kept;
}

}  // namespace

int main() {
    if (!LoadLibraryW(L"wordloom.dll")) {
        std::printf("wordloom.dll could not be loaded\n");
        return 2;
    }
    Host host;
    double line = 0;
    double small = 0;
    double large = 0;
    {
        Document document(host.Parent(), 100);
        line = OneLineOfText(document.Window());
        document.CaretToMiddle();
        small = document.TypeCharacters();
    }
    {
        Document document(host.Parent(), 10000);
        document.CaretToMiddle();
        large = document.TypeCharacters();
    }
    std::printf("%-52s %10.1f us\n", "one ExtTextOutW of a 120-character line", line * 1e6);
    bool kept = Report("typed character with repaint, 100 paragraphs", small, "50 x one line", 50 * line);
    kept &= Report("typed character with repaint, 10,000 paragraphs", large, "1.3 x at 100", 1.3 * small);
    return kept ? 0 : 1;
}
