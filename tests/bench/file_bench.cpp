// The native format and plain text, in and out, beside RTF: each load must be no slower than the RTF load of the
// same document, and a document ten times as long must take no more than about ten times as long. Text files are
// read and written through the control's memory, so every file goes in and out of the engine of a control.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "include/control_ids.h"
#include "include/engine_messages.h"
#include "include/host_shared.h"
#include "standin/machine/host_object.h"
#include "tests/bench/bench_host.h"

namespace {

constexpr int kParagraphs = 1000;
constexpr int kGrowth = 10;
constexpr int kRounds = 3;
constexpr auto kCreate = static_cast<WPARAM>(HostFileMode::SharedCreate);

struct Format {
    const char* Name;
    const wchar_t* File;
    UINT Save;
    UINT Load;
};

constexpr std::array kFormats{
    Format{"RTF", L"wordloom-bench.rtf", WLM_SAVERTFFILE, WLM_LOADRTFFILE},
    Format{"native", L"wordloom-bench.wld", WLM_SAVENATIVEFILE, WLM_LOADNATIVEFILE},
    Format{"text", L"wordloom-bench.txt", WLM_SAVETEXTFILE, WLM_LOADTEXTFILE},
};

struct Times {
    double Save = 1e9;
    double Load = 1e9;
};

int failures = 0;

std::wstring TemporaryName(const wchar_t* stem) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + stem;
}

double Timed(HWND engine, UINT message, WPARAM wParam, const std::wstring& file) {
    const double start = Now();
    const LRESULT done = SendMessageW(engine, message, wParam, reinterpret_cast<LPARAM>(file.c_str()));
    const double seconds = Now() - start;
    if (!done) {
        std::printf("message %u on %ls failed\n", message, file.c_str());
        ++failures;
    }
    return seconds;
}

// A control as the host makes it, in the benchmark's 800 x 600 frame, with word wrap on.
class Control {
public:
    explicit Control(HWND parent) {
        object_.Create(parent, RECT{0, 0, 800, 600});
        engine_ = GetDlgItem(object_.Window, IDC_ENGINE);
        if (!engine_) {
            std::printf("the control could not be made\n");
            ++failures;
        }
    }
    ~Control() { DestroyWindow(object_.Window); }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND Engine() const { return engine_; }

private:
    HostObject object_;
    HWND engine_ = nullptr;
};

// Each time is the best of a few rounds. The source document is the RTF file loaded into the control; a load that
// left the document without its text measured nothing.
std::array<Times, kFormats.size()> SaveAndLoad(const Host& host, int paragraphs) {
    std::array<Times, kFormats.size()> times{};
    const std::wstring source = TemporaryName(L"wordloom-bench-source.rtf");
    {
        const Document typed(host.Parent(), paragraphs);
        DeleteFileW(source.c_str());
        Timed(typed.Window(), WLM_SAVERTFFILE, kCreate, source);
    }
    const Control control(host.Parent());
    const HWND engine = control.Engine();
    Timed(engine, WLM_LOADRTFFILE, 0, source);
    const LRESULT length = SendMessageW(engine, WM_GETTEXTLENGTH, 0, 0);
    for (size_t index = 0; index < kFormats.size(); ++index) {
        const std::wstring file = TemporaryName(kFormats[index].File);
        for (int round = 0; round < kRounds; ++round) {
            DeleteFileW(file.c_str());
            times[index].Save = std::min(times[index].Save, Timed(engine, kFormats[index].Save, kCreate, file));
        }
    }
    for (size_t index = 0; index < kFormats.size(); ++index) {
        const std::wstring file = TemporaryName(kFormats[index].File);
        for (int round = 0; round < kRounds; ++round) {
            times[index].Load = std::min(times[index].Load, Timed(engine, kFormats[index].Load, 0, file));
            if (const LRESULT loaded = SendMessageW(engine, WM_GETTEXTLENGTH, 0, 0); loaded < length) {
                std::printf("the %s load lost text: %lld characters of %lld\n", kFormats[index].Name,
                            static_cast<long long>(loaded), static_cast<long long>(length));
                ++failures;
            }
        }
        DeleteFileW(file.c_str());
    }
    DeleteFileW(source.c_str());
    return times;
}

}  // namespace

bool BenchFiles(const Host& host) {
    const auto small = SaveAndLoad(host, kParagraphs);
    const auto large = SaveAndLoad(host, kParagraphs * kGrowth);
    const Times& rtf = small[0];
    bool kept = true;
    for (size_t index = 1; index < kFormats.size(); ++index) {
        const std::string name = kFormats[index].Name;
        kept &= Report((name + " load, 1,000 paragraphs").c_str(), small[index].Load, "the RTF load", rtf.Load);
        kept &= Report((name + " load, 10,000 paragraphs").c_str(), large[index].Load, "the RTF load", large[0].Load);
        std::printf("%-52s %10.1f us\n", (name + " save, 1,000 paragraphs").c_str(), small[index].Save * 1e6);
        kept &=
            ReportRatio((name + " load, 10,000 paragraphs / 1,000").c_str(), large[index].Load / small[index].Load, 12);
        kept &=
            ReportRatio((name + " save, 10,000 paragraphs / 1,000").c_str(), large[index].Save / small[index].Save, 12);
    }
    if (failures) std::printf("%d loads or saves failed, so the file figures are MISSED\n", failures);
    return kept && failures == 0;
}
