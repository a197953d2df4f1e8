/*
 * Copies a whole document to handles and pastes it back at its own end, then compares the text and
 * the font index at places in the old and the new part. The test owns the two blocks throughout
 * and frees them itself.
 */
#include <doctest/doctest.h>

#include <string>

#include "include/engine/caret_messages.h"
#include "include/engine/format_messages.h"
#include "tests/edit/fragment_samples.h"

namespace {

// The two blocks that the messages hand over, text first; the test owns them.
struct Blocks {
    HGLOBAL Text = nullptr;
    HGLOBAL Scrap = nullptr;

    LPARAM Address() { return reinterpret_cast<LPARAM>(this); }
};

std::wstring TextOf(const EngineWindow& engine) {
    std::wstring text(64, L'\0');
    engine.Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    // Going through c_str cuts the buffer at the first NUL. The buffer limits the text to 63
    // characters.
    return text.c_str();
}

LRESULT FontAt(const EngineWindow& engine, u16 column, u32 line) {
    // Asking for a font moves the caret, so do it after the paste.
    REQUIRE(engine.Send(WLM_SETCARETPOS, column, line));
    return engine.Send(WLM_GETCURFONTINDEX);
}

}  // namespace

TEST_CASE("what WLM_GETSELHANDLES hands out, WLM_PASTEHANDLES puts back in the document's own fonts") {
    EngineWindow engine;
    WriteInThreeFonts(engine);
    REQUIRE(engine.Send(WLM_SELECTALL) == 1);
    Blocks copied;
    REQUIRE(engine.Send(WLM_GETSELHANDLES, 0, copied.Address()) == copied.Address());
    REQUIRE(engine.Send(WLM_SETCARETPOS, 2, 1));
    CHECK(engine.Send(WLM_PASTEHANDLES, 0, copied.Address()) == 1);
    CHECK(TextOf(engine) == L"ab\r\ncdab\r\ncd");
    CHECK(FontAt(engine, 3, 1) == FontAt(engine, 1, 0));
    CHECK(FontAt(engine, 1, 2) == FontAt(engine, 1, 1));
    // The caller keeps both blocks.
    CHECK(GlobalFree(copied.Text) == nullptr);
    CHECK(GlobalFree(copied.Scrap) == nullptr);
}
