/*
 * Gives the benchmarks their clock, their report lines and the windows they measure. A Host
 * supplies the parent window, and each Document creates an engine window in it and fills it by
 * messages, keeping a copy of the inserted text.
 */
#include "tests/bench/bench_host.h"

#include <cstdio>

#include "include/engine_messages.h"
#include "include/font_param.h"
#include "include/window_classes.h"

namespace {

constexpr int kWordsPerParagraph = 80;
constexpr int kStyledEvery = 10;

std::wstring Word(std::mt19937& random) {
    std::uniform_int_distribution<int> length(2, 9);
    std::uniform_int_distribution<int> letter(0, 25);
    std::wstring word(static_cast<size_t>(length(random)), L'a');
    for (wchar_t& character : word) character = static_cast<wchar_t>(L'a' + letter(random));
    return word;
}

}  // namespace

double Now() {
    // The counter's frequency is fixed while the system runs, so it is asked for once, at the
    // first call.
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

bool Report(const char* figure, double value, const char* floorName, double floor) {
    // The floor is an upper bound in seconds: a value equal to it is kept, and both are printed in
    // microseconds.
    const bool kept = value <= floor;
    std::printf("%-52s %10.1f us   floor %10.1f us (%s)   %s\n", figure, value * 1e6, floor * 1e6, floorName,
                kept ? "kept" : "MISSED");
    return kept;
}

bool ReportRatio(const char* figure, double value, double limit) {
    const bool kept = value <= limit;
    std::printf("%-52s %10.2f      limit %10.2f   %s\n", figure, value, limit, kept ? "kept" : "MISSED");
    return kept;
}

Host::Host() {
    WNDCLASSW parentClass{};
    parentClass.lpfnWndProc = DefWindowProcW;
    parentClass.hInstance = GetModuleHandleW(nullptr);
    parentClass.lpszClassName = L"WordloomBenchParent";
    RegisterClassW(&parentClass);
    parent_ = CreateWindowExW(0, parentClass.lpszClassName, L"bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 820, 640,
                              nullptr, nullptr, parentClass.hInstance, nullptr);
}

Document::Document(HWND parent, int paragraphs) {
    window_ = CreateWindowExW(0, kEngineClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    Send(WLM_SETWORDWRAP, 1);
    // An empty document returns here, before redrawing is turned off and without pumping messages.
    if (paragraphs == 0) return;
    Send(WM_SETREDRAW, 0);
    // The fixed seed makes the words repeat, so documents of the same length hold the same text.
    std::mt19937 random(7);
    for (int paragraph = 0; paragraph < paragraphs; ++paragraph) AddParagraph(random, paragraph);
    Send(WM_SETREDRAW, 1);
    Pump();
}

void Document::Insert(const std::wstring& text) {
    Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // Appended whatever the engine answers, so text_ holds what was sent and is not read back.
    text_ += text;
}

void Document::AddParagraph(std::mt19937& random, int paragraph) {
    std::wstring plain;
    for (int word = 1; word <= kWordsPerParagraph; ++word) {
        if (word % kStyledEvery) {
            plain += Word(random) + L' ';
            continue;
        }
        // The plain words gathered so far must go in before the style changes.
        Insert(plain);
        plain.clear();
        // Styles alternate within a paragraph and swap in the next: word 10 is italic in paragraph
        // 0 and bold in paragraph 1.
        const bool bold = (word / kStyledEvery + paragraph) % 2 == 0;
        Send(WLM_SETCHARSTYLE, static_cast<u8>(bold ? CharStyle::Bold : CharStyle::Italic), -1);
        Insert(Word(random));
        Send(WLM_SETCHARSTYLE, 0, -1);
        // The space after a styled word opens the next plain piece, so it is inserted after the
        // style is set back to 0.
        plain = L" ";
    }
    // Word 80 is a styled one, so only its space is left to go in with the paragraph end.
    Insert(plain + L"\r\n");
}
