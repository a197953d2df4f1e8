// Finding the document font for a description or a style variant, and adding it when the document has none yet.
#pragma once

#include "core/engine/engine.h"
#include "include/font_param.h"

// The entry for `param`, or without one for the style variant `variant` of the current font. `mode` says what a
// param's lfHeight is measured in when its size is 0. kFontFailed when no entry can be added.
[[nodiscard]] u16 FontTableFindOrAdd(Engine& engine, const FontParam* param, Flags<CharStyle> variant,
                                     FontSizeMode mode);
