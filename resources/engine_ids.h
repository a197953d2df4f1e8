// The ids of the engine window's own resources.
#pragma once

#define IDR_TEXT_CURSOR 10  // over the text of a window that is not in input mode

// Over the handles of an object frame: the directions in which each handle drags its edges.
#define IDR_SIZE_WE_CURSOR 11    // the middle of the left and right edges
#define IDR_SIZE_NS_CURSOR 12    // the middle of the top and bottom edges
#define IDR_SIZE_NESW_CURSOR 13  // the top right and bottom left corners
#define IDR_SIZE_NWSE_CURSOR 14  // the bottom right and top left corners
#define IDR_MOVE_CURSOR 15       // the centre, which moves a picture up or down

// The display marks: black on white, 10 by 7 pixels, blitted with SRCAND.
#define IDB_TAB_MARK 60         // an arrow pointing right, on a visible tab
#define IDB_LINE_BREAK_MARK 65  // a return arrow, at a line break inside a paragraph

// In front of the name of the input field at the caret, in the status text.
#define IDS_FIELD_NAME_LABEL 24
