// The ids of the child windows, by which a parent tells whose WM_COMMAND it receives.
#pragma once

#include <windows.h>

// Children of the control window.
constexpr WORD IDC_ENGINE = 3232;
constexpr WORD IDC_TABBAR = 3238;
constexpr WORD IDC_RULER = 3239;
constexpr WORD IDC_ICONBAR = 3240;

// Children of an engine window.
constexpr WORD IDC_HEADERPANE = 3241;
constexpr WORD IDC_FOOTERPANE = 3242;
constexpr WORD IDC_SPLITTER = 3243;            // the bar between the two panes
constexpr WORD IDC_FIELDEDITOR = 3244;         // edits an input field in place
constexpr WORD IDC_CONVERTER = 3245;           // hidden; lives for one RTF conversion
constexpr WORD IDC_CLIPBOARDCOMPANION = 3246;  // hidden; draws the copied fragment for clipboard viewers
constexpr WORD IDC_PREVIEW = 3256;             // the frame of the print preview

// Child of the preview frame.
constexpr WORD IDC_PREVIEWMONITOR = 3248;  // shows the page

// Children of the icon bar.
constexpr WORD IDC_BAR_STYLE = 3232;
constexpr WORD IDC_BAR_ALIGNMENT = 3233;
constexpr WORD IDC_BAR_SPACING = 3234;
constexpr WORD IDC_BAR_SCRIPT = 3235;  // superscript and subscript
constexpr WORD IDC_BAR_MARKS = 3236;
constexpr WORD IDC_BAR_COLOR = 3237;
constexpr WORD IDC_BAR_TABKIND = 3238;
constexpr WORD IDC_BAR_FONTNAME = 3239;
constexpr WORD IDC_BAR_FONTSIZE = 3240;
