// RTF documents written by hand, each leaning on a few parts of the reader: tables of fonts, colours and styles, code
// pages and Unicode, pictures, fields, headers, paragraphs and tables, binary data and ignorable groups.
#include <string_view>

#include "tests/fuzz/readers.h"

namespace {

// Both members point into string literals, so they stay valid for the whole run. A view made from
// a literal stops before the closing NUL, so that NUL is not part of the document.
struct RtfSample {
    const char* Name;
    std::string_view Rtf;
};

constexpr RtfSample kSamples[] = {
    {"plain paragraphs", R"({\rtf1\ansi\deff0 Hello\par world\line again\tab end.\par})"},
    {"font, colour and style tables",
     R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss\fprq2 Arial;})"
     R"({\f2\fmodern\fcharset204 Courier;}}{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;})"
     R"({\stylesheet{\s0\f0\fs24 Normal;}{\s1\b\fs32\sbasedon0 Heading 1;}}\pard\s1\f1\cf1 Title\par)"
     R"(\pard\plain\f0\fs20\cf2 Body {\b bold}{\i italic}{\ul under\ulnone line}\par})"},
    {"code pages and Unicode",
     R"({\rtf1\ansi\deff1{\fonttbl{\f0 A;}{\f1\fcharset204 B;}{\f2\fcharset128 C;}{\f3\fcharset2 Symbol;}})"
     R"(\f1\'cf\'f0\'e8\'e2\'e5\'f2 \f2\'83\'41\'82\'a0 \f3\'b7\f0\uc1\u20013?\uc2\u-32768??\u1055 x\par})"},
    {"a metafile picture",
     R"({\rtf1\ansi{\pict\wmetafile8\picw100\pich50\picwgoal1440\pichgoal720 )"
     R"(010009000003220000000000050000000000050000000b0200000000050000000c02320064000400000003010800)"
     R"(030000000000}\par})"},
    {"a bitmap picture", R"({\rtf1\ansi{\pict\dibitmap0\picw2\pich2\picwgoal30\pichgoal30\piccropl10\piccropt5 )"
                         R"(28000000020000000200000001001800000000001000000000000000000000000000000000000000)"
                         R"(0000ff00ff0000000000ff00ff000000}\par})"},
    {"fields and bookmarks",
     R"({\rtf1\ansi{\field{\*\fldinst { MERGEFIELD Name }}{\fldrslt {\b Ann}}} and )"
     R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}{\*\bkmkstart m}here{\*\bkmkend m}\par})"},
    {"header, footer and information",
     R"({\rtf1\ansi{\info{\title A title}{\author Someone}{\company Firm}{\creatim\yr2026\mo12\dy29\hr10\min5}})"
     R"({\header\pard\qc Head\par}{\footer\pard\qr Foot \chpgn\par}{\headerl left}Body\par})"},
    {"paragraph formats and tab stops",
     R"({\rtf1\ansi\deftab720\paperw12240\paperh15840\margl1440\margr1440\margt1080\margb1080\landscape)"
     R"(\pard\li720\ri360\fi-360\sb120\sa240\sl-280\slmult0\qj\tx1440\tqr\tx5040\tqc\tx3600\tqdec\tx7200)"
     R"( a\tab b\tab c\tab 1.5\par\pard\keep\keepn\pagebb next\page last\sect\par})"},
    {"a table", R"({\rtf1\ansi\trowd\trgaph108\cellx2000\cellx4000\intbl a\cell b\cell\row\pard after\par})"},
    {"binary data and ignorable groups",
     R"({\rtf1\ansi{\*\generator x;}{\*\unknown {deep}}{\*\ftnsep a\par}a{\bin3 }}{}b{\*\bkmkstart q}c)"
     R"({\object\objemb{\*\objdata 0102}{\result {\pict\pngblip 89}}}\par})"},
    {"character formats",
     R"({\rtf1\ansi\fs24 {\super up}{\sub down}{\up6 raised}{\dn4 low}{\strike s}{\caps caps}{\scaps sc}{\v hidden})"
     R"({\outline o}{\shad s}\plain\b0\i0 {\highlight3 h}{\cb2 cb}\par})"},
    {"special characters",
     R"({\rtf1\ansi don\rquote t \lquote\ldblquote q\rdblquote\endash\emdash\bullet\enspace\emspace a\_b c\-d\~e)"
     R"(\{\}\\ \'e9\par})"},
    {"groups nested deeply", R"({\rtf1{{{{{{{{{{{{{{{{{{{{\b a}}}}}}}}}}}}}}}}}}}}b\par})"},
};

}  // namespace

// Serves both the converter's feed and the paste feed, so a sample added to the table reaches
// both.
std::vector<FuzzSeed> RtfSeeds() {
    std::vector<FuzzSeed> seeds;
    for (const RtfSample& sample : kSamples) {
        // The document goes into the scrap, where both feeds look for it, and the text block stays
        // empty. No field offsets are given: RTF writes its numbers as digits in the text, not as
        // binary fields at fixed places.
        seeds.push_back({sample.Name, {{}, std::vector<u8>(sample.Rtf.begin(), sample.Rtf.end())}, {}});
    }
    return seeds;
}
