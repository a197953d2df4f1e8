// The control's print job on a real printer driver: a document of several pages with a header, a footer and a
// picture, printed on the PostScript test printer and read back from the job as a person would read the pages.
// scripts/print-check runs it and turns the first page into a picture to look at; the job is left in the folder that
// WORDLOOM_PRINT_CHECK names.
#include <windows.h>

#include <doctest/doctest.h>

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "include/engine/pane_messages.h"
#include "tests/host/print/printing_control.h"
#include "tests/support/library.h"
#include "tests/support/printed_pages.h"
#include "tests/support/printers.h"
#include "tests/support/runner.h"

namespace {

constexpr char kHeader[] = "Print check header";
constexpr char kFooter[] = "Print check footer";

std::wstring Widened(const std::string& text) {
    return {text.begin(), text.end()};
}

// Words apart by one blank, without blanks around them.
std::string Collapsed(const std::wstring& text) {
    std::string words;
    for (const wchar_t c : text) {
        if (std::iswspace(c)) {
            if (!words.empty() && words.back() != ' ') words += ' ';
        } else if (c >= 0x20 && c < 0x7F) {
            words += static_cast<char>(c);
        }
    }
    while (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

std::vector<std::string> LinesOf(const std::string& page) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end; from < page.size(); from = end + 1) {
        end = page.find('\n', from);
        if (end == std::string::npos) end = page.size();
        const std::string line = Collapsed(Widened(page.substr(from, end - from)));
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The text of each line as the engine broke it for the page, pictures and marks left out.
std::vector<std::string> EngineLines(const PrintingControl& control) {
    std::vector<std::string> lines;
    const auto count = static_cast<int>(control.SendEngine(WLM_GETLINECOUNT));
    for (int line = 0; line < count; ++line) {
        REQUIRE(control.SendEngine(WLM_SETCARETPOS, 0, line));
        wchar_t text[1024] = {};
        control.SendEngine(WLM_GETLINETEXT, ARRAYSIZE(text), reinterpret_cast<LPARAM>(text));
        const std::string words = Collapsed(text);
        if (!words.empty()) lines.push_back(words);
    }
    return lines;
}

// Paragraphs long enough to wrap, with words of several lengths, so that each line breaks somewhere else.
void WriteParagraphs(const PrintingControl& control, int count) {
    const wchar_t* words[] = {L"weft", L"shuttles", L"across", L"the", L"warp", L"and", L"every", L"pass", L"binds"};
    for (int paragraph = 1; paragraph <= count; ++paragraph) {
        std::wstring text = L"Paragraph " + std::to_wstring(paragraph) + L":";
        for (int word = 0; word < 90; ++word) text += L" " + std::wstring(words[(word * 7 + paragraph) % 9]);
        control.Type(text + L".");
        REQUIRE(control.SendEngine(WLM_BREAKATLINEEND));
    }
}

void WriteInPane(HWND pane, const char* text) {
    REQUIRE(pane);
    const std::wstring wide = Widened(text);
    REQUIRE(SendMessageW(pane, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())));
}

std::filesystem::path OutputFolder() {
    wchar_t folder[MAX_PATH] = {};
    GetEnvironmentVariableW(L"WORDLOOM_PRINT_CHECK", folder, MAX_PATH);
    return folder;
}

}  // namespace

HMODULE LibraryModule() {
    static const HMODULE module = LoadLibraryW(L"wordloom.dll");
    return module;
}

int main(int argc, char** argv) {
    return RunTests(argc, argv);
}

TEST_CASE("the printed pages are the engine's pages, each with its header and footer") {
    const std::filesystem::path folder = OutputFolder();
    REQUIRE(!folder.empty());
    UsePrinter(kPrinter600);
    PrintingControl control([](RtcCreateBlock& block) {
        block.HeaderFooter = TRUE;
        block.MarginLeft = block.MarginRight = block.MarginTop = block.MarginBottom = 1000;
    });
    HWND panes[2] = {};
    control.SendEngine(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
    WriteInPane(panes[0], kHeader);
    WriteInPane(panes[1], kFooter);
    REQUIRE(control.Call(Export::rtcInsertPicture, (folder / L"picture.bmp").wstring()).Number == 0);
    REQUIRE(control.SendEngine(WLM_BREAKATLINEEND));
    WriteParagraphs(control, 40);

    const PrinterTray tray;
    REQUIRE(control.Call(Export::rtcPrint, 1, kNull, kNull, 0).Number == 1);
    const std::string job = tray.Take();
    std::ofstream(folder / L"job.ps", std::ios::binary) << job;
    const std::vector<std::string> pages = PrintedPages(job);
    const int pageCount = control.Call(Export::rtcPageCount).Number;
    CHECK(pageCount > 2);
    CHECK(static_cast<int>(pages.size()) == pageCount);

    std::vector<std::string> printed;
    for (const std::string& page : pages) {
        const std::vector<std::string> lines = LinesOf(page);
        REQUIRE(lines.size() > 2);
        CHECK(lines.front() == kHeader);
        CHECK(lines.back() == kFooter);
        printed.insert(printed.end(), lines.begin() + 1, lines.end() - 1);
    }
    CHECK(printed == EngineLines(control));
}
