#include "tests/support/scratch_folder.h"

#include <doctest/doctest.h>

#include "base/file.h"

ScratchFolder::ScratchFolder() {
    wchar_t parent[MAX_PATH];
    GetTempPathW(MAX_PATH, parent);
    path_ = parent + std::to_wstring(GetCurrentProcessId()) + L'-';
    do path_ += L'w';
    while (!CreateDirectoryW(path_.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

ScratchFolder::~ScratchFolder() {
    for (const std::wstring& file : FilesIn(path_)) {
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        CHECK(DeleteFileW(file.c_str()));
    }
    RemoveDirectoryW(path_.c_str());
}

std::wstring ScratchFolder::PathOf(std::wstring_view name) const {
    return path_ + L'\\' + std::wstring(name);
}

std::wstring ScratchFolder::Write(std::wstring_view name, std::string_view contents) const {
    const std::wstring path = PathOf(name);
    REQUIRE(FileWrite(OpenHostFile(path.c_str(), HostFileMode::Create).Get(), AsBytes(contents)));
    return path;
}

size_t ScratchFolder::FileCount() const {
    return FilesIn(path_).size();
}

std::string FileContents(const std::wstring& path) {
    const UniqueFile file = OpenHostFile(path.c_str(), HostFileMode::SharedRead);
    REQUIRE(file);
    std::vector<u8> bytes(FileRemaining(file.Get()));
    REQUIRE(FileRead(file.Get(), bytes) == bytes.size());
    return AsString(bytes);
}

std::vector<std::wstring> FilesIn(const std::wstring& folder) {
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return files;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(folder + L'\\' + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}
