#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/engine/field_messages.h"
#include "include/engine/styles.h"
#include "include/font_param.h"
#include "tests/formats/rtf/rtf_paste.h"

namespace {

// A letter as a word processor writes one: fonts, colours, a page, indented paragraphs with their own stops, runs
// in bold and colour, a field and a picture.
constexpr const wchar_t* kLetter =
    L"{\\rtf1\\ansi\\deff0\r\n"
    L"{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
    L"{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    L"{\\stylesheet{\\s0\\qc\\fs20 Normal;}}\r\n"
    L"{\\info{\\title Order}}\r\n"
    L"\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440\\deftab720\r\n"
    L"{\\header\\pard\\tqr\\tx9000 Widgets Ltd\\par}\r\n"
    L"\\pard\\li720\\fi-360\\tx1440\\tqr\\tx8640\\plain\\f0\\fs24 Dear {\\b Mr Smith},\\tab 29 Dec\\par\r\n"
    L"\\pard\\li1440\\ri720\\tx2880 Your {\\cf2 red} widgets are {\\b\\cf3 ready}:\\tab "
    L"{\\field{\\*\\fldinst ORDER}{\\fldrslt 12345}}.\\par\r\n"
    L"\\pard{\\pict\\wbitmap0\\picw8\\pich2\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2\\picwgoal1440\\pichgoal720 "
    L"f0f00f0f}\\par\r\n"
    L"\\f1\\fs20 Yours sincerely\\par\r\n"
    L"}";

// Letter paper, an inch each side: 6.5 inches of text. Document units are hundredths of a millimetre.
constexpr int kInch = 2540;

// The face and the size in quarter points of the character before the column.
struct Face {
    std::wstring Name;
    u16 Size = 0;

    bool operator==(const Face&) const = default;
};

Face FaceAt(const EngineWindow& engine, u16 column, u32 line) {
    FontParam param{};
    REQUIRE(engine.Send(WLM_GETCHARFORMAT, static_cast<WPARAM>(FormatBefore(engine, column, line).Font),
                        reinterpret_cast<LPARAM>(&param)));
    const LOGFONTW font = param.Font;
    return {font.lfFaceName, param.Size};
}

COLORREF ColorAt(const EngineWindow& engine, u16 column, u32 line) {
    return static_cast<COLORREF>(
        engine.Send(WLM_GETCOLOR, static_cast<WPARAM>(FormatBefore(engine, column, line).Color)));
}

}  // namespace

TEST_CASE("a pasted RTF letter keeps its text, its runs' formats, its stops and indents, its field and its picture") {
    EngineWindow engine;
    REQUIRE(PasteRtf(engine, kLetter) == 1);
    // The header has no pane to go to, the style's name is no text, and a picture reads as no character.
    CHECK(DocumentText(engine) ==
          L"Dear Mr Smith,\t29 Dec\r\nYour red widgets are ready:\t{ORDER}.\r\n\r\nYours sincerely\r\n");

    const auto bold = static_cast<LRESULT>(CharStyle::Bold);
    CHECK(FormatBefore(engine, 5, 0).Style == 0);
    CHECK(FormatBefore(engine, 6, 0).Style == bold);
    CHECK(FormatBefore(engine, 14, 0).Style == 0);
    CHECK(FaceAt(engine, 1, 0) == Face{L"Times New Roman", 48});
    CHECK(FaceAt(engine, 2, 3) == Face{L"Arial", 40});
    CHECK(ColorAt(engine, 6, 1) == RGB(255, 0, 0));
    CHECK(FormatBefore(engine, 6, 1).Style == 0);
    CHECK(ColorAt(engine, 26, 1) == RGB(0, 0, 255));
    CHECK(FormatBefore(engine, 26, 1).Style == bold);

    // Half an inch in, the first line a quarter inch less (an import counts units to tens: 1270 - 640), a left stop
    // at an inch and a right one at six. The header's right stop stays the header's.
    CHECK(ParaStopsOf(engine, 0) == std::vector<ParaStop>{{TabKind::FirstLineIndent, 630},
                                                          {TabKind::LeftIndent, kInch / 2},
                                                          {TabKind::Left, kInch},
                                                          {TabKind::Right, kInch * 6},
                                                          {TabKind::RightIndent, kInch * 13 / 2}});
    CHECK(ParaStopsOf(engine, 1) == std::vector<ParaStop>{{TabKind::LeftIndent, kInch},
                                                          {TabKind::FirstLineIndent, kInch},
                                                          {TabKind::Left, kInch * 2},
                                                          {TabKind::RightIndent, kInch * 6}});
    CHECK(ParaStopsOf(engine, 3) == std::vector<ParaStop>{{TabKind::LeftIndent, 0},
                                                          {TabKind::FirstLineIndent, 0},
                                                          {TabKind::RightIndent, kInch * 13 / 2}});
    // The style's centring is the style's, not the first paragraph's.
    REQUIRE(engine.Send(WLM_SETCARETPOS, 0, 0));
    CHECK(engine.Send(WLM_GETALIGNMENT) == 0);

    REQUIRE(engine.Send(WLM_SETCARETPOS, 28, 1));
    wchar_t value[16]{};
    CHECK(engine.Send(WLM_GETFIELDTEXT, 0, reinterpret_cast<LPARAM>(value)) > 0);
    CHECK(std::wstring(value) == L"12345");

    REQUIRE(engine.Send(WLM_SETCARETPOS, 0, 2));
    CHECK(engine.Send(WLM_GETPICTSIZE) == MAKELONG(kInch, kInch / 2));
    CHECK(engine.Send(WLM_GETTEXTWIDTH) == kInch * 13 / 2);
}
