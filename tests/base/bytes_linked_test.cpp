/*
 * Checks the byte writer and reader against one nine-byte record, then checks that a failure in
 * either one lasts, whichever call caused it.
 */
#include <doctest/doctest.h>

#include <array>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "standin/shared/testing.h"

namespace {

// By offset: a U8 at 0, an I16 at 1, a U32 at 3 and a UTF-16 unit at 7.
constexpr std::array<u8, 9> kRecord{0x01, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x92, 0xAC, 0x20};

}  // namespace

TEST_CASE("fields are written and read little-endian, with nothing between them") {
    ByteWriter writer;
    writer.U8(1);
    writer.I16(-2);
    writer.U32(0);
    writer.Utf16(std::array{L'\u20AC'});
    writer.PatchU32(3, 0x92345678);
    CHECK(writer.Ok());
    CHECK(std::ranges::equal(writer.Written(), kRecord));

    ByteReader reader(kRecord);
    CHECK(reader.U8() == 1);
    CHECK(reader.I16() == -2);
    CHECK(reader.U32() == 0x92345678);
    CHECK(reader.U16() == 0x20AC);
    CHECK((reader.Ok() && reader.AtEnd()));
}

TEST_CASE("a reader that has been sent past the end gives zeros for good") {
    ByteReader reader(kRecord);
    reader.Skip(6);
    SUBCASE("by a field") {
        // Three of the nine bytes are left, one too few.
        CHECK(reader.U32() == 0);
    }
    SUBCASE("by a count that would wrap") {
        CHECK(reader.Bytes(SIZE_MAX).empty());
    }
    SUBCASE("by a seek") {
        reader.Seek(kRecord.size() + 1);
    }
    reader.Seek(0);
    // The first byte is 1, so a zero shows that seeking back did not clear the failure.
    CHECK(reader.U8() == 0);
    CHECK_FALSE(reader.Ok());
}

TEST_CASE("a writer that has failed stays failed") {
    ByteWriter writer;
    writer.U16(1);
    SUBCASE("for lack of memory") {
        SharedStandin().FailAllocation(1);
        writer.Bytes(kRecord);
    }
    SUBCASE("by a patch beyond the end") {
        // Two bytes are written; a U16 at offset 1 would need a third.
        writer.PatchU16(1, 0);
    }
    SUBCASE("by a count that would wrap") {
        writer.Zeros(SIZE_MAX);
    }
    writer.U8(1);
    CHECK_FALSE(writer.Ok());
    CHECK(writer.Position() == 2);
}
