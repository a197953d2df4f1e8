// The ids of the engine window's own resources.
#pragma once

#define IDR_TEXT_CURSOR 10  // over the text of a window that is not in input mode

// The display marks: black on white, 10 by 7 pixels, blitted with SRCAND.
#define IDB_TAB_MARK 60         // an arrow pointing right, on a visible tab
#define IDB_LINE_BREAK_MARK 65  // a return arrow, at a line break inside a paragraph

// In front of the name of the input field at the caret, in the status text.
#define IDS_FIELD_NAME_LABEL 24
