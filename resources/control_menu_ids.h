// The control window's pop-up menu and the commands it sends.
#pragma once

#define IDM_CONTROL_MENU 300

#define IDM_CONTROL_DELETE 302
#define IDM_CONTROL_CUT 303
#define IDM_CONTROL_COPY 304
#define IDM_CONTROL_PASTE 305
#define IDM_CONTROL_PROPERTIES 307
#define IDM_CONTROL_INSERT_FILE 311
#define IDM_CONTROL_FIND 312
#define IDM_CONTROL_FIND_NEXT 313
#define IDM_CONTROL_FIND_PREVIOUS 314
#define IDM_CONTROL_REPLACE 315

// The chooser of the pop-up menu's Insert File. The filter's fields are separated by tabs.
#define IDS_CONTROL_FILE_TITLE 520
#define IDS_CONTROL_FILE_FILTER 521
