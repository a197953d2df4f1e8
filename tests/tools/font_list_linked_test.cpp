/*
 * Feeds hand-made fonts to the enumeration callbacks and checks the lists of faces and sizes they
 * build, without asking GDI for real fonts. Report plays the part of GDI, handing over a font, its
 * metrics and the list as the callback's parameter. The tests then query the list by index or
 * name, or select a size into a format. Sizes are counted in quarter points throughout.
 */
#include <doctest/doctest.h>

#include <string>
#include <utility>

#include "base/text.h"
#include "tests/tools/combo_input.h"
#include "tools/dialogs/measure_text.h"
#include "tools/fonts/font_list.h"
#include "tools/fonts/font_sizes.h"

namespace {

// The width of 7 and the internal leading of 3 are there to be noticed: a selected font must drop
// the width, and a size must be reckoned without the leading. The callback has to return 1, as 0
// would end a GDI enumeration.
void Report(FONTENUMPROCW callback, FontListCtx& list, std::wstring_view face, DWORD type, int height = 0,
            BYTE charSet = ANSI_CHARSET) {
    LOGFONTW font = {};
    font.lfHeight = height;
    font.lfWidth = 7;
    font.lfCharSet = charSet;
    CopyTruncated(font.lfFaceName, face);
    TEXTMETRICW metrics = {};
    metrics.tmHeight = height;
    metrics.tmInternalLeading = 3;
    REQUIRE(callback(&font, &metrics, type, reinterpret_cast<LPARAM>(&list)) == 1);
}

}  // namespace

// The order ignores case, as alpha comes before Mu and Zeta, but the search does not, so zeta is
// not found. Zeta first came as a device font and stays with the reference device; the later
// report just adds its type bit.
TEST_CASE("Faces are listed once, in order, and belong to the device that brought them first") {
    FontListCtx list;
    Report(EnumFuncFonts, list, L"Zeta", DEVICE_FONTTYPE);
    Report(EnumFuncFonts, list, L"alpha", RASTER_FONTTYPE);
    Report(EnumFuncFonts, list, L"Mu", TRUETYPE_FONTTYPE);
    Report(EnumFuncFonts, list, L"Zeta", RASTER_FONTTYPE);

    REQUIRE(list.Names.size() == 3);
    CHECK(FontListFindName(list, L"alpha") == 0);
    CHECK(FontListFindName(list, L"Zeta") == 2);
    CHECK(FontListFindName(list, L"zeta") == kNoItem);
    CHECK(list.Names[0].Device == FontDevice::Screen);
    CHECK(list.Names[2].Device == FontDevice::Reference);
    CHECK(list.Names[2].Types == (DEVICE_FONTTYPE | RASTER_FONTTYPE));
}

TEST_CASE("A raster face offers its own sizes unless the printer scales freely") {
    FontListCtx list;
    list.SizePass = FontDevice::Screen;
    list.ReferenceDensity = 600;
    // Reported out of order and with 21 twice, the heights become 16, 19 and 21. Less the leading
    // of 3, the first is 13 pixels, at 96 dots per inch 9.75 points or 39 quarters; the last is 18
    // pixels, or 54 quarters.
    for (const int height : {21, 16, 21, 19}) Report(EnumFuncSizes, list, L"Dots", RASTER_FONTTYPE, height);
    REQUIRE(OfferedSizeCount(list) == 3);
    CHECK(OfferedSize(list, 0) == 39);
    CHECK(OfferedSize(list, kNoItem) == 39);

    FontParam format = {};
    format.Font.lfWeight = FW_BOLD;
    FontSizeSelect(list, 2, format);
    LOGFONTW font = format.Font;
    CHECK(format.Size == 54);
    CHECK(font.lfHeight == 21);
    CHECK(font.lfWidth == 0);
    CHECK(font.lfWeight == FW_BOLD);

    // A device that scales continuously brings the 16 standard sizes in place of the face's own
    // three. Entry 4 is 12 points, and its height is 12 * 96 / 72 = 16, not the 100 that the
    // reference density of 600 would give.
    list.ReferenceTextCaps = TC_SA_CONTIN;
    CHECK(OfferedSizeCount(list) == 16);
    FontSizeSelect(list, 4, format);
    font = format.Font;
    CHECK(format.Size == 48);
    CHECK(font.lfHeight == 16);  // in screen pixels, as for every screen font
}

// A face name has room for 31 characters, so 29 leave space for the blank and one letter of the
// suffix.
TEST_CASE("The script suffix is cut where the face name ends") {
    FontListCtx list;
    Report(EnumFuncSizes, list, L"Arial", TRUETYPE_FONTTYPE, 10, RUSSIAN_CHARSET);
    Report(EnumFuncSizes, list, std::wstring(29, L'x'), TRUETYPE_FONTTYPE, 20, GREEK_CHARSET);
    CHECK(TextIn(list.Sizes[0].Font.lfFaceName) == L"Arial CYR");
    CHECK(TextIn(list.Sizes[1].Font.lfFaceName) == std::wstring(29, L'x') + L" G");
}

TEST_CASE("Size texts show quarters as hundredths, and typed hundredths round to the nearest quarter") {
    // The pairs lie on both sides of the rounding limits: 10,12 is 40.48 quarters and gives 40,
    // while 10,13 is 40.52 and gives 41. A single digit counts as tenths, so 10,3 is 41.2
    // quarters, not 40.12.
    const struct {
        const wchar_t* Typed;
        int Quarters;
    } typed[] = {{L"10", 40},    {L"10,12", 40}, {L"10,13", 41}, {L"10,3", 41},  {L"10,37", 41},
                 {L"10,38", 42}, {L"10,63", 43}, {L"10,87", 43}, {L"10,88", 44}, {L"10,9", 44}};
    for (const auto& size : typed) {
        CAPTURE(size.Typed);
        CHECK(FontSizeParse(WithSeparator(size.Typed)) == size.Quarters);
    }
    for (const auto& [quarters, text] : {std::pair{40, L"10"}, {41, L"10,25"}, {42, L"10,50"}, {43, L"10,75"}}) {
        CHECK(TextIn(FontSizeFormat(quarters)) == WithSeparator(text));
    }
}
