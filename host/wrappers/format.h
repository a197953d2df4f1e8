// The host's requests on character and paragraph format. Alignment and spacing are in the engine's numbers here; the
// exports convert the host's. Without a control each answers -1 and sends nothing.
#pragma once

#include <windows.h>

#include "include/font_param.h"
#include "include/integers.h"

int RtcGetAlignment(HWND control);                 // low 16 bits of the engine's answer
int RtcSetAlignment(HWND control, int alignment);  // 1
int RtcGetSpacing(HWND control);
int RtcSetSpacing(HWND control, int spacing);  // 1

// Whether the current character format has the style: 0 or 1.
int RtcHasStyle(HWND control, CharStyle style);
template <CharStyle style>
int RtcIsStyle(HWND control) {
    return RtcHasStyle(control, style);
}
inline constexpr auto RtcIsBold = RtcIsStyle<CharStyle::Bold>;
inline constexpr auto RtcIsUnderline = RtcIsStyle<CharStyle::Underline>;
inline constexpr auto RtcIsItalic = RtcIsStyle<CharStyle::Italic>;
inline constexpr auto RtcIsStrikeout = RtcIsStyle<CharStyle::StrikeOut>;
inline constexpr auto RtcIsSubscript = RtcIsStyle<CharStyle::Subscript>;
inline constexpr auto RtcIsSuperscript = RtcIsStyle<CharStyle::Superscript>;

// The colour of the current character format, and a colour for the selected text, its styles unchanged.
COLORREF RtcGetTextColor(HWND control);
int RtcSetTextColor(HWND control, COLORREF color);  // 1

struct TextStyles {
    bool Bold = false;
    bool Underline = false;
    bool Subscript = false;
    bool Superscript = false;
    bool Italic = false;
    bool Strikeout = false;
};
// All six at once, the colour unchanged: 1.
int RtcSetTextStyle(HWND control, const TextStyles& styles);

// An indent of the caret paragraph in document units; the first-line indent counts from the left indent.
enum class ParaSetting { None, RightIndent, LeftIndent, FirstLineIndent };
i32 RtcGetParaSetting(HWND control, ParaSetting kind);  // 0 when it cannot be read
// Sets it in the caret paragraph's tab block and applies the block to the selected paragraphs, also for None, which
// sets nothing: 1.
int RtcSetParaSetting(HWND control, ParaSetting kind, i32 value);
