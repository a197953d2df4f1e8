// The fonts of a native file: each record fills a slot, and a slot enters the document's font table only when a run
// or an object first uses it, so that fonts no run uses never reach the table.
#pragma once

#include "formats/native/native_read_state.h"

// The document font of the slot, found or added on first use. A full font table gives font 0, and the parent hears
// of it.
u16 FontSlotResolve(Engine& engine, FontSlot& slot);

// The document font that a run's font index names: an index past the slots takes the first slot, and a file without
// slots the document's first font.
u16 NativeDocumentFont(NativeReadState& state, u16 index);

bool ReadFontCount(NativeReadState& state, const NativeRecord& record);
bool ReadScreenFont(NativeReadState& state, const NativeRecord& record);
bool ReadFont(NativeReadState& state, const NativeRecord& record);

// Versions before 1.14 keep a whole LOGFONTW in a font record, and fill the four fonts that old runs choose from with
// records of their own.
bool ReadOldLayoutFont(NativeReadState& state, const NativeRecord& record);
bool ReadSelectorFont(NativeReadState& state, const NativeRecord& record);
