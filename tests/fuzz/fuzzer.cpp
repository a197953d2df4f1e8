// The fuzzer: feeds one reader damaged copies of its seeds and keeps each input that leaves a broken document.
//
//   fuzzer --reader NAME --seed S --count N [--start I] [--out FOLDER] [--seconds T]
//   fuzzer --reader NAME --replay FILE [--seconds T]
//   fuzzer --list
//
// Inputs I to N - 1 of seed S run in order; the first ones are the reader's seeds as they are. Before each, the input
// goes to FOLDER/current.bin and its reader, seed and index to FOLDER/current.txt, so that whoever runs the program can
// keep the input that crashed or hung it. One that fails the document check is kept by the program itself in
// FOLDER/found/<reader>-<seed>-<index>.bin, and the run goes on in a fresh window. An input that runs longer than T
// seconds ends the program with kHangExitCode. Answers 0 when nothing was found, 1 when something was, 2 for bad
// arguments. A replay feeds one kept input from every starting place and prints what each did.
#include <windows.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/module.h"
#include "host/startup.h"
#include "include/engine/styles.h"
#include "tests/fuzz/fuzz_document.h"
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
    std::string Replay;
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

struct NumberOption {
    std::string_view Name;
    u32 Options::*Field;
};

constexpr NumberOption kNumberOptions[] = {
    {"--seed", &Options::Seed},
    {"--start", &Options::Start},
    {"--count", &Options::Count},
    {"--seconds", &Options::Seconds},
};

bool ParseOption(std::string_view name, const char* value, Options& options) {
    if (name == "--reader") return (options.Reader = FuzzReaderNamed(value)) != nullptr;
    if (name == "--out") return !(options.Out = value).empty();
    if (name == "--replay") return !(options.Replay = value).empty();
    const auto number = std::ranges::find(kNumberOptions, name, &NumberOption::Name);
    if (number == std::end(kNumberOptions)) return false;
    char* end = nullptr;
    options.*number->Field = static_cast<u32>(std::strtoul(value, &end, 10));
    return *value && !*end;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    if (argc % 2 == 0) return false;
    for (int at = 1; at + 1 < argc; at += 2) {
        if (!ParseOption(argv[at], argv[at + 1], options)) return false;
    }
    return options.Reader != nullptr;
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
    return Mutate(seed.Input, seed.Fields, random);
}

// Damage to the process's heaps spoils every later input, so it ends the run as a crash does.
void StopIfHeapDamaged(u32 index) {
    if (HeapValidate(GetProcessHeap(), 0, nullptr) && _heapchk() == _HEAPOK) return;
    std::printf("HEAP DAMAGE after input %u\n", index);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), kHeapExitCode);
}

// One run: the seeds, the window they are fed to, and what the inputs did so far.
class Session {
public:
    explicit Session(const Options& options) : options_(options), watchdog_(options.Seconds) {}

    int Replay() {
        const std::optional<std::vector<u8>> file = ReadWholeFile(options_.Replay);
        const std::optional<FuzzInput> input = file ? FuzzInputFromFile(*file) : std::nullopt;
        if (!input) {
            std::printf("%s: not a kept input\n", options_.Replay.c_str());
            return kArgumentsExitCode;
        }
        for (u32 place = 0; place < StartingPlaceCount(); ++place) {
            activity_ = options_.Replay + " from place " + std::to_string(place);
            SetCrashContext(activity_.c_str());
            EngineWindow window(WLS_UNDO);
            watchdog_.Begin(place);
            const FeedResult result = options_.Reader->Feed(window, *input, place);
            watchdog_.End();
            found_ += result.Fault.empty() ? 0 : 1;
            std::printf("place %u: %s%s\n", place, result.Taken ? "taken" : "refused",
                        result.Fault.empty() ? "" : (": " + result.Fault).c_str());
        }
        return found_ ? EXIT_FAILURE : EXIT_SUCCESS;
    }

    int Run() {
        watchdog_.Begin(options_.Start);
        seeds_ = options_.Reader->Seeds();
        watchdog_.End();
        if (seeds_.empty()) {
            std::printf("%s: no seeds\n", options_.Reader->Name);
            return EXIT_FAILURE;
        }
        for (u32 index = options_.Start; index < options_.Count; ++index) Feed(index);
        window_.reset();
        std::printf("done: %u inputs from %zu seeds, %u taken, %u found\n",
                    options_.Count - std::min(options_.Start, options_.Count), seeds_.size(), taken_, found_);
        return found_ ? EXIT_FAILURE : EXIT_SUCCESS;
    }

private:
    void Feed(u32 index) {
        if (!window_ || index % kInputsPerWindow == 0) window_ = std::make_unique<EngineWindow>(WLS_UNDO);
        const FuzzInput input = InputAt(seeds_, options_, index, activity_);
        SaveCurrent(options_, index, input);
        SetCrashContext(activity_.c_str());
        watchdog_.Begin(index);
        const FeedResult result = options_.Reader->Feed(*window_, input, index);
        window_->TakeCodes();
        StopIfHeapDamaged(index);
        watchdog_.End();
        taken_ += result.Taken ? 1 : 0;
        if (index < seeds_.size()) std::printf("%s: %s\n", activity_.c_str(), result.Taken ? "taken" : "refused");
        if (!result.Fault.empty()) Keep(index, input, result.Fault);
    }

    // The window may be broken, so the next input gets a new one.
    void Keep(u32 index, const FuzzInput& input, const std::string& fault) {
        const std::string path = options_.Out + "/found/" + InputName(options_, index);
        const std::string report = activity_ + ": " + fault + "\n";
        WriteWholeFile(path + ".bin", FuzzInputFile(input));
        WriteWholeFile(path + ".log", AsBytes(report));
        std::printf("found %s.bin: %s", path.c_str(), report.c_str());
        ++found_;
        window_.reset();
    }

    const Options& options_;
    Watchdog watchdog_;
    std::vector<FuzzSeed> seeds_;
    std::unique_ptr<EngineWindow> window_;
    std::string activity_;  // what the crash handler names
    u32 taken_ = 0;
    u32 found_ = 0;
};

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
                     "usage: fuzzer --reader NAME (--seed S --count N [--start I] [--out FOLDER] | --replay FILE) "
                     "[--seconds T]\n");
        return kArgumentsExitCode;
    }
    GuardGlobalMemory(LibraryModule());
    // The watchdog's thread runs until the process ends, so the session outlives main.
    static Session session(options);
    return options.Replay.empty() ? session.Run() : session.Replay();
}
