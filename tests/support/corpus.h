// Documents and pictures from elsewhere, in the folder that the environment variable WORDLOOM_CORPUS names.
#pragma once

#include <doctest/doctest.h>

#include "tests/support/scratch_folder.h"

// The files of one sub-folder. Without a corpus there are none, and the test's output says so.
inline std::vector<std::wstring> CorpusFiles(const std::wstring& subFolder) {
    const wchar_t* root = _wgetenv(L"WORDLOOM_CORPUS");
    if (!root || !*root) {
        MESSAGE("SKIPPED: WORDLOOM_CORPUS is not set");
        return {};
    }
    // Drive Z: is the Unix root under Wine.
    const std::vector<std::wstring> files =
        FilesIn((*root == L'/' ? L"Z:" : L"") + std::wstring(root) + L'/' + subFolder);
    REQUIRE(!files.empty());
    return files;
}

inline std::string FileNameOf(const std::wstring& path) {
    const std::wstring name = path.substr(path.rfind(L'\\') + 1);
    return {name.begin(), name.end()};
}
