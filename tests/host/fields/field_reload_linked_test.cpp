// Rebuilding the control's table of field names from the fields of its document.
#include <doctest/doctest.h>

#include <string>

#include "host/fields/field_reload.h"
#include "standin/shared/testing.h"
#include "tests/host/fields/field_control.h"

TEST_CASE("a reload enters every field of the document under its id, and new names go on after the largest") {
    const FieldControl fields;
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Merge) == 1);  // only the engine's empty entry
    CHECK(fields.Table().Count == 0);
    fields.InsertField(12, L"{Name}");
    fields.InsertField(15, L"{city}");
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Merge) == 1);
    CHECK(fields.Lookup(L"{NAME}", FieldLookup::Find) == 12);
    CHECK(fields.Lookup(L"{City}", FieldLookup::Find) == 15);
    CHECK(fields.NameOf(15) == L"{CITY}");
    CHECK(fields.Lookup(L"{Street}", FieldLookup::Add) == 16);
    CHECK(RtcFieldSetColumn(fields.Control(), 12, 2, FakeObject(9)) == 0);

    // Again, the entries stay as they are, bindings and all.
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Merge) == 1);
    CHECK(fields.Table().Count == 3);
    CHECK(fields.Table().LargestId == 16);
    CHECK(RtcFieldColumn(fields.Control(), 12) == 2);

    // A reset keeps only what the document has.
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Reset) == 1);
    CHECK(fields.Table().Count == 2);
    CHECK(fields.Table().Capacity == 32);
    CHECK(fields.Table().LargestId == 15);
    CHECK(fields.Lookup(L"{Street}", FieldLookup::Find) == 0);
    CHECK(RtcFieldColumn(fields.Control(), 12) == 0);
}

TEST_CASE("a reset frees the keys and records of the old table, and one refused memory keeps the table") {
    const FieldControl fields;
    RtcControl& control = fields.Control();
    REQUIRE(fields.Lookup(L"{Old}", FieldLookup::Add) == 10);
    REQUIRE(RtcFieldSetRecord(control, 10, HostShrAlloc(control.Context, 20, control.Pool)) == 0);

    SharedStandin().FailAllocation(1);
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Reset) == -1);
    SharedStandin().Reset();
    CHECK(fields.NameOf(10) == L"{OLD}");
    CHECK(RtcFieldRecord(control, 10) != nullptr);

    const int blocks = SharedStandin().LiveBlocks();
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Reset) == 1);
    CHECK(fields.Table().Count == 0);
    CHECK(SharedStandin().LiveBlocks() == blocks - 2);  // the key and the record; the entries' block was replaced
}

TEST_CASE("an entry handed an id that the document later gave another field loses it, and the walk goes to the end") {
    const FieldControl fields;
    // Names the document does not have yet take 10 and 11 ...
    REQUIRE(fields.Lookup(L"{Alpha}", FieldLookup::Add) == 10);
    REQUIRE(fields.Lookup(L"{Beta}", FieldLookup::Add) == 11);
    REQUIRE(RtcFieldSetColumn(fields.Control(), 10, 4, FakeObject(44)) == 0);
    // ... which the document then gives to other fields, and Alpha arrives under an id of its own.
    fields.InsertField(10, L"{Gamma}");
    fields.InsertField(11, L"{Alpha}");
    fields.InsertField(12, L"{Delta}");

    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Merge) == 1);
    struct Expected {
        const wchar_t* Name;
        u32 Id;
    };
    constexpr Expected kExpected[] = {{L"{GAMMA}", 10}, {L"{ALPHA}", 11}, {L"{DELTA}", 12}};
    for (const Expected& row : kExpected) {
        CAPTURE(std::wstring(row.Name));
        CHECK(fields.Lookup(row.Name, FieldLookup::Find) == row.Id);
        CHECK(fields.NameOf(row.Id) == row.Name);
    }
    CHECK(RtcFieldColumn(fields.Control(), 11) == 4);  // Alpha keeps its binding under its new id
    CHECK(RtcFieldColumn(fields.Control(), 10) == 0);
    // Beta, which the document lacks, is kept under an id that no field of the document has.
    const u32 beta = fields.Lookup(L"{Beta}", FieldLookup::Find);
    CHECK(beta > 12);
    CHECK(fields.NameOf(beta) == L"{BETA}");
    CHECK(fields.Table().Count == 4);
    CHECK(fields.Lookup(L"{Epsilon}", FieldLookup::Add) == fields.Table().LargestId);
    CHECK(fields.Lookup(L"{Epsilon}", FieldLookup::Find) > beta);
}

TEST_CASE("a name that the document gives two fields keeps an entry for each") {
    const FieldControl fields;
    fields.InsertField(20, L"{Twice}");
    fields.InsertField(21, L"{twice}");
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Reset) == 1);
    CHECK(fields.NameOf(20) == L"{TWICE}");
    CHECK(fields.NameOf(21) == L"{TWICE}");
    CHECK(fields.Lookup(L"{Twice}", FieldLookup::Find) == 20);
}

TEST_CASE("a field without a name fails the reload, and the fields after it are still entered") {
    const FieldControl fields;
    fields.InsertField(10, L"{Before}");
    fields.InsertField(11, nullptr);
    fields.InsertField(12, L"{After}");
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Reset) == -1);
    CHECK(fields.NameOf(10) == L"{BEFORE}");
    CHECK(RtcFieldName(fields.Control(), 11) == nullptr);
    CHECK(fields.NameOf(12) == L"{AFTER}");
    CHECK(RtcFieldsReload(GetParent(fields.Window()), FieldReload::Merge) == -1);  // no control there
}

TEST_CASE("a field whose name memory refuses fails the reload, and the others are entered") {
    const FieldControl fields;
    fields.InsertField(10, L"{First}");
    fields.InsertField(11, L"{Second}");
    SharedStandin().FailAllocation(1);  // the copy of the first name
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Merge) == -1);
    CHECK_FALSE(SharedStandin().AllocationFailurePending());
    SharedStandin().Reset();
    CHECK(RtcFieldName(fields.Control(), 10) == nullptr);
    CHECK(fields.NameOf(11) == L"{SECOND}");
    CHECK(RtcFieldsReload(fields.Window(), FieldReload::Merge) == 1);
    CHECK(fields.NameOf(10) == L"{FIRST}");
}
