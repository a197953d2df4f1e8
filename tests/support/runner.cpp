#include "tests/support/runner.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/support/crash_handler.h"
#include "tests/support/library.h"

namespace {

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
    if (!LibraryModule()) {
        std::fprintf(stderr, "The library did not load: error %lu.\n", GetLastError());
        return EXIT_FAILURE;
    }
    return doctest::Context(argc, argv).run();
}
