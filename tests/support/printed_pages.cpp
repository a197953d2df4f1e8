#include "tests/support/printed_pages.h"

#include <windows.h>

#include "tests/support/scratch_folder.h"

namespace {

using UnixName = char*(CDECL*)(const wchar_t*);

// Wine hands out the host's path of a file; the caller frees it from the process heap.
std::string UnixPathOf(const std::wstring& path) {
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = unixName ? unixName(path.c_str()) : nullptr;
    if (!name) return {};
    std::string result(name);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// Runs a command of the host's shell in `folder`. Wine starts a host program without a process to wait for, so the
// command leaves its exit code in a file, which is waited for.
bool RunOnHost(const std::string& command, const ScratchFolder& folder) {
    const std::wstring marker = folder.PathOf(L"exit-code");
    const std::string script = "cd '" + UnixPathOf(folder.PathOf(L"")) + "' && (" + command + "); echo $? > exit-code";
    std::wstring line = L"/bin/sh -c \"" + std::wstring(script.begin(), script.end()) + L"\"";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    constexpr int kTries = 600;
    for (int tries = 0; tries < kTries && GetFileAttributesW(marker.c_str()) == INVALID_FILE_ATTRIBUTES; ++tries)
        Sleep(100);
    // The shell may still be writing the code.
    Sleep(50);
    const bool ran = GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES && FileContents(marker) == "0\n";
    DeleteFileW(marker.c_str());
    return ran;
}

}  // namespace

std::vector<std::string> PrintedPages(const std::string& postScript) {
    const ScratchFolder folder;
    folder.Write(L"job.ps", postScript);
    // Ghostscript reads a drive letter with its colon as a device of its own, so it is given names in the folder.
    if (!RunOnHost("ps2pdf job.ps job.pdf && pdftotext -layout job.pdf job.txt", folder)) return {};
    const std::string all = FileContents(folder.PathOf(L"job.txt"));
    for (const wchar_t* name : {L"job.ps", L"job.pdf", L"job.txt"}) DeleteFileW(folder.PathOf(name).c_str());
    std::vector<std::string> pages;
    size_t from = 0;
    // pdftotext ends every page with a form feed.
    for (size_t end; (end = all.find('\f', from)) != std::string::npos; from = end + 1)
        pages.push_back(all.substr(from, end - from));
    return pages;
}
