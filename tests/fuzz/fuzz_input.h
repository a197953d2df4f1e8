// One input of the fuzzer: the bytes of the blocks that a reader is handed, and the file that keeps them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "include/integers.h"

// An empty block stands for no block at all.
struct FuzzInput {
    std::vector<u8> Text;
    std::vector<u8> Scrap;
};

// The file: u32 text bytes, u32 scrap bytes, then the text block and the scrap block, little-endian.
std::vector<u8> FuzzInputFile(const FuzzInput& input);
// Nothing when the sizes in the file do not add up to its length.
std::optional<FuzzInput> FuzzInputFromFile(std::span<const u8> file);

// Whole files as bytes, by a path the program's own C library understands. False or nothing on any failure.
bool WriteWholeFile(const std::string& path, std::span<const u8> bytes);
std::optional<std::vector<u8>> ReadWholeFile(const std::string& path);
