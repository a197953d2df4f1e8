// How fast the engine works, beside the floors it must keep, measured in one run on this machine.
//
// The documents: paragraphs of 80 words, every tenth word bold or italic, in an 800 x 600 window. Each figure is
// printed with its floor; the program answers 1 when a figure misses its floor. Named subjects (typing, rtf, files,
// print) run alone.
#include <cstdio>
#include <cstring>

#include "tests/bench/bench_host.h"

namespace {

struct Subject {
    const char* Name;
    bool (*Run)(const Host& host);
};

constexpr Subject kSubjects[] = {
    {"typing", BenchTyping}, {"rtf", BenchRtf}, {"files", BenchFiles}, {"print", BenchPrint}};

bool Chosen(const Subject& subject, int count, char** names) {
    if (count < 2) return true;
    for (int at = 1; at < count; ++at) {
        if (std::strcmp(names[at], subject.Name) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int count, char** names) {
    if (!LoadLibraryW(L"wordloom.dll")) {
        std::printf("wordloom.dll could not be loaded\n");
        return 2;
    }
    const Host host;
    bool kept = true;
    for (const Subject& subject : kSubjects) {
        if (Chosen(subject, count, names)) kept &= subject.Run(host);
    }
    return kept ? 0 : 1;
}
