#include "tests/support/runner.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/support/crash_handler.h"
#include "tests/support/global_guard.h"
#include "tests/support/leak_checks.h"
#include "tests/support/library.h"
#include "tests/support/printers.h"
#include "tests/support/quiet_listener.h"

namespace {

bool ranNoCase = false;

class EmptyRunWatcher : public QuietListener {
public:
    using QuietListener::QuietListener;
    void test_run_end(const doctest::TestRunStats& run) override { ranNoCase = run.numTestCasesPassingFilters == 0; }
};

REGISTER_LISTENER("empty run", 1, EmptyRunWatcher);

int Fail(const char* reason) {
    std::printf("FAILED: %s\n", reason);
    return EXIT_FAILURE;
}

// Focus, keys and the clipboard belong to a window station, so programs that run at once each need their own.
void EnterOwnWindowStation() {
    const std::wstring name = L"WordloomTests" + std::to_wstring(GetCurrentProcessId());
    SetProcessWindowStation(CreateWindowStationW(name.c_str(), 0, WINSTA_ALL_ACCESS, nullptr));
    SetThreadDesktop(CreateDesktopW(L"Default", nullptr, nullptr, 0, GENERIC_ALL, nullptr));
}

}  // namespace

int RunTests(int argc, char** argv) {
    InstallCrashHandler();
    EnterOwnWindowStation();
    InstallTestPrinters();
    if (!LibraryModule()) return Fail("the library did not load");
    GuardGlobalMemory(LibraryModule());
    if (doctest::Context(argc, argv).run() != EXIT_SUCCESS) return EXIT_FAILURE;
    if (ranNoCase) return Fail("no test case ran");
    if (!CasesLeftNothingBehind()) return Fail("a test case leaked, or damaged the heap");
    std::puts("All checks passed.");
    return EXIT_SUCCESS;
}
