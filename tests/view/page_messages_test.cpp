/*
 * Exercises the page side of the engine window by messages: the printer blocks it gives out and
 * accepts, the page, margins and text area in document units, and the character format that
 * WM_SETFONT leaves at the caret. UsePrinter comes before the EngineWindow in each case, because a
 * missing printer is already reported among the codes of the window's creation. Blocks got through
 * TakeDevNames belong to the case, which gives them back with Free.
 */
#include <windows.h>

#include <commdlg.h>
#include <doctest/doctest.h>

#include "include/font_param.h"
#include "tests/support/printers.h"
#include "tests/view/engine_window.h"

namespace {

// Passed to WLM_SETUNITS as the document units to the inch, so a letter page of 8.5 by 11 inches
// reads 8500 by 11000.
constexpr u16 kInch = 1000;

struct DevNames {
    HGLOBAL Names = nullptr;
    HGLOBAL Mode = nullptr;
};

DevNames TakeDevNames(const EngineWindow& engine) {
    return FilledBy<DevNames>(engine, WLM_GETDEVNAMES);
}

void Free(const DevNames& blocks) {
    GlobalFree(blocks.Names);
    if (blocks.Mode) GlobalFree(blocks.Mode);
}

u16 DefaultFlagOf(const DevNames& blocks) {
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(blocks.Names));
    // A block that cannot be locked yields 0, which fails the comparison with DN_DEFAULTPRN
    // instead of reading through null.
    const u16 flag = names ? names->wDefault : 0;
    GlobalUnlock(blocks.Names);
    return flag;
}

}  // namespace

TEST_CASE("Without a printer the window says so, and lays out on a letter page at 600 dpi") {
    UsePrinter(kNoPrinter);
    EngineWindow engine;
    CHECK(Contains(engine.TakeCodes(), WLN_NODEFAULTPRINTER));
    const DevNames blocks = TakeDevNames(engine);
    CHECK(DefaultFlagOf(blocks) == DN_DEFAULTPRN);
    Free(blocks);

    engine.Send(WLM_SETUNITS, kInch);
    CHECK(engine.Send(WLM_GETLEFTTOPMARGINS) == MAKELONG(250, 166));
    CHECK(engine.Send(WLM_GETTEXTWIDTH) == 8000);
    CHECK(engine.Send(WLM_GETPHYSPAGESIZE) == 0);
    CHECK(engine.Send(WLM_SELECTPRINTER) == 0);
}

TEST_CASE("A printer handed out comes back unchanged, and a changed one keeps the page in document units") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    CHECK_FALSE(Contains(engine.TakeCodes(), WLN_NODEFAULTPRINTER));
    engine.Send(WLM_SETUNITS, kInch);
    const LRESULT page = engine.Send(WLM_GETPHYSPAGESIZE);
    CHECK(page == MAKELONG(8500, 11000));
    const LRESULT area = engine.Send(WLM_GETTEXTAREA);

    DevNames same = TakeDevNames(engine);
    CHECK(engine.Send(WLM_SELECTPRINTER, 0, reinterpret_cast<LPARAM>(&same)) == 1);
    CHECK(engine.Send(WLM_GETTEXTAREA) == area);
    Free(same);

    UsePrinter(kPrinter300);
    CHECK(engine.Send(WLM_SELECTPRINTER) == 1);
    // Page and text area are in document units, not printer dots, so a change of printer must
    // leave both as they were.
    CHECK(engine.Send(WLM_GETPHYSPAGESIZE) == page);
    CHECK(engine.Send(WLM_GETTEXTAREA) == area);

    // Six bytes are too few for a DEVNAMES, which starts with four WORDs, so the block must be
    // refused; the case still owns it afterwards and frees it.
    HGLOBAL nonsense[2] = {GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 6), nullptr};
    CHECK(engine.Send(WLM_SELECTPRINTER, 0, reinterpret_cast<LPARAM>(nonsense)) == 0);
    GlobalFree(nonsense[0]);
}

TEST_CASE("Right and bottom margins set the text area, and read back as they were given") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    engine.Send(WLM_SETUNITS, kInch);
    engine.Send(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(1000, 1000));
    engine.Send(WLM_SETRIGHTBOTTOMMARGINS, 0, MAKELONG(1500, 500));
    CHECK(engine.Send(WLM_GETRIGHTBOTTOMMARGINS) == MAKELONG(1500, 500));
    CHECK(engine.Send(WLM_GETTEXTAREA) == MAKELONG(8500 - 1000 - 1500, 11000 - 1000 - 500));
    // A margin wider than the page leaves that side of the text area alone.
    engine.Send(WLM_SETRIGHTBOTTOMMARGINS, 0, MAKELONG(9000, 500));
    CHECK(LOWORD(engine.Send(WLM_GETTEXTAREA)) == 8500 - 1000 - 1500);
}

TEST_CASE("A new document's height for printing is 0, and a font set on it becomes the format at the caret") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    CHECK(engine.Send(WLM_GETDOCHEIGHT) == 0);
    CHECK(engine.Send(WLM_GETCARETLINEHEIGHT) > 0);

    // At 96 dpi a height of 32 pixels is 32 * 72 / 96 = 24 points, the size expected back below.
    LOGFONTW description{.lfHeight = -32, .lfWeight = FW_BOLD};
    std::ranges::copy(std::wstring_view(L"Courier New"), description.lfFaceName);
    const HFONT font = CreateFontIndirectW(&description);
    engine.Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // Gone before the format is read, so the checks below need the engine to have kept the font's
    // description and not just this handle.
    DeleteObject(font);
    FontParam format{};
    REQUIRE(engine.Send(WLM_GETCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&format)) == 1);
    CHECK(std::wstring_view(format.Font.lfFaceName) == L"Courier New");
    CHECK(format.Font.lfWeight == FW_BOLD);
    CHECK(format.Size == 24 * kQuartersPerPoint);

    const HFONT made = reinterpret_cast<HFONT>(engine.Send(WM_GETFONT));
    CHECK(GetObjectType(made) == OBJ_FONT);
    DeleteObject(made);

    FontParam larger = format;
    larger.Size = 48 * kQuartersPerPoint;
    // wParam names the size as the part to change, so the face must come through untouched.
    CHECK(engine.Send(WLM_SETCHARFORMATEX, static_cast<WPARAM>(FormatPart::Size) | 2,
                      reinterpret_cast<LPARAM>(&larger)) == 1);
    REQUIRE(engine.Send(WLM_GETCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&format)) == 1);
    CHECK(format.Size == 48 * kQuartersPerPoint);
    CHECK(std::wstring_view(format.Font.lfFaceName) == L"Courier New");
}
