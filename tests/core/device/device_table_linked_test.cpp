/*
 * Acquires and releases entries of the device table under made-up module keys. An acquire yields
 * an index and whether the entry is new; the index then serves to read, write and release the
 * record. The table has to be created before the first acquire, and each acquire is matched by a
 * release, because the entry is counted.
 */
#include <doctest/doctest.h>

#include "core/device/device_table.h"

namespace {

HINSTANCE Key(uintptr_t value) {
    return reinterpret_cast<HINSTANCE>(value);
}

}  // namespace

TEST_CASE("the windows of one module share an entry until the last lets it go") {
    REQUIRE(DeviceTableCreate());
    const auto first = DeviceTableAcquire(Key(0x10000));
    const auto second = DeviceTableAcquire(Key(0x10000));
    const auto other = DeviceTableAcquire(Key(0x20000));
    REQUIRE(first);
    REQUIRE(second);
    REQUIRE(other);
    CHECK(first->second == Acquired::New);
    CHECK(second->second == Acquired::Existing);
    CHECK(second->first == first->first);
    CHECK(other->first != first->first);

    DeviceInfo record = DeviceGetInfo(first->first);
    CHECK(record.Device().empty());
    REQUIRE(record.Names.Assign(L"winspool", L"Shared", L"NUL:"));
    DeviceSetInfo(first->first, record);
    // Two windows hold this entry, so the first release answers false and the record stays
    // readable; the second answers true, and a third finds nothing to release.
    CHECK(!DeviceTableRelease(first->first));
    CHECK(DeviceGetInfo(first->first).Device() == L"Shared");
    CHECK(DeviceTableRelease(first->first));
    CHECK(!DeviceTableRelease(first->first));

    // A freed entry is taken again, with a record of nothing.
    const auto again = DeviceTableAcquire(Key(0x30000));
    REQUIRE(again);
    // The key differs from the first one, yet the freed index is reused. The name "Shared" must
    // not show through to the new holder.
    CHECK(again->first == first->first);
    CHECK(again->second == Acquired::New);
    CHECK(DeviceGetInfo(again->first).Device().empty());
    CHECK(DeviceGetDC(again->first) == nullptr);
    CHECK(DeviceTableRelease(again->first));
    CHECK(DeviceTableRelease(other->first));

    // A window without an entry lays out like one without a printer.
    CHECK(DeviceGetInfo(kNoDeviceEntry).ResolutionX == 600);
    CHECK(!DeviceTableRelease(kNoDeviceEntry));
}
