// Plain-text files through the engine's file messages, in the engine of a control: what a file becomes in the
// document, what the document becomes in a file, and what a failure leaves.
#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "include/control_ids.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine/view_messages.h"
#include "include/engine_notifications.h"
#include "standin/shared/testing.h"
#include "tests/host/exports/host_editor.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/engine_window.h"

namespace {

using namespace std::literals;

constexpr auto kSaveMode = static_cast<WPARAM>(HostFileMode::SharedCreate);

// The message carries a bare pointer, so the string must live until the send returns. The
// temporary that Write gives does, because it lasts to the end of the whole expression.
LPARAM NameOf(const std::wstring& path) {
    return reinterpret_cast<LPARAM>(path.c_str());
}

std::wstring TextOf(HWND engine) {
    std::wstring text(static_cast<size_t>(SendMessageW(engine, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    // The engine's answer to WM_GETTEXT counts the terminator, so 1 comes off: for "a\r\nb" it
    // answers 5 and 4 units stay. An empty document answers 1, which leaves an empty string.
    text.resize(
        static_cast<size_t>(SendMessageW(engine, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))) - 1);
    return text;
}

LRESULT LineCount(HWND engine) {
    return SendMessageW(engine, WLM_GETLINECOUNT, 0, 0);
}

// Writes no byte-order mark; callers put it in front. U+0416 becomes the bytes 16 04, or 04 16
// with bigEndian. In a surrogate pair only the bytes within each unit swap, not the two units.
std::string Utf16(std::wstring_view text, bool bigEndian) {
    std::string bytes;
    for (const wchar_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Utf8(std::wstring_view text) {
    // Three bytes a unit are enough: a single unit takes at most three, and a surrogate pair takes
    // four where six are set aside.
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

// A control's engine with a scratch folder, and the file messages as the host's wrappers send them.
struct TextEditor : HostEditor {
    // Insert puts the file at the caret and keeps the rest of the document, while Load replaces
    // the document.
    LRESULT Insert(std::string_view bytes) { return SendEngine(WLM_INSERTTEXTFILE, 0, NameOf(Write(bytes))); }
    LRESULT Load(std::string_view bytes) { return SendEngine(WLM_LOADTEXTFILE, 0, NameOf(Write(bytes))); }
    LRESULT Save(UINT message, const std::wstring& path) const { return SendEngine(message, kSaveMode, NameOf(path)); }

    // The counter gives each written file a new name, so a later call does not overwrite an
    // earlier file.
    std::wstring Write(std::string_view bytes) {
        return folder.Write(L"in" + std::to_wstring(++files) + L".txt", bytes);
    }
    std::wstring Text() const { return TextOf(Engine()); }
    LRESULT Lines() const { return LineCount(Engine()); }
    // The engine's notifications to the control since the last call.
    Codes TakeCodes() { return std::exchange(codes, {}); }

    ScratchFolder folder;
    int files = 0;
    // Must stay declared before the listener that appends to it, so that it is built earlier and
    // destroyed later.
    Codes codes;
    // Only records: the empty answer leaves the message to its usual handling. The engine's code
    // is in the high word of wParam, its control id in the low word.
    Intercept listener{Window, [this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
                           if (message == WM_COMMAND && LOWORD(wParam) == IDC_ENGINE) codes.push_back(HIWORD(wParam));
                           return std::nullopt;
                       }};
};

}  // namespace

TEST_CASE("a text file comes in cut into lines at line feeds, with page breaks at form feeds") {
    struct Case {
        std::string_view File;
        std::wstring_view Text;  // as the document gives it back
        int Lines;
        bool BreakAfterFirst;
    };
    // A form feed cuts no line; it puts a break after the line it stands in, or after the line
    // before when its own is still empty. So "a\fb\n" gives the line "ab" with the break behind
    // it, and "a\n\fb" puts the break after "a". The sv suffix keeps the text behind the null
    // character, which comes in as a space like the vertical tab.
    const Case kCases[] = {
        {"a\nb", L"a\r\nb", 2, false},    {"a\r\r\nb", L"a\r\nb", 2, false},
        {"a\rb", L"ab", 1, false},  // a lone carriage return goes
        {"a\tb", L"a\tb", 1, false},      {"a\0b\vc"sv, L"a b c", 1, false},
        {"a\n\fb", L"a\r\n\fb", 2, true}, {"a\fb\n", L"ab\r\n\f", 2, true},  // the last line is the document's own
        {"a\n", L"a\r\n", 2, false},      {"", L"", 1, false},
    };
    for (const Case& row : kCases) {
        CAPTURE(std::string(row.File));
        TextEditor editor;
        CHECK(editor.Insert(row.File) == 1);
        CHECK(editor.Text() == row.Text);
        CHECK(editor.Lines() == row.Lines);
        // WLM_ISPAGEBREAK is sent without a line and answers for the caret's, so the caret has to
        // be on the first line.
        REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 0, 0));
        CHECK(editor.SendEngine(WLM_ISPAGEBREAK) == (row.BreakAfterFirst ? 1 : 0));
    }
}

// The caret's line ends its paragraph where the file begins.
TEST_CASE("a file inserted in the middle of a line splits it at the caret, and its last line takes the rest") {
    struct Case {
        std::string_view File;
        std::wstring_view Text;
    };
    // Even an empty file splits the line. With "a\nb" the caret stands between x and y: x ends its
    // line, "a" gets its own, and "b" takes the y to become "by".
    constexpr Case kCases[] = {
        {"", L"x\r\ny"},
        {"a", L"x\r\nay"},
        {"a\nb", L"x\r\na\r\nby"},
        {"a\n", L"x\r\na\r\ny"},
    };
    for (const Case& row : kCases) {
        CAPTURE(std::string(row.File));
        TextEditor editor;
        editor.Type(L"xy");
        REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 1, 0));
        // Typing has already set the flag and sent notifications; both are cleared so that the
        // checks below see the insertion alone.
        editor.SendEngine(WLM_SETMODIFIED, 0);
        editor.TakeCodes();
        CHECK(editor.Insert(row.File) == 1);
        CHECK(editor.Text() == row.Text);
        CHECK(editor.SendEngine(WLM_GETMODIFIED) == 1);
        // The insertion is one change, however the import joins its lines.
        CHECK(std::ranges::count(editor.TakeCodes(), WLN_MODIFIED) == 1);
    }
}

TEST_CASE("a protected line that refuses to be cut at the caret takes no file") {
    TextEditor editor;
    editor.Type(L"xy");
    REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 1, 0));
    editor.SendEngine(WLM_SETLINEEDITABLE, 0);
    editor.TakeCodes();
    CHECK(editor.Insert("a\nb") == 0);
    CHECK(editor.Text() == L"xy");
    CHECK(Contains(editor.TakeCodes(), WLN_LOADERROR1));
}

// With word wrap on, the layout that follows the import wraps those lines again.
TEST_CASE("a line of 20,000 characters loads whole, in lines that a line can hold") {
    std::string line(20000, ' ');
    // Neighbouring letters differ, so a piece that is lost, doubled or moved at a cut shows up in
    // the comparison.
    for (size_t at = 0; at < line.size(); ++at) line[at] = static_cast<char>('a' + at % 26);
    for (const bool wrap : {false, true}) {
        CAPTURE(wrap);
        TextEditor editor;
        editor.SendEngine(WLM_SETWORDWRAP, wrap);
        // A load would set up a document with the default wrap.
        REQUIRE(editor.Insert(line) == 1);
        // Equality also proves that the cuts add no line breaks to the text. Comparing into a bool
        // keeps 20,000 characters out of a failure report.
        const bool whole = editor.Text() == std::wstring(line.begin(), line.end());
        CHECK(whole);
        const LRESULT lines = editor.Lines();
        // At most 8175 characters fit a line, so 20,000 need three lines without wrap (two would
        // hold 16,350). Wrapping to the page's width needs more.
        CHECK(wrap ? lines > 3 : lines == 3);
        for (LRESULT index = 0; index < lines; ++index) {
            CAPTURE(index);
            CHECK(editor.SendEngine(WLM_GETLINELENGTH, 0, index) <= 8175);
        }
    }
}

TEST_CASE("a file with a byte-order mark reads as its mark says, and one without as ANSI") {
    // Holds a letter that ANSI can have, one from another script and a surrogate pair, so each
    // encoding has to carry one, two and more bytes or units.
    constexpr std::wstring_view kText = L"caf\u00E9 \u0416\U0001F600\r\nzwei";
    struct Case {
        const char* Name;
        std::string File;
        std::wstring_view Text;
    };
    const Case kCases[] = {
        {"UTF-8", "\xEF\xBB\xBF" + Utf8(kText), kText},
        {"UTF-16LE", "\xFF\xFE" + Utf16(kText, false), kText},
        {"UTF-16BE", "\xFE\xFF" + Utf16(kText, true), kText},
        {"ANSI", "caf\xE9", L"caf\u00E9"},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        TextEditor editor;
        CHECK(editor.Load(row.File) == 1);
        CHECK(editor.Text() == row.Text);
    }
}

TEST_CASE("the document is saved as text in each of the host's encodings, a page break as a form feed") {
    struct Case {
        UINT Message;
        std::string Bytes;
    };
    // The first two messages write no mark; the others begin with the mark of their encoding. The
    // UTF-8 literal is in two parts because an "a" right after \xBF would be read as another hex
    // digit.
    const Case kCases[] = {
        {WLM_SAVETEXTFILE, "a\r\n\fb?"},  // the code page has no such letter
        {WLM_SAVETEXTFILE2, "a\r\n\fb?"},
        {WLM_SAVETEXTMODE4,
         "\xEF\xBB\xBF"
         "a\r\n\fb\xD0\x96"},
        {WLM_SAVETEXTMODE8, "\xFF\xFE" + Utf16(L"a\r\n\fb\u0416", false)},
        {WLM_SAVETEXTMODE9, "\xFE\xFF" + Utf16(L"a\r\n\fb\u0416", true)},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Message);
        TextEditor editor;
        // Loaded with a mark, since without one the bytes D0 96 would be read as ANSI and not as
        // the one letter U+0416.
        REQUIRE(editor.Load("\xEF\xBB\xBF"
                            "a\n\fb\xD0\x96") == 1);
        REQUIRE(editor.Lines() == 2);
        const std::wstring path = editor.folder.PathOf(L"out.txt");
        CHECK(editor.Save(row.Message, path) == 1);
        CHECK(FileContents(path) == row.Bytes);
        CHECK(editor.SendEngine(WLM_GETMODIFIED) == 0);
    }
}

TEST_CASE("a long document saved as UTF-16 has one mark, at the start, and reads back the same") {
    TextEditor editor;
    std::wstring text;
    // Each line shows as 26 units plus its digits, about 17,000 in all, so the writer gets several
    // pieces and a mark repeated before a later one would break the comparison.
    for (int line = 0; line < 600; ++line) text += L"line " + std::to_wstring(line) + L" \u0416 with a few words\r";
    editor.Type(text);
    const std::wstring shown = editor.Text();
    REQUIRE(shown.size() > 8192);
    const std::wstring path = editor.folder.PathOf(L"long.txt");
    REQUIRE(editor.Save(WLM_SAVETEXTMODE8, path) == 1);
    CHECK(FileContents(path) == "\xFF\xFE" + Utf16(shown, false));
    CHECK(editor.SendEngine(WLM_LOADTEXTFILE, 0, NameOf(path)) == 1);
    CHECK(editor.Text() == shown);
}

// The host's writer takes the text in pieces and encodes each on its own, so no piece may end inside a pair.
TEST_CASE("a character of two units where the text is cut into pieces is saved as UTF-8 whole") {
    TextEditor editor;
    // The pair takes units 4095 and 4096 counted from 0, so a cut after 4096 units would fall
    // between its halves.
    const std::wstring text = std::wstring(4095, L'a') + L"\U0001F600" + std::wstring(5000, L'b');
    editor.Type(text);
    const std::wstring path = editor.folder.PathOf(L"pair.txt");
    REQUIRE(editor.Save(WLM_SAVETEXTMODE4, path) == 1);
    CHECK(FileContents(path) == "\xEF\xBB\xBF" + Utf8(text));
}

TEST_CASE("a text file cannot be read or written by an engine outside a control") {
    ScratchFolder folder;
    EngineWindow engine;
    const std::wstring in = folder.Write(L"in.txt", "text");
    const std::wstring out = folder.PathOf(L"out.txt");
    CHECK(engine.Send(WLM_INSERTTEXTFILE, 0, NameOf(in)) == 0);
    CHECK(Contains(engine.TakeCodes(), WLN_LOADERROR1));
    CHECK(TextOf(engine.Window()).empty());
    CHECK(engine.Send(WLM_SAVETEXTFILE, kSaveMode, NameOf(out)) == 0);
    CHECK(Contains(engine.TakeCodes(), WLN_SAVEERROR2));
    // Only in.txt is there: the refused save has not created out.txt.
    CHECK(folder.FileCount() == 1);
}

TEST_CASE("a file that cannot be opened inserts nothing and tells the parent") {
    TextEditor editor;
    editor.Type(L"kept");
    editor.TakeCodes();
    CHECK(editor.SendEngine(WLM_INSERTTEXTFILE, 0, NameOf(editor.folder.PathOf(L"missing.txt"))) == 0);
    CHECK(editor.Text() == L"kept");
    CHECK(Contains(editor.TakeCodes(), WLN_LOADERROR1));
}

// The first piece that the host's writer refuses fails the save; so does a file that another program holds.
TEST_CASE("a save that fails answers 0, tells the parent and leaves the old file as it was") {
    constexpr std::string_view kOld = "the old text";
    for (const bool held : {false, true}) {
        CAPTURE(held);
        TextEditor editor;
        // More than 5,000 units make at least two pieces, so the refusal set for the second write
        // is reached after the first has gone through.
        editor.Type(std::wstring(5000, L'n') + L"\rmore");
        const std::wstring path = editor.folder.Write(L"old.txt", kOld);
        // A share mode of 0 refuses every other open of the file while the handle lives.
        const HANDLE holder =
            held ? CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr) : nullptr;
        if (!held) SharedStandin().FailTextWrite(2);
        editor.TakeCodes();
        CHECK(editor.Save(WLM_SAVETEXTMODE8, path) == 0);
        SharedStandin().Reset();
        // Must come before FileContents below, which could not open the file while it is held.
        if (holder) CloseHandle(holder);
        const Codes codes = editor.TakeCodes();
        REQUIRE_FALSE(codes.empty());
        // The error is the last code sent. A held target and a refused write have different codes,
        // so the control can tell them apart.
        CHECK(codes.back() == (held ? WLN_SAVEERROR6 : WLN_SAVEERROR2));
        CHECK(FileContents(path) == kOld);
        CHECK(editor.folder.FileCount() == 1);
        CHECK(editor.SendEngine(WLM_GETMODIFIED) == 1);
    }
}

// Without a status window the progress reaches the control as status texts, and the host may act on any of them.
TEST_CASE("a host that takes the control down while a text file is read or written causes no harm") {
    std::string lines;
    for (int line = 0; line < 3000; ++line) lines += "line\n";
    for (const UINT message : {WLM_LOADTEXTFILE, WLM_INSERTTEXTFILE, WLM_SAVETEXTMODE4}) {
        CAPTURE(message);
        TextEditor editor;
        const std::wstring path = editor.Write(lines);
        // The save has the same lines to write.
        if (message == WLM_SAVETEXTMODE4) REQUIRE(editor.SendEngine(WLM_LOADTEXTFILE, 0, NameOf(path)) == 1);
        const HWND control = editor.Window;
        int heard = 0;
        // The order of the conditions matters: heard goes up only for status texts. The third one
        // destroys the control from inside the engine's own call; later ones are still counted but
        // do not destroy it again.
        const Intercept destroyer(control, [&](UINT received, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (received != WM_COMMAND || HIWORD(wParam) != WLN_STATUSTEXT || ++heard != 3) return std::nullopt;
            DestroyWindow(control);
            return 0;
        });
        // The call has to come back to its sender although the window is gone, and it answers 0
        // because the work was cut short.
        CHECK(editor.SendEngine(message, kSaveMode, NameOf(path)) == 0);
        CHECK(heard >= 3);
        CHECK_FALSE(IsWindow(control));
    }
}

TEST_CASE("the host saves a text file and opens it again through its operations") {
    TextEditor editor;
    editor.Type(L"first\tline\r\u0416\r");
    const std::wstring text = editor.Text();
    const std::wstring path = editor.folder.PathOf(L"letter.txt");
    CHECK(editor.Call(Export::rtcSaveDocument, path, 0, 1).Number == 1);
    CHECK(FileContents(path).starts_with("\xFF\xFE"));
    // With 1 the file replaces the document, so the text is unchanged; with 0 below it is inserted
    // beside what is there, so the text doubles.
    CHECK(editor.Call(Export::rtcInsertDocument, path, 1).Number == 1);
    CHECK(editor.Text() == text);
    CHECK(editor.Call(Export::rtcInsertDocument, path, 0).Number == 1);
    CHECK(editor.Text() == text + text);
    // By its extension alone a file is saved as ANSI text.
    const std::wstring ansi = editor.folder.PathOf(L"ansi.txt");
    CHECK(editor.Call(Export::rtcSaveDocument, ansi).Number == 1);
    // The document holds the text twice by now. The missing mark and the "?" for U+0416 show that
    // this is ANSI.
    CHECK(FileContents(ansi) == "first\tline\r\n?\r\nfirst\tline\r\n?\r\n");
}

TEST_CASE("the text of a document ends with its last paragraph, and with a form feed when a page break follows it") {
    struct Case {
        std::wstring_view Typed;
        LPARAM BreakAfter;  // the line, or -1
        std::string_view Bytes;
    };
    // The last paragraph gets no line break of its own: "a\r" ends in an empty line and saves as
    // "a\r\n". A break after the last line still needs its form feed, as in "a\f", or reading back
    // would lose it.
    constexpr Case kCases[] = {
        {L"", -1, ""}, {L"a\r", -1, "a\r\n"}, {L"a", 0, "a\f"}, {L"a\rb", 0, "a\r\n\fb"}, {L"a\rb", 1, "a\r\nb\f"},
    };
    for (const Case& row : kCases) {
        CAPTURE(std::wstring(row.Typed));
        CAPTURE(row.BreakAfter);
        TextEditor editor;
        if (!row.Typed.empty()) editor.Type(std::wstring(row.Typed));
        if (row.BreakAfter >= 0) {
            // The toggle works on the caret's line, so the caret goes there first.
            REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 0, row.BreakAfter));
            REQUIRE(editor.SendEngine(WLM_TOGGLEPAGEBREAK) == 1);
        }
        const std::wstring path = editor.folder.PathOf(L"out.txt");
        CHECK(editor.Save(WLM_SAVETEXTFILE, path) == 1);
        CHECK(FileContents(path) == row.Bytes);
        // What was written reads back as the same document.
        REQUIRE(editor.SendEngine(WLM_LOADTEXTFILE, 0, NameOf(path)) == 1);
        // The second save overwrites the first, so equal bytes mean that the load kept the lines
        // and breaks.
        REQUIRE(editor.Save(WLM_SAVETEXTFILE, path) == 1);
        CHECK(FileContents(path) == row.Bytes);
    }
}
