// The pages of the property sheets for an object at the caret: an input field, a computed field, the selected text
// and a picture. Their controls, and the strings that their lists and messages show.
#pragma once

#define IDD_PAGE_BITMAP 1002
#define IDD_PAGE_INPUT_FIELD 1003
#define IDD_PAGE_COMPUTE 1004
#define IDD_PAGE_SELECTED_TEXT 1005

// The field pages. The alignment list has the same id on the Selected Text page.
#define IDC_FIELD_FIXED_SIZE 2003
#define IDC_FIELD_WIDTH 2004
#define IDC_FIELD_WIDTH_LABEL 2005
#define IDC_FIELD_ALIGNMENT 2006
#define IDC_FIELD_ALIGNMENT_LABEL 2007
#define IDC_FIELD_MULTILINE 2009
#define IDC_FIELD_NAME 2010
#define IDC_FIELD_DATA 2011
#define IDC_COMPUTE_EXPRESSION 2022
#define IDC_COMPUTE_MORE 2023
#define IDC_COMPUTE_VERIFY 2025

// The Bitmap page.
#define IDC_PICTURE_ORIGINAL 2012
#define IDC_PICTURE_RESIZABLE 2013
#define IDC_PICTURE_KEEP_RATIO 2014
#define IDC_PICTURE_WIDTH 2016
#define IDC_PICTURE_HEIGHT 2017
#define IDC_PICTURE_X 2018
#define IDC_PICTURE_Y 2019

#define IDS_ALIGN_RIGHT 516
#define IDS_ALIGN_LEFT 517
#define IDS_ALIGN_CENTER 518
#define IDS_ALIGN_JUSTIFY 519
#define IDS_COMPUTE_NAME_TAKEN 522
#define IDS_COMPUTE_NO_NAME 523
