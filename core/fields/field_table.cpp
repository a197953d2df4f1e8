/*
 * Keeps the document's input fields in one global block of small records, whose texts live in the
 * engine's heap. Lookups lock the block, then find an entry by id or by name. A new id goes
 * through FieldTableSetName, which grows the block, announces that by message and fills the entry;
 * FieldTableAdopt settles on an id first and then takes the same path. The entry count comes from
 * the view's FieldTableSize. One text at a time can be lent to the host, which clears the ready
 * flag until it is unlocked.
 */
#include "core/fields/field_table.h"

#include <algorithm>
#include <array>
#include <functional>

#include "base/global_memory.h"
#include "core/fields/field_data.h"
#include "core/memory/vmem.h"
#include "include/engine/field_messages.h"

namespace {

#pragma pack(push, 2)
struct FieldEntry {
    u16 Id;
    VHandle Data;
    VHandle Name;
};
#pragma pack(pop)
static_assert(sizeof(FieldEntry) == 10);

constexpr std::array<wchar_t, 3> kNewData{L'?', L'?', L'\0'};

// The entries that the view counts, locked; no more than the block holds.
struct TableView {
    // Entries points into this lock, so it may be used only while the TableView lives.
    GlobalView<FieldEntry> Block;
    std::span<FieldEntry> Entries;
};

// A global block can be larger than what was asked for, so FieldTableSize sets the number of
// entries: 30 bytes make three. The block's own size is just the upper bound.
TableView LockTable(const Engine& engine) {
    TableView table{.Block = GlobalView<FieldEntry>(engine.Doc.FieldTable)};
    const std::span<FieldEntry> all = table.Block.Span();
    table.Entries = all.first(std::min<size_t>(all.size(), engine.View.FieldTableSize / sizeof(FieldEntry)));
    return table;
}

FieldEntry* EntryOf(const TableView& table, u16 id) {
    // Ids are mostly handed out in turn, so an entry is looked for first where that would have put it.
    const size_t likely = id > kFirstFieldId ? id - kFirstFieldId - 1 : 0;
    // Id 13 is tried at index 2, as 11 is the first id handed out. Adopted ids can stand
    // elsewhere, so the guess counts only if the Id there matches.
    if (likely < table.Entries.size() && table.Entries[likely].Id == id) return &table.Entries[likely];
    const auto found = std::ranges::find(table.Entries, id, &FieldEntry::Id);
    return found == table.Entries.end() ? nullptr : &*found;
}

// The result points into `lock`, which the caller must keep while it reads the name. It ends at
// the first NUL, or at the end of the heap piece.
std::wstring_view NameOf(Engine& engine, const FieldEntry& entry, VMemView<wchar_t>& lock) {
    if (entry.Name == VHandle::None) return {};
    lock = VMemView<wchar_t>(engine.Heap, entry.Name);
    const std::span<const wchar_t> text = lock.Span();
    return {text.data(), static_cast<size_t>(std::ranges::find(text, L'\0') - text.begin())};
}

bool IsAscii(wchar_t character) {
    return character < 0x80;
}

wchar_t AsciiUpper(wchar_t character) {
    return character >= L'a' && character <= L'z' ? static_cast<wchar_t>(character - (L'a' - L'A')) : character;
}

// Regardless of case. Names that differ in a letter of ASCII are told apart without asking the system, which a
// search of a long table would otherwise do for each entry.
bool SameName(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    const auto differs = [](wchar_t x, wchar_t y) {
        return IsAscii(x) && IsAscii(y) && AsciiUpper(x) != AsciiUpper(y);
    };
    // Stops at the first pair that surely differs: Cost and Cast part at the second letter. A pair
    // with a character beyond ASCII is left to CompareStringOrdinal.
    if (std::ranges::mismatch(a, b, std::not_fn(differs)).in1 != a.end()) return false;
    // Two empty names are equal without the call, since an empty view may carry a null pointer.
    return a.empty() || CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                                             TRUE) == CSTR_EQUAL;
}

struct Stored {
    VHandle Handle = VHandle::None;  // what the entry holds now
    bool Done = false;
};

// The text, terminated, in `old`'s allocation made to fit, or in a new one when there is none. A refused allocation
// leaves the old text.
Stored StoreText(Engine& engine, VHandle old, std::wstring_view text) {
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const VHandle sized = old == VHandle::None ? VMemAlloc(engine.Heap, bytes) : VMemReAlloc(engine.Heap, old, bytes);
    if (sized == VHandle::None) return {old, false};
    const VMemView<wchar_t> stored(engine.Heap, sized);
    if (!stored || stored.Span().size() <= text.size()) return {sized, false};
    std::ranges::copy(text, stored.Span().begin());
    stored.Span()[text.size()] = L'\0';
    return {sized, true};
}

// The entry's handles are not aligned for a reference, so they are read and written whole.
bool StoreName(Engine& engine, FieldEntry& entry, std::wstring_view text) {
    const Stored stored = StoreText(engine, entry.Name, text);
    entry.Name = stored.Handle;
    return stored.Done;
}

bool StoreData(Engine& engine, FieldEntry& entry, std::wstring_view text) {
    const Stored stored = StoreText(engine, entry.Data, text);
    entry.Data = stored.Handle;
    return stored.Done;
}

std::wstring_view NameArgument(const wchar_t* name, u16 length) {
    if (!name) return {};
    return length == kUntilNul ? std::wstring_view(name) : std::wstring_view(name, length);
}

// One more entry at the end of the table, zeroed, which every window sharing the table then counts. Answers its
// index, or nothing when the block cannot grow.
std::optional<size_t> GrowTable(Engine& engine) {
    const size_t count = FieldTableCount(engine);
    const size_t bytes = (count + 1) * sizeof(FieldEntry);
    HGLOBAL grown = GlobalReAlloc(engine.Doc.FieldTable, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (!grown) return std::nullopt;
    // OwnFields still holds the handle that GlobalReAlloc has replaced, so it must let go of it,
    // not free it, before it takes the new one. A window that merely shares the table owns
    // neither.
    if (grown != engine.Doc.FieldTable) {
        const bool owned = engine.Doc.OwnFields.Get() == engine.Doc.FieldTable;
        if (owned) engine.Doc.OwnFields.Release();
        engine.Doc.FieldTable = grown;
        if (owned) engine.Doc.OwnFields.Reset(grown);
    }
    // SendMessageW returns once the message is handled. FieldTableSize is not changed here, so
    // callers depend on the handler to count the ten added bytes.
    SendMessageW(engine.View.MainWindow, WLM_FIELDTABLEGROWN, sizeof(FieldEntry), 0);
    return count;
}

}  // namespace

size_t FieldTableCount(const Engine& engine) {
    return engine.Doc.FieldTable ? engine.View.FieldTableSize / sizeof(FieldEntry) : 0;
}

u16 FieldTableIdAt(Engine& engine, size_t index) {
    const TableView table = LockTable(engine);
    return index < table.Entries.size() ? table.Entries[index].Id : 0;
}

FieldTableEntry FieldTableEntryAt(Engine& engine, size_t index) {
    const TableView table = LockTable(engine);
    if (index >= table.Entries.size()) return {};
    const FieldEntry& entry = table.Entries[index];
    return {entry.Id, entry.Data, entry.Name};
}

VHandle FieldTableDataHandle(Engine& engine, u16 id) {
    if (!engine.Doc.FieldTable) return VHandle::None;
    const FieldEntry* entry = EntryOf(LockTable(engine), id);
    return entry ? entry->Data : VHandle::None;
}

u16 FieldTableFind(Engine& engine, std::wstring_view name) {
    if (!engine.Doc.FieldTable) return kFirstFieldId;
    const TableView table = LockTable(engine);
    // Starts at 10, so an empty table answers 11; with ids 11 and 14 and no match the answer is
    // 15.
    u16 largest = kFirstFieldId;
    for (const FieldEntry& entry : table.Entries) {
        VMemView<wchar_t> lock;
        if (entry.Name != VHandle::None && SameName(NameOf(engine, entry, lock), name)) return entry.Id;
        largest = std::max(largest, entry.Id);
    }
    return static_cast<u16>(largest + 1);
}

bool FieldTableSetName(Engine& engine, const wchar_t* name, u16 length, u16 id) {
    if (!engine.Doc.FieldTable) return false;
    const std::wstring_view text = NameArgument(name, length);
    {
        // This lock ends before the table grows, because growing may move the block and would
        // leave `entry` pointing at its old place.
        const TableView table = LockTable(engine);
        if (FieldEntry* entry = EntryOf(table, id)) return !name || StoreName(engine, *entry, text);
    }
    const std::optional<size_t> index = GrowTable(engine);
    if (!index) return false;
    const TableView table = LockTable(engine);
    // The fresh lock reaches the new entry only if FieldTableSize was raised in answer to the
    // growth message.
    if (*index >= table.Entries.size()) return false;
    FieldEntry& entry = table.Entries[*index];
    entry.Id = id;
    if (!StoreData(engine, entry, std::wstring_view(kNewData.data(), 2))) return false;
    return !name || StoreName(engine, entry, text);
}

u16 FieldTableAdopt(Engine& engine, u16 id, std::wstring_view name) {
    if (!engine.Doc.FieldTable) return 0;
    // Empty when the id has no entry, false when its entry has another name, true when the name
    // matches.
    std::optional<bool> sameName;
    {
        const TableView table = LockTable(engine);
        if (const FieldEntry* entry = EntryOf(table, id)) {
            VMemView<wchar_t> lock;
            sameName = SameName(NameOf(engine, *entry, lock), name);
        }
    }
    if (sameName == true) return id;
    const u16 named = FieldTableFind(engine, name);
    // FieldTableFind answers a matching entry's id or one above the largest, so whether an entry
    // has that id tells the two apart.
    const bool nameKnown = EntryOf(LockTable(engine), named) != nullptr;
    if (nameKnown) return named;
    // With 11 City and 12 Zip in the table, adopting 12 as Town adds 13, because 12 has another
    // name; adopting 15 as Town keeps 15.
    const u16 target = sameName ? named : id;
    return FieldTableSetName(engine, name.data(), static_cast<u16>(name.size()), target) ? target : 0;
}

bool FieldTableSetData(Engine& engine, u16 id, std::wstring_view text) {
    if (!engine.Doc.FieldTable) return false;
    const TableView table = LockTable(engine);
    FieldEntry* entry = EntryOf(table, id);
    return entry && StoreData(engine, *entry, text);
}

const wchar_t* FieldTableTextLock(Engine& engine, u16 id, bool wantName) {
    // LockedFieldText has room for one text, so a second request gets null until the first is
    // unlocked.
    if (!engine.Doc.FieldTable || engine.Doc.LockedFieldText != VHandle::None) return nullptr;
    VHandle text = VHandle::None;
    {
        const TableView table = LockTable(engine);
        const FieldEntry* entry = EntryOf(table, id);
        if (!entry || entry->Data == VHandle::None) return nullptr;
        text = wantName ? entry->Name : entry->Data;
    }
    const std::span<u8> locked = VMemLock(engine.Heap, text);
    if (!locked.data()) return nullptr;
    engine.Doc.LockedFieldText = text;
    engine.View.StateFlags.Clear(StateFlag::Ready);
    return reinterpret_cast<const wchar_t*>(locked.data());
}

void FieldTableTextUnlock(Engine& engine) {
    // Without a locked text the ready flag is left alone, so a surplus call does not set it.
    if (engine.Doc.LockedFieldText == VHandle::None) return;
    VMemUnlock(engine.Heap, std::exchange(engine.Doc.LockedFieldText, VHandle::None));
    engine.View.StateFlags.Set(StateFlag::Ready);
}
