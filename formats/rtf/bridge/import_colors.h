// The colours of an RTF import: each RTF colour index maps to an entry of the document's colour table, which an
// import never adds to.
#pragma once

#include "core/engine/engine.h"
#include "formats/rtf/bridge/import_state.h"

// The RTF's colour table begins. A load gives the document the default colours first; false when memory is refused.
[[nodiscard]] bool ImportColorTableBegin(Engine& engine, const RtfImportState& state);

// Maps the entry's index to the document's colour nearest to it. False when the map cannot grow.
[[nodiscard]] bool ImportColorAdd(Engine& engine, RtfImportState& state, const CvColorEntry& entry);

// The document's colour for an RTF colour index: 0 for an index that the RTF's table did not give a colour.
u8 ImportColorMap(const RtfImportState& state, int index);
