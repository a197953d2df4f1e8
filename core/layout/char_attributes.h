// The style and colour of the current format set from outside (WLM_SETCHARSTYLE), applied to the selection when there
// is one, and the lines of the selection laid out again.
#pragma once

#include "core/engine/engine.h"

// A style byte that leaves the style as it is, and a colour that leaves the colour.
constexpr u16 kKeepStyle = 0xFF;
constexpr COLORREF kKeepColor = CLR_INVALID;

// `style` holds CharStyle bits, 0 for none; a subscript wins over a superscript. False, with WLN_FONTTABLEFULL sent,
// when the font of the new style cannot be had.
bool ViewSetCharAttributes(Engine& engine, u16 style, COLORREF color);
