// How fast the engine works, beside the floors it must keep, measured in one run on this machine.
//
// The documents: paragraphs of 80 words, every tenth word bold or italic, in an 800 x 600 window. Each figure is
// printed with its floor; the program answers 1 when a figure misses its floor.
#include <cstdio>

#include "tests/bench/bench_host.h"

int main() {
    if (!LoadLibraryW(L"wordloom.dll")) {
        std::printf("wordloom.dll could not be loaded\n");
        return 2;
    }
    const Host host;
    bool kept = BenchTyping(host);
    kept &= BenchRtf(host);
    kept &= BenchFiles(host);
    return kept ? 0 : 1;
}
