/*
 * Drives a converter's export messages and compares the RTF that comes out with literal text. An
 * export runs from CVM_EXPORT_BEGIN through the content messages to CVM_EXPORT_END; Export plays
 * one script to both targets, and Written strips the frame so that one message's output remains.
 * One test reads its output back through the import, and the last ones make the file, the memory
 * or the window fail in mid-export.
 */
#include "base/gdi.h"
#include "standin/shared/testing.h"
#include "tests/formats/rtf/converter.h"

namespace {

using Script = std::function<void(const Converter&)>;

CvTextRun RunOf(std::wstring_view text, int charSet = ANSI_CHARSET) {
    return {{}, kCvNone, kCvNone, kCvNone, 0, 0, text.data(), static_cast<i32>(text.size()), 0, charSet};
}

// The whole document, which must be the same on both targets.
std::string Export(const Script& script) {
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"out.rtf");
    Converter converter;
    for (const CvTarget target : {CvTarget::File, CvTarget::Memory}) {
        converter.Target = target;
        REQUIRE(converter.Send(CVM_EXPORT_BEGIN, path.c_str()) == 1);
        // The script runs twice on one converter, so it must write the same both times, and
        // nothing of the first export may show in the second.
        script(converter);
        REQUIRE(converter.Send(CVM_EXPORT_END) == 1);
    }
    CHECK(FileContents(path) == converter.Exported);
    return converter.Exported;
}

// What one message adds to the document.
template <typename Argument = LPARAM>
std::string Written(UINT message, Argument argument = {}) {
    const std::string header = "{\\rtf1\\ansi\\ansicpg" + std::to_string(GetACP());
    const std::string rtf = Export([&](const Converter& c) { CHECK(c.Send(message, argument) == 1); });
    REQUIRE(rtf.starts_with(header));
    // The header carries the system's code page and is taken off by length; the last character
    // dropped is the brace that closes the document.
    return rtf.substr(header.size(), rtf.size() - header.size() - 1);
}

std::string WrittenText(std::wstring_view text, int charSet = ANSI_CHARSET) {
    const CvTextRun run = RunOf(text, charSet);
    return Written(CVM_TEXT, &run);
}

}  // namespace

TEST_CASE("Text is escaped so that its font's code page reads it back") {
    CHECK(WrittenText(L"a{b}é中\\") == R"({\up0\dn0 a\{b\}\'e9\uc2\u20013\'3f\'3f\\})");
    CHECK(WrittenText(L"\u8000中", GB2312_CHARSET) == R"({\up0\dn0\uc2\u-32768\'d2\'ab\u20013\'d6\'d0})");
    CHECK(WrittenText(L"éП", RUSSIAN_CHARSET).starts_with(R"({\up0\dn0\uc2\u233\')"));
    CHECK(WrittenText(L"a\r\nb\nc") == R"({\up0\dn0 a\par b\line c})");
    // The default character set names no code page, so no byte is left for a reader to guess at.
    CHECK(WrittenText(L"é", DEFAULT_CHARSET) == R"({\up0\dn0\uc2\u233\'e9\'3f})");
}

TEST_CASE("Each kind of message writes its construct") {
    const CvTextRun format{{CvCharFlag::Underline, CvCharFlag::Italic, CvCharFlag::Bold}, 1, 20, 0, 0, 6};
    CHECK(Written(CVM_PAR, &format) == "{\\b\\i\\ul\\f1\\fs20\\cf0\\dn6\r\n\\par}");
    CHECK(Written(CVM_PAR) == "{\r\n\\par}");
    CHECK(Written(CVM_TAB) == "\\tab");
    CHECK(Written(CVM_FI, -360) == "\\fi-360");
    CHECK(Written(CVM_LANDSCAPE, kCvLandscapeOff) == "\\landscape0");
    const CvTextRun run = RunOf(L"a");
    CHECK(Written(CVM_FLDINST, &run) == R"({\*\fldinst{\up0\dn0 a}})");
    CHECK(Written(CVM_CELL, &run) == R"({\up0\dn0 a}\cell)");
    const CvColorEntry color{3, RGB(1, 2, 3)};
    // Entries 0 to 2 were not sent, so three semicolons hold their places and colour 3 keeps its
    // index.
    CHECK(Written(CVM_COLOR, &color) == R"(;;;\red1\green2\blue3;)");
    const CvString title{6, L"Report"};
    CHECK(Written(CVM_TITLE, &title) == R"({\title  Report})");
    const CvString wideTitle{2, L"中a"};
    CHECK(Written(CVM_TITLE, &wideTitle) == R"({\title \uc2\u20013??a})");
    const CvFontEntry font{3, CvFontFamily::Roman, 5, L"Times", ANSI_CHARSET};
    CHECK(Written(CVM_FONTENTRY, &font) == R"({\f3\froman\fcharset0 Times;})");
    // kCvNone leaves a word out and 0 does not: the hour and the second are missing, the minute
    // comes out as \min0.
    const CvDate date{2001, 2, 3, kCvNone, 0, kCvNone};
    CHECK(Written(CVM_CREATIM, &date) == R"({\creatim\yr2001\mo2\dy3\min0})");
    const CvStyleEntry style{1, 9,   CvCharFlag::Bold, CvAlignment::Centred, kCvNone, 28, kCvNone, 0, 5, kCvNone,
                             1, L"H"};
    CHECK(Written(CVM_STYLE, &style) == R"({\s1\b\qc\fs28\snext0\li5 H})");
}

TEST_CASE("A face name, every character and a bitmap come back as they were written") {
    std::wstring text;
    // Stops short of the surrogates, which are no characters by themselves; the braces and the
    // backslash are among the 55,264 that go in.
    for (wchar_t c = L' '; c < 0xD800; ++c) text += c;
    // Made without bits, so its contents are undefined and just its size is compared later.
    const UniqueBitmap bitmap(CreateBitmap(16, 9, 1, 1, nullptr));
    const std::string rtf = Export([&](const Converter& converter) {
        const CvFontEntry font{0, CvFontFamily::Swiss, 5, L"é{;П\\", RUSSIAN_CHARSET};
        const CvTextRun run = RunOf(text, RUSSIAN_CHARSET);
        const CvPicture picture{.Bitmap = bitmap.Get(), .GoalWidth = 240, .ScaleY = 50};
        // The run names no font, so a reader decodes its bytes by font 0, which must be the
        // default and have the same character set as the run.
        converter.Send(CVM_DEFF, 0);
        converter.Send(CVM_FONTTBL_BEGIN);
        converter.Send(CVM_FONTENTRY, &font);
        converter.Send(CVM_FONTTBL_END);
        converter.Send(CVM_TEXT, &run);
        CHECK(converter.Send(CVM_PICT_BITMAP, &picture) == 1);
    });

    for (const bool fromFile : {true, false}) {
        CAPTURE(fromFile);
        Converter converter;
        std::string face;
        CvPicture picture{};
        converter.OnEvent = [&](int code) {
            if (code == CVN_PICTDATA) picture = converter.Value<CvPicture>();
            if (code == CVN_FONTENTRY)
                face = Utf8(converter.Value<CvFontEntry>().Name, converter.Value<CvFontEntry>().NameLength);
        };
        CHECK((fromFile ? converter.ImportFile(rtf) : converter.ImportMemory(Widened(rtf))) == 0);
        CHECK(face == "é{;П\\;");
        // The extra parentheses hand doctest a plain bool, so a failure does not print both long
        // strings.
        CHECK((converter.Text == Utf8(text.data(), static_cast<int>(text.size()))));
        CHECK(std::vector<int>{+picture.Width, +picture.Height, +picture.GoalWidth, +picture.ScaleY} ==
              std::vector{16, 9, 240, 50});
    }
}

TEST_CASE("A metafile goes out as the bits of a copy, with its sizes from the record") {
    const HDC recorder = CreateMetaFileW(nullptr);
    REQUIRE(recorder);
    Rectangle(recorder, 0, 0, 30, 20);
    const UniqueMetafile metafile(CloseMetaFile(recorder));
    const UINT size = GetMetaFileBitsEx(metafile.Get(), 0, nullptr);
    std::vector<u8> bits(size);
    REQUIRE(GetMetaFileBitsEx(metafile.Get(), size, bits.data()) == size);
    std::string hex;
    for (const u8 byte : bits) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }

    const CvPicture picture{.Metafile = metafile.Get(),
                            .GoalWidth = 300,
                            .GoalHeight = 200,
                            .PicWidth = 794,
                            .PicHeight = 529,
                            .ScaleX = 75};
    CHECK(Written(CVM_PICT_METAFILE, &picture) ==
          R"({\pict\wmetafile8\picw794\pich529\picwgoal300\pichgoal200 \picscalex75 )" + hex + "}");
    // Export has sent the handle twice and it still answers, so it remains the caller's to delete.
    CHECK(GetMetaFileBitsEx(metafile.Get(), 0, nullptr) == size);
}

TEST_CASE("A file that cannot be made or filled fails the export, even when it is written only at the close") {
    Converter converter;
    converter.Target = CvTarget::File;
    CHECK(converter.Send(CVM_EXPORT_BEGIN, L"no such folder/out.rtf") == 0);
    // The device opens but refuses what is written to it. Beginning succeeds because the header
    // waits in the buffer until the close.
    CHECK(converter.Send(CVM_EXPORT_BEGIN, L"Z:/dev/full") == 1);
    const CvFontEntry unknownFamily{};
    CHECK(converter.Send(CVM_FONTENTRY, &unknownFamily) == 0);
    CHECK(converter.Send(CVM_EXPORT_END) == 0);

    // Text beyond what the buffer holds is written at once, and from then on the export is lost.
    const std::wstring text(5000, L'a');
    const CvTextRun run = RunOf(text);
    CHECK(converter.Send(CVM_EXPORT_BEGIN, L"Z:/dev/full") == 1);
    CHECK(converter.Send(CVM_TEXT, &run) == 0);
    CHECK(converter.Send(CVM_PARD) == 0);
    CHECK(converter.Send(CVM_EXPORT_END) == 0);
    // One for each answer of 0 above: the failed beginning, the refused font, both ends, the text
    // and the \pard.
    CHECK(converter.Codes == std::vector<int>(6, CVN_WRITEERROR));
}

TEST_CASE("Refused memory fails the export and hands out no text") {
    Converter converter;
    const std::wstring text(5000, L'中');
    const CvTextRun run = RunOf(text);
    converter.Send(CVM_EXPORT_BEGIN);
    SharedStandin().FailAllocation(2);
    CHECK(converter.Send(CVM_TEXT, &run) == 0);
    CHECK(converter.Send(CVM_EXPORT_END) == 0);
    // Unlike a failed write, refused memory sends no CVN_WRITEERROR.
    CHECK(converter.Codes.empty());
}

TEST_CASE("Destroying the converter closes the file of a stopped export") {
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"out.rtf");
    Converter converter;
    converter.Target = CvTarget::File;
    REQUIRE(converter.Send(CVM_EXPORT_BEGIN, path.c_str()) == 1);
    DestroyWindow(converter.Handle());
    // Deleting works once the converter has let go of its handle; no CVM_EXPORT_END was sent to do
    // that.
    CHECK(DeleteFileW(path.c_str()));
}
