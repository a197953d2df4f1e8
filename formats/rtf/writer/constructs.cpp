/*
 * Ties each export message to the RTF it produces, in a constant table that one linear search
 * reads. A row holds fixed text for before and after, and the kind of body that goes between them.
 * Many rows are complete in themselves: CVM_FLDINST opens two braces and closes two. Others leave
 * a group open for a later message, as CVM_FIELD_BEGIN does until CVM_FIELD_END, so the braces
 * balance only if the sender pairs such messages. The table does not check that pairing.
 */
#include "formats/rtf/writer/constructs.h"

#include <algorithm>

#include "include/converter_messages.h"

namespace {

using Body = RtfConstruct::Body;

// The most frequent come first.
constexpr RtfConstruct kConstructs[] = {
    {CVM_TEXT, Body::Run, L"{", L"}"},
    {CVM_TAB, Body::Tab, L"{", L"\\tab}"},
    {CVM_PAR, Body::OptionalRun, L"{", L"\r\n\\par}"},
    {CVM_LINE, Body::OptionalRun, L"{", L"\\line}"},
    {CVM_PAGE, Body::None, L"\r\n\\page"},

    {CVM_PARD, Body::None, L"\\pard"},
    {CVM_QL, Body::None, L"\\ql"},
    {CVM_QR, Body::None, L"\\qr"},
    {CVM_QC, Body::None, L"\\qc"},
    {CVM_QJ, Body::None, L"\\qj"},
    {CVM_TQR, Body::None, L"\\tqr"},
    {CVM_TQC, Body::None, L"\\tqc"},
    {CVM_TQDEC, Body::None, L"\\tqdec"},
    {CVM_S, Body::Number, L"\\s"},
    {CVM_LI, Body::Number, L"\\li"},
    {CVM_RI, Body::Number, L"\\ri"},
    {CVM_FI, Body::Number, L"\\fi"},
    {CVM_SL, Body::Number, L"\\sl"},
    {CVM_TX, Body::Number, L"\\tx"},

    {CVM_FIELD_BEGIN, Body::None, L"{\\field"},
    {CVM_FLDMULI, Body::None, L"\\fldmuli"},
    {CVM_FLDWIDTH, Body::Number, L"\\fldwidth"},
    {CVM_FLDINST, Body::Run, L"{\\*\\fldinst{", L"}}"},
    {CVM_FLDRSLT, Body::Run, L"{\\fldrslt{", L"}}"},
    {CVM_FIELD_END, Body::None, L"}"},
    {CVM_PICT_BITMAP, Body::Bitmap},
    {CVM_PICT_METAFILE, Body::Metafile},

    {CVM_TROWD, Body::None, L"\r\n\\trowd"},
    {CVM_INTBL, Body::None, L"\r\n\\intbl"},
    {CVM_TRGAPH, Body::Number, L"\\trgaph"},
    {CVM_TRLEFT, Body::Number, L"\\trleft"},
    {CVM_CELLX, Body::Number, L"\\cellx"},
    {CVM_CELL, Body::Cell, L"", L"\\cell"},
    {CVM_ROW, Body::None, L"\\row"},

    {CVM_EXPORT_BEGIN, Body::CodePage, L"{\\rtf1\\ansi\\ansicpg"},
    {CVM_EXPORT_END, Body::None, L"}"},
    {CVM_DEFF, Body::Number, L"\\deff"},
    {CVM_PAPERW, Body::Number, L"\\paperw"},
    {CVM_PAPERH, Body::Number, L"\\paperh"},
    {CVM_MARGL, Body::Number, L"\\margl"},
    {CVM_MARGR, Body::Number, L"\\margr"},
    {CVM_MARGT, Body::Number, L"\\margt"},
    {CVM_MARGB, Body::Number, L"\\margb"},
    {CVM_PGNSTART, Body::Number, L"\\pgnstart"},
    {CVM_FOOTERY, Body::Number, L"\\footery"},
    {CVM_HEADERY, Body::Number, L"\\headery"},
    {CVM_DEFTAB, Body::Number, L"\\deftab"},
    {CVM_LANDSCAPE, Body::Landscape, L"\\landscape"},

    {CVM_FONTTBL_BEGIN, Body::None, L"\r\n{\\fonttbl"},
    {CVM_FONTENTRY, Body::Font, L"{", L";}"},
    {CVM_FONTTBL_END, Body::None, L"}"},
    {CVM_COLORTBL_BEGIN, Body::ColorTable, L"\r\n{\\colortbl"},
    {CVM_COLOR, Body::Color, L"", L";"},
    {CVM_COLORTBL_END, Body::None, L"}"},
    {CVM_STYLESHEET_BEGIN, Body::None, L"\r\n{\\stylesheet"},
    {CVM_STYLE, Body::Style, L"{", L"}"},
    {CVM_STYLESHEET_END, Body::None, L"}"},

    {CVM_INFO_BEGIN, Body::None, L"\r\n{\\info"},
    {CVM_TITLE, Body::String, L"{\\title ", L"}"},
    {CVM_SUBJECT, Body::String, L"{\\subject ", L"}"},
    {CVM_OPERATOR, Body::String, L"{\\operator ", L"}"},
    {CVM_AUTHOR, Body::String, L"{\\author ", L"}"},
    {CVM_KEYWORDS, Body::String, L"{\\keywords ", L"}"},
    {CVM_DOCCOMM, Body::String, L"{\\doccomm ", L"}"},
    {CVM_CREATIM, Body::Date, L"{\\creatim", L"}"},
    {CVM_REVTIM, Body::Date, L"{\\revtim", L"}"},
    {CVM_PRINTIM, Body::Date, L"{\\printim", L"}"},
    {CVM_VERN, Body::Number, L"{\\vern", L"}"},
    {CVM_VERSION, Body::Number, L"{\\version", L"}"},
    {CVM_INFO_END, Body::None, L"}"},

    {CVM_HEADER_BEGIN, Body::None, L"{\\header"},
    {CVM_HEADER_END, Body::None, L"}"},
    {CVM_HEADERL, Body::Run, L"{\\headerl{", L"}}"},
    {CVM_HEADERR, Body::Run, L"{\\headerr{", L"}}"},
    {CVM_HEADERF, Body::Run, L"{\\headerf{", L"}}"},
    {CVM_FOOTER_BEGIN, Body::None, L"{\\footer"},
    {CVM_FOOTER_END, Body::None, L"}"},
    {CVM_FOOTERL, Body::Run, L"{\\footerl{", L"}}"},
    {CVM_FOOTERR, Body::Run, L"{\\footerr{", L"}}"},
    {CVM_FOOTERF, Body::Run, L"{\\footerf{", L"}}"},
};

}  // namespace

// The result points into the constant table, so it stays good while the program runs and the
// caller must not free it. CVM_TAB, for example, matches on the second comparison and gives the
// row with the opening "{" and the closing "\tab}", while CVM_FOOTERF is found only after all the
// rows before it.
const RtfConstruct* FindRtfConstruct(UINT message) {
    // The search stops at the first row whose Message is equal, so a second row for the same
    // message would never be reached.
    const RtfConstruct* found = std::ranges::find(kConstructs, message, &RtfConstruct::Message);
    // A miss gives the pointer one past the last row, which must not be read, so it is turned into
    // a null that callers can test.
    return found == std::end(kConstructs) ? nullptr : found;
}
