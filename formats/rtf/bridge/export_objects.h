// Pictures and input fields as the converter is told of them. Each reads its object record and lets go of it before
// the converter hears anything, so that nothing of the document stays locked while the converter may notify.
#pragma once

#include <span>

#include "core/engine/engine.h"
#include "formats/rtf/bridge/export_link.h"

// A bitmap or a metafile, with its sizes and its scaling against its own size. A picture whose bitmap or metafile the
// document no longer lists has nothing to write and is passed over. False when the record cannot be read, the bitmap
// cannot be made, or the converter refuses it.
[[nodiscard]] bool RtfExportPicture(Engine& engine, const RtfLink& link, VHandle object);

enum class HiddenFields : bool { Skip, Include };

// An input field as a field group: its instruction and its result. A field that is not enabled is written only with
// hidden text included. False when the record cannot be read, memory is refused, or the converter refuses a part.
[[nodiscard]] bool RtfExportField(Engine& engine, const RtfLink& link, std::span<const u16> fontMap, RunType type,
                                  VHandle object, HiddenFields hidden);
