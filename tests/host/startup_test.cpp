#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "include/window_classes.h"
#include "tests/support/library.h"

namespace {

struct DefinedExport {
    std::optional<WORD> Ordinal;
    bool Named = true;
};

// The entries of the definition file, by name. Drive Z: is the Unix root under Wine.
std::map<std::string, DefinedExport> DefinedExports() {
    std::ifstream file("Z:" WORDLOOM_EXPORTS_FILE);
    REQUIRE(file);
    std::map<std::string, DefinedExport> exports;
    bool listing = false;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line.substr(0, line.find(';')));
        std::string name;
        if (!(words >> name)) continue;
        if (!listing) {
            listing = name == "EXPORTS";
            continue;
        }
        DefinedExport& entry = exports[name];
        for (std::string word; words >> word;) {
            if (word.starts_with('@')) entry.Ordinal = static_cast<WORD>(std::stoi(word.substr(1)));
            entry.Named = entry.Named && word != "NONAME";
        }
    }
    return exports;
}

// The names in the module's export table, each with its ordinal.
std::map<std::string, WORD> NamedExportsOf(HMODULE module) {
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* directory = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    const auto* names = reinterpret_cast<const DWORD*>(base + directory->AddressOfNames);
    const auto* indexes = reinterpret_cast<const WORD*>(base + directory->AddressOfNameOrdinals);
    std::map<std::string, WORD> exports;
    for (DWORD i = 0; i < directory->NumberOfNames; ++i) {
        exports[reinterpret_cast<const char*>(base + names[i])] = static_cast<WORD>(directory->Base + indexes[i]);
    }
    return exports;
}

DWORD WINAPI DoNothing(void*) {
    return 0;
}

}  // namespace

TEST_CASE("the exit procedure is the first export and can be called") {
    auto* const exitProcedure = LibraryExport<void WINAPI(int)>("WEP");
    CHECK((exitProcedure == LibraryExport<void WINAPI(int)>(MAKEINTRESOURCEA(1))));
    exitProcedure(0);
}

TEST_CASE("the library exports what its definition file lists, undecorated, and at the ordinals it states") {
    const std::map<std::string, DefinedExport> defined = DefinedExports();
    const std::map<std::string, WORD> exported = NamedExportsOf(LibraryModule());
    for (const auto& [name, entry] : defined) {
        INFO(name);
        CHECK(exported.contains(name) == entry.Named);
        if (!entry.Ordinal) continue;
        CHECK((GetProcAddress(LibraryModule(), MAKEINTRESOURCEA(*entry.Ordinal)) != nullptr));
        if (entry.Named) CHECK(exported.at(name) == *entry.Ordinal);
    }
    for (const auto& [name, ordinal] : exported) {
        INFO(name);
        CHECK(defined.contains(name));
    }
}

TEST_CASE("a thread that starts and ends leaves the window classes registered") {
    REQUIRE(LibraryModule());
    const HANDLE thread = CreateThread(nullptr, 0, DoNothing, nullptr, 0, nullptr);
    REQUIRE(thread);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    WNDCLASSW found{};
    CHECK(GetClassInfoW(LibraryModule(), kPaneClass, &found));
}
