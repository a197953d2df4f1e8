// The control's own table of input-field names. The engine knows its fields by id; the control knows them by name key,
// the name in upper case between braces, and keeps beside each key the engine's id and, once the control is bound to
// a report control, the grid column or computed column that feeds the field.
//
// The table and every key in it lie in the control's memory context, so they go with the control. Entries are only
// appended, in the order they were added; a reload from the document (field_reload.h) rebuilds the table.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>

#include "include/integers.h"

struct GridObject;
struct RtcControl;

struct RtcFieldEntry {
    u32 Id = 0;                          // the engine's id of the field, 10 and up
    wchar_t* Name = nullptr;             // the key, in the control's memory context
    i16 Column = 0;                      // 1-based grid column that feeds the field, 0 for none
    GridObject* ColumnObject = nullptr;  // the grid's object for the column or computed column, set at refresh
    void* Record = nullptr;              // a computed column's description, null for other fields
    GridObject* ColumnHandle = nullptr;  // what the grid gave for the column number at binding
};

struct RtcFieldTable {
    u32 Count = 0;
    u32 Capacity = 0;
    u32 LargestId = 0;  // the largest id ever entered; a new name gets the next one
    RtcFieldEntry* Entries = nullptr;

    std::span<RtcFieldEntry> InUse() const { return {Entries, Count}; }
};

// A fresh table holds no entry, has room for 32 and hands out 10 as its first id. Null when memory is refused.
RtcFieldTable* RtcFieldTableCreate(const RtcControl& control);

// Empties the table as a fresh one, freeing its keys and records. False, with the table as it was, when memory is
// refused.
[[nodiscard]] bool RtcFieldTableReset(RtcControl& control);

// The first entry whose key is `key`, compared exactly, or null.
RtcFieldEntry* RtcFieldEntryNamed(const RtcControl& control, std::wstring_view key);

// The id a new name would get, one more than the largest; 0 once the ids that the engine can take have run out.
u32 RtcFieldNextId(const RtcControl& control);

enum class FieldLookup { Find, Add };

// The id of the entry whose key is `name`, compared exactly after `name` is upper-cased in place, so the caller's
// string comes back upper-cased. 0 for a null or empty name, for an absent one with Find, or when adding fails; with
// Add an absent name is entered under the next id, which is answered.
u32 RtcFieldLookup(RtcControl& control, wchar_t* name, FieldLookup mode);

// Enters `name`, upper-cased in place, under an id the engine gave it, and raises the largest id to that id. 0, also
// for a null or empty name and when the table cannot grow (nothing is added then); -1 when the key cannot be copied.
int RtcFieldAdd(RtcControl& control, wchar_t* name, u32 id);

// The grid column bound to the field; -1 for an id not in the table.
i16 RtcFieldColumn(const RtcControl& control, u32 id);
// 0, or -1 for an id not in the table.
int RtcFieldSetColumn(RtcControl& control, u32 id, i16 column, GridObject* columnHandle);

// The computed record is opaque here: its forms belong to the data link. The table owns the record it is given and,
// when another replaces it or the table is reset, frees it with the host allocator of the control's context; in the
// designer the record is an RtcComputeBlock whose texts it owns as well.
void* RtcFieldRecord(const RtcControl& control, u32 id);
// 0, or -1 for an id not in the table; the record then stays the caller's.
int RtcFieldSetRecord(RtcControl& control, u32 id, void* record);

// 0 for an id not in the table.
GridObject* RtcFieldColumnObject(const RtcControl& control, u32 id);
// 0, or -1 for an id not in the table.
int RtcFieldSetColumnObject(RtcControl& control, u32 id, GridObject* columnObject);

// The entry's key, or null for an id not in the table.
const wchar_t* RtcFieldName(const RtcControl& control, u32 id);

// Whether the field is bound to a grid column the grid has given a handle for.
bool RtcFieldIsBound(const RtcControl& control, u32 id);

// Builds "{" + name + "}" in the control's name buffer and answers it. A name longer than the buffer allows is cut,
// so that the key always fits with its braces and terminator. A null name counts as empty.
wchar_t* RtcFieldKey(RtcControl& control, const wchar_t* name);

// Whether the key of `name` is in the table of the control of `window`: note that 0 answers yes and 1 answers no, also
// for a window without a control. The caller's string is left as it is.
constexpr int kFieldNameKnown = 0;
constexpr int kFieldNameUnknown = 1;
int RtcFieldIsName(HWND window, const wchar_t* name);
