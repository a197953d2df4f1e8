#include "tests/support/leak_checks.h"

#include <windows.h>

#include <doctest/doctest.h>
#include <malloc.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "standin/grid/testing.h"
#include "standin/shared/testing.h"
#include "tests/support/crash_handler.h"
#include "tests/support/quiet_listener.h"

namespace {

struct Holdings {
    int GdiObjects = 0;
    int HostBlocks = 0;
    int HostContexts = 0;
};

struct Suspect {
    std::string File;
    std::string Name;
    Holdings Gain;
};

std::vector<Suspect> suspects;
bool heapDamaged = false;

// Wine keeps no count, but its handles are small numbers.
int CountGdiObjects() {
    constexpr UINT_PTR kFirstHandle = 32;
    int count = 0;
    for (UINT_PTR handle = kFirstHandle; handle <= MAXWORD; ++handle) {
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    }
    return count;
}

Holdings CountHoldings() {
    return {CountGdiObjects(), SharedStandin().LiveBlocks(), SharedStandin().LiveContexts()};
}

Holdings GainSince(const Holdings& before, const Holdings& now) {
    return {now.GdiObjects - before.GdiObjects, now.HostBlocks - before.HostBlocks,
            now.HostContexts - before.HostContexts};
}

// Damage stays, so only the first case to show it is named.
void CheckHeaps(const char* caseName) {
    if (heapDamaged || (HeapValidate(GetProcessHeap(), 0, nullptr) && _heapchk() == _HEAPOK)) return;
    heapDamaged = true;
    std::printf("HEAP DAMAGE in: %s\n", caseName);
}

void ResetStandins() {
    SharedStandin().Reset();
    GridStandin().Reset();
}

class CaseWatcher : public QuietListener {
public:
    using QuietListener::QuietListener;

    void test_run_start() override { holdings_ = CountHoldings(); }

    void test_case_start(const doctest::TestCaseData& testCase) override {
        case_ = &testCase;
        SetCrashContext(testCase.m_name);
    }

    void test_case_reenter(const doctest::TestCaseData&) override { ResetStandins(); }

    void test_case_end(const doctest::CurrentTestCaseStats&) override {
        ResetStandins();
        CheckHeaps(case_->m_name);
        const Holdings before = std::exchange(holdings_, CountHoldings());
        const Holdings gain = GainSince(before, holdings_);
        if (gain.GdiObjects > 0 || gain.HostBlocks > 0 || gain.HostContexts > 0) {
            suspects.push_back({case_->m_file.c_str(), case_->m_name, gain});
        }
    }

private:
    const doctest::TestCaseData* case_ = nullptr;
    Holdings holdings_;
};

REGISTER_LISTENER("leaks", 1, CaseWatcher);

// A filter that matches the text, in which a comma or a backslash would mean something.
std::string FilterFor(std::string text) {
    for (char& character : text) character = character == ',' || character == '\\' ? '?' : character;
    return text;
}

void RunAgain(const Suspect& suspect) {
    doctest::Context context;
    context.setOption("quiet", true);
    context.addFilter("source-file", FilterFor(suspect.File).c_str());
    context.addFilter("test-case", FilterFor(suspect.Name).c_str());
    context.run();
}

}  // namespace

// The system and the library both keep some things from their first use on. A leak grows every time.
bool CasesLeftNothingBehind() {
    // The first rerun may only refill the system's cache of DCs, from which later cases have taken.
    constexpr int kReruns = 2;
    for (int rerun = 0; rerun < kReruns; ++rerun) {
        for (const Suspect& suspect : std::exchange(suspects, {})) RunAgain(suspect);
    }
    for (const auto& [file, name, gain] : suspects) {
        std::printf("LEAK of %d GDI objects, %d host blocks and %d host contexts in: %s\n", gain.GdiObjects,
                    gain.HostBlocks, gain.HostContexts, name.c_str());
    }
    return suspects.empty() && !heapDamaged;
}
