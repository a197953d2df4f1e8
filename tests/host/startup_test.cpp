#include "tests/support/library.h"

TEST_CASE("the exit procedure is the first export and can be called") {
    auto* const exitProcedure = LibraryExport<void WINAPI(int)>("WEP");
    CHECK((exitProcedure == LibraryExport<void WINAPI(int)>(MAKEINTRESOURCEA(1))));
    exitProcedure(0);
}
