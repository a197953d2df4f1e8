/*
 * Names a file in the temporary folder by process id and writes it whole: process 1234 with ".rtf"
 * gets wordloom-fuzz-1234.rtf. The same extension gives the same path again, so a later input
 * replaces the earlier one.
 */
#include "tests/fuzz/scratch_file.h"

#include <windows.h>

std::wstring ScratchFilePath(std::wstring_view extension) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"wordloom-fuzz-" + std::to_wstring(GetCurrentProcessId()) + std::wstring(extension);
}

bool WriteScratchFile(const std::wstring& path, std::span<const u8> bytes) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // A short write counts as failure too.
    const bool whole =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return whole;
}
