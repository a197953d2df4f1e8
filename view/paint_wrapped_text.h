// The text of a multi-line input field, wrapped at the field's width on the reference device and drawn one line below
// the other.
#pragma once

#include <windows.h>

#include <span>

#include "base/host_memory.h"
#include "core/engine/engine.h"
#include "core/fonts/font_rec.h"

struct WrappedText {
    const FontRec& Font;
    int FieldWidth = 0;  // screen pixels, for right alignment
    int WrapWidth = 0;   // device pixels; 0 wraps only at CRs
    POINT At;            // the first line's start
    UINT Options = 0;    // of ExtTextOutW; ETO_OPAQUE holds for the first line only
    RECT Clip;
    int LineHeight = 0;
    bool Gray = false;
    bool RightAligned = false;
};

// The text without its line feeds, which take no room: the text itself when it has none, else a copy in `copy`.
std::span<const wchar_t> WithoutLineFeeds(HostVector<wchar_t>& copy, std::span<const wchar_t> text);

// Draws the text and answers how many lines it took. A line ends at a CR, which the next line starts after, together
// with an LF that follows it; or before a character that would pass the wrap width, after the last blank or hyphen
// when there was one. Every line but that of an empty text holds at least one character.
int DrawWrappedText(Engine& engine, HDC dc, const WrappedText& field, std::span<const wchar_t> text);
