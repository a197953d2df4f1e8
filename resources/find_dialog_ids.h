// The ids of the control's Find and Replace dialogs and of their direction texts.
#pragma once

#define IDD_FIND 2000
#define IDD_REPLACE 2100

#define IDC_FIND_TEXT 2001
#define IDC_FIND_DIRECTION 2002
#define IDC_FIND_MATCH_CASE 2003
#define IDC_FIND_REPLACEMENT 2005
#define IDC_FIND_WHOLE_WORDS 2006
#define IDC_FIND_NEXT 2007
#define IDC_FIND_REPLACE 2008
#define IDC_FIND_REPLACE_ALL 2009

// In the order the direction list shows them.
#define IDS_FIND_DOWN 71
#define IDS_FIND_UP 72
#define IDS_FIND_ALL 73
