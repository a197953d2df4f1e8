// The computed record that RCM_SETFIELDRECORD gives a field's entry in the name table, which no message reads back.
#include <doctest/doctest.h>

#include <string>

#include "include/control_messages.h"
#include "standin/shared/testing.h"
#include "tests/host/fields/field_control.h"

namespace {

// Reads the control's table directly. Null means that the entry has no computed record.
const RtcComputeBlock* RecordOf(const FieldControl& fields, u32 id) {
    return static_cast<const RtcComputeBlock*>(RtcFieldRecord(fields.Control(), id));
}

// The answer is 0 whether the record was kept or not, so the tests have to look at the table to
// tell the two apart.
LRESULT SetRecord(const FieldControl& fields, const RtcComputeBlock& block) {
    return SendMessageW(fields.Window(), RCM_SETFIELDRECORD, 0, reinterpret_cast<LPARAM>(&block));
}

}  // namespace

TEST_CASE("a computed field's record holds copies of the block's texts, the last only when it is given") {
    const FieldControl fields;
    // Entries are numbered from 10 in the order they are added, which gives the identifiers used
    // below.
    REQUIRE(fields.Lookup(L"{Total}", FieldLookup::Add) == 10);
    REQUIRE(fields.Lookup(L"{Tax}", FieldLookup::Add) == 11);
    std::wstring name = L"total";
    std::wstring expression = L"price * count";
    std::wstring extra = L"#,##0.00";
    CHECK(SetRecord(fields, {name.c_str(), expression.c_str(), {}, extra.c_str()}) == 0);
    const RtcComputeBlock* record = RecordOf(fields, 10);
    REQUIRE(record);
    // The caller's strings are changed after the request. Had the record kept the pointers, its
    // name would now read "xxxxx".
    name.assign(L"xxxxx");
    expression.clear();
    extra.clear();
    CHECK(std::wstring(record->Name) == L"total");
    CHECK(std::wstring(record->Expression) == L"price * count");
    CHECK(std::wstring(record->Extra) == L"#,##0.00");
    // Only the entry whose name matches gets a record.
    CHECK(RecordOf(fields, 11) == nullptr);

    // A second record takes the place of the first.
    CHECK(SetRecord(fields, {L"TOTAL", L"net + tax", {}, nullptr}) == 0);
    // Fetched again, because the pointer from the first request need not outlive the replacement.
    record = RecordOf(fields, 10);
    REQUIRE(record);
    CHECK(std::wstring(record->Expression) == L"net + tax");
    // The first record's format is not carried over when the second gives none.
    CHECK(record->Extra == nullptr);
}

TEST_CASE("a record for a name the table does not know, or no block, is not kept") {
    const FieldControl fields;
    REQUIRE(fields.Lookup(L"{Total}", FieldLookup::Add) == 10);
    const int blocks = SharedStandin().LiveBlocks();
    CHECK(SetRecord(fields, {L"subtotal", L"a + b", {}, nullptr}) == 0);
    CHECK(SendMessageW(fields.Window(), RCM_SETFIELDRECORD, 0, 0) == 0);
    CHECK(RecordOf(fields, 10) == nullptr);
    CHECK(SharedStandin().LiveBlocks() == blocks);
}

TEST_CASE("a record whose memory is refused at any step is not kept, and leaves no block behind") {
    const FieldControl fields;
    REQUIRE(fields.Lookup(L"{Total}", FieldLookup::Add) == 10);
    const int blocks = SharedStandin().LiveBlocks();
    constexpr int kAllocations = 4;  // three texts and the record
    for (int nth = 1; nth <= kAllocations; ++nth) {
        CAPTURE(nth);
        // Each round refuses a later allocation, so round 4 has three copied texts to release.
        SharedStandin().FailAllocation(nth);
        CHECK(SetRecord(fields, {L"total", L"a + b", {}, L"0.00"}) == 0);
        // A failure still pending would mean that the request made fewer than nth allocations and
        // the round tested nothing.
        CHECK_FALSE(SharedStandin().AllocationFailurePending());
        SharedStandin().Reset();
        CHECK(RecordOf(fields, 10) == nullptr);
        CHECK(SharedStandin().LiveBlocks() == blocks);
    }
}
