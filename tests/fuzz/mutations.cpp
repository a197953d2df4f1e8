#include "tests/fuzz/mutations.h"

#include <array>

namespace {

using Bytes = std::vector<u8>;

constexpr size_t kMostDamage = 3;
// Long enough to double a font entry of 100 bytes or a line record with its runs.
constexpr size_t kLongestChunk = 128;
// Room behind a count that was made large, for the entries that it now claims.
constexpr size_t kLongestJunk = 1024;

constexpr std::array<u32, 11> kEdgeValues = {0,      1,      0x7F,       0x80,       0xFF,      0x7FFF,
                                             0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
constexpr std::array<size_t, 3> kWidths = {1, 2, 4};

size_t Below(std::mt19937& random, size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random);
}

bool OneIn(std::mt19937& random, size_t chances) {
    return Below(random, chances) == 0;
}

void FlipBit(Bytes& bytes, std::mt19937& random) {
    if (bytes.empty()) return;
    bytes[Below(random, bytes.size())] ^= static_cast<u8>(1u << Below(random, 8));
}

// An edge value in a field of 1, 2 or 4 bytes at `at`.
void SetEdgeValueAt(Bytes& bytes, size_t at, std::mt19937& random) {
    const size_t width = kWidths[Below(random, kWidths.size())];
    if (at > bytes.size() || bytes.size() - at < width) return;
    const u32 value = kEdgeValues[Below(random, kEdgeValues.size())];
    for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<u8>(value >> (8 * i));
}

// The same anywhere, aligned or not.
void SetEdgeValue(Bytes& bytes, std::mt19937& random) {
    size_t at = Below(random, bytes.size());
    if (OneIn(random, 2)) at &= ~size_t{3};
    SetEdgeValueAt(bytes, at, random);
}

void Truncate(Bytes& bytes, std::mt19937& random) {
    bytes.resize(Below(random, bytes.size()));
}

void ExtendWithJunk(Bytes& bytes, std::mt19937& random) {
    const size_t count = 1 + Below(random, OneIn(random, 4) ? kLongestJunk : kLongestChunk);
    for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<u8>(random()));
}

struct Chunk {
    size_t At;
    size_t Length;
};

Chunk AnyChunk(const Bytes& bytes, std::mt19937& random) {
    const size_t at = Below(random, bytes.size());
    return {at, 1 + Below(random, std::min(kLongestChunk, bytes.size() - at))};
}

void DuplicateChunk(Bytes& bytes, std::mt19937& random) {
    if (bytes.empty()) return;
    const Chunk chunk = AnyChunk(bytes, random);
    const Bytes copy(bytes.begin() + static_cast<std::ptrdiff_t>(chunk.At),
                     bytes.begin() + static_cast<std::ptrdiff_t>(chunk.At + chunk.Length));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(Below(random, bytes.size() + 1)), copy.begin(),
                 copy.end());
}

void DeleteChunk(Bytes& bytes, std::mt19937& random) {
    if (bytes.empty()) return;
    const Chunk chunk = AnyChunk(bytes, random);
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(chunk.At);
    bytes.erase(from, from + static_cast<std::ptrdiff_t>(chunk.Length));
}

// The last UTF-16 unit, the NUL of a good text block, becomes a letter.
void DropTextNul(Bytes& text, std::mt19937&) {
    if (text.size() < 2) return;
    text[text.size() - 2] = 'x';
    text[text.size() - 1] = 0;
}

// Whole characters go from the end, and the NUL is put back after those that are left.
void ShortenText(Bytes& text, std::mt19937& random) {
    const size_t characters = text.size() / 2;
    if (characters < 2) return;
    text.resize(2 * Below(random, characters - 1));
    text.insert(text.end(), {0, 0});
}

using Damage = void (*)(Bytes&, std::mt19937&);
constexpr std::array<Damage, 6> kAnyBlock = {FlipBit,        SetEdgeValue,   Truncate,
                                             ExtendWithJunk, DuplicateChunk, DeleteChunk};
constexpr std::array<Damage, 2> kTextOnly = {DropTextNul, ShortenText};

void DamageOnce(FuzzInput& input, std::span<const u32> fields, std::mt19937& random) {
    // Without a scrap the text block alone is pasted, and it is then believed up to its NUL.
    if (OneIn(random, 16)) {
        input.Scrap.clear();
        return;
    }
    if (!fields.empty() && OneIn(random, 4)) {
        SetEdgeValueAt(input.Scrap, fields[Below(random, fields.size())], random);
        return;
    }
    if (OneIn(random, 6)) {
        kTextOnly[Below(random, kTextOnly.size())](input.Text, random);
        return;
    }
    Bytes& block = OneIn(random, 4) ? input.Text : input.Scrap;
    kAnyBlock[Below(random, kAnyBlock.size())](block, random);
}

}  // namespace

std::mt19937 InputGenerator(u32 seed, u32 index) {
    std::seed_seq sequence{seed, index};
    return std::mt19937(sequence);
}

FuzzInput Mutate(const FuzzInput& input, std::span<const u32> fields, std::mt19937& random) {
    FuzzInput damaged = input;
    for (size_t count = 1 + Below(random, kMostDamage); count > 0; --count) DamageOnce(damaged, fields, random);
    return damaged;
}
