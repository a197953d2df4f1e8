#include "host/fields/field_names.h"

#include <algorithm>
#include <cwchar>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

#include "core/fields/field_table.h"
#include "host/control/control.h"
#include "include/control_messages.h"

namespace {

// A table is made with room for this many entries and grows by as many whenever it is full.
constexpr u32 kEntryStep = 32;

// The engine takes field ids as 16-bit words, so an id beyond this would reach it as another field's.
constexpr u32 kLargestFieldId = std::numeric_limits<u16>::max();

constexpr wchar_t kKeyOpen = L'{';
constexpr wchar_t kKeyClose = L'}';
// The two braces and the terminator around the name in a key.
constexpr size_t kKeyFrame = 3;

constexpr int kDone = 0;
constexpr int kMissing = -1;

RtcFieldEntry* EntryOf(const RtcControl& control, u32 id) {
    if (!control.Fields) return nullptr;
    const std::span<RtcFieldEntry> entries = control.Fields->InUse();
    const auto found = std::ranges::find(entries, id, &RtcFieldEntry::Id);
    return found == entries.end() ? nullptr : &*found;
}

// Room for the first entries; they are constructed as they are added.
RtcFieldEntry* AllocateEntries(const RtcControl& control) {
    return static_cast<RtcFieldEntry*>(HostShrAlloc(control.Context, kEntryStep * sizeof(RtcFieldEntry), control.Pool));
}

// Room for one more entry. False, with the table as it was, when it cannot grow.
bool MakeRoom(RtcControl& control) {
    RtcFieldTable& table = *control.Fields;
    if (table.Count < table.Capacity) return true;
    const u64 capacity = u64{table.Capacity} + kEntryStep;
    const u64 bytes = capacity * sizeof(RtcFieldEntry);
    if (bytes > std::numeric_limits<u32>::max()) return false;
    void* grown = HostShrRealloc(control.Context, table.Entries, static_cast<u32>(bytes));
    if (!grown) return false;
    table.Entries = static_cast<RtcFieldEntry*>(grown);
    table.Capacity = static_cast<u32>(capacity);
    return true;
}

// Appends an entry for a copy of `key`, once MakeRoom has made room. False, with nothing added, when the copy is
// refused.
bool Append(RtcControl& control, const wchar_t* key, u32 id) {
    RtcFieldTable& table = *control.Fields;
    wchar_t* copy = HostShrStrDup(control.Context, key, control.Pool);
    if (!copy) return false;
    std::construct_at(&table.Entries[table.Count], RtcFieldEntry{.Id = id, .Name = copy});
    ++table.Count;
    table.LargestId = std::max(table.LargestId, id);
    return true;
}

// No entry yet, and 10 the first id handed out.
RtcFieldTable FreshTable(RtcFieldEntry* entries) {
    return {.Capacity = kEntryStep, .LargestId = kFirstFieldId - 1, .Entries = entries};
}

// In the designer a record holds copies of the designer's texts, which go with it; at run time it holds the
// report's description, whose texts stay the report's.
void FreeRecord(const RtcControl& control, void* record) {
    if (!record) return;
    if (control.Designer) {
        const auto* texts = static_cast<const RtcComputeBlock*>(record);
        for (const wchar_t* text : {texts->Name, texts->Expression, texts->Extra}) {
            if (text) HostShrFree(control.Context, const_cast<wchar_t*>(text));
        }
    }
    HostShrFree(control.Context, record);
}

void FreeEntries(const RtcControl& control, std::span<RtcFieldEntry> entries) {
    for (RtcFieldEntry& entry : entries) {
        HostShrFree(control.Context, entry.Name);
        FreeRecord(control, entry.Record);
    }
}

bool IsEmpty(const wchar_t* name) {
    return !name || *name == L'\0';
}

}  // namespace

RtcFieldTable* RtcFieldTableCreate(const RtcControl& control) {
    RtcFieldEntry* entries = AllocateEntries(control);
    void* memory = entries ? HostShrAlloc(control.Context, sizeof(RtcFieldTable), control.Pool) : nullptr;
    if (!memory) {
        HostShrFree(control.Context, entries);
        return nullptr;
    }
    return new (memory) RtcFieldTable(FreshTable(entries));
}

bool RtcFieldTableReset(RtcControl& control) {
    RtcFieldEntry* entries = control.Fields ? AllocateEntries(control) : nullptr;
    if (!entries) return false;
    RtcFieldTable& table = *control.Fields;
    FreeEntries(control, table.InUse());
    HostShrFree(control.Context, table.Entries);
    table = FreshTable(entries);
    return true;
}

RtcFieldEntry* RtcFieldEntryNamed(const RtcControl& control, std::wstring_view key) {
    if (!control.Fields) return nullptr;
    const std::span<RtcFieldEntry> entries = control.Fields->InUse();
    const auto found =
        std::ranges::find(entries, key, [](const RtcFieldEntry& entry) { return std::wstring_view(entry.Name); });
    return found == entries.end() ? nullptr : &*found;
}

u32 RtcFieldNextId(const RtcControl& control) {
    if (!control.Fields || control.Fields->LargestId >= kLargestFieldId) return 0;
    return control.Fields->LargestId + 1;
}

u32 RtcFieldLookup(RtcControl& control, wchar_t* name, FieldLookup mode) {
    if (IsEmpty(name) || !control.Fields) return 0;
    CharUpperW(name);
    if (const RtcFieldEntry* entry = RtcFieldEntryNamed(control, name)) return entry->Id;
    const u32 id = mode == FieldLookup::Add ? RtcFieldNextId(control) : 0;
    return id && MakeRoom(control) && Append(control, name, id) ? id : 0;
}

int RtcFieldAdd(RtcControl& control, wchar_t* name, u32 id) {
    constexpr int kCopyRefused = -1;
    if (IsEmpty(name) || !control.Fields) return kDone;
    CharUpperW(name);
    if (!MakeRoom(control)) return kDone;
    return Append(control, name, id) ? kDone : kCopyRefused;
}

i16 RtcFieldColumn(const RtcControl& control, u32 id) {
    const RtcFieldEntry* entry = EntryOf(control, id);
    return entry ? entry->Column : i16{kMissing};
}

int RtcFieldSetColumn(RtcControl& control, u32 id, i16 column, GridObject* columnHandle) {
    RtcFieldEntry* entry = EntryOf(control, id);
    if (!entry) return kMissing;
    entry->Column = column;
    entry->ColumnHandle = columnHandle;
    return kDone;
}

void* RtcFieldRecord(const RtcControl& control, u32 id) {
    const RtcFieldEntry* entry = EntryOf(control, id);
    return entry ? entry->Record : nullptr;
}

// Setting the record an entry holds already keeps it.
int RtcFieldSetRecord(RtcControl& control, u32 id, void* record) {
    RtcFieldEntry* entry = EntryOf(control, id);
    if (!entry) return kMissing;
    void* old = std::exchange(entry->Record, record);
    if (old != record) FreeRecord(control, old);
    return kDone;
}

GridObject* RtcFieldColumnObject(const RtcControl& control, u32 id) {
    const RtcFieldEntry* entry = EntryOf(control, id);
    return entry ? entry->ColumnObject : nullptr;
}

int RtcFieldSetColumnObject(RtcControl& control, u32 id, GridObject* columnObject) {
    RtcFieldEntry* entry = EntryOf(control, id);
    if (!entry) return kMissing;
    entry->ColumnObject = columnObject;
    return kDone;
}

const wchar_t* RtcFieldName(const RtcControl& control, u32 id) {
    const RtcFieldEntry* entry = EntryOf(control, id);
    return entry ? entry->Name : nullptr;
}

bool RtcFieldIsBound(const RtcControl& control, u32 id) {
    const RtcFieldEntry* entry = EntryOf(control, id);
    return entry && entry->Column >= 1 && entry->ColumnHandle != nullptr;
}

wchar_t* RtcFieldKey(RtcControl& control, const wchar_t* name) {
    wchar_t* key = control.NameBuffer;
    const size_t length = name ? wcsnlen(name, kNameBufferLength - kKeyFrame) : 0;
    key[0] = kKeyOpen;
    std::copy_n(name, length, key + 1);
    key[length + 1] = kKeyClose;
    key[length + 2] = L'\0';
    return key;
}

int RtcFieldIsName(HWND window, const wchar_t* name) {
    const ControlHold control(window);
    if (!control || !control->NameBuffer) return kFieldNameUnknown;
    wchar_t* key = RtcFieldKey(*control, name);
    return RtcFieldLookup(*control, key, FieldLookup::Find) ? kFieldNameKnown : kFieldNameUnknown;
}
