/*
 * Pastes RTF with a picture in front of the word "after" and asks the engine for the picture size
 * at the caret. Hex and MetafileBits make metafile data while the test runs, and CheckPicture then
 * walks the caret from column 0, on the picture, to column 1, behind it.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/engine/field_messages.h"
#include "tests/formats/rtf/rtf_paste.h"

namespace {

// An inch, the goal of every picture here, in the document units that WLM_GETPICTSIZE answers.
constexpr WORD kInch = 2540;
constexpr LRESULT kNotOnPicture = 0x80008000;

// High digit first, two to a byte, as \pict data is written: 0x9A gives "9a".
std::wstring Hex(std::span<const BYTE> bytes) {
    constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring text;
    for (const BYTE byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

// The bits of a small metafile that draws a rectangle.
std::vector<BYTE> MetafileBits() {
    const HDC recorder = CreateMetaFileW(nullptr);
    SetWindowExtEx(recorder, 100, 100, nullptr);
    Rectangle(recorder, 10, 10, 90, 90);
    const HMETAFILE metafile = CloseMetaFile(recorder);
    // The call without a buffer answers the size, and the next one fills the vector.
    std::vector<BYTE> bits(GetMetaFileBitsEx(metafile, 0, nullptr));
    GetMetaFileBitsEx(metafile, static_cast<UINT>(bits.size()), bits.data());
    // The bits are a copy by now, so the metafile can go.
    DeleteMetaFile(metafile);
    return bits;
}

// The picture is the first character, and the text follows it.
void CheckPicture(const EngineWindow& engine, LRESULT size) {
    REQUIRE(engine.Send(WLM_SETCARETPOS, 0, 0));
    CHECK(engine.Send(WLM_GETPICTSIZE) == size);
    REQUIRE(engine.Send(WLM_SETCARETPOS, 1, 0));
    CHECK(engine.Send(WLM_GETPICTSIZE) == kNotOnPicture);
    CHECK(DocumentText(engine).ends_with(L"after"));
}

}  // namespace

TEST_CASE("an RTF bitmap goes in at its goal size, scaled as the RTF asks, with the caret behind it") {
    const std::wstring rtf =
        L"{\\rtf1 {\\pict\\wbitmap0\\picw8\\pich2\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2\\picwgoal1440"
        L"\\pichgoal1440\\picscalex50\\picscaley200 f0f00f0f}after}";
    EngineWindow engine;
    REQUIRE(PasteRtf(engine, rtf) == 1);
    // 1440 twips are an inch: 50% of it across is 1270 units, 200% down is 5080. MAKELONG puts the
    // width in the low word.
    CheckPicture(engine, MAKELONG(kInch / 2, kInch * 2));
}

TEST_CASE("RTF metafile bits go in as a metafile at their goal size; bits that make none insert nothing") {
    SUBCASE("good bits") {
        const std::wstring rtf =
            L"{\\rtf1 {\\pict\\wmetafile8\\picwgoal1440\\pichgoal1440 " + Hex(MetafileBits()) + L"}after}";
        EngineWindow engine;
        REQUIRE(PasteRtf(engine, rtf) == 1);
        CheckPicture(engine, MAKELONG(kInch, kInch));
    }
    SUBCASE("damaged bits") {
        std::vector<BYTE> bits = MetafileBits();
        // The metafile header still states the full length, which half of the bits cannot fill.
        bits.resize(bits.size() / 2);
        EngineWindow engine;
        REQUIRE(PasteRtf(engine,
                         L"{\\rtf1 {\\pict\\wmetafile8\\picwgoal1440\\pichgoal1440 " + Hex(bits) + L"}after}") == 1);
        CHECK(DocumentText(engine) == L"after");
    }
}
