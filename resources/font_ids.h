// The font dialog, and the marks that tell the kinds of face apart in a list of names.
#pragma once

#define IDB_FACE_SCALABLE 20
#define IDB_FACE_PRINTER 21
#define IDB_FACE_SCALABLE_MASK 22
#define IDB_FACE_PRINTER_MASK 23
#define IDB_FACE_SCREEN 24
#define IDB_FACE_SCREEN_MASK 25

#define IDS_FONT_SAMPLE 51

#define IDD_FONT 600
#define IDC_FONT_BOLD 601
#define IDC_FONT_COLOR 602
#define IDC_FONT_NAME 603
#define IDC_FONT_ITALIC 604
#define IDC_FONT_SAMPLE 605
#define IDC_FONT_SIZE 606
#define IDC_FONT_STRIKEOUT 607
#define IDC_FONT_UNDERLINE 608
#define IDC_FONT_SCREEN 609
