// The library under test, as a host sees it.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

// The module with the library's classes and resources, started at the first call. Each test program defines it.
HMODULE LibraryModule();

// An export of the DLL, by name or by MAKEINTRESOURCEA(ordinal): LibraryExport<void WINAPI(int)>("WEP")(0).
template <typename Function>
Function* LibraryExport(const char* name) {
    void* address = reinterpret_cast<void*>(GetProcAddress(LibraryModule(), name));
    REQUIRE(address);
    return reinterpret_cast<Function*>(address);
}
