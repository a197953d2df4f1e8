// The program that holds the library's code and resources itself, for tests of what no message reaches.
#include "base/module.h"
#include "host/startup.h"
#include "tests/support/library.h"
#include "tests/support/runner.h"

HMODULE LibraryModule() {
    [[maybe_unused]] static const bool attached = (RtcDllAttach(ThisModule()), true);
    return ThisModule();
}

int main(int argc, char** argv) {
    return RunTests(argc, argv);
}
