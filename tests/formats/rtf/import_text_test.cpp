/*
 * Pastes small RTF texts through WLM_PASTERTF and compares what the window then holds: its text,
 * the style and face before a caret column, and a field's value. The snippet table gets a new
 * window for each paste, so nothing of one case shows in the next. The last test pastes again or
 * destroys the window from inside the parent's WLN_MODIFIED handler, while the outer paste is
 * still running.
 */
#include <doctest/doctest.h>

#include <string>
#include <utility>

#include "include/engine/field_messages.h"
#include "include/engine/styles.h"
#include "include/engine_notifications.h"
#include "include/font_param.h"
#include "tests/formats/rtf/rtf_paste.h"

namespace {

constexpr LRESULT kBold = static_cast<LRESULT>(CharStyle::Bold);
constexpr LRESULT kItalic = static_cast<LRESULT>(CharStyle::Italic);

std::wstring WithLineEnds(std::wstring text, std::wstring_view lineEnd) {
    // The search goes on behind what was put in. Starting again at the same place would find the
    // LF of a new CR LF for ever.
    for (size_t at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', at + lineEnd.size())) {
        text.replace(at, 1, lineEnd);
    }
    return text;
}

// The RTF is written with LF and gets its line ends in the test; Text is compared as it stands,
// with the document's own CR LF.
struct Snippet {
    const wchar_t* Rtf;
    const wchar_t* Text;
};

// Each between "{\rtf1 " and "}".
constexpr Snippet kSnippets[] = {
    {LR"({\i a}; b)", L"a; b"},
    {LR"({a})", L"a"},
    {LR"({\b a} {\i b})", L"a b"},
    {L"\\par\nText", L"\r\nText"},
    {LR"({\fonttbl{\f1\fcharset204 Arial;}}\f1\'cf\'f0)", L"\u041F\u0440"},
    {LR"(\u-239\'31)", L"\uFF11"},
    {LR"(a\_b c)", L"a\u2011b c"},
    {L"a}\nx", L"a"},
    {LR"(\uc0\u1055 x)", L"\u041Fx"},
    {LR"(don\rquote t)", L"don\u2019t"},
    {LR"({\b a{\*\bkmkstart x}b})", L"ab"},
    {L"{\\fonttbl\\f0\\fswiss Arial;\n\\f1\\froman Times New Roman;}\\f1 x", L"x"},
    {LR"({\b A{{{x}}}B})", L"AxB"},
    {L"one\\line two\n\\par three", L"one\r\ntwo\r\nthree"},
    {LR"(a\tab b)", L"a\tb"},
    {LR"({\v hidden}shown)", L"shown"},
};

}  // namespace

TEST_CASE("pasted RTF leaves its text in the document, whether its lines end in LF or in CR LF") {
    for (const Snippet& snippet : kSnippets) {
        for (const std::wstring_view lineEnd : {L"\n", L"\r\n"}) {
            // The RTF of the snippets is ASCII, so cutting each wchar_t to a char for the message
            // loses nothing.
            CAPTURE(std::string(snippet.Rtf, snippet.Rtf + wcslen(snippet.Rtf)));
            CAPTURE(lineEnd.size());
            EngineWindow engine;
            CHECK(PasteRtf(engine, WithLineEnds(std::wstring(L"{\\rtf1 ") + snippet.Rtf + L"}", lineEnd)) == 1);
            CHECK(DocumentText(engine) == snippet.Text);
        }
    }
}

TEST_CASE("the formats of pasted RTF end with their groups, however deep") {
    EngineWindow engine;
    REQUIRE(PasteRtf(engine, LR"({\rtf1 {\b A{{{x}}}B}c {\i d}})") == 1);
    REQUIRE(DocumentText(engine) == L"AxBc d");
    CHECK(FormatBefore(engine, 1).Style == kBold);
    // Column 3 is behind B, which follows three closed inner groups: the bold of the outer group
    // must be back.
    CHECK(FormatBefore(engine, 3).Style == kBold);
    CHECK(FormatBefore(engine, 4).Style == 0);
    CHECK(FormatBefore(engine, 6).Style == kItalic);
}

TEST_CASE("a font table whose entries have no braces of their own still names the text's faces") {
    EngineWindow engine;
    REQUIRE(PasteRtf(engine, L"{\\rtf1 {\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times New Roman;}\\f1 x\\f0 y}") == 1);
    REQUIRE(DocumentText(engine) == L"xy");
    // The caret yields a font index, and WLM_GETCHARFORMAT turns it into a LOGFONTW.
    const auto faceBefore = [&](u16 column) {
        FontParam param{};
        REQUIRE(engine.Send(WLM_GETCHARFORMAT, static_cast<WPARAM>(FormatBefore(engine, column).Font),
                            reinterpret_cast<LPARAM>(&param)));
        const LOGFONTW font = param.Font;
        return std::wstring(font.lfFaceName);
    };
    CHECK(faceBefore(1) == L"Times New Roman");
    CHECK(faceBefore(2) == L"Arial");
}

TEST_CASE("a parent that pastes RTF or destroys the window while it hears of the first change damages nothing") {
    EngineWindow engine(WLS_INPUTNOTIFY);
    SUBCASE("a paste inside a paste") {
        bool pasted = false;
        engine.Parent().Answer([&](Notification notification) -> LRESULT {
            // The inner paste changes the document too and comes back here. The flag is set before
            // that paste starts, so the second call returns at once and the nesting stops at one.
            if (notification.Code != WLN_MODIFIED || std::exchange(pasted, true)) return 0;
            CHECK(PasteRtf(engine, LR"({\rtf1 {\fonttbl{\f0 Arial;}}\f0 inner})") == 1);
            return 0;
        });
        // The first change is the field's, which the outer paste goes on building once the inner one is done, and
        // then goes on to its end.
        CHECK(PasteRtf(engine, LR"({\rtf1 {\field{\*\fldinst X}{\fldrslt value}}\par more})") == 1);
        CHECK(pasted);
        CHECK(DocumentText(engine) == L"inner{X}\r\nmore");
        // Column 5 is behind the five letters of "inner", where the outer paste's field begins.
        REQUIRE(engine.Send(WLM_SETCARETPOS, 5, 0));
        wchar_t value[16]{};
        CHECK(engine.Send(WLM_GETFIELDTEXT, 0, reinterpret_cast<LPARAM>(value)) > 0);
        CHECK(std::wstring(value) == L"value");
    }
    SUBCASE("the window destroyed") {
        engine.Parent().Answer([&](Notification notification) -> LRESULT {
            if (notification.Code == WLN_MODIFIED) DestroyWindow(engine.Window());
            return 0;
        });
        // The answer is left unchecked, as the window is gone by the time the paste returns.
        PasteRtf(engine, LR"({\rtf1 {\fonttbl{\f0 Arial;}}\f0 outer{\field{\*\fldinst X}{\fldrslt y}}\par more})");
        CHECK_FALSE(IsWindow(engine.Window()));
    }
}
