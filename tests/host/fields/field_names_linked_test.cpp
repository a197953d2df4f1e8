// The control's table of input-field names: lookups, growth, the engine's ids, the column and record of an entry,
// and keys built from names of any length.
#include <doctest/doctest.h>

#include <string>

#include "base/scoped.h"
#include "include/control_messages.h"
#include "include/designer.h"
#include "standin/shared/testing.h"
#include "tests/host/fields/field_control.h"

namespace {

std::wstring Numbered(int index) {
    return L"{Field " + std::to_wstring(index) + L"}";
}

std::wstring Upper(std::wstring text) {
    CharUpperW(text.data());
    return text;
}

}  // namespace

TEST_CASE("names are found regardless of case under ids from 10, and the caller's string comes back upper-cased") {
    const FieldControl fields;
    CHECK(fields.Table().Count == 0);
    CHECK(fields.Table().Capacity == 32);
    CHECK(fields.Lookup(L"{Amount}", FieldLookup::Find) == 0);
    CHECK(fields.Table().Count == 0);

    std::wstring name = L"{Amount}";
    CHECK(RtcFieldLookup(fields.Control(), name.data(), FieldLookup::Add) == 10);
    CHECK(name == L"{AMOUNT}");
    CHECK(RtcFieldName(fields.Control(), 10) != name.data());  // the table keeps a copy of its own
    CHECK(fields.Lookup(L"{due date}", FieldLookup::Add) == 11);
    for (const wchar_t* spelling : {L"{amount}", L"{AMOUNT}", L"{aMoUnT}"}) {
        CAPTURE(std::wstring(spelling));
        CHECK(fields.Lookup(spelling, FieldLookup::Find) == 10);
        CHECK(fields.Lookup(spelling, FieldLookup::Add) == 10);
    }
    CHECK(fields.NameOf(11) == L"{DUE DATE}");
    CHECK(fields.Table().Count == 2);
    CHECK(fields.Table().LargestId == 11);

    for (const FieldLookup mode : {FieldLookup::Find, FieldLookup::Add}) {
        CHECK(RtcFieldLookup(fields.Control(), nullptr, mode) == 0);
        CHECK(fields.Lookup(L"", mode) == 0);
    }
    CHECK(fields.Table().Count == 2);
}

TEST_CASE("the table grows by 32 entries whenever it is full, and keeps every entry") {
    const FieldControl fields;
    struct Step {
        int Entries;
        u32 Capacity;
    };
    constexpr Step kSteps[] = {{32, 32}, {33, 64}, {64, 64}, {65, 96}, {70, 96}};
    int added = 0;
    for (const Step& step : kSteps) {
        for (; added < step.Entries; ++added) REQUIRE(fields.Lookup(Numbered(added), FieldLookup::Add) == 10u + added);
        CAPTURE(step.Entries);
        CHECK(fields.Table().Count == static_cast<u32>(step.Entries));
        CHECK(fields.Table().Capacity == step.Capacity);
    }
    for (int index = 0; index < added; ++index) {
        CAPTURE(index);
        CHECK(fields.Lookup(Numbered(index), FieldLookup::Find) == 10u + index);
        CHECK(fields.NameOf(10 + index) == Upper(Numbered(index)));
    }
}

TEST_CASE("a name entered under the engine's id raises the largest id, so that new names go on after it") {
    const FieldControl fields;
    CHECK(fields.Add(L"{Total}", 40) == 0);
    CHECK(fields.Lookup(L"{total}", FieldLookup::Find) == 40);
    CHECK(fields.Lookup(L"{Tax}", FieldLookup::Add) == 41);
    CHECK(fields.Add(L"{Rate}", 20) == 0);  // a lower id leaves the largest as it is
    CHECK(fields.Lookup(L"{Rate}", FieldLookup::Find) == 20);
    CHECK(fields.Lookup(L"{Net}", FieldLookup::Add) == 42);

    std::wstring name = L"{mixed Case}";
    CHECK(RtcFieldAdd(fields.Control(), name.data(), 50) == 0);
    CHECK(name == L"{MIXED CASE}");
    CHECK(RtcFieldAdd(fields.Control(), nullptr, 60) == 0);
    CHECK(fields.Add(L"", 61) == 0);
    CHECK(fields.Table().Count == 5);
    CHECK(fields.Table().LargestId == 50);
}

TEST_CASE("memory refused while adding leaves the table as it was, with the stated answers") {
    enum class Operation { Lookup, Add };
    struct Case {
        Operation Operation;
        bool Full;   // the block must grow first
        int Answer;  // of the refused operation
    };
    constexpr Case kCases[] = {
        {Operation::Lookup, true, 0},   // the block cannot grow
        {Operation::Lookup, false, 0},  // the key cannot be copied
        {Operation::Add, true, 0},
        {Operation::Add, false, -1},
    };
    for (const Case& row : kCases) {
        CAPTURE(static_cast<int>(row.Operation));
        CAPTURE(row.Full);
        const FieldControl fields;
        const int before = row.Full ? 32 : 5;
        for (int index = 0; index < before; ++index) REQUIRE(fields.Lookup(Numbered(index), FieldLookup::Add));
        const RtcFieldTable kept = fields.Table();
        SharedStandin().FailAllocation(1);
        const int answer = row.Operation == Operation::Lookup
                               ? static_cast<int>(fields.Lookup(L"{Refused}", FieldLookup::Add))
                               : fields.Add(L"{Refused}", 90);
        CHECK_FALSE(SharedStandin().AllocationFailurePending());
        SharedStandin().Reset();
        CHECK(answer == row.Answer);
        CHECK(fields.Table().Count == kept.Count);
        CHECK(fields.Table().LargestId == kept.LargestId);
        CHECK(fields.Lookup(L"{Refused}", FieldLookup::Find) == 0);
        CHECK(fields.Lookup(L"{Later}", FieldLookup::Add) == kept.LargestId + 1);
    }
}

TEST_CASE("an id not in the table answers -1 to the setters, and the getters their values for none") {
    const FieldControl fields;
    RtcControl& control = fields.Control();
    REQUIRE(fields.Lookup(L"{Present}", FieldLookup::Add) == 10);
    constexpr u32 kMissingId = 11;
    void* record = HostShrAlloc(control.Context, 20, control.Pool);
    REQUIRE(record);
    CHECK(RtcFieldSetColumn(control, kMissingId, 3, FakeObject(7)) == -1);
    CHECK(RtcFieldSetRecord(control, kMissingId, record) == -1);
    HostShrFree(control.Context, record);  // a record that was refused stays the caller's
    CHECK(RtcFieldSetColumnObject(control, kMissingId, FakeObject(5)) == -1);
    CHECK(RtcFieldColumn(control, kMissingId) == -1);
    CHECK(RtcFieldRecord(control, kMissingId) == nullptr);
    CHECK(RtcFieldColumnObject(control, kMissingId) == nullptr);
    CHECK(RtcFieldName(control, kMissingId) == nullptr);
    CHECK_FALSE(RtcFieldIsBound(control, kMissingId));

    // A new entry is bound to nothing.
    CHECK(RtcFieldColumn(control, 10) == 0);
    CHECK(RtcFieldRecord(control, 10) == nullptr);
    CHECK(RtcFieldColumnObject(control, 10) == nullptr);
    CHECK_FALSE(RtcFieldIsBound(control, 10));
}

TEST_CASE("an entry is bound once it has a column and a handle, and keeps its column object") {
    const FieldControl fields;
    RtcControl& control = fields.Control();
    REQUIRE(fields.Lookup(L"{Bound}", FieldLookup::Add) == 10);
    struct Case {
        i16 Column;
        uintptr_t Handle;
        bool Bound;
    };
    constexpr Case kCases[] = {{3, 77, true}, {3, 0, false}, {0, 77, false}, {1, 1, true}, {-2, 77, false}};
    for (const Case& row : kCases) {
        CAPTURE(row.Column);
        CAPTURE(row.Handle);
        CHECK(RtcFieldSetColumn(control, 10, row.Column, FakeObject(row.Handle)) == 0);
        CHECK(RtcFieldColumn(control, 10) == row.Column);
        CHECK(RtcFieldIsBound(control, 10) == row.Bound);
    }
    CHECK(RtcFieldSetColumnObject(control, 10, FakeObject(0x1234)) == 0);
    CHECK(RtcFieldColumnObject(control, 10) == FakeObject(0x1234));
}

TEST_CASE("a record that replaces another frees it, and setting the same record again keeps it") {
    const FieldControl fields;
    RtcControl& control = fields.Control();
    REQUIRE(fields.Lookup(L"{Computed}", FieldLookup::Add) == 10);
    void* first = HostShrAlloc(control.Context, 20, control.Pool);
    void* second = HostShrAlloc(control.Context, 20, control.Pool);
    REQUIRE((first && second));
    CHECK(RtcFieldSetRecord(control, 10, first) == 0);
    CHECK(RtcFieldRecord(control, 10) == first);
    const int blocks = SharedStandin().LiveBlocks();
    CHECK(RtcFieldSetRecord(control, 10, second) == 0);
    CHECK(SharedStandin().LiveBlocks() == blocks - 1);
    CHECK(RtcFieldSetRecord(control, 10, second) == 0);
    CHECK(SharedStandin().LiveBlocks() == blocks - 1);
    CHECK(RtcFieldRecord(control, 10) == second);
    CHECK(RtcFieldSetRecord(control, 10, nullptr) == 0);
    CHECK(SharedStandin().LiveBlocks() == blocks - 2);
}

TEST_CASE("a name of any length makes a key that fits the name buffer, and is known by it") {
    constexpr size_t kLongestName = kNameBufferLength - 3;  // with its braces and terminator
    for (const size_t length : {size_t{0}, size_t{1}, kLongestName, kLongestName + 1, size_t{5000}}) {
        CAPTURE(length);
        const FieldControl fields;
        std::wstring name(length, L'n');
        if (length) name.back() = L'z';  // so that a cut name differs from the whole one
        const std::wstring original = name;
        const std::wstring key = RtcFieldKey(fields.Control(), name.c_str());
        CHECK(key == L"{" + name.substr(0, kLongestName) + L"}");
        CHECK(RtcFieldIsName(fields.Window(), name.c_str()) == kFieldNameUnknown);
        REQUIRE(fields.Lookup(key, FieldLookup::Add) == 10);
        CHECK(RtcFieldIsName(fields.Window(), name.c_str()) == kFieldNameKnown);
        CHECK(name == original);
    }
}

TEST_CASE("a name is known by its key in any case, and a window without a control knows none") {
    const FieldControl fields;
    REQUIRE(fields.Lookup(L"{Customer}", FieldLookup::Add) == 10);
    std::wstring lower = L"customer";
    CHECK(RtcFieldIsName(fields.Window(), lower.c_str()) == kFieldNameKnown);
    CHECK(lower == L"customer");  // the caller's string is left alone
    CHECK(RtcFieldIsName(fields.Window(), L"{Customer}") == kFieldNameUnknown);
    CHECK(RtcFieldIsName(fields.Window(), L"Supplier") == kFieldNameUnknown);
    CHECK(RtcFieldIsName(fields.Window(), nullptr) == kFieldNameUnknown);
    CHECK(RtcFieldIsName(GetParent(fields.Window()), L"customer") == kFieldNameUnknown);
}

TEST_CASE("in the designer a record's texts go with the record, when another replaces it and when it is freed") {
    const FieldControl fields;
    RtcControl& control = fields.Control();
    DesignerContext designer{};
    const auto inDesigner = Override(control.Designer, &designer);
    REQUIRE(fields.Lookup(L"{Total}", FieldLookup::Add) == 10);
    const auto setRecord = [&fields](const RtcComputeBlock& block) {
        SendMessageW(fields.Window(), RCM_SETFIELDRECORD, 0, reinterpret_cast<LPARAM>(&block));
    };
    const int blocks = SharedStandin().LiveBlocks();
    setRecord({L"total", L"a + b", {}, L"0.00"});
    CHECK(SharedStandin().LiveBlocks() == blocks + 4);
    setRecord({L"total", L"a", {}, nullptr});
    CHECK(SharedStandin().LiveBlocks() == blocks + 3);
    CHECK(RtcFieldSetRecord(control, 10, nullptr) == 0);
    CHECK(SharedStandin().LiveBlocks() == blocks);
}
