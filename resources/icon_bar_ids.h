// The icon bar's bitmaps. Those of one button group follow each other in the order of its buttons.
#pragma once

#define IDB_ALIGN_LEFT 1
#define IDB_ALIGN_CENTER 2
#define IDB_ALIGN_RIGHT 3
#define IDB_ALIGN_JUSTIFY 4
#define IDB_STYLE_BOLD 5
#define IDB_STYLE_ITALIC 6
#define IDB_STYLE_UNDERLINE 7
#define IDB_STYLE_STRIKEOUT 8
#define IDB_SPACING_SINGLE 9
#define IDB_SPACING_ONE_AND_HALF 10
#define IDB_SPACING_DOUBLE 11
#define IDB_SUPERSCRIPT 12
#define IDB_SUBSCRIPT 13
#define IDB_TAB_KIND_LEFT 14
#define IDB_TAB_KIND_RIGHT 15
#define IDB_TAB_KIND_DECIMAL 16
#define IDB_TAB_KIND_CENTER 17
#define IDB_FORMATTING_MARKS 18
#define IDB_TEXT_COLOR 19
