/*
 * Pastes short RTF strings into engine windows and reads back, by window messages, the formats the
 * import gave the document: colours, paragraphs, page breaks, tab stops, page width and document
 * information. RTF states lengths in twips, 1440 to the inch, while the engine answers in units of
 * 2540 to the inch, so many expected numbers are conversions. Line getters answer for the caret's
 * line, which is why OnLine moves the caret before it asks. Further tests feed in broken or
 * extreme RTF, and the last one sends the import messages by hand without a converter behind them.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/user.h"
#include "include/converter_messages.h"
#include "include/doc_info.h"
#include "include/engine/caret_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/view_messages.h"
#include "include/tab_table.h"
#include "tests/formats/rtf/rtf_paste.h"

namespace {

// Differs from the widths that the pasted pages come to, so reading it after a paste shows that
// the paste left the width alone.
constexpr LPARAM kHostileTextWidth = 5000;

COLORREF ColorOf(const EngineWindow& engine, LRESULT index) {
    return static_cast<COLORREF>(engine.Send(WLM_GETCOLOR, static_cast<WPARAM>(index)));
}

LRESULT OnLine(const EngineWindow& engine, UINT getter, u32 line) {
    // The getter takes no line of its own, so the caret goes to the start of `line`, counted from
    // 0, and stays there afterwards.
    REQUIRE(engine.Send(WLM_SETCARETPOS, 0, static_cast<LPARAM>(line)));
    return engine.Send(getter);
}

std::wstring Repeated(std::wstring_view piece, int count) {
    std::wstring text;
    for (int index = 0; index < count; ++index) text += piece;
    return text;
}

// The stops of the paragraph of `line`, leaving out the indent markers that the block puts around them.
int StopCount(const EngineWindow& engine, u32 line) {
    const std::vector<ParaStop> stops = ParaStopsOf(engine, line);
    // Rests on the order of TabKind: kinds up to Centre count as stops, so the indent markers must
    // have higher values, and a new kind of stop is counted only if it is placed before them.
    return static_cast<int>(
        std::ranges::count_if(stops, [](const ParaStop& stop) { return stop.Kind <= TabKind::Centre; }));
}

// What a window that is no converter may answer to the converter's value message: no address of a record.
constexpr LRESULT kNoRecord = 0x10;

// Takes the place of a window's own procedure. The answer is not zero, so a caller that tests only
// for null would take it for an address.
LRESULT CALLBACK AnswersNoRecord(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CVM_GETEVENTVALUE) return kNoRecord;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TEST_CASE("RTF colours map to the document's nearest colour, and an index the table left unset to colour 0") {
    struct Case {
        const wchar_t* Body;
        COLORREF Expected;
    };
    // The entry before the first semicolon is empty, so index 0 is unset, \cf1 is the bright red
    // and \cf2 the dark one.
    constexpr const wchar_t* kTable = LR"({\colortbl ;\red255\green0\blue0;\red128\green0\blue0;})";
    const Case cases[] = {
        {LR"(\cf0 x)", RGB(0, 0, 0)},
        {LR"(\cf1 x)", RGB(255, 0, 0)},
        // Dark red is nearer the table's half-tone red than black, though no display shows them alike.
        {LR"(\cf2 x)", RGB(127, 0, 0)},
        {LR"(\cf200 x)", RGB(0, 0, 0)},
        {LR"(\cf-3 x)", RGB(0, 0, 0)},
    };
    // A window for each case keeps the colours and the text of one paste out of the next. RGB(128,
    // 0, 0) is 1 away from RGB(127, 0, 0) but 128 from black, hence the third case.
    for (const Case& item : cases) {
        CAPTURE(std::string(item.Body, item.Body + wcslen(item.Body)));
        EngineWindow engine;
        REQUIRE(PasteRtf(engine, std::wstring(L"{\\rtf1 ") + kTable + item.Body + L"}") == 1);
        const CaretFormatAt format = FormatBefore(engine, 1);
        // Checked before the lookup, because ColorOf casts the index to an unsigned WPARAM and a
        // negative one would become huge.
        CHECK(format.Color >= 0);
        CHECK(ColorOf(engine, format.Color) == item.Expected);
    }
    SUBCASE("without a colour table every index is colour 0") {
        EngineWindow engine;
        REQUIRE(PasteRtf(engine, LR"({\rtf1 \cf3 x})") == 1);
        CHECK(FormatBefore(engine, 1).Color == 0);
    }
}

TEST_CASE("RTF paragraphs keep their alignment and line spacing") {
    EngineWindow engine;
    // \sl counts 240 to a line: 360 is one and a half lines and gives 1, 359 falls just short and
    // gives 0, and 480 gives 2. The sign makes no difference, so -480 gives 2 as well. The last
    // paragraph has no alignment word after \pard and so answers 0.
    REQUIRE(PasteRtf(engine,
                     L"{\\rtf1 \\sl360\\qc a\\par\\pard\\sl359\\qr b\\par\\pard\\sl480\\qj c\\par\\pard\\sl-480 d}") ==
            1);
    REQUIRE(DocumentText(engine) == L"a\r\nb\r\nc\r\nd");
    CHECK(OnLine(engine, WLM_GETSPACING, 0) == 1);
    CHECK(OnLine(engine, WLM_GETSPACING, 1) == 0);
    CHECK(OnLine(engine, WLM_GETSPACING, 2) == 2);
    CHECK(OnLine(engine, WLM_GETSPACING, 3) == 2);
    CHECK(OnLine(engine, WLM_GETALIGNMENT, 0) == 2);
    CHECK(OnLine(engine, WLM_GETALIGNMENT, 1) == 1);
    CHECK(OnLine(engine, WLM_GETALIGNMENT, 2) == 3);
    CHECK(OnLine(engine, WLM_GETALIGNMENT, 3) == 0);
}

TEST_CASE("an RTF page break after a paragraph marks it, and one amid a line's text ends the paragraph there") {
    EngineWindow engine;
    // The first \page follows a \par and only marks the line already ended, so no empty line
    // appears. The second has to end the line "two" itself. Two breaks make three pages, and the
    // last of them is number 2 counted from 0.
    REQUIRE(PasteRtf(engine, L"{\\rtf1 one\\par\\page two\\page three}") == 1);
    // The document's text gives a form feed for each page break.
    REQUIRE(DocumentText(engine) == L"one\r\n\ftwo\r\n\fthree");
    CHECK(OnLine(engine, WLM_ISPAGEBREAK, 0) == 1);
    CHECK(OnLine(engine, WLM_ISPAGEBREAK, 1) == 1);
    CHECK(OnLine(engine, WLM_ISPAGEBREAK, 2) == 0);
    // Each break starts a page, and the caret, behind the pasted text, is on the last.
    CHECK(engine.Send(WLM_GETPAGEPOS) == MAKELONG(2, 3));
}

TEST_CASE("the paragraph words of a header that no pane takes leave the body's paragraphs as they are") {
    EngineWindow engine;
    REQUIRE(
        PasteRtf(
            engine,
            LR"({\rtf1 one\par {\header\qc\sl480\tqr\tx2000\li720 head\cell\row\page\line\par}two\tx1000\tab x})") ==
        1);
    CHECK(DocumentText(engine) == L"one\r\ntwo\tx");
    CHECK(OnLine(engine, WLM_GETALIGNMENT, 1) == 0);
    CHECK(OnLine(engine, WLM_GETSPACING, 1) == 0);
    CHECK(OnLine(engine, WLM_ISPAGEBREAK, 0) == 0);
    // Only the body's own stop may be here, not the header's right-aligned one or its \li720. 1000
    // twips are 1763.9 units, which come out as 1760; the right indent stands at the full text
    // width of 6 inches.
    CHECK(ParaStopsOf(engine, 1) == std::vector<ParaStop>{{TabKind::LeftIndent, 0},
                                                          {TabKind::FirstLineIndent, 0},
                                                          {TabKind::Left, 1760},
                                                          {TabKind::RightIndent, 15240}});
}

TEST_CASE("an RTF paragraph's stops go on to the next paragraph until \\pard") {
    EngineWindow engine;
    // \tqr applies to the \tx after it, so there are two stops, not three. They outlive the \par
    // before "c" and end at \pard.
    REQUIRE(PasteRtf(engine, LR"({\rtf1 \tx1440\tqr\tx2880 a\tab b\par c\par\pard d})") == 1);
    REQUIRE(DocumentText(engine) == L"a\tb\r\nc\r\nd");
    CHECK(StopCount(engine, 0) == 2);
    CHECK(StopCount(engine, 1) == 2);
    CHECK(StopCount(engine, 2) == 0);
}

TEST_CASE("an RTF import sets the default tab to half an inch unless the RTF states its own") {
    EngineWindow engine;
    REQUIRE(engine.Send(WLM_GETUNITS) == 2540);
    // Neither of the values expected below, so the 1270 can only have come from the paste.
    engine.Send(WLM_SETDEFAULTTAB, 3000);
    REQUIRE(PasteRtf(engine, LR"({\rtf1 x})") == 1);
    CHECK(engine.Send(WLM_GETDEFAULTTAB) == 1270);
    REQUIRE(PasteRtf(engine, LR"({\rtf1 \deftab1440 y})") == 1);
    CHECK(engine.Send(WLM_GETDEFAULTTAB) == 2540);
}

TEST_CASE("pasted RTF lays its text out on its own page, unless its margins leave no room") {
    EngineWindow engine;
    engine.Send(WLM_SETTEXTWIDTH, kHostileTextWidth);
    REQUIRE(PasteRtf(engine, LR"({\rtf1 \paperw12240\margl1440\margr1440 x})") == 1);
    // 12240 - 2 * 1440 twips are 6.5 inches.
    CHECK(engine.Send(WLM_GETTEXTWIDTH) == 16510);
    // Set again because the first paste changed it. The next page is 1000 twips high with a top
    // margin of 2000, so it leaves no room and the width must stay as set here.
    engine.Send(WLM_SETTEXTWIDTH, kHostileTextWidth);
    REQUIRE(PasteRtf(engine, LR"({\rtf1 \paperw1000\paperh1000\margl100\margt2000 x})") == 1);
    CHECK(engine.Send(WLM_GETTEXTWIDTH) == kHostileTextWidth);
}

TEST_CASE("hostile RTF neither crashes nor hangs the import") {
    const std::wstring inputs[] = {
        L"{\\rtf1 " + Repeated(L"{", 100'000) + L"x",
        LR"({\rtf1 \uc-5\u1055 abc\'41 d})",
        LR"({\rtf1 {\colortbl;\red1\green2\blue3;}\cf200 x\cf65535 y\cf-1 z})",
        L"{\\rtf1 " + Repeated(L"\\tx100", 300) + L" x}",
        LR"({\rtf1 \margl-32768\margr32767\paperw0\paperh65535 x})",
        LR"({\rtf1 {\field{\*\fldinst{\field x}}}{\fldrslt}}}}}} y)",
        LR"({\rtf1 {\*\ignored {\b x})",
        LR"({\rtf1 {\fonttbl{\f0 Arial;}}\fs2147483647 x\f0 y{\fs-2147483647\f0 z}})",
        LR"({\rtf1 {\pict\wbitmap0\picw1\pich1\wbmbitspixel1\wbmplanes1\wbmwidthbytes2\picwgoal2147483647)"
        LR"(\pichgoal-2147483647\picscalex2147483647\picscaley-2147483647 0000}x})",
    };
    // The inputs cover deep nesting, stray closing braces, groups left open, indexes outside their
    // tables and numbers at the limits of their range. What the text becomes is left open: the
    // paste must answer 1 and the window must still answer afterwards.
    for (const std::wstring& rtf : inputs) {
        CAPTURE(rtf.size());
        EngineWindow engine;
        CHECK(PasteRtf(engine, rtf) == 1);
        CHECK(engine.Send(WM_GETTEXTLENGTH) >= 0);
    }
    SUBCASE("a table takes no more than its stops") {
        EngineWindow engine;
        REQUIRE(PasteRtf(engine, L"{\\rtf1 " + Repeated(L"\\tx100", 300) + L" x}") == 1);
        // All 300 stops name the same place, so the count may be anything from one merged stop up
        // to the table's limit.
        const int count = StopCount(engine, 0);
        CHECK(count >= 1);
        CHECK(count <= kMaxTabStops);
    }
}

TEST_CASE("an RTF paste that ends inside an ignorable group does not make the next paste drop its text") {
    EngineWindow engine;
    // Both groups are still open when the paste ends. The next paste goes into the same window,
    // where a skipping state left over from this one would swallow the "c".
    REQUIRE(PasteRtf(engine, LR"({\rtf1 a{\*\unknown b)") == 1);
    REQUIRE(DocumentText(engine) == L"a");
    REQUIRE(PasteRtf(engine, LR"({\rtf1 c})") == 1);
    CHECK(DocumentText(engine) == L"ac");
}

TEST_CASE("an RTF document's information becomes the document's, its times held to their ranges") {
    EngineWindow engine;
    // Values too high drop to the highest allowed: month 13 to 12, day 40 to 31, hour 25 to 23,
    // minute 61 to 59. The second of -1 also ends at 59, not at 0. The year 99 is taken as it
    // stands and padded to 0099.
    REQUIRE(PasteRtf(engine,
                     LR"({\rtf1 {\info{\title The title}{\author An author})"
                     LR"({\creatim\yr2026\mo13\dy40\hr25\min61\sec-1}{\revtim\yr99\mo1\dy2\hr3\min4\sec5}}x})") == 1);
    DocInfoBlock info{};
    REQUIRE(engine.Send(WLM_GETDOCINFO, 0, reinterpret_cast<LPARAM>(&info)));
    const auto text = [&](int index) {
        const HGLOBAL block = static_cast<HGLOBAL>(info.Texts[index]);
        const GlobalView<const wchar_t> chars(block);
        std::wstring copy = chars ? chars.Span().data() : L"<none>";
        GlobalFree(block);
        return copy;
    };
    CHECK(text(0) == L"The title");
    CHECK(text(1) == L"<none>");
    CHECK(text(3) == L"An author");
    CHECK(text(6) == L"2026-12-31-23.59.59");
    CHECK(text(7) == L"0099-01-02-03.04.05");
    CHECK(text(8) == L"<none>");
}

TEST_CASE("the import messages of a pane: a set-up, items without a converter, and the clean-up") {
    // doctest runs the test from the top for each subcase, so neither sees the import state of the
    // other.
    EngineWindow engine;
    SUBCASE("without an import, only a file's failures are answered") {
        CHECK(engine.Send(WLM_RTFIMPORTITEM, CVN_OPENERROR) == 4);
        CHECK(engine.Send(WLM_RTFIMPORTITEM, CVN_BADFORMAT) == 11);
        CHECK(engine.Send(WLM_RTFIMPORTITEM, CVN_TEXT) == 0);
        CHECK(engine.Send(WLM_RTFIMPORTITEM, CVN_F) == 0);
    }
    SUBCASE("a set-up without a converter reads no values, and the clean-up gives the flags asked for") {
        // No window, and one that is no converter, whose answer to the value message is no record.
        const UniqueWindow other(
            CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
        REQUIRE(other);
        SetWindowLongPtrW(other.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnswersNoRecord));
        // Makes sure the replaced procedure is in use; otherwise the second pass of the loop would
        // not test a false record at all.
        REQUIRE(SendMessageW(other.Get(), CVM_GETEVENTVALUE, 0, 0) == kNoRecord);
        for (const HWND converter : {HWND{}, other.Get()}) {
            // Both settings start away from what the set-up makes of them, 1270 and 0, so the
            // checks show that it ran on each pass.
            engine.Send(WLM_SETDEFAULTTAB, 3000);
            engine.Send(WLM_SETWORDWRAP, 1);
            engine.Send(WLM_RESETRTFPAGE, reinterpret_cast<WPARAM>(converter));
            CHECK(engine.Send(WLM_GETDEFAULTTAB) == 1270);
            CHECK(engine.Send(WLM_GETWORDWRAP) == 0);
            for (const WORD code :
                 {CVN_TEXT, CVN_COLOR, CVN_FONTENTRY, CVN_PICT_END, CVN_PICTDATA, CVN_FIELD_END, CVN_F}) {
                CAPTURE(code);
                // With no value to read, an item may answer 0 or a negative number, but must not
                // report success.
                CHECK(engine.Send(WLM_RTFIMPORTITEM, code) <= 0);
            }
            // The set-up turned word wrap off; with both flags given as TRUE the clean-up must
            // turn it on again. The text is still empty, so none of the items put anything in.
            engine.Send(WLM_ENDRTFIMPORT, 0, MAKELPARAM(TRUE, TRUE));
            CHECK(engine.Send(WLM_GETWORDWRAP) == 1);
            CHECK(DocumentText(engine).empty());
        }
    }
}
