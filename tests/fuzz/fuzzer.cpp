// The fuzzer: feeds one reader damaged copies of its seeds and keeps each input that leaves a broken document.
//
//   fuzzer --reader NAME --seed S --count N [--start I] [--out FOLDER] [--seconds T]
//   fuzzer --list
//
// Inputs I to N - 1 of seed S run in order; the first ones are the reader's seeds as they are. Before each, the input
// goes to FOLDER/current.bin and its reader, seed and index to FOLDER/current.txt, so that whoever runs the program can
// keep the input that crashed or hung it. One that fails the document check is kept by the program itself in
// FOLDER/found/<reader>-<seed>-<index>.bin, and the run goes on in a fresh window. An input that runs longer than T
// seconds ends the program with kHangExitCode. Answers 0 when nothing was found, 1 when something was, 2 for bad
// arguments.
#include <windows.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/module.h"
#include "host/startup.h"
#include "include/engine/styles.h"
#include "tests/fuzz/mutations.h"
#include "tests/fuzz/readers.h"
#include "tests/support/crash_handler.h"
#include "tests/support/global_guard.h"
#include "tests/support/scratch_folder.h"

HMODULE LibraryModule() {
    [[maybe_unused]] static const bool attached = (RtcDllAttach(ThisModule()), true);
    return ThisModule();
}

namespace {

constexpr UINT kHangExitCode = 4;
constexpr UINT kHeapExitCode = 5;
constexpr int kArgumentsExitCode = 2;
constexpr u32 kInputsPerWindow = 100;
constexpr DWORD kWatchInterval = 100;

struct Options {
    const FuzzReader* Reader = nullptr;
    u32 Seed = 1;
    u32 Start = 0;
    u32 Count = 0;
    std::string Out = "build/fuzz";
    u32 Seconds = 5;
};

// Ends the process when one input has run too long. Only the program's own thread touches the window; this one
// reads a clock.
class Watchdog {
public:
    explicit Watchdog(u32 seconds) : limit_(1000ull * seconds) {
        CloseHandle(CreateThread(nullptr, 0, Watch, this, 0, nullptr));
    }
    void Begin(u32 index) {
        index_ = index;
        started_ = GetTickCount64();
    }
    void End() { started_ = 0; }

private:
    static DWORD WINAPI Watch(void* self) {
        const auto& watchdog = *static_cast<Watchdog*>(self);
        for (;; Sleep(kWatchInterval)) {
            const u64 started = watchdog.started_;
            if (started == 0 || GetTickCount64() - started <= watchdog.limit_) continue;
            std::fflush(stdout);
            std::fprintf(stderr, "HANG: input %u ran longer than %llu ms\n", watchdog.index_.load(), watchdog.limit_);
            std::fflush(stderr);
            TerminateProcess(GetCurrentProcess(), kHangExitCode);
        }
    }

    const u64 limit_;
    std::atomic<u64> started_ = 0;
    std::atomic<u32> index_ = 0;
};

bool ParseNumber(const char* text, u32& value) {
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(text, &end, 10);
    value = static_cast<u32>(parsed);
    return *text && !*end;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int at = 1; at + 1 < argc; at += 2) {
        const std::string name = argv[at];
        const char* value = argv[at + 1];
        const bool good = name == "--reader"    ? (options.Reader = FuzzReaderNamed(value)) != nullptr
                          : name == "--seed"    ? ParseNumber(value, options.Seed)
                          : name == "--start"   ? ParseNumber(value, options.Start)
                          : name == "--count"   ? ParseNumber(value, options.Count)
                          : name == "--seconds" ? ParseNumber(value, options.Seconds)
                          : name == "--out"     ? (options.Out = value, true)
                                                : false;
        if (!good) return false;
    }
    return argc % 2 == 1 && options.Reader;
}

std::string InputName(const Options& options, u32 index) {
    return std::string(options.Reader->Name) + "-" + std::to_string(options.Seed) + "-" + std::to_string(index);
}

void SaveCurrent(const Options& options, u32 index, const FuzzInput& input) {
    const std::string where =
        std::string(options.Reader->Name) + " " + std::to_string(options.Seed) + " " + std::to_string(index) + "\n";
    WriteWholeFile(options.Out + "/current.bin", FuzzInputFile(input));
    WriteWholeFile(options.Out + "/current.txt", AsBytes(where));
}

// The first inputs are the seeds as they are; each later one is a damaged copy of one of them. Describes it in
// `activity`, for the report of a crash or a fault.
FuzzInput InputAt(const std::vector<FuzzSeed>& seeds, const Options& options, u32 index, std::string& activity) {
    activity = InputName(options, index);
    if (index < seeds.size()) {
        activity += ", the seed \"" + seeds[index].Name + "\"";
        return seeds[index].Input;
    }
    std::mt19937 random = InputGenerator(options.Seed, index);
    const FuzzSeed& seed = seeds[std::uniform_int_distribution<size_t>(0, seeds.size() - 1)(random)];
    activity += ", damaged from the seed \"" + seed.Name + "\"";
    return Mutate(seed.Input, random);
}

// Damage to the process's heaps spoils every later input, so it ends the run as a crash does.
void StopIfHeapDamaged(u32 index) {
    if (HeapValidate(GetProcessHeap(), 0, nullptr) && _heapchk() == _HEAPOK) return;
    std::printf("HEAP DAMAGE after input %u\n", index);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), kHeapExitCode);
}

int Run(const Options& options) {
    Watchdog watchdog(options.Seconds);
    watchdog.Begin(options.Start);
    const std::vector<FuzzSeed> seeds = options.Reader->Seeds();
    watchdog.End();
    if (seeds.empty()) {
        std::printf("%s: no seeds\n", options.Reader->Name);
        return EXIT_FAILURE;
    }
    std::unique_ptr<EngineWindow> window;
    u32 taken = 0;
    u32 found = 0;
    for (u32 index = options.Start; index < options.Count; ++index) {
        if (!window || index % kInputsPerWindow == 0) window = std::make_unique<EngineWindow>(WLS_UNDO);
        static std::string activity;
        const FuzzInput input = InputAt(seeds, options, index, activity);
        SaveCurrent(options, index, input);
        SetCrashContext(activity.c_str());
        watchdog.Begin(index);
        const FeedResult result = options.Reader->Feed(*window, input, index);
        window->TakeCodes();
        StopIfHeapDamaged(index);
        watchdog.End();
        taken += result.Taken ? 1 : 0;
        if (index < seeds.size()) std::printf("%s: %s\n", activity.c_str(), result.Taken ? "taken" : "refused");
        if (result.Fault.empty()) continue;
        const std::string path = options.Out + "/found/" + InputName(options, index);
        const std::string report = activity + ": " + result.Fault + "\n";
        WriteWholeFile(path + ".bin", FuzzInputFile(input));
        WriteWholeFile(path + ".log", AsBytes(report));
        std::printf("found %s.bin: %s", path.c_str(), report.c_str());
        ++found;
        window.reset();
    }
    window.reset();
    std::printf("done: %u inputs from %zu seeds, %u taken, %u found\n",
                options.Count - std::min(options.Start, options.Count), seeds.size(), taken, found);
    return found ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    InstallCrashHandler();
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const FuzzReader& reader : FuzzReaders()) std::printf("%s\n", reader.Name);
        return EXIT_SUCCESS;
    }
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: fuzzer --reader NAME --seed S --count N [--start I] [--out FOLDER] [--seconds T]\n");
        return kArgumentsExitCode;
    }
    GuardGlobalMemory(LibraryModule());
    return Run(options);
}
