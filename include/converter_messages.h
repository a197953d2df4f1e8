// The interface of the RTF converter window, which knows RTF and nothing of the document: one message for each
// construct to write, one notification for each construct read.
#pragma once

#include <windows.h>

#include <cstddef>

#include "base/flags.h"
#include "include/integers.h"

// Import. Each message returns when the whole input has been reported.

// lParam: file name; result: 0, or the parent's answer to CVN_OPENERROR or CVN_BADFORMAT
constexpr UINT CVM_IMPORTFILE = 1025;
constexpr UINT CVM_GETEVENTVALUE = 1026;  // result: the value of the last notification that had one
// lParam: terminated text; result: 0, or the parent's answer to CVN_OPENERROR when memory runs out. Text that is not
// RTF is passed over in silence.
constexpr UINT CVM_IMPORTMEMORY = 1027;

// Export. The low word of wParam is a CvTarget. The result is 1, or 0 when the construct could not be written; the file
// target then also sends CVN_WRITEERROR. Once a target has lost output, all later messages for it answer 0.

constexpr UINT CVM_EXPORT_BEGIN = 1100;  // lParam: the file name, for the file target
constexpr UINT CVM_EXPORT_END = 1101;    // closes the file, or sends CVN_MEMORYDONE

// These take no lParam.
constexpr UINT CVM_FONTTBL_BEGIN = 1030;
constexpr UINT CVM_FONTTBL_END = 1031;
constexpr UINT CVM_STYLESHEET_BEGIN = 1032;
constexpr UINT CVM_STYLESHEET_END = 1033;
constexpr UINT CVM_INFO_BEGIN = 1034;
constexpr UINT CVM_INFO_END = 1035;
constexpr UINT CVM_HEADER_BEGIN = 1038;
constexpr UINT CVM_HEADER_END = 1039;
constexpr UINT CVM_FOOTER_BEGIN = 1046;
constexpr UINT CVM_FOOTER_END = 1047;
constexpr UINT CVM_PARD = 1076;
constexpr UINT CVM_QL = 1078;
constexpr UINT CVM_QR = 1079;
constexpr UINT CVM_QC = 1080;
constexpr UINT CVM_QJ = 1081;
constexpr UINT CVM_TQR = 1085;
constexpr UINT CVM_TQC = 1086;
constexpr UINT CVM_TQDEC = 1087;
constexpr UINT CVM_COLORTBL_END = 1091;
constexpr UINT CVM_COLORTBL_BEGIN = 1092;
constexpr UINT CVM_FIELD_BEGIN = 1096;
constexpr UINT CVM_FIELD_END = 1097;
constexpr UINT CVM_PAGE = 1105;
constexpr UINT CVM_TROWD = 1109;
constexpr UINT CVM_ROW = 1114;
constexpr UINT CVM_INTBL = 1115;
constexpr UINT CVM_FLDMULI = 1116;

// lParam: the number after the control word. Lengths are in twips.
constexpr UINT CVM_VERN = 1054;
constexpr UINT CVM_VERSION = 1064;
constexpr UINT CVM_PAPERW = 1065;
constexpr UINT CVM_PAPERH = 1066;
constexpr UINT CVM_MARGL = 1067;
constexpr UINT CVM_MARGR = 1068;
constexpr UINT CVM_MARGT = 1069;
constexpr UINT CVM_MARGB = 1070;
constexpr UINT CVM_PGNSTART = 1071;
constexpr UINT CVM_FOOTERY = 1073;
constexpr UINT CVM_HEADERY = 1074;
constexpr UINT CVM_DEFTAB = 1075;
constexpr UINT CVM_S = 1077;
constexpr UINT CVM_LI = 1082;
constexpr UINT CVM_RI = 1083;
constexpr UINT CVM_SL = 1084;
constexpr UINT CVM_TX = 1088;
constexpr UINT CVM_DEFF = 1104;
constexpr UINT CVM_FI = 1106;
constexpr UINT CVM_TRGAPH = 1110;
constexpr UINT CVM_TRLEFT = 1111;
constexpr UINT CVM_CELLX = 1112;
constexpr UINT CVM_FLDWIDTH = 1117;

// lParam: const CvTextRun*
constexpr UINT CVM_HEADERL = 1040;
constexpr UINT CVM_HEADERR = 1042;
constexpr UINT CVM_HEADERF = 1044;
constexpr UINT CVM_FOOTERL = 1048;
constexpr UINT CVM_FOOTERR = 1050;
constexpr UINT CVM_FOOTERF = 1052;
constexpr UINT CVM_TEXT = 1090;
constexpr UINT CVM_FLDRSLT = 1102;
constexpr UINT CVM_FLDINST = 1103;

// lParam: const CvTextRun*, or null
constexpr UINT CVM_TAB = 1094;
constexpr UINT CVM_PAR = 1095;
constexpr UINT CVM_LINE = 1108;
constexpr UINT CVM_CELL = 1113;

// lParam: const CvString*
constexpr UINT CVM_TITLE = 1055;
constexpr UINT CVM_SUBJECT = 1059;
constexpr UINT CVM_OPERATOR = 1060;
constexpr UINT CVM_AUTHOR = 1061;
constexpr UINT CVM_KEYWORDS = 1062;
constexpr UINT CVM_DOCCOMM = 1063;

// lParam: const CvDate*
constexpr UINT CVM_CREATIM = 1056;
constexpr UINT CVM_REVTIM = 1057;
constexpr UINT CVM_PRINTIM = 1058;

constexpr UINT CVM_FONTENTRY = 1029;      // lParam: const CvFontEntry*
constexpr UINT CVM_PICT_BITMAP = 1036;    // lParam: const CvPicture*
constexpr UINT CVM_LANDSCAPE = 1072;      // lParam: kCvLandscapeOff in the low word, or anything else for on
constexpr UINT CVM_COLOR = 1093;          // lParam: const CvColorEntry*
constexpr UINT CVM_STYLE = 1099;          // lParam: const CvStyleEntry*
constexpr UINT CVM_PICT_METAFILE = 1107;  // lParam: const CvPicture*

// Any value but Memory means the file.
enum class CvTarget : u16 { Memory = 100, File = 101 };

constexpr WORD kCvLandscapeOff = 102;

// Notifications: WM_COMMAND to the parent, which fetches the value with CVM_GETEVENTVALUE. A pointer is good until the
// handler returns. Only the answers to CVN_BADFORMAT, CVN_OPENERROR and CVN_F count.

constexpr WORD CVN_BADFORMAT = 2;
constexpr WORD CVN_PROGRESS = 74;  // value: percent of the file
constexpr WORD CVN_WRITEERROR = 75;
constexpr WORD CVN_MEMORYDONE = 80;  // value: global block of terminated text, now the parent's
constexpr WORD CVN_OPENERROR = 89;   // also when reading fails half way, or memory runs out

// The two ends of a group. Input that is cut off leaves its open groups without their ends.
constexpr WORD CVN_FONTTBL_BEGIN = 4;
constexpr WORD CVN_FONTTBL_END = 5;
constexpr WORD CVN_STYLESHEET_BEGIN = 6;
constexpr WORD CVN_STYLESHEET_END = 7;
constexpr WORD CVN_INFO_BEGIN = 8;
constexpr WORD CVN_INFO_END = 9;
constexpr WORD CVN_PICT_BEGIN = 10;
constexpr WORD CVN_PICT_END = 11;  // value: CvPicture*; sent for bitmaps and metafiles only
constexpr WORD CVN_COLORTBL_END = 65;
constexpr WORD CVN_COLORTBL_BEGIN = 66;
constexpr WORD CVN_FIELD_BEGIN = 70;
constexpr WORD CVN_FIELD_END = 71;
constexpr WORD CVN_IGNORABLE = 97;  // nothing inside is reported, except a field's parts and a face name
constexpr WORD CVN_IGNORABLE_END = 98;
constexpr WORD CVN_PNTEXT_BEGIN = 102;
constexpr WORD CVN_PNTEXT_END = 103;
constexpr WORD CVN_F_END = 107;  // a font-table entry's group has closed

// Groups whose end has the current format, a CvTextRun*, as its value. Of the headers and footers, only the plain ones
// have their contents reported.
constexpr WORD CVN_HEADER_BEGIN = 12;
constexpr WORD CVN_HEADER_END = 13;
constexpr WORD CVN_HEADERL_BEGIN = 14;
constexpr WORD CVN_HEADERL_END = 15;
constexpr WORD CVN_HEADERR_BEGIN = 16;
constexpr WORD CVN_HEADERR_END = 17;
constexpr WORD CVN_HEADERF_BEGIN = 18;
constexpr WORD CVN_HEADERF_END = 19;
constexpr WORD CVN_FOOTER_BEGIN = 20;
constexpr WORD CVN_FOOTER_END = 21;
constexpr WORD CVN_FOOTERL_BEGIN = 22;
constexpr WORD CVN_FOOTERL_END = 23;
constexpr WORD CVN_FOOTERR_BEGIN = 24;
constexpr WORD CVN_FOOTERR_END = 25;
constexpr WORD CVN_FOOTERF_BEGIN = 26;
constexpr WORD CVN_FOOTERF_END = 27;
constexpr WORD CVN_FLDINST = 76;
constexpr WORD CVN_FLDINST_END = 77;
constexpr WORD CVN_FLDRSLT = 78;
constexpr WORD CVN_FLDRSLT_END = 79;

constexpr WORD CVN_FONTENTRY = 3;  // value: CvFontEntry*; the name keeps its closing ";"
constexpr WORD CVN_TEXT = 64;      // value: CvTextRun*; without text, it is the format of the break or tab that follows
constexpr WORD CVN_COLOR = 67;     // value: CvColorEntry*
constexpr WORD CVN_STYLE = 73;     // value: CvStyleEntry*
constexpr WORD CVN_PICTDATA = 86;  // value: CvPicture*, whose MetafileBits are now the parent's
constexpr WORD CVN_F = 105;        // value: CvTextRun*; answer: const LOGFONTW* with the font's character set, or 0

// value: CvString*
constexpr WORD CVN_TITLE = 29;
constexpr WORD CVN_SUBJECT = 33;
constexpr WORD CVN_OPERATOR = 34;
constexpr WORD CVN_AUTHOR = 35;
constexpr WORD CVN_KEYWORDS = 36;
constexpr WORD CVN_DOCCOMM = 37;

// value: CvDate*
constexpr WORD CVN_CREATIM = 30;
constexpr WORD CVN_REVTIM = 31;
constexpr WORD CVN_PRINTIM = 32;

// value: the word's number
constexpr WORD CVN_VERN = 28;
constexpr WORD CVN_VERSION = 38;

// value: the low 16 bits of the word's number, unsigned
constexpr WORD CVN_PAPERW = 39;
constexpr WORD CVN_PAPERH = 40;
constexpr WORD CVN_PGNSTART = 45;
constexpr WORD CVN_LANDSCAPE = 46;  // always 0
constexpr WORD CVN_FOOTERY = 47;
constexpr WORD CVN_HEADERY = 48;
constexpr WORD CVN_DEFTAB = 49;
constexpr WORD CVN_DEFF = 81;

// value: the low 16 bits of the word's number, signed
constexpr WORD CVN_MARGL = 41;
constexpr WORD CVN_MARGR = 42;
constexpr WORD CVN_MARGT = 43;
constexpr WORD CVN_MARGB = 44;
constexpr WORD CVN_LI = 56;
constexpr WORD CVN_RI = 57;
constexpr WORD CVN_SL = 58;
constexpr WORD CVN_TX = 62;
constexpr WORD CVN_FI = 85;
constexpr WORD CVN_TRGAPH = 91;
constexpr WORD CVN_TRLEFT = 92;
constexpr WORD CVN_CELLX = 93;
constexpr WORD CVN_ABSW = 99;
constexpr WORD CVN_FLDWIDTH = 101;

// These have no value.
constexpr WORD CVN_PARD = 50;  // follows CVN_SL with 0 and CVN_QL
constexpr WORD CVN_QL = 52;
constexpr WORD CVN_QR = 53;
constexpr WORD CVN_QC = 54;
constexpr WORD CVN_QJ = 55;
constexpr WORD CVN_TQR = 59;
constexpr WORD CVN_TQC = 60;
constexpr WORD CVN_TQDEC = 61;
constexpr WORD CVN_TAB = 68;
constexpr WORD CVN_PAR = 69;
constexpr WORD CVN_LINE = 82;
constexpr WORD CVN_PAGE = 84;
constexpr WORD CVN_FLDDIRTY = 87;
constexpr WORD CVN_LANG = 88;
constexpr WORD CVN_TROWD = 90;
constexpr WORD CVN_CELL = 94;
constexpr WORD CVN_ROW = 95;
constexpr WORD CVN_INTBL = 96;
constexpr WORD CVN_FLDMULI = 100;
constexpr WORD CVN_PAGEBB = 104;

// The records. Their texts are not terminated.

enum class CvFontFamily : i32 { Unknown, Swiss, Modern, Roman, Script, Decorative, Technical, Nil };

enum class CvAlignment : i32 { None, Left, Right, Centred, Justified };

enum class CvCharFlag : u32 {
    Italic = 0x01,
    Bold = 0x02,
    StrikeOut = 0x04,
    SmallCapitals = 0x08,
    Capitals = 0x10,
    Hidden = 0x20,
    Underline = 0x40,
};

// In place of a number, size, index or indent. The writer leaves out every negative one.
constexpr i32 kCvNone = -1;

#pragma pack(push, 4)
struct CvFontEntry {
    i32 Number;
    CvFontFamily Family;
    i32 NameLength;
    const wchar_t* Name;
    i32 CharSet;
};

struct CvColorEntry {
    i32 Index;
    COLORREF Color;
};

struct CvStyleEntry {
    i32 Number;
    i32 Language;
    Flags<CvCharFlag> CharFlags;
    CvAlignment Alignment;
    i32 Font;
    i32 Size;  // half points
    i32 BasedOn;
    i32 Next;
    i32 LeftIndent;  // twips
    i32 RightIndent;
    i32 NameLength;
    const wchar_t* Name;
};

struct CvTextRun {
    Flags<CvCharFlag> CharFlags;
    i32 Font;
    i32 Size;  // half points, as are Raise and Lower
    i32 Color;
    i32 Raise;
    i32 Lower;
    const wchar_t* Text;  // null for a format alone
    i32 Length;
    i32 Spare;
    i32 CharSet;
};

struct CvDate {
    i32 Year;
    i32 Month;
    i32 Day;
    i32 Hour;
    i32 Minute;
    i32 Second;
};

struct CvString {
    i32 Length;
    const wchar_t* Text;
};
#pragma pack(pop)

#pragma pack(push, 2)
struct CvPicture {
    HBITMAP Bitmap;          // on import the converter's, and null when the data makes no bitmap
    HMETAFILE Metafile;      // export only
    HGLOBAL MetafileBits;    // import only; as they stood in the input, so not to be trusted
    u8 PlaceableHeader[22];  // what stood in front of those bits, or zeros
    i32 GoalWidth;           // twips, as are the crops
    i32 GoalHeight;
    i32 CropLeft;
    i32 CropTop;
    i32 CropRight;
    i32 CropBottom;
    i32 PicWidth;  // pixels of a bitmap, hundredths of a millimetre of a metafile
    i32 PicHeight;
    i32 Width;  // the bitmap's size, or the extent of the metafile's window
    i32 Height;
    i32 ScaleX;  // percent; 0 for unscaled
    i32 ScaleY;
};
#pragma pack(pop)

static_assert(sizeof(CvColorEntry) == 8 && sizeof(CvDate) == 24);
#ifndef _WIN64
static_assert(sizeof(CvFontEntry) == 20 && sizeof(CvStyleEntry) == 48 && sizeof(CvString) == 8);
static_assert(sizeof(CvTextRun) == 40 && offsetof(CvTextRun, Text) == 24);
static_assert(sizeof(CvPicture) == 82 && offsetof(CvPicture, GoalWidth) == 34);
#endif
