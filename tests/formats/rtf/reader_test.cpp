/*
 * Feeds RTF to a converter window from files and from memory and checks what it sends to its
 * parent. Document wraps a body into a whole RTF text; the Converter gathers text in Text and
 * notification codes in Codes, and calls OnEvent, in which a test reads the current value or
 * record. CodesOf and Records build on this to check the order of notifications and the contents
 * of records.
 */
#include "tests/formats/rtf/converter.h"

namespace {

struct Snippet {
    std::string Rtf;
    std::string Text;
};

const std::string kFonts = R"({\fonttbl{\f0 A;}{\f1\fcharset204 B;}{\f2\fcharset128 C;}{\f3\fcharset2 D;}})";

const Snippet kSnippets[] = {
    {R"({\i a}; b)", "[a]; b"},
    {R"({a})", "a"},
    {R"({\b a} {\i b})", "[a] [b]"},
    {R"( a\deff0 b\deflang1033 c\uc1 d\row e\cellx9 f\margl9 g)", "abcdefg"},
    {"\\par\nText", "\nText"},
    {"{a}\nx\\\ny\tz", "ax\ny\tz"},
    {R"(\b-x\b0  y\parx z\par2 w)", "[-x] yz\nw"},
    {R"(\u-239\'31\uc0\u1055 x)", "１Пx"},
    {R"(\uc2\u20013\'3f\'3fX\line abc)", "中X\vabc"},
    {R"({\uc0\uc2}\u1055?a\uc-5\u1055 b\uc999\u1055 ??{c})", "ПaПbПc"},
    {R"( a\_b c\-d\~e\{\}\\)", "a\u2011b cd e{}\\"},
    {R"( don\rquote t\lquote\ldblquote\rdblquote\endash\emdash\bullet\enspace\emspace)", "don’t‘“”–—•\u2002\u2003"},
    {R"(\ul a\ulnone b\bin4 }}{\c)", "[a]bc"},
    {R"({\b a{\*\bkmkstart x}b})", "[a][b]"},
    {R"({\*\ftnsep a\par{\*\fldinst b}}{\headerl c\par}{\bkmkend d}e)", "e"},
    {R"({\field{\*\fldinst a{\*\x y}b}{\fldrslt c}}{\header d})", "abcd"},
    {R"({\b A{{{x}}}B}C)", "[A][x][B]C"},
    {R"({\caps abc}{\scaps ABC}\v\pard d)", "[ABC][abc]d"},
    {R"({\fonttbl\f0\froman A;\f1\fcharset204 B;}a\f1\'cf)", "aП"},
    {kFonts + R"(\f1\'cf\'f0{\'e8}\'e2{\f0\'e4}\'e5)", "Привäе"},
    {kFonts + "\\f2\\'83\n\\'41\\'83A\\f3 a \\'b7", "アアa \uF0B7"},
    {R"(\deff1)" + kFonts + R"(\'cf)", "П"},
    {R"(\ansicpg1251\'cf\f9\'cf)" + kFonts + R"({\f0\'cf}\'cf)", "ППÏП"},
    {R"({\info{\title a}{\company b}}{\stylesheet{\s1 c\par;}}{\pict\pngblip 00{x}11}d)", "d"},
};

std::string WithCrLf(std::string_view text) {
    std::string result;
    for (const char c : text) result += c == '\n' ? "\r\n" : std::string(1, c);
    return result;
}

// Nothing separates the body from \rtf1, so it has to begin with something like a space, a brace
// or a backslash; a letter or digit would become part of the control word.
std::string Document(const std::string& body) {
    return "{\\rtf1" + body + "}";
}

// What `describe` makes of the record of each notification with that code.
template <typename Record, typename Describe>
std::string Records(int code, const std::string& body, Describe describe) {
    Converter converter;
    std::string all;
    converter.OnEvent = [&](int sent) {
        if (sent == code) all += describe(converter.Value<Record>()) + '|';
    };
    converter.ImportFile(Document(body));
    return all;
}

std::string Numbers(std::initializer_list<i64> numbers) {
    std::string text;
    for (const i64 number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

std::vector<int> CodesOf(const std::string& body) {
    Converter converter;
    converter.ImportFile(Document(body));
    return converter.Codes;
}

}  // namespace

TEST_CASE("Text is read whole, from file and memory, with either line end") {
    Converter converter;
    for (const Snippet& snippet : kSnippets) {
        for (const std::string& rtf : {Document(snippet.Rtf), WithCrLf(Document(snippet.Rtf))}) {
            CAPTURE(rtf);
            CHECK(converter.ImportFile(rtf) == 0);
            // One converter serves all snippets, so its text is taken out after each import; what
            // was left would run into the next.
            CHECK(std::exchange(converter.Text, {}) == snippet.Text);
            converter.ImportMemory(Widened(rtf));
            CHECK(std::exchange(converter.Text, {}) == snippet.Text);
        }
    }
    converter.ImportMemory(L"{\\rtf1 \\'e4Пр中}");
    CHECK(converter.Text == "äПр中");
}

TEST_CASE("A token may lie across two pieces of the file") {
    const std::string tail = R"(\uc1\u-239?\'e4\bin2 {{\b-x})";
    Converter converter;
    // The 7 bytes in front and the run of a's put the 28-byte tail at offsets 4067 to 4102, so
    // that byte 4096 falls on each place within it in turn. \bin2 makes the two braces behind it
    // raw data, which keeps the groups balanced.
    for (size_t length = 4060; length < 4096; ++length) {
        converter.ImportFile("{\\rtf1 " + std::string(length, 'a') + tail);
        CHECK(std::exchange(converter.Text, {}) == std::string(length, 'a') + "１ä[-x]");
    }
}

TEST_CASE("Groups send their notifications in order, and skipped ones send nothing") {
    using Codes = std::vector<int>;
    CHECK(CodesOf(R"({\b a}\par\par)") == Codes{CVN_TEXT, CVN_PAR, CVN_TEXT, CVN_PAR});
    CHECK(CodesOf(R"(\pard a\u1055?b)") == Codes{CVN_SL, CVN_QL, CVN_PARD, CVN_TEXT});
    CHECK(CodesOf(R"({\*\defpap\li9{\*\x}})") == Codes{CVN_IGNORABLE, CVN_IGNORABLE_END});
    CHECK(CodesOf(R"({\footerf\qc a\row})") == Codes{CVN_FOOTERF_BEGIN, CVN_FOOTERF_END});
    // The second font has no name and so gets no CVN_FONTENTRY, though its group still ends with
    // CVN_F_END.
    CHECK(CodesOf(R"({\fonttbl{\f0 A;}{\f1\fnil;}})") ==
          Codes{CVN_FONTTBL_BEGIN, CVN_FONTENTRY, CVN_F_END, CVN_F_END, CVN_FONTTBL_END});
    CHECK(CodesOf(R"({\stylesheet{\sl9\tqr A;}})") == Codes{CVN_STYLESHEET_BEGIN, CVN_STYLE, CVN_STYLESHEET_END});
    // CVN_IGNORABLE_END comes ahead of CVN_FLDINST_END, so the two pairs overlap instead of
    // nesting.
    CHECK(CodesOf(R"({\field\fldmuli{\*\fldinst}{\fldrslt}})") == Codes{CVN_FIELD_BEGIN, CVN_FLDMULI, CVN_IGNORABLE,
                                                                        CVN_FLDINST, CVN_IGNORABLE_END, CVN_FLDINST_END,
                                                                        CVN_FLDRSLT, CVN_FLDRSLT_END, CVN_FIELD_END});
    CHECK(CodesOf(R"(\lang9\landscape)") == Codes{CVN_LANG, CVN_LANDSCAPE});
}

TEST_CASE("Numbers are narrowed as their notification says, and stay until the next value") {
    Converter converter;
    std::vector<LRESULT> values;
    converter.OnEvent = [&](int) { values.push_back(converter.Send(CVM_GETEVENTVALUE)); };
    // \paperw is read as unsigned 16 bits, so -1 becomes 65535, and \margl as signed, so 65535
    // becomes -1. \vern is held at the largest int and \ri loses its sign. \qc carries no number
    // and leaves the -360 of \fi standing.
    converter.ImportMemory(LR"({\rtf1\paperw-1\margl65535\vern99999999999\ri-70\fi-360\qc\landscape1\tx})");
    CHECK(values == std::vector<LRESULT>{65535, -1, 2147483647, 70, -360, -360, 0, -1});
}

TEST_CASE("Formats and table entries arrive in their records") {
    const auto run = [](const CvTextRun& r) { return Numbers({r.Font, r.Size, r.Color, r.Raise, r.Lower}); };
    CHECK(Records<CvTextRun>(CVN_TEXT, R"( a\f2\cf200\super b\nosupersub\fs9 c\dn4\up0 d\plain e)", run) ==
          "-1,24,0,0,0|2,24,200,8,0|2,9,200,0,0|2,9,200,0,4|2,24,0,0,0|");

    const auto color = [](const CvColorEntry& c) { return Numbers({c.Index, c.Color}); };
    // The empty entries 0 and 2 take an index but send no record. Parts do not carry over: entry 3
    // is 256 + 65536 = 65792, and entry 4, with just \blue2, is 131072.
    CHECK(Records<CvColorEntry>(CVN_COLOR, R"({\colortbl ;\red255\green0\blue0 ; ;\red0\green1\blue1;\blue2;})",
                                color) == "1,255|3,65792|4,131072|");

    const auto font = [](const CvFontEntry& f) {
        return Numbers({f.Number, static_cast<int>(f.Family), f.CharSet}) + Utf8(f.Name, f.NameLength);
    };
    // Groups inside a name add nothing to it. Font 7 names no family and reports the same 3 as the
    // entry before it, and the end of its group serves in place of the missing semicolon.
    CHECK(Records<CvFontEntry>(CVN_FONTENTRY,
                               R"({\fonttbl{\f0\froman{\*\panose 02}A b{\*\falt c};}{\f7\fcharset204\'cf}})",
                               font) == "0,3,0A b;|7,3,204П|");

    const auto style = [](const CvStyleEntry& s) {
        return Numbers({s.Number, s.CharFlags.Bits(), s.Size, s.BasedOn, s.Next}) + Utf8(s.Name, s.NameLength);
    };
    CHECK(Records<CvStyleEntry>(CVN_STYLE, R"({\stylesheet{\s1\b\i\i0\fs28\snext0{\*\x}Heading;}})", style) ==
          "1,2,28,-1,0Heading;|");

    const auto string = [](const CvString& s) { return Utf8(s.Text, s.Length); };
    CHECK(Records<CvString>(CVN_TITLE, R"({\info{\title a;\uc2\u1055??b}})", string) == "a;Пb|");

    const auto date = [](const CvDate& d) { return Numbers({d.Year, d.Month, d.Day, d.Hour, d.Minute, d.Second}); };
    CHECK(Records<CvDate>(CVN_REVTIM, R"({\info{\creatim\sec9}{\revtim\yr2001\mo2\dy3\hr4\min5}})", date) ==
          "2001,2,3,4,5,0|");
}

TEST_CASE("A metafile is taken from behind any word, without its placeable header") {
    const std::string placeable = "d7cdc69a" + std::string(36, '0');
    const std::string header = "0100 0900 0003 11000000 0000 05000000 0000\n";
    const auto picture = [](const CvPicture& p) {
        return Numbers({p.PlaceableHeader[0], static_cast<i64>(GlobalSize(p.MetafileBits)), p.Width, p.Height});
    };
    const std::string records = "05000000 0C02 0700 0800 03000000 0000}";
    // The 22 bytes of the placeable header go into a field of their own, so the size is 18 bytes
    // of header and 16 of records, 34 in all.
    CHECK(Records<CvPicture>(CVN_PICTDATA, "{\\pict\\wmetafile8 " + placeable + header + records, picture) ==
          "215,34,8,7|");
    CHECK(Records<CvPicture>(CVN_PICTDATA, "{\\pict\\wmetafile8{\\*\\x 12}" + header + "00000000 0000}", picture) ==
          "0,24,0,0|");
}

TEST_CASE("A bitmap is made only when its data is all there") {
    const auto firstWord = [](const CvPicture& p) {
        u16 bits = 0;
        return p.Bitmap && GetBitmapBits(p.Bitmap, sizeof bits, &bits) ? Numbers({bits}) : "none";
    };
    // At two bytes a row, 2 rows need the 4 bytes given; 3 rows need 6 and get no bitmap.
    const std::string start = R"({\pict\wbitmap0\picw16\wbmbitspixel1\wbmplanes1\wbmwidthbytes2)";
    CHECK(Records<CvPicture>(CVN_PICT_END, start + "\\pich2 0100ffff}" + start + "\\pich3 0100ffff}", firstWord) ==
          "1|none|");
}

TEST_CASE("A file that cannot be read or is not RTF gives the parent's answer, one cut off succeeds") {
    Converter converter;
    CHECK(converter.Send(CVM_IMPORTFILE, L"no such file") == Converter::kOpenErrorAnswer);
    // Opens, and then fails to read.
    CHECK(converter.Send(CVM_IMPORTFILE, L"Z:/proc/self/mem") == Converter::kOpenErrorAnswer);
    CHECK(converter.ImportFile("") == Converter::kBadFormatAnswer);
    CHECK(converter.ImportFile("{\\rtx a}") == Converter::kBadFormatAnswer);
    converter.Codes.clear();
    CHECK(converter.ImportMemory(L"plain") == 0);
    CHECK(converter.Codes.empty());
    // Groups this deep, none of them closed, still let the text through; the half escape at the
    // end is dropped.
    CHECK(converter.ImportFile("{\\rtf1" + std::string(100'000, '{') + "a\\'4") == 0);
    CHECK(converter.Text == "a");
}

TEST_CASE("Progress rises in steps of five and never passes a hundred") {
    Converter converter;
    LRESULT last = 0;
    converter.OnEvent = [&](int code) {
        // The expected value moves inside the check, so a step that is skipped or sent twice
        // fails.
        if (code == CVN_PROGRESS) CHECK(converter.Send(CVM_GETEVENTVALUE) == (last += 5));
    };
    converter.ImportFile(Document(std::string(32, ' ')));
    CHECK(last == 100);
}

TEST_CASE("The parent may destroy the converter inside any notification") {
    const std::string body = kFonts + R"(\pard\f1 a\par{\field{\*\fldinst b}}{\pict\wbitmap0\picw1\pich1 0000})";
    // A first run counts the notifications; then the window goes in the last one, the one before
    // it, and so on back to the first. Codes already holds the current notification when OnEvent
    // runs, and nothing may follow it.
    for (size_t count = CodesOf(body).size(); count > 0; --count) {
        Converter converter;
        converter.OnEvent = [&](int) {
            if (converter.Codes.size() == count) DestroyWindow(converter.Handle());
        };
        converter.ImportFile(Document(body));
        CHECK(converter.Codes.size() == count);
    }
}
