// The input-field records of a native file: each field's data text, and its name, into the document's field table.
#pragma once

#include "formats/native/native_read_state.h"

// A data or name record of the current layout into the field table; other records are passed over. 0, or 0x1FFFF
// when a text lacks its terminator or memory is refused.
u32 NativeFieldRead(NativeReadState& state, const NativeRecord& record);

// The same for the records of versions before 1.14, whose data text always replaces the one present. 0, or 0xFFFF.
u32 NativeFieldReadOld(NativeReadState& state, const NativeRecord& record);

// As handlers of a record loop.
bool ReadFieldRecord(NativeReadState& state, const NativeRecord& record);
bool ReadOldFieldRecord(NativeReadState& state, const NativeRecord& record);
