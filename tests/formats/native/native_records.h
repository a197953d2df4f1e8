// A native file taken apart record by record, for the writer's tests: a reader of our own would only agree with the
// writer it shares its mistakes with.
#pragma once

#include <doctest/doctest.h>

#include <string>
#include <string_view>
#include <vector>

#include "include/integers.h"

struct WalkedRecord {
    u16 Tag = 0;
    std::string Payload;
    size_t Offset = 0;  // of the record's tag in the file

    u16 U16At(size_t at) const { return static_cast<u16>(Byte(at) | (Byte(at + 1) << 8)); }
    u32 U32At(size_t at) const { return U16At(at) | (u32{U16At(at + 2)} << 16); }
    u8 Byte(size_t at) const {
        REQUIRE(at < Payload.size());
        return static_cast<u8>(Payload[at]);
    }
};

// Every record, which must end exactly where the file does.
inline std::vector<WalkedRecord> WalkRecords(std::string_view file) {
    std::vector<WalkedRecord> records;
    size_t at = 0;
    while (at < file.size()) {
        REQUIRE(file.size() - at >= 4);
        const auto byte = [&](size_t offset) { return static_cast<u8>(file[at + offset]); };
        const u16 tag = static_cast<u16>(byte(0) | (byte(1) << 8));
        const size_t length = byte(2) | (byte(3) << 8);
        REQUIRE(file.size() - at - 4 >= length);
        records.push_back({tag, std::string(file.substr(at + 4, length)), at});
        at += 4 + length;
    }
    return records;
}

inline std::vector<u16> TagsOf(const std::vector<WalkedRecord>& records) {
    std::vector<u16> tags;
    for (const WalkedRecord& record : records) tags.push_back(record.Tag);
    return tags;
}

// The records with this tag, in file order.
inline std::vector<WalkedRecord> RecordsTagged(const std::vector<WalkedRecord>& records, u16 tag) {
    std::vector<WalkedRecord> found;
    for (const WalkedRecord& record : records) {
        if (record.Tag == tag) found.push_back(record);
    }
    return found;
}
