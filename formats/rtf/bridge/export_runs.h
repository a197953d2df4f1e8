// The character format of a run as the converter is told of it.
#pragma once

#include <span>

#include "core/engine/engine.h"
#include "include/converter_messages.h"

// The format part of a text-run record for text of this format: the style words, the RTF font number that `fontMap`
// gives the font, its size in half points and character set, the raise or lower of super- and subscript, and the
// colour index. The text is the caller's to add.
CvTextRun FontToRtfFont(Engine& engine, std::span<const u16> fontMap, CharFormat format);
