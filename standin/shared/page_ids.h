// The controls of the host's own property pages.
#pragma once

// The Font page.
#define IDC_HOST_FONT_FACE 1101
#define IDC_HOST_FONT_SIZE 1102
#define IDC_HOST_FONT_BOLD 1103
#define IDC_HOST_FONT_ITALIC 1104
#define IDC_HOST_FONT_UNDERLINE 1105
#define IDC_HOST_FONT_STRIKEOUT 1106
#define IDC_HOST_FONT_TEXT_COLOR 1107
#define IDC_HOST_FONT_BACK_COLOR 1108

// The Pointer page.
#define IDC_HOST_POINTER_NAME 1201
