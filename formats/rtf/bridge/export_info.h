// The document's information and its page, as an export tells them to the converter.
#pragma once

#include <string_view>

#include "core/engine/engine.h"
#include "formats/rtf/bridge/export_link.h"

// A time as the engine stamps it, "2026-03-09-03.04.05": six numbers at fixed places in the first 19 characters, each
// kept to 16 bits with its sign. A number that the text is too short to reach is kCvNone, which the writer leaves
// out.
CvDate ParseDocDate(std::wstring_view text);

// The information group: the texts and times the document has, its save counter and the engine's version. False when
// memory is refused or the converter refuses a part.
[[nodiscard]] bool RtfExportInfo(Engine& engine, const RtfLink& link);

// The paper, the four margins and the default tab width, in twips.
[[nodiscard]] bool RtfExportPage(Engine& engine, const RtfLink& link);
