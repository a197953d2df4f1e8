// The host's operations on document files, pictures and RTF text.
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <string>

#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/view_messages.h"
#include "include/engine_notifications.h"
#include "tests/host/exports/host_editor.h"
#include "tests/support/dib_samples.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr UINT kFileMessages[] = {
    WLM_LOADTEXTFILE,  WLM_INSERTTEXTFILE, WLM_LOADRTFFILE,   WLM_INSERTRTFFILE, WLM_SAVENATIVEFILE, WLM_SAVETEXTFILE,
    WLM_SAVETEXTFILE2, WLM_SAVERTFFILE,    WLM_SAVETEXTMODE4, WLM_SAVETEXTMODE8, WLM_SAVETEXTMODE9,
};

// The file message that the engine received, with its wParam; 0 for none.
MessageLog::Entry FileMessage(const MessageLog& log) {
    for (const MessageLog::Entry& entry : log.Entries()) {
        if (std::ranges::find(kFileMessages, entry.Message) != std::end(kFileMessages)) return entry;
    }
    return {0, 0};
}

constexpr wchar_t kHello[] = L"{\\rtf1\\ansi hello}";

LRESULT TextLength(HWND window) {
    return SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
}

std::array<HWND, 2> Panes(const HostEditor& editor) {
    std::array<HWND, 2> panes{};
    editor.SendEngine(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes.data()));
    return panes;
}

}  // namespace

TEST_CASE("a machine that forbids file access has each file operation raise its error and set no result") {
    struct Case {
        Export Operation;
        const wchar_t* Name;
    };
    constexpr Case kCases[] = {{Export::rtcSaveDocument, L"SaveDocument"},
                               {Export::rtcInsertDocument, L"InsertDocument"},
                               {Export::rtcInsertPicture, L"InsertPicture"}};
    for (const Case& row : kCases) {
        CAPTURE(std::wstring(row.Name));
        HostEditor editor;
        const ScratchFolder folder;
        editor.Object.FileAccessForbidden = true;
        const MessageLog log(editor.Engine(), 0, 0xFFFF);
        const HostResult result = editor.Call(row.Operation, folder.PathOf(L"out.rtf"), 1);
        CHECK(result.Status == -1);
        CHECK_FALSE(result.HasValue());
        REQUIRE(result.Error);
        CHECK(result.Error->Number == 0x5059);
        CHECK(result.Error->Operation == row.Name);
        CHECK(FileMessage(log).Message == 0);
        CHECK(folder.FileCount() == 0);
    }
}

TEST_CASE("a document is opened as text or RTF as its type argument, or else its extension, says") {
    struct Case {
        const wchar_t* FileName;
        int Replace;
        int Type;  // -1: not passed
        UINT Message;
    };
    constexpr Case kCases[] = {
        {L"letter.DOC", 0, -1, WLM_INSERTRTFFILE},  {L"notes.TXT", 1, -1, WLM_LOADTEXTFILE},
        {L"notes.txtx", 0, -1, WLM_INSERTTEXTFILE}, {L"notes.tx", 0, -1, WLM_INSERTRTFFILE},
        {L"no extension", 1, -1, WLM_LOADRTFFILE},  {L"notes.txt", 0, 4, WLM_INSERTRTFFILE},
        {L"letter.rtf", 1, 0, WLM_LOADTEXTFILE},
    };
    for (const Case& row : kCases) {
        CAPTURE(std::wstring(row.FileName));
        HostEditor editor;
        const ScratchFolder folder;
        const MessageLog log(editor.Engine(), 0, 0xFFFF);
        const std::wstring path = folder.PathOf(row.FileName);
        if (row.Type < 0) {
            editor.Call(Export::rtcInsertDocument, path, row.Replace);
        } else {
            editor.Call(Export::rtcInsertDocument, path, row.Replace, row.Type);
        }
        CHECK(FileMessage(log).Message == row.Message);
    }
}

TEST_CASE("a document is saved as RTF or as text of the format asked for, by its type argument or its extension") {
    struct Case {
        const wchar_t* FileName;
        int Type;    // -1: not passed
        int Format;  // -1: not passed
        UINT Message;
    };
    constexpr Case kCases[] = {
        {L"out.txt", -1, -1, WLM_SAVETEXTFILE}, {L"out.TXT", 0, 2, WLM_SAVETEXTMODE4},
        {L"out.txt", 0, 1, WLM_SAVETEXTMODE8},  {L"out.txt", 0, 3, WLM_SAVETEXTMODE9},
        {L"out.txt", 0, 9, WLM_SAVETEXTFILE},   {L"out.rtf", 0, -1, WLM_SAVETEXTFILE},
        {L"out.txt", 1, -1, WLM_SAVERTFFILE},   {L"out.doc", -1, -1, WLM_SAVERTFFILE},
    };
    for (const Case& row : kCases) {
        CAPTURE(std::wstring(row.FileName));
        CAPTURE(row.Type);
        CAPTURE(row.Format);
        HostEditor editor;
        const ScratchFolder folder;
        const MessageLog log(editor.Engine(), 0, 0xFFFF);
        const std::wstring path = folder.PathOf(row.FileName);
        if (row.Type < 0) {
            editor.Call(Export::rtcSaveDocument, path);
        } else if (row.Format < 0) {
            editor.Call(Export::rtcSaveDocument, path, row.Type);
        } else {
            editor.Call(Export::rtcSaveDocument, path, row.Type, row.Format);
        }
        const MessageLog::Entry sent = FileMessage(log);
        CHECK(sent.Message == row.Message);
        CHECK(sent.WParam == 0x1042);
    }
}

TEST_CASE("an RTF save writes the file and answers 1, and an empty file name saves nothing") {
    HostEditor editor;
    const ScratchFolder folder;
    editor.Type(L"kept");
    const std::wstring path = folder.PathOf(L"kept.rtf");
    CHECK(editor.Call(Export::rtcSaveDocument, path).Number == 1);
    CHECK(FileContents(path).find("kept") != std::string::npos);
    CHECK(editor.Call(Export::rtcSaveDocument, L"").Number == -1);
}

TEST_CASE("a document cannot go into an input field: the user is told, and nothing is loaded") {
    HostEditor editor;
    const ScratchFolder folder;
    const std::wstring path = folder.Write(L"other.rtf", "{\\rtf1 other}");
    REQUIRE(editor.Call(Export::rtcInputFieldInsert, L"Name").Number == 1);
    REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 0, 0));
    REQUIRE(editor.SendEngine(WLM_GETRUNTYPE) >= 10);
    for (const int replace : {0, 1}) {
        CAPTURE(replace);
        const MessageLog log(editor.Engine(), 0, 0xFFFF);
        std::wstring caption;
        std::wstring text;
        HostResult result;
        ModalDialog::Run(
            [&] {
                result = editor.Call(Export::rtcInsertDocument, path, replace);
                return 0;
            },
            [&](const ModalDialog& box) {
                wchar_t title[64]{};
                GetWindowTextW(box.Handle(), title, 64);
                caption = title;
                text = box.Text(0xFFFF);
                box.Click(IDOK);
            });
        CHECK(caption == L"RichText Error");
        CHECK(text == L"Cannot insert a document into an input field");
        CHECK(result.Number == -1);
        CHECK(FileMessage(log).Message == 0);
    }
}

TEST_CASE("a host that takes the control down while a save asks about the existing file causes no harm") {
    HostEditor editor;
    const HWND parent = editor.Parent.Handle();
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"twice.rtf");
    REQUIRE(editor.Call(Export::rtcSaveDocument, path).Number == 1);
    const HWND control = editor.Window;
    int asked = 0;
    const Intercept destroyer(control, [&](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_COMMAND || HIWORD(wParam) != WLN_FILEEXISTS) return std::nullopt;
        ++asked;
        DestroyWindow(control);
        return 0;
    });
    CHECK(editor.Call(Export::rtcSaveDocument, path).Number == -1);
    CHECK(asked == 1);
    CHECK_FALSE(IsWindow(control));
    CHECK(GetWindow(parent, GW_CHILD) == nullptr);
}

TEST_CASE("a picture file goes in at the caret with the answer 0; a file that is no picture answers -1") {
    HostEditor editor;
    const ScratchFolder folder;
    const std::wstring picture = WriteBmp(folder, 8, 6);
    REQUIRE(editor.Call(Export::rtc_attrPointerSet, L"cross!").Number == 0);
    {
        // Loading the picture may change the engine's pointer, so the control's own goes back afterwards.
        const MessageLog log(editor.Engine(), WLM_INSERTPICTURE, WLM_INSERTPICTURE);
        const MessageLog pointer(editor.Engine(), WLM_SETMOUSECURSOR, WLM_SETMOUSECURSOR);
        CHECK(editor.Call(Export::rtcInsertPicture, picture).Number == 0);
        CHECK(log.CountOf(WLM_INSERTPICTURE) == 1);
        REQUIRE(pointer.Entries().size() == 1);
        CHECK(pointer.Entries()[0].WParam == reinterpret_cast<WPARAM>(LoadCursorW(nullptr, IDC_CROSS)));
    }
    REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 0, 0));
    CHECK(editor.SendEngine(WLM_GETRUNTYPE) == 6);
    CHECK(editor.Call(Export::rtcInsertPicture, folder.Write(L"no.bmp", "not a bitmap")).Number == -1);
    CHECK(editor.Call(Export::rtcInsertPicture, folder.PathOf(L"missing.bmp")).Number == -1);
}

TEST_CASE("RTF text goes into the body, the header or the footer, and the body is the edit target afterwards") {
    struct Case {
        int Band;  // -1: not passed
        int Pane;  // -1: the body
    };
    for (const Case row : {Case{-1, -1}, Case{0, -1}, Case{1, 0}, Case{2, 1}}) {
        CAPTURE(row.Band);
        HostEditor editor([](RtcCreateBlock& block) { block.HeaderFooter = TRUE; });
        const std::array<HWND, 2> panes = Panes(editor);
        REQUIRE(panes[0]);
        REQUIRE(panes[1]);
        const HWND target = row.Pane < 0 ? editor.Engine() : panes[row.Pane];
        const LRESULT body = TextLength(editor.Engine());
        const LRESULT before = TextLength(target);
        const HostResult result = row.Band < 0 ? editor.Call(Export::rtcPasteRTF, kHello)
                                               : editor.Call(Export::rtcPasteRTF, kHello, row.Band);
        CHECK(result.Number == 5);
        CHECK(TextLength(target) == before + 5);
        CHECK(TextLength(editor.Engine()) == body + (row.Pane < 0 ? 5 : 0));
        CHECK(editor.SendEngine(WLM_GETEDITTARGET) == 0);
    }
}

TEST_CASE("RTF text that replaces the selection counts the characters it put in") {
    HostEditor editor;
    editor.Type(L"abc");
    const LRESULT typed = TextLength(editor.Engine());
    REQUIRE(editor.SendEngine(WLM_SELECTALL));
    CHECK(editor.Call(Export::rtcPasteRTF, kHello).Number == 5);
    CHECK(TextLength(editor.Engine()) == typed - 3 + 5);
}

TEST_CASE("RTF text for a band that the control lacks inserts nothing") {
    struct Case {
        BOOL HeaderFooter;
        int Band;
        int Result;
    };
    for (const Case row : {Case{TRUE, 5, 0}, Case{TRUE, -1, 0}, Case{FALSE, 1, -1}, Case{FALSE, 2, -1}}) {
        CAPTURE(row.HeaderFooter);
        CAPTURE(row.Band);
        HostEditor editor([&](RtcCreateBlock& block) { block.HeaderFooter = row.HeaderFooter; });
        const LRESULT before = TextLength(editor.Engine());
        const MessageLog log(editor.Engine(), WLM_SETEDITTARGET, WLM_SETEDITTARGET);
        CHECK(editor.Call(Export::rtcPasteRTF, kHello, row.Band).Number == row.Result);
        CHECK(log.Entries().empty());
        CHECK(TextLength(editor.Engine()) == before);
    }
}

TEST_CASE("RTF text that the engine refuses answers -1 and leaves the body as the edit target") {
    HostEditor editor([](RtcCreateBlock& block) { block.HeaderFooter = TRUE; });
    CHECK(editor.Call(Export::rtcPasteRTF, L"not RTF at all", 1).Number == -1);
    CHECK(editor.Call(Export::rtcPasteRTF, L"", 2).Number == -1);
    CHECK(editor.SendEngine(WLM_GETEDITTARGET) == 0);
}

TEST_CASE("a document and RTF text reach the control through the host's other way to its window") {
    HostEditor editor;
    const ScratchFolder folder;
    const LRESULT empty = TextLength(editor.Engine());
    HostObject host;
    host.Window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    host.ControlWindow = editor.Window;
    CHECK(host.Call(Export::rtcPasteRTF, kHello).Number == 5);
    const std::wstring path = folder.Write(L"more.rtf", "{\\rtf1 more}");
    CHECK(host.Call(Export::rtcInsertDocument, path, 0).Number == 1);
    CHECK(TextLength(editor.Engine()) == empty + 9);
}

// A selection left in the body says nothing about a paste into the header, which counts what it put in.
TEST_CASE("RTF text for the header counts its characters while the body keeps a selection") {
    HostEditor editor([](RtcCreateBlock& block) { block.HeaderFooter = TRUE; });
    const HWND header = Panes(editor)[0];
    REQUIRE(header);
    editor.Type(L"abc");
    REQUIRE(editor.SendEngine(WLM_SELECTALL));
    const LRESULT before = TextLength(header);
    CHECK(editor.Call(Export::rtcPasteRTF, kHello, 1).Number == 5);
    CHECK(TextLength(header) == before + 5);
    CHECK(editor.SendEngine(WLM_GETEDITTARGET) == 0);
}
