#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "tests/edit/fragment_samples.h"
#include "tests/edit/scrap_parse.h"

namespace {

struct HandlePair {
    HGLOBAL Text = nullptr;
    HGLOBAL Scrap = nullptr;
};

}  // namespace

TEST_CASE("the selection's handles hold its text and a scrap of the document's fonts, colours and lines") {
    EngineWindow engine;
    WriteInThreeFonts(engine);
    REQUIRE(engine.Send(WLM_SELECTALL) == 1);
    HandlePair pair;
    const auto at = reinterpret_cast<LPARAM>(&pair);
    REQUIRE(engine.Send(WLM_GETSELHANDLES, 0, at) == at);
    CHECK(TextOfBlock(pair.Text) == L"ab\r\ncd");
    CHECK(GlobalSize(pair.Text) == 7 * sizeof(wchar_t));

    const ParsedScrap scrap = ParseScrap(pair.Scrap);
    REQUIRE(scrap.Ok);
    CHECK(scrap.Marker == 0x7FFF);
    CHECK(scrap.Version == 0x000400DF);
    CHECK(scrap.Kind == 2);
    REQUIRE(scrap.Fonts.size() == 3);
    CHECK(std::wstring_view(scrap.Fonts[1].Font.lfFaceName) == L"Courier New");
    for (const ScrapFont& font : scrap.Fonts) CHECK(font.Size != 0);
    CHECK(scrap.Colors.size() == 16);
    REQUIRE(scrap.Lines.size() == 2);
    CHECK(scrap.Lines[0].At == 56 + 3 * 100 + 16 * 4);
    CHECK(scrap.Lines[0].Count == 2);
    CHECK(scrap.Lines[1].Count == 2);
    CHECK(scrap.Lines[0].Runs.size() == 1);
    CHECK((scrap.Lines[0].Runs[0].Format >> 16) == 1);
    CHECK((scrap.Lines[1].Runs[0].Format >> 16) == 2);
    CHECK(scrap.End + 10 == scrap.Size);
    GlobalFree(pair.Text);
    GlobalFree(pair.Scrap);

    HGLOBAL text = nullptr;
    REQUIRE(engine.Send(WLM_COPYSELECTION, 0, reinterpret_cast<LPARAM>(&text)) == 1);
    CHECK(TextOfBlock(text) == L"ab\r\ncd");
    GlobalFree(text);
}

TEST_CASE("without a selection the copy messages answer 0, and the handles message says why") {
    EngineWindow engine;
    WriteInThreeFonts(engine);
    engine.TakeCodes();
    HGLOBAL text = nullptr;
    CHECK(engine.Send(WLM_COPYSELECTION, 0, reinterpret_cast<LPARAM>(&text)) == 0);
    CHECK(text == nullptr);
    HandlePair pair;
    CHECK(engine.Send(WLM_GETSELHANDLES, 0, reinterpret_cast<LPARAM>(&pair)) == 0);
    CHECK(pair.Text == nullptr);
    CHECK(Contains(engine.TakeCodes(), WLN_NOSELECTION));
    REQUIRE(engine.Send(WLM_SELECTALL) == 1);
    CHECK(engine.Send(WLM_COPYSELECTION, 0, 0) == 0);
    CHECK(engine.Send(WLM_GETSELHANDLES, 0, 0) == 0);
}

TEST_CASE("a copy shows its progress over the lines it copies while redraw is on") {
    EngineWindow engine;
    REQUIRE(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"a\rb\rc\rd")) == 1);
    REQUIRE(engine.Send(WLM_SELECTALL) == 1);
    std::vector<std::wstring> texts;
    engine.Parent().Answer([&](Notification notification) -> LRESULT {
        if (notification.Code == WLN_STATUSTEXT) {
            texts.emplace_back(reinterpret_cast<const wchar_t*>(engine.Send(WLM_GETNOTIFYTEXT)));
        }
        return 0;
    });
    HGLOBAL text = nullptr;
    REQUIRE(engine.Send(WLM_COPYSELECTION, 0, reinterpret_cast<LPARAM>(&text)) == 1);
    GlobalFree(text);
    CHECK(texts == std::vector<std::wstring>{L"Copy: 0%", L"Copy: 25%", L"Copy: 50%", L""});

    texts.clear();
    engine.Send(WM_SETREDRAW, 0);
    REQUIRE(engine.Send(WLM_COPYSELECTION, 0, reinterpret_cast<LPARAM>(&text)) == 1);
    GlobalFree(text);
    CHECK(texts.empty());
}
