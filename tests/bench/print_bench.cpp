// Printing one page per range, as the host's own job does: 200 pages must cost no more than about ten times 20
// pages, so a range starts where its page starts instead of building every page before it again.
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "include/engine_messages.h"
#include "include/print_blocks.h"
#include "tests/bench/bench_host.h"

namespace {

constexpr int kParagraphs = 2700;
constexpr u16 kFewPages = 20;
constexpr u16 kManyPages = 200;
constexpr double kLimit = 12;
// The few pages take a twentieth of a second, where the machine's noise weighs most: they get more rounds.
constexpr int kRounds = 3;
constexpr int kFewRounds = 10;
constexpr WPARAM kRange = 5;

// Each page on a recording DC of its own, as each page of a job is a page of its own.
bool PrintPage(const Document& document, u16 page) {
    const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    PrintPageBlock block{};
    block.Target = dc;
    block.FirstPage = page;
    block.LastPage = page;
    block.ShownFirstPage = 1;
    const bool printed = document.Send(WLM_PRINT, kRange, reinterpret_cast<LPARAM>(&block)) == 1;
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
    return printed;
}

// The first `pages` pages, each a range; the remembered page starts are forgotten first.
double PrintFirstPages(const Document& document, u16 pages) {
    document.Send(WLM_SETTOPMARGIN, HIWORD(document.Send(WLM_GETLEFTTOPMARGINS)));
    const double start = Now();
    for (u16 page = 1; page <= pages; ++page) {
        if (!PrintPage(document, page)) {
            std::printf("page %u was not printed\n", page);
            return 1e9;
        }
    }
    return Now() - start;
}

}  // namespace

bool BenchPrint(const Host& host) {
    const Document document(host.Parent(), kParagraphs);
    document.Send(WLM_PAGINATEALL);
    const u16 pages = HIWORD(document.Send(WLM_GETPAGEPOS));
    if (pages < kManyPages) {
        std::printf("the document has %u pages, fewer than %u\n", pages, kManyPages);
        return false;
    }
    double few = 1e9;
    double many = 1e9;
    for (int round = 0; round < kFewRounds; ++round) few = std::min(few, PrintFirstPages(document, kFewPages));
    for (int round = 0; round < kRounds; ++round) many = std::min(many, PrintFirstPages(document, kManyPages));
    std::printf("%-52s %10.1f us\n", "print: 20 pages, one range each", few * 1e6);
    return ReportRatio("print: 200 pages against 20 pages", many / few, kLimit);
}
