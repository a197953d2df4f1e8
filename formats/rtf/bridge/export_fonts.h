// The font table of an RTF export: the converter hears of each face and character set once, however many of the
// windows exported use it, and a map says which entry each font of each window became.
#pragma once

#include <windows.h>

#include "base/global_memory.h"
#include "core/engine/engine.h"
#include "core/memory/garray.h"
#include "include/converter_messages.h"

// A font as the converter is told of it: a face and a character set.
struct RtfFontKey {
    ATOM Face = 0;
    u8 CharSet = 0;

    bool operator==(const RtfFontKey&) const = default;
};

// What an export collects from the body's fonts and then each pane's. The list holds one reference to each face atom,
// which whoever empties it gives back (RtfExportFontsFree). The map has one u16 for each font of each window
// exported, in that order: the index of the font's key in the list.
struct RtfExportFonts {
    GArray<RtfFontKey> List;
    UniqueGlobal Map;
    u16 MapCount = 0;
};

// The converter and the target it writes to.
struct RtfFontTarget {
    HWND Converter = nullptr;
    CvTarget Kind = CvTarget::Memory;
};

// Adds the fonts of the document's own font table that the list lacks, telling the converter of each, and appends the
// document's font map. Each font counts by the face and character set of its reference-device description. False when
// memory is refused, a font record cannot be had, or the converter refuses an entry.
[[nodiscard]] bool RtfExportDocFontTable(Engine& engine, RtfExportFonts& fonts, const RtfFontTarget& target);
// The same for the engine window `pane`, whose fonts are asked of it with WLM_GETCHARFORMAT.
[[nodiscard]] bool RtfExportFontTable(HWND pane, RtfExportFonts& fonts, const RtfFontTarget& target);
void RtfExportFontsFree(RtfExportFonts& fonts);
