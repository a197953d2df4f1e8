// The pages of the control's own property sheet, their controls, and the names of orientations and papers.
#pragma once

#define IDD_GENERAL_PAGE 1001
#define IDD_PRINT_SPEC_PAGE 1007

// The General page.
#define IDC_GENERAL_WORDWRAP 2030
#define IDC_GENERAL_RETURNS 2031
#define IDC_GENERAL_SPACES 2032
#define IDC_GENERAL_TABS 2033
#define IDC_GENERAL_HEADERFOOTER 2034
#define IDC_GENERAL_PICTUREFRAME 2035
#define IDC_GENERAL_FIELDNAMES 2037
#define IDC_GENERAL_FIELDCOLOR 2038
#define IDC_GENERAL_BACKCOLOR 2039
#define IDC_GENERAL_POPMENU 2040
#define IDC_GENERAL_INCH 2041
#define IDC_GENERAL_CENTIMETER 2042
#define IDC_GENERAL_TOOLBAR 2043
#define IDC_GENERAL_TABBAR 2044
#define IDC_GENERAL_RULERBAR 2045
#define IDC_GENERAL_DISPLAYONLY 2046

// The Print Specifications page.
#define IDC_SPEC_DOCUMENT 2110
#define IDC_SPEC_INCHES 2111
#define IDC_SPEC_CENTIMETERS 2112
#define IDC_SPEC_LEFT 2113
#define IDC_SPEC_RIGHT 2114
#define IDC_SPEC_TOP 2115
#define IDC_SPEC_BOTTOM 2116
#define IDC_SPEC_ORIENTATION 2117
#define IDC_SPEC_SIZE 2118
#define IDC_SPEC_SOURCE 2119
#define IDC_SPEC_PROMPT 2120
#define IDC_SPEC_PAPER 2121
#define IDC_SPEC_ORIENTATION_LABEL 2122
#define IDC_SPEC_SIZE_LABEL 2123
#define IDC_SPEC_SOURCE_LABEL 2124

// In the order the orientation list shows them; the first also begins both paper lists.
#define IDS_PAPER_DEFAULT 527
#define IDS_ORIENTATION_PORTRAIT 528
#define IDS_ORIENTATION_LANDSCAPE 529

// A paper of code 1 to 41 is named by the string of this number plus its code; others by the unknown text, which
// takes the code.
#define IDS_PAPER_NAMES 3659
#define IDS_PAPER_UNKNOWN 3702
