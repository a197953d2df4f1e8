// The document's field table: one entry for each input field id, holding the field's data text and its name. Every
// run of a table field shows the data of its id's entry. Entries are kept in the order they were added, and none is
// ever removed; a header or footer pane shares its window's table.
#pragma once

#include <string_view>

#include "core/engine/engine.h"

// Input field ids start here; the first id that the table hands out is one more.
constexpr u16 kFirstFieldId = 10;

// A field's data holds at most this many characters; longer data is refused.
constexpr size_t kMaxFieldData = 8191;

// The id of the entry at `index` in table order; 0 when out of range or without a table.
u16 FieldTableIdAt(Engine& engine, size_t index);

// The number of entries.
size_t FieldTableCount(const Engine& engine);

// The entry at `index` in table order, as a writer of the whole table walks it: its id and the heap texts of its data
// and its name, which may be None. All zero when out of range or without a table.
struct FieldTableEntry {
    u16 Id = 0;
    VHandle Data = VHandle::None;
    VHandle Name = VHandle::None;
};
FieldTableEntry FieldTableEntryAt(Engine& engine, size_t index);

// The id of the first entry whose name is `name` regardless of case; otherwise one more than the largest id in the
// table and at least 11. Without a table: 10.
u16 FieldTableFind(Engine& engine, std::wstring_view name);

// Names the entry of `id`, or adds an entry for it at the end with "??" as its data. A null name leaves an existing
// entry's name alone and gives a new one none. False without a table, when the table cannot grow or when the name or
// the data cannot be stored.
[[nodiscard]] bool FieldTableSetName(Engine& engine, const wchar_t* name, u16 length, u16 id);
// The length of a name that ends at its NUL.
constexpr u16 kUntilNul = 0xFFFF;

// The id under which a field copied from elsewhere as field `id` named `name` joins this table, which no entry
// is renamed for: `id` itself when its entry has that name or when neither it nor the name is known yet (it is then
// added); otherwise the id of the entry with that name, or a new one that is added. 0 when the table cannot take it.
u16 FieldTableAdopt(Engine& engine, u16 id, std::wstring_view name);

// Stores the data text of `id`'s entry; on false, from a missing entry or memory refused, the entry is as it was.
[[nodiscard]] bool FieldTableSetData(Engine& engine, u16 id, std::wstring_view text);

// Locks the data text of `id`, or its name, for the host until FieldTableTextUnlock; meanwhile the document counts as
// not ready, so that nothing changes what the host reads. Null when the entry is missing or has no such text.
const wchar_t* FieldTableTextLock(Engine& engine, u16 id, bool wantName);
void FieldTableTextUnlock(Engine& engine);
