// The demo's menu commands, accelerators and dialog, shared by its resource script and its code.
#pragma once

#define IDR_DEMO_MENU 100
#define IDR_DEMO_KEYS 101
#define IDD_DEMO_FIELD 102
#define IDC_FIELD_NAME 103
#define IDC_FIELD_DATA 104

#define IDM_OPEN 200
#define IDM_SAVE 201
#define IDM_SAVE_AS 202
#define IDM_EXIT 203
#define IDM_PRINT 204
#define IDM_PRINT_PREVIEW 205

#define IDM_UNDO 210
#define IDM_CUT 211
#define IDM_COPY 212
#define IDM_PASTE 213

// Sent to the control as its own messages: the host has no operation for its dialogs.
#define IDM_FIND 214
#define IDM_FIND_NEXT 215
#define IDM_FIND_PREVIOUS 216
#define IDM_REPLACE 217

#define IDM_FIELD_INSERT 220
#define IDM_FIELD_FIRST 221
#define IDM_FIELD_NEXT 222
#define IDM_FIELD_DATA 223

#define IDM_PICTURE_INSERT 230

#define IDM_MERGE_USE 260
#define IDM_MERGE_NEXT 261
#define IDM_MERGE_PREVIOUS 262

// The view menu's items are toggled properties, in the order of the demo's table of them.
#define IDM_VIEW_FIRST 240
#define IDM_VIEW_RETURNS 240
#define IDM_VIEW_SPACES 241
#define IDM_VIEW_TABS 242
#define IDM_VIEW_FIELD_NAMES 243
#define IDM_VIEW_WORD_WRAP 244
#define IDM_VIEW_PICTURE_FRAME 245
#define IDM_VIEW_DISPLAY_ONLY 246

// Not a property: the layout that shows the header and the footer above and below the text.
#define IDM_VIEW_HEADER_FOOTER 250
