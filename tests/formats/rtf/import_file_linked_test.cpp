/*
 * Imports RTF files through RtfImportFile, and pastes RTF for two cases that need no file, then
 * reads back the result code, the text, the colour tables, the panes and the page width. Files are
 * written to a scratch folder, and ImportFile holds the window's row while it loads or inserts one
 * and checks the document before it hands back the result. The helpers that look into a document
 * take its row in a scope of their own, apart from the messages that the tests send.
 */
#include <doctest/doctest.h>

#include <string>

#include "core/fields/field_table.h"
#include "core/fonts/font_table.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "include/engine/pane_messages.h"
#include "include/engine/styles.h"
#include "include/engine_notifications.h"
#include "tests/formats/rtf/rtf_paste.h"
#include "tests/support/check_document.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/held_instance.h"

namespace {

// The same colour as \red1\green2\blue3 in the test files, so an import that keeps this entry
// finds an exact match for \cf1 in it.
constexpr COLORREF kOwnColor = RGB(1, 2, 3);

RtfImportResult ImportFile(const EngineWindow& engine, const std::wstring& path, ImportMode mode) {
    HeldRow row(engine.Window());
    const RtfImportResult result = RtfImportFile(*row, path.c_str(), mode);
    // Runs for refused files as well, so a failed import must also leave a sound document.
    CHECK(CheckDocument(*row).empty());
    return result;
}

size_t ColorCount(const EngineWindow& engine) {
    HeldRow row(engine.Window());
    return row->Doc.Colors.size();
}

void AddOwnColor(const EngineWindow& engine) {
    HeldRow row(engine.Window());
    REQUIRE(row->Doc.Colors.Append(kOwnColor));
}

std::wstring TextOf(HWND window) {
    // WM_GETTEXT counts the terminator, so at most 255 characters come back and longer text is
    // cut.
    wchar_t text[256]{};
    SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace

TEST_CASE("an RTF file that cannot be read answers why, and one cut off before its end is read as far as it goes") {
    ScratchFolder folder;
    EngineWindow engine;
    // All four files go into the same window, so the empty text further down shows that none of
    // the first three left anything behind.
    CHECK(ImportFile(engine, folder.PathOf(L"missing.rtf"), ImportMode::Load) == RtfImportResult::Failed);
    CHECK(ImportFile(engine, folder.Write(L"plain.rtf", "plain text"), ImportMode::Load) == RtfImportResult::NotRtf);
    CHECK(ImportFile(engine, folder.Write(L"empty.rtf", ""), ImportMode::Load) == RtfImportResult::NotRtf);
    CHECK(DocumentText(engine).empty());
    // Both groups are still open where the file ends, and the text read up to there is kept.
    CHECK(ImportFile(engine, folder.Write(L"cut.rtf", "{\\rtf1 {\\b cut"), ImportMode::Load) == RtfImportResult::Ok);
    CHECK(DocumentText(engine) == L"cut");
}

TEST_CASE("a loaded RTF colour table resets the document's colours, an inserted one keeps them") {
    ScratchFolder folder;
    const std::wstring path = folder.Write(L"red.rtf", "{\\rtf1 {\\colortbl;\\red1\\green2\\blue3;}\\cf1 x}");
    EngineWindow loaded;
    AddOwnColor(loaded);
    REQUIRE(ImportFile(loaded, path, ImportMode::Load) == RtfImportResult::Ok);
    // After a load 16 entries are left: the appended colour is gone, and the file's own colour has
    // not added one.
    CHECK(ColorCount(loaded) == 16);
    EngineWindow inserted;
    AddOwnColor(inserted);
    REQUIRE(ImportFile(inserted, path, ImportMode::Insert) == RtfImportResult::Ok);
    // The 16 entries and the appended one: the file's colour matches that one, so the table does
    // not grow.
    CHECK(ColorCount(inserted) == 17);
    CHECK(static_cast<COLORREF>(inserted.Send(WLM_GETCOLOR, static_cast<WPARAM>(FormatBefore(inserted, 1).Color))) ==
          kOwnColor);
}

TEST_CASE("an RTF file inserted into a window with panes leaves the panes their colours too, and a load resets them") {
    ScratchFolder folder;
    const std::wstring path =
        folder.Write(L"colours.rtf", "{\\rtf1 {\\colortbl;\\red1\\green2\\blue3;}{\\header \\cf1 h}\\cf1 x}");
    for (const ImportMode mode : {ImportMode::Insert, ImportMode::Load}) {
        CAPTURE(mode == ImportMode::Insert);
        // Each mode gets a new window, since the colours left by the first import would spoil the
        // counts of the second.
        EngineWindow engine(WLS_BROADCAST);
        HWND panes[2]{};
        engine.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
        REQUIRE(panes[0]);
        REQUIRE(panes[1]);
        for (const HWND pane : panes) {
            HeldRow row(pane);
            // Each pane has a document with a colour table of its own, so the extra colour has to
            // be added to both.
            REQUIRE(row->Doc.Colors.Append(kOwnColor));
        }
        REQUIRE(ImportFile(engine, path, mode) == RtfImportResult::Ok);
        const size_t kept = mode == ImportMode::Insert ? 17 : 16;
        for (const HWND pane : panes) {
            HeldRow row(pane);
            CHECK(row->Doc.Colors.size() == kept);
        }
    }
}

TEST_CASE("with panes, an RTF file's plain header and footer go to them, and its other headers nowhere") {
    ScratchFolder folder;
    const std::wstring path =
        folder.Write(L"panes.rtf",
                     "{\\rtf1 {\\fonttbl{\\f0 Arial;}}{\\header head{\\b er}}{\\headerl left}{\\footer foot\\par two}"
                     "{\\footerf first}body\\par end"
                     "{\\footer {\\field\\fldmuli{\\*\\fldinst F}{\\fldrslt a\\par b}}}}");
    // The first pane takes the header and the second the footer; the texts of \headerl and
    // \footerf must turn up in neither, nor in the body.
    EngineWindow engine(WLS_BROADCAST);
    HWND panes[2]{};
    engine.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
    REQUIRE(panes[0]);
    REQUIRE(panes[1]);
    REQUIRE(ImportFile(engine, path, ImportMode::Load) == RtfImportResult::Ok);
    CHECK(DocumentText(engine) == L"body\r\nend");
    CHECK(TextOf(panes[0]) == L"header");
    // The later footer group goes on where the first ended, and its field keeps the lines of its value.
    CHECK(TextOf(panes[1]) == L"foot\r\ntwo{F}");
    {
        HeldRow row(engine.Window());
        // The field's name is stored with its braces. The value is copied into a string before the
        // unlock, as the pointer belongs to the lock.
        const wchar_t* value = FieldTableTextLock(*row, FieldTableFind(*row, L"{F}"), false);
        CHECK(std::wstring(value ? value : L"") == L"a\r\nb");
        FieldTableTextUnlock(*row);
    }
    SUBCASE("pasted RTF keeps them out of the panes") {
        // With the caret at the end, only the "!" may join the body, and the header pane must
        // still read as the load left it.
        engine.Send(WLM_GOTODOCEND);
        REQUIRE(PasteRtf(engine, LR"({\rtf1 {\header pasted}!})") == 1);
        CHECK(DocumentText(engine) == L"body\r\nend!");
        CHECK(TextOf(panes[0]) == L"header");
    }
}

TEST_CASE("page words after the first text change nothing") {
    ScratchFolder folder;
    EngineWindow engine;
    // Were these margins taken, 12240 - 8000 = 4240 twips would be left, about 7479 units at 2540
    // to the inch, instead of the 15240 expected.
    REQUIRE(ImportFile(engine, folder.Write(L"late.rtf", "{\\rtf1 x\\margl4000\\margr4000}"), ImportMode::Load) ==
            RtfImportResult::Ok);
    // The default page: letter paper less an inch and a quarter on each side, 6 inches.
    CHECK(engine.Send(WLM_GETTEXTWIDTH) == 15240);
}

TEST_CASE("RTF text whose font a full font table cannot take goes in in the caret's font, and the parent is told") {
    EngineWindow engine;
    {
        HeldRow row(engine.Window());
        // One face in every size, until the table has no room.
        for (u16 size = 1; row->Doc.Fonts->AddEntry(row->Heap, L"Arial", size, {}, 0) != kFontFailed; ++size) {
        }
    }
    const LRESULT caretFont = engine.Send(WLM_GETCURFONTINDEX);
    // Drops the notifications gathered so far, so that the code counted below can only come from
    // the paste.
    engine.TakeCodes();
    // The table has no room for Courier New, so the text must fall back to the caret's font rather
    // than be lost. The \cell comes in as the space after "kept".
    REQUIRE(PasteRtf(engine, LR"({\rtf1 {\fonttbl{\f0 Courier New;}}\f0\fs30 kept\cell})") == 1);
    CHECK(DocumentText(engine) == L"kept ");
    CHECK(FormatBefore(engine, 1).Font == caretFont);
    CHECK(std::ranges::count(engine.TakeCodes(), WLN_FONTTABLEFULL) >= 1);
}
