// The program whose tests drive the built DLL.
#include "tests/support/library.h"
#include "tests/support/runner.h"

HMODULE LibraryModule() {
    static const HMODULE module = LoadLibraryW(L"wordloom.dll");
    return module;
}

int main(int argc, char** argv) {
    return RunTests(argc, argv);
}
