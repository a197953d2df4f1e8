/*
 * Packs the two blocks of an input into one run of bytes and splits such a run again, and
 * separately moves whole files to and from disk. The packing does no file access, so a caller
 * joins the two halves itself. Every failure comes back as a return value.
 */
#include "tests/fuzz/fuzz_input.h"

#include <cstdio>
#include <memory>

namespace {

constexpr size_t kSizeWords = 8;

// Low byte first, whatever the machine's order: 258 becomes 2, 1, 0, 0. Bits above the 32nd are
// dropped.
void AppendU32(std::vector<u8>& bytes, size_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<u8>(value >> shift));
}

// Does not check the range: the caller must ensure that four bytes exist from `at`.
size_t U32At(std::span<const u8> bytes, size_t at) {
    size_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<size_t>(bytes[at + i]) << (8 * i);
    return value;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueCFile = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::vector<u8> FuzzInputFile(const FuzzInput& input) {
    std::vector<u8> file;
    AppendU32(file, input.Text.size());
    AppendU32(file, input.Scrap.size());
    file.insert(file.end(), input.Text.begin(), input.Text.end());
    file.insert(file.end(), input.Scrap.begin(), input.Scrap.end());
    return file;
}

std::optional<FuzzInput> FuzzInputFromFile(std::span<const u8> file) {
    if (file.size() < kSizeWords) return std::nullopt;
    const size_t text = U32At(file, 0);
    const size_t scrap = U32At(file, 4);
    // Testing the text size first keeps the second subtraction from wrapping below zero. A 13-byte
    // file has 5 bytes of blocks, so a text size of 2 demands a scrap size of 3.
    if (text > file.size() - kSizeWords || scrap != file.size() - kSizeWords - text) return std::nullopt;
    const std::span<const u8> blocks = file.subspan(kSizeWords);
    return FuzzInput{{blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(text)},
                     {blocks.begin() + static_cast<std::ptrdiff_t>(text), blocks.end()}};
}

bool WriteWholeFile(const std::string& path, std::span<const u8> bytes) {
    const UniqueCFile file(std::fopen(path.c_str(), "wb"));
    // Buffered bytes may fail to reach the file only at the flush, and FileCloser drops the result
    // of fclose.
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0;
}

std::optional<std::vector<u8>> ReadWholeFile(const std::string& path) {
    const UniqueCFile file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::vector<u8> bytes;
    u8 buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, file.get()))
        bytes.insert(bytes.end(), buffer, buffer + read);
    // fread gives 0 at the end and on an error alike; without this a partial read would pass for
    // the whole file.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}
