// Files for a test: a folder that lasts as long as the test, and whole files as bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "include/integers.h"

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // Fails the test if a file in the folder is still open.
    ~ScratchFolder();

    std::wstring PathOf(std::wstring_view name) const;
    // Answers the path.
    std::wstring Write(std::wstring_view name, std::string_view contents) const;
    size_t FileCount() const;

private:
    std::wstring path_;
};

std::string FileContents(const std::wstring& path);

// The full paths of the files in `folder`, not those in its sub-folders.
std::vector<std::wstring> FilesIn(const std::wstring& folder);

inline std::span<const u8> AsBytes(std::string_view text) {
    return {reinterpret_cast<const u8*>(text.data()), text.size()};
}

inline std::string AsString(std::span<const u8> bytes) {
    return {bytes.begin(), bytes.end()};
}
