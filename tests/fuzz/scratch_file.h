// A file of this process's own for the readers that take a file, so that fuzzers running side by side do not share
// one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "include/integers.h"

// In the temporary folder, named for the process, with the extension given (".bmp").
std::wstring ScratchFilePath(std::wstring_view extension);

// Writes the file anew with exactly these bytes; false when any of them did not arrive.
bool WriteScratchFile(const std::wstring& path, std::span<const u8> bytes);
