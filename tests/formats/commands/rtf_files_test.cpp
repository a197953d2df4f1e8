// The RTF file messages with the real reader and writer behind them: what a file keeps, and what the commands tell
// the parent when the file cannot be had.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "include/font_param.h"
#include "include/host_shared.h"
#include "tests/support/dib_samples.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/engine_window.h"

namespace {

constexpr auto kSaveMode = static_cast<WPARAM>(HostFileMode::SharedCreate);

// Callers may pass a temporary path, as the picture insertion does with the result of WriteBmp,
// because it lives until the full expression with the send has ended.
LPARAM NameOf(const std::wstring& path) {
    return reinterpret_cast<LPARAM>(path.c_str());
}

// Takes a window handle rather than an EngineWindow so that it can read the header and footer
// panes as well as the body. It returns at most 511 characters.
std::wstring TextOf(HWND window) {
    wchar_t text[512]{};
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

// A failed insertion ends the test at once, since later checks of text or columns would otherwise
// fail for a misleading reason.
void Insert(HWND window, const wchar_t* text) {
    REQUIRE(SendMessageW(window, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text)) == 1);
}

LRESULT Save(const EngineWindow& engine, const std::wstring& path) {
    return engine.Send(WLM_SAVERTFFILE, kSaveMode, NameOf(path));
}

LRESULT Load(const EngineWindow& engine, const std::wstring& path) {
    return engine.Send(WLM_LOADRTFFILE, 0, NameOf(path));
}

// The format that each character of each line is shown in, read by placing the caret behind it.
std::vector<std::string> FormatsOf(const EngineWindow& engine) {
    // One entry is made per character, as style, colour, face and size. Line ends and empty lines
    // add none, and the caret is left behind the last character read.
    std::vector<std::string> formats;
    const auto lines = static_cast<u32>(engine.Send(WLM_GETLINECOUNT));
    for (u32 line = 0; line < lines; ++line) {
        const auto length = static_cast<u16>(engine.Send(WLM_GETLINELENGTH, 0, line));
        // Starts at 1 because the caret reports the character before it: column 1 gives the format
        // of character 0, and column length gives that of the last one.
        for (u16 column = 1; column <= length; ++column) {
            REQUIRE(engine.Send(WLM_SETCARETPOS, column, line));
            FontParam font{};
            REQUIRE(engine.Send(WLM_GETCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&font)) == 1);
            // The index is resolved to the colour itself, so two documents compare equal even if
            // their colour tables are in a different order.
            const auto color = engine.Send(WLM_GETCOLOR, engine.Send(WLM_GETCOLORINDEX));
            const std::wstring face = font.Font.lfFaceName;
            formats.push_back(std::to_string(engine.Send(WLM_GETCHARSTYLE)) + " " + std::to_string(color) + " " +
                              std::string(face.begin(), face.end()) + " " + std::to_string(font.Size));
        }
    }
    return formats;
}

// The information group holds the times of the save, which differ from one save to the next. It holds no group
// with braces in its text.
std::string WithoutInfo(std::string rtf) {
    // Counts braces from the group's opening one until the depth is back at 0. In "{\info{\x}}z"
    // the depth runs 1, 2, 1, 0 and reaches 0 at position 10, so 11 characters go and "z" remains.
    const size_t start = rtf.find("{\\info");
    if (start == std::string::npos) return rtf;
    int depth = 0;
    size_t end = start;
    // The test comes after the step because depth starts at 0: checking first would stop before
    // the opening brace was counted. A group that never closes runs to the end, and erase then
    // removes the rest of the string.
    do depth += rtf[end] == '{' ? 1 : rtf[end] == '}' ? -1 : 0;
    while (depth > 0 && ++end < rtf.size());
    return rtf.erase(start, end + 1 - start);
}

}  // namespace

TEST_CASE("a file that is not RTF loads as an empty document and tells the parent") {
    EngineWindow engine;
    const ScratchFolder folder;
    Insert(engine.Window(), L"text");
    engine.TakeCodes();
    // The file can be opened but not understood, so the parent gets WLN_LOADERROR5 and not
    // WLN_LOADERROR1, the code for a file that cannot be opened. The old text is lost all the
    // same.
    CHECK(Load(engine, folder.Write(L"plain.rtf", "plain words, no RTF")) == 0);
    const Codes codes = engine.TakeCodes();
    CHECK(InOrder(codes, {WLN_LOADERROR5, WLN_TABWIDTHCHANGED}));
    CHECK_FALSE(Contains(codes, WLN_LOADERROR1));
    CHECK(TextOf(engine.Window()).empty());
}

TEST_CASE("an RTF file loads in place of the document, and inserts at the caret marking the document modified") {
    EngineWindow engine(WLS_INPUTNOTIFY);
    const ScratchFolder folder;
    const std::wstring path = folder.Write(L"words.rtf", "{\\rtf1\\ansi {\\b bold} words}");
    Insert(engine.Window(), L"gone");
    engine.TakeCodes();

    CHECK(Load(engine, path) == 1);
    CHECK(TextOf(engine.Window()) == L"bold words");
    CHECK(engine.Send(WLM_GETMODIFIED) == 0);
    // The text the file brings is no change of the user's.
    const Codes codes = engine.TakeCodes();
    CHECK_FALSE(Contains(codes, WLN_MODIFIED));
    CHECK(codes.back() == WLN_TABWIDTHCHANGED);

    // Column 4 is behind "bold", so the insertion should give "boldbold words words": the inserted
    // text in one piece and 20 characters, twice the 10 of the file, with no line break added.
    REQUIRE(engine.Send(WLM_SETCARETPOS, 4, 0));
    CHECK(engine.Send(WLM_INSERTRTFFILE, 0, NameOf(path)) == 1);
    CHECK(TextOf(engine.Window()).find(L"bold words") != std::wstring::npos);
    CHECK(TextOf(engine.Window()).size() == 2 * std::wstring(L"bold words").size());
    CHECK(engine.Send(WLM_GETMODIFIED) == 1);
    CHECK(Contains(engine.TakeCodes(), WLN_MODIFIED));
}

TEST_CASE("text with braces and characters beyond Latin keeps its text and formats through a file") {
    EngineWindow source;
    const ScratchFolder folder;
    Insert(source.Window(), L"a");
    REQUIRE(source.Send(WLM_SETCHARSTYLE, 0x01, -1));
    // Braces open and close groups in RTF, so they come back as text only if the writer escapes
    // them and the reader undoes it.
    Insert(source.Window(), L"{b}");
    REQUIRE(source.Send(WLM_SETCHARSTYLE, 0x04, RGB(255, 0, 0)));
    Insert(source.Window(), L"\x00E9\x4E2D");
    const std::wstring path = folder.PathOf(L"trip.rtf");
    REQUIRE(Save(source, path) == 1);

    EngineWindow loaded;
    REQUIRE(Load(loaded, path) == 1);
    CHECK(TextOf(loaded.Window()) == L"a{b}\x00E9\x4E2D");
    // Compares six entries from each window, one for each character of the line. Equal text alone
    // would not show a lost style or colour.
    CHECK(FormatsOf(loaded) == FormatsOf(source));
}

TEST_CASE("saving, loading and saving again gives the same file, paragraphs, tab stops and pictures included") {
    EngineWindow source;
    const ScratchFolder folder;
    // Half-inch margins, which a file holds exactly; a file gives margins to the nearest ten units.
    constexpr LPARAM kHalfInch = MAKELONG(1270, 1270);
    // Margins are in hundredths of a millimetre: half an inch is 12.70 mm, hence 1270, and also a
    // whole 720 twips. A value that had to be rounded could make the second file differ from the
    // first.
    source.Send(WLM_SETLEFTTOPMARGINS, 0, kHalfInch);
    source.Send(WLM_SETRIGHTBOTTOMMARGINS, 0, kHalfInch);
    REQUIRE(source.Send(WLM_GETLEFTTOPMARGINS) == kHalfInch);
    REQUIRE(source.Send(WLM_GETRIGHTBOTTOMMARGINS) == kHalfInch);
    // Each \r ends a paragraph, so this makes four, the third of them empty.
    Insert(source.Window(), L"first\tparagraph\rsecond one\r\rafter an empty one");
    REQUIRE(source.Send(WLM_SETCARETPOS, 0, 0));
    source.Send(WLM_ADDTABSTOP, 1, 1000);
    REQUIRE(source.Send(WLM_SETCARETPOS, 6, 1));
    REQUIRE(source.Send(WLM_INSERTPICTURE, 0, NameOf(WriteBmp(folder, 12, 8))) != 0);
    const std::wstring first = folder.PathOf(L"first.rtf");
    const std::wstring second = folder.PathOf(L"second.rtf");
    REQUIRE(Save(source, first) == 1);

    EngineWindow loaded;
    REQUIRE(Load(loaded, first) == 1);
    CHECK(loaded.Send(WLM_GETLINECOUNT) == source.Send(WLM_GETLINECOUNT));
    REQUIRE(Save(loaded, second) == 1);
    const std::string saved = WithoutInfo(FileContents(first));
    // Two files that both lost the end of the document would still be equal, so the last paragraph
    // is looked for as well.
    CHECK(saved.find("after an empty one") != std::string::npos);
    CHECK(WithoutInfo(FileContents(second)) == saved);
}

TEST_CASE("a header, a footer and a multi-line field of fixed width with a Cyrillic name survive a file") {
    constexpr u16 kId = 11;
    constexpr u16 kAttributes = 0x1A4;  // editable, enabled, of fixed width, of many lines
    // 212 pixels of the 600-dpi page, 508.8 twips: the width must come back as it went, not a pixel narrower.
    constexpr WPARAM kWidth = 900;
    // A table field's name stands in braces, which a file leaves out.
    const std::wstring name = L"{\x0418\x043C\x044F}";
    const std::wstring value =
        L"\x0417\x043D\x0430\x0447\x0435\x043D\x0438\x0435\r\n\x0432\x0442\x043E\x0440\x0430\x044F";
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"panes.rtf");
    LRESULT width = 0;
    {
        // The inner scope closes the source window before the file is loaded, so what the second
        // window shows can come only from the file.
        EngineWindow source(WLS_BROADCAST);
        HWND panes[2]{};
        source.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
        Insert(panes[0], L"the header");
        Insert(panes[1], L"the footer");
        Insert(source.Window(), L"before ");
        const FieldInsertBlock field{.Id = kId, .Attributes = kAttributes, .Name = name.c_str()};
        REQUIRE(source.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&field)) == 1);
        REQUIRE(source.Send(WLM_SETFIELDDATA, kId, reinterpret_cast<LPARAM>(value.c_str())) == 1);
        // "before " has 7 characters, so column 7 is where the field starts; the same position
        // finds it again after the load.
        REQUIRE(source.Send(WLM_SETCARETPOS, 7, 0));
        REQUIRE(source.Send(WLM_SETFIELDWIDTH, kWidth) == 1);
        // Read back instead of using kWidth, since the engine may keep a rounded width: 900 is
        // 212.6 pixels at 600 dpi. The loaded field has to match what the source really held.
        width = source.Send(WLM_GETFIELDWIDTH);
        REQUIRE(Save(source, path) == 1);
    }
    EngineWindow loaded(WLS_BROADCAST);
    REQUIRE(Load(loaded, path) == 1);
    HWND panes[2]{};
    loaded.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
    CHECK(TextOf(panes[0]) == L"the header");
    CHECK(TextOf(panes[1]) == L"the footer");
    REQUIRE(loaded.Send(WLM_SETCARETPOS, 7, 0));
    // The id is taken from the loaded document and used for the text queries below, so the test
    // does not depend on the field keeping the number 11.
    const auto id = static_cast<u16>(loaded.Send(WLM_GETRUNTYPE));
    REQUIRE(id >= 10);
    CHECK(loaded.Send(WLM_GETFIELDWIDTH) == width);
    // The mask ignores other flag bits that the engine may report; only the four attributes given
    // at the insertion must be there.
    CHECK((loaded.Send(WLM_GETOBJECTFLAGS) & kAttributes) == kAttributes);
    for (const auto& [wantName, expected] : {std::pair{true, name}, std::pair{false, value}}) {
        const auto* text = reinterpret_cast<const wchar_t*>(loaded.Send(WLM_LOCKFIELDTEXT, id, wantName));
        CHECK((text ? std::wstring(text) : L"<none>") == expected);
        loaded.Send(WLM_UNLOCKFIELDTEXT);
    }
}
