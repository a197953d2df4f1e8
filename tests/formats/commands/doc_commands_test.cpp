#include "formats/commands/doc_commands.h"

#include <doctest/doctest.h>

#include <string>
#include <utility>
#include <vector>

#include "include/doc_info.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "include/engine/view_messages.h"
#include "include/host_shared.h"
#include "standin/shared/testing.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/engine_window.h"

namespace {

// Loops that run over several messages pass this mode with loads and insertions too, not only with
// saves.
constexpr auto kSaveMode = static_cast<WPARAM>(HostFileMode::SharedCreate);
constexpr std::string_view kOldBytes = "the file that was there";

// The result points into the string's own buffer, so the string must outlive the send that uses
// it. A temporary lasts only to the end of the full expression.
LPARAM NameOf(const std::wstring& path) {
    return reinterpret_cast<LPARAM>(path.c_str());
}

// A file command and the notification in which a test does something.
struct CommandCase {
    const char* Name;
    UINT Message;
    // Compared with Notification.Code inside the parent's callback, so it selects the moment at
    // which the test acts or looks.
    int Code;
};

// A window whose document holds a line of text and has changed since it was made.
class FileWindow {
public:
    // The REQUIREs stop a test whose starting state is wrong: without a set modified flag, a later
    // check that a failed save keeps the flag would prove nothing.
    explicit FileWindow(DWORD style = WLS_INPUTNOTIFY) : engine(style) {
        REQUIRE(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"kept text")) == 1);
        REQUIRE(engine.Send(WLM_GETMODIFIED) == 1);
        // Drops the codes of the creation and the insertion. Exact comparisons such as the one
        // with Codes{WLN_FILEEXISTS} work only because nothing from the set-up is left in the
        // list.
        engine.TakeCodes();
    }

    LRESULT Save(const std::wstring& path) const { return engine.Send(WLM_SAVERTFFILE, kSaveMode, NameOf(path)); }

    // Holds 255 characters and the terminator, so longer text would come back cut. The buffer
    // starts zeroed, which makes the result an empty string when the window gives no text.
    std::wstring Text() const {
        wchar_t text[256]{};
        GetWindowTextW(engine.Window(), text, 256);
        return text;
    }

    // Needs a live window, because Info requires the message to answer 1. Tests compare with a
    // count taken before the command rather than with a fixed number.
    u32 SaveCount() const { return Info().SaveCount; }

    // Whether the document information holds the time of a save.
    bool Revised() const {
        const DocInfoBlock block = Info();
        return block.Texts[kRevisionTime] != nullptr;
    }

    EngineWindow engine;
    ScratchFolder folder;

private:
    static constexpr int kRevisionTime = 7;

    // The texts are freed: only whether each was there is kept.
    DocInfoBlock Info() const {
        DocInfoBlock block{};
        REQUIRE(engine.Send(WLM_GETDOCINFO, 0, reinterpret_cast<LPARAM>(&block)) == 1);
        // The caller owns the texts that the message hands out, so each reading has to free them.
        // The block goes back with its pointers unchanged, fit for a null test but not for
        // reading.
        for (void* text : block.Texts) GlobalFree(static_cast<HGLOBAL>(text));
        return block;
    }
};

}  // namespace

TEST_CASE("a save over a file that is there asks first, and a parent that keeps the file keeps everything") {
    FileWindow window;
    const std::wstring path = window.folder.Write(L"old.rtf", kOldBytes);
    const u32 count = window.SaveCount();
    // Only WLN_FILEEXISTS gets a nonzero answer, which tells the engine to keep the old file;
    // other notifications get 0, which lets the save go on.
    window.engine.Parent().Answer([](Notification notification) { return notification.Code == WLN_FILEEXISTS; });

    CHECK(window.Save(path) == 0);
    // Equality with a one-entry list also shows that no error code follows: a parent that declines
    // is not a failed save.
    CHECK(window.engine.TakeCodes() == Codes{WLN_FILEEXISTS});
    CHECK(FileContents(path) == kOldBytes);
    // The count stays put here, while a save that starts and then fails raises it by one, as the
    // next two cases check.
    CHECK(window.SaveCount() == count);
    CHECK_FALSE(window.Revised());
    CHECK(window.engine.Send(WLM_GETMODIFIED) == 1);
    CHECK(window.folder.FileCount() == 1);
}

// Each file the save opens is refused in turn, as a host that denies access would, until the save needs no more.
TEST_CASE("a save that cannot write its file answers 0, tells the parent, counts and leaves the file as it was") {
    // Bounds the search. The loop normally ends earlier, at the first run whose save answers 1
    // because it needed fewer opens than the number to be refused.
    constexpr int kOpensTried = 12;
    // The first open only asks whether the file is there.
    for (int open = 2; open <= kOpensTried; ++open) {
        CAPTURE(open);
        FileWindow window;
        const std::wstring path = window.folder.Write(L"old.rtf", kOldBytes);
        const u32 count = window.SaveCount();
        // Armed after the old file is written and the count is read, so that the numbering starts
        // with the save's own opens. With open at 2, the check for an existing file passes and the
        // next open is refused.
        SharedStandin().FailFileOpen(open);
        const LRESULT saved = window.Save(path);
        // Must come before the checks: in the last run the refusal has not been used up and could
        // hit an open that the checks make.
        SharedStandin().Reset();
        // This check and the next hold for a failed and for a successful save alike, so they stand
        // before the break. One file in the folder means that the save left no second file beside
        // the target.
        CHECK(window.SaveCount() == count + 1);
        CHECK(window.folder.FileCount() == 1);
        if (saved == 1) break;
        // The writer may show its progress in between.
        const Codes codes = window.engine.TakeCodes();
        REQUIRE_FALSE(codes.empty());
        CHECK(codes.front() == WLN_FILEEXISTS);
        CHECK(codes.back() == WLN_SAVEERROR2);
        CHECK(FileContents(path) == kOldBytes);
        CHECK(window.engine.Send(WLM_GETMODIFIED) == 1);
    }
}

// One program lets nobody open the file; another lets others read and write it, but not take it away.
TEST_CASE("a save over a file that another program holds open tells the parent, counts and answers 0") {
    for (const DWORD sharing : {DWORD{0}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
        CAPTURE(sharing);
        FileWindow window;
        const std::wstring path = window.folder.Write(L"held.rtf", kOldBytes);
        const u32 count = window.SaveCount();
        const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
        REQUIRE(held != INVALID_HANDLE_VALUE);
        CHECK(window.Save(path) == 0);
        // The handle has to be closed before FileContents runs, since with a sharing mode of 0 the
        // test itself could not open the file to read it.
        CloseHandle(held);
        const Codes codes = window.engine.TakeCodes();
        REQUIRE_FALSE(codes.empty());
        CHECK(codes.front() == WLN_FILEEXISTS);
        CHECK(codes.back() == WLN_SAVEERROR6);
        // A file held by someone else has its own code, WLN_SAVEERROR6, and must not be reported
        // as the general write failure too.
        CHECK_FALSE(Contains(codes, WLN_SAVEERROR2));
        CHECK(window.SaveCount() == count + 1);
        CHECK(window.engine.Send(WLM_GETMODIFIED) == 1);
        CHECK(FileContents(path) == kOldBytes);
        CHECK(window.folder.FileCount() == 1);
    }
}

TEST_CASE("a good save writes the file, counts, and leaves the body and its panes unmodified") {
    FileWindow window(WLS_INPUTNOTIFY | WLS_BROADCAST);
    // The engine fills in two window handles; the second is the footer, a window with its own text
    // and its own modified flag.
    HWND panes[2]{};
    window.engine.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
    REQUIRE(panes[1]);
    // Only the footer has changed, so only its flag can make the document modified.
    window.engine.Send(WLM_SETMODIFIED, 0);
    REQUIRE(SendMessageW(panes[1], WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"the footer")) == 1);
    // Shows that the body's answer takes in the footer's flag, since the body's own flag was
    // cleared just before.
    REQUIRE(window.engine.Send(WLM_GETMODIFIED) == 1);
    const u32 count = window.SaveCount();
    REQUIRE_FALSE(window.Revised());
    window.engine.TakeCodes();

    // PathOf only names the file and does not create it, which is why no WLN_FILEEXISTS may turn
    // up below.
    const std::wstring path = window.folder.PathOf(L"new.rtf");
    CHECK(window.Save(path) == 1);
    CHECK(window.Revised());
    const std::string saved = FileContents(path);
    CHECK(saved.starts_with("{\\rtf"));
    CHECK(saved.find("kept text") != std::string::npos);
    CHECK(saved.find("the footer") != std::string::npos);
    CHECK(window.engine.Send(WLM_GETMODIFIED) == 0);
    // The footer is asked directly, because a save that cleared the body's flag alone would leave
    // the pane modified.
    CHECK(SendMessageW(panes[1], WLM_GETMODIFIED, 0, 0) == 0);
    CHECK(window.SaveCount() == count + 1);
    const Codes codes = window.engine.TakeCodes();
    CHECK_FALSE(Contains(codes, WLN_FILEEXISTS));
    CHECK_FALSE(Contains(codes, WLN_SAVEERROR2));
}

TEST_CASE("while a typed field value is refused, the file commands change nothing and answer 0") {
    FileWindow window;
    constexpr u16 kId = 11;
    const FieldInsertBlock field{.Id = kId, .Attributes = 0x24, .Name = L"Name"};
    REQUIRE(window.engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&field)) == 1);
    // "kept text" is 9 characters long, so column 9 is where the text ends and the field begins.
    REQUIRE(window.engine.Send(WLM_SETCARETPOS, 9, 0));
    // The callback captures this by reference and hands its address to the engine as the answer,
    // so it must stay alive through the sends below. Its zeroed content is what refuses the value.
    FieldValueAnswer refusal{};
    window.engine.Parent().Answer([&refusal](Notification notification) -> LRESULT {
        if (notification.Code == WLN_FIELDVALUEQUERY) return 1;
        return notification.Code == WLN_FIELDVALUE ? reinterpret_cast<LPARAM>(&refusal) : 0;
    });
    window.engine.Send(WM_CHAR, L'x');
    // The typed character has started an edit whose value the parent refuses. The lock proves that
    // the state under test was reached before any file command is sent.
    REQUIRE(window.engine.Send(WLM_GETLOCKED) == 1);
    // Read after the typing, so the later comparison includes the refused character: the commands
    // may neither accept the edit nor undo it.
    const std::wstring text = window.Text();
    const std::wstring source = window.folder.Write(L"source.rtf", "{\\rtf1 other}");
    const std::wstring target = window.folder.PathOf(L"new.rtf");
    const u32 count = window.SaveCount();
    window.engine.TakeCodes();

    for (const auto& [message, path] : {std::pair{WLM_LOADRTFFILE, source}, std::pair{WLM_INSERTRTFFILE, source},
                                        std::pair{WLM_SAVERTFFILE, target}}) {
        CAPTURE(message);
        CHECK(window.engine.Send(message, kSaveMode, NameOf(path)) == 0);
        CHECK(window.engine.Send(WLM_GETLOCKED) == 1);
        const Codes codes = window.engine.TakeCodes();
        // A load that goes ahead ends with WLN_TABWIDTHCHANGED and a save over a file asks with
        // WLN_FILEEXISTS, so the absence of both shows that the command stopped before its work
        // began.
        CHECK_FALSE(Contains(codes, WLN_TABWIDTHCHANGED));
        CHECK_FALSE(Contains(codes, WLN_FILEEXISTS));
    }
    CHECK(window.Text() == text);
    CHECK(window.SaveCount() == count);
    // The one file is source.rtf; a second would mean that the refused save had created new.rtf.
    CHECK(window.folder.FileCount() == 1);
}

TEST_CASE("a load that cannot open its file leaves an empty document, tells the parent and answers 0") {
    const ScratchFolder folder;
    const std::wstring missing = folder.PathOf(L"missing.rtf");
    // A null name takes the same path as a file that is not there: the old document is gone in
    // both runs, although the load answers 0.
    for (const LPARAM name : {NameOf(missing), LPARAM{0}}) {
        CAPTURE(name);
        FileWindow window;
        CHECK(window.engine.Send(WLM_LOADRTFFILE, 0, name) == 0);
        const Codes codes = window.engine.TakeCodes();
        CHECK(InOrder(codes, {WLN_LOADERROR1, WLN_TABWIDTHCHANGED}));
        CHECK(codes.back() == WLN_TABWIDTHCHANGED);
        CHECK(window.Text().empty());
        // An empty document still has one line, not zero.
        CHECK(window.engine.Send(WLM_GETLINECOUNT) == 1);
        CHECK(window.engine.Send(WLM_GETMODIFIED) == 0);
    }
}

TEST_CASE("an insertion or a save without a file name answers 0 and keeps the document") {
    FileWindow window;
    CHECK(window.engine.Send(WLM_INSERTRTFFILE, 0, 0) == 0);
    const Codes codes = window.engine.TakeCodes();
    CHECK(Contains(codes, WLN_LOADERROR1));
    CHECK(window.engine.Send(WLM_SAVERTFFILE, kSaveMode, 0) == 0);
    // No WLN_FILEEXISTS comes first, as there is no name to look for. Unlike a load, neither
    // command here gives up the document.
    CHECK(window.engine.TakeCodes() == Codes{WLN_SAVEERROR2});
    CHECK(window.Text() == L"kept text");
    CHECK(window.engine.Send(WLM_GETMODIFIED) == 1);
}

TEST_CASE("a load brings a view scrolled sideways back to the left edge and tells the parent once") {
    const ScratchFolder files;
    const std::wstring good = files.Write(L"good.rtf", "{\\rtf1\\ansi loaded}");
    for (const std::wstring& path : {good, files.PathOf(L"missing.rtf")}) {
        FileWindow window(WLS_INPUTNOTIFY | WS_HSCROLL);
        window.engine.Send(WLM_SETHSCROLLPOS, 0, 40);
        REQUIRE(window.engine.Send(WLM_GETHSCROLLOFFSET) == 40);
        window.engine.TakeCodes();

        // The comparison yields 1 for the good file and 0 for the missing one, which are the
        // answers expected. The view must return to the left edge in both runs.
        CHECK(window.engine.Send(WLM_LOADRTFFILE, 0, NameOf(path)) == (path == good));
        const Codes codes = window.engine.TakeCodes();
        CHECK(std::ranges::count(codes, WLN_HSCROLLED) == 1);
        // The move from offset 40 to 0 is reported as a positive 40.
        CHECK(window.engine.Send(WLM_GETHSCROLLDELTA) == 40);
        CHECK(window.engine.Send(WLM_GETHSCROLLOFFSET) == 0);
    }
}

// Each notification that a load, an insertion and a save send is, in one run, the one in which the parent destroys
// the window. The file that a save would replace is touched only by a save that answers it was made.
TEST_CASE("a parent may destroy the window in any notification of a file command") {
    const ScratchFolder files;
    const std::wstring source = files.Write(L"source.rtf", "{\\rtf1\\ansi {\\b bold}\\par words{\\header head}}");
    for (const UINT message : {WLM_LOADRTFFILE, WLM_INSERTRTFFILE, WLM_SAVERTFFILE}) {
        // Has no upper bound because the number of notifications is not known beforehand. If a
        // command sends 5, runs 0 to 4 destroy the window; in run 5 told ends at 5, so 5 <= 5
        // holds, the window has survived and the loop ends.
        for (int destroyedAt = 0;; ++destroyedAt) {
            CAPTURE(message);
            CAPTURE(destroyedAt);
            FileWindow window(WLS_INPUTNOTIFY | WLS_BROADCAST | WS_HSCROLL);
            window.engine.Send(WLM_SETHSCROLLPOS, 0, 40);
            const std::wstring target = window.folder.Write(L"old.rtf", kOldBytes);
            const HWND engine = window.engine.Window();
            int told = 0;
            // Installed after the set-up, so the count starts with the first notification of the
            // command and not with those of the insertion or the scroll.
            window.engine.Parent().Answer([&told, destroyedAt, engine](Notification) -> LRESULT {
                if (told++ == destroyedAt) DestroyWindow(engine);
                return 0;
            });
            const LRESULT answer =
                window.engine.Send(message, kSaveMode, NameOf(message == WLM_SAVERTFFILE ? target : source));
            if (told <= destroyedAt) {
                CHECK(answer == 1);
                break;
            }
            CHECK_FALSE(IsWindow(engine));
            // An answer of 1 is allowed even though the window is gone, because a save may have
            // replaced the file before the fatal notification. Only an answer of 0 promises the
            // old bytes.
            if (answer == 0) CHECK(FileContents(target) == kOldBytes);
        }
    }
}

TEST_CASE("a parent that destroys the window while a command tells it something ends the command") {
    constexpr CommandCase kCases[] = {
        {"asked before a save", WLM_SAVERTFFILE, WLN_FILEEXISTS},
        {"told of the scroll offset", WLM_LOADRTFFILE, WLN_HSCROLLED},
        {"told a load failed", WLM_LOADRTFFILE, WLN_LOADERROR1},
        {"told the new tab width", WLM_LOADRTFFILE, WLN_TABWIDTHCHANGED},
        {"told an insertion failed", WLM_INSERTRTFFILE, WLN_LOADERROR1},
    };
    for (const CommandCase& test : kCases) {
        CAPTURE(std::string(test.Name));
        FileWindow window(WLS_INPUTNOTIFY | WS_HSCROLL);
        // Without an offset to reset, a load would have no reason to send WLN_HSCROLLED, and that
        // row would never destroy the window.
        window.engine.Send(WLM_SETHSCROLLPOS, 0, 40);
        // A save overwrites a file that is there; a read opens one that is not.
        const std::wstring path = test.Message == WLM_SAVERTFFILE ? window.folder.Write(L"old.rtf", kOldBytes)
                                                                  : window.folder.PathOf(L"missing.rtf");
        const HWND engine = window.engine.Window();
        window.engine.Parent().Answer([&test, engine](Notification notification) -> LRESULT {
            if (notification.Code == test.Code) DestroyWindow(engine);
            return 0;
        });
        CHECK(window.engine.Send(test.Message, kSaveMode, NameOf(path)) == 0);
        CHECK_FALSE(IsWindow(engine));
        if (test.Message == WLM_SAVERTFFILE) {
            CHECK(FileContents(path) == kOldBytes);
        } else {
            // PathOf created nothing, so a count of 0 shows that the failed read did not create
            // the file either.
            CHECK(window.folder.FileCount() == 0);
        }
    }
}

// A parent may show a message when told of a failure, and the hourglass is gone by then.
TEST_CASE("a command gives the cursor back before it tells the parent of a failure") {
    constexpr CommandCase kCases[] = {
        {"a load of a file that is not there", WLM_LOADRTFFILE, WLN_LOADERROR1},
        {"a load without memory for a document", WLM_LOADRTFFILE, WLN_CREATEFAILED},
        {"an insertion of a file that is not there", WLM_INSERTRTFFILE, WLN_LOADERROR1},
        {"a save over a file held open", WLM_SAVERTFFILE, WLN_SAVEERROR6},
    };
    // LoadCursorW returns a shared system cursor, so comparing handles is enough to recognise it
    // and it must not be destroyed.
    const HCURSOR hourglass = LoadCursorW(nullptr, IDC_WAIT);
    for (const CommandCase& test : kCases) {
        CAPTURE(std::string(test.Name));
        FileWindow window;
        const std::wstring target = window.folder.Write(L"old.rtf", kOldBytes);
        // The memory case needs a file that exists, or the load would stop at the missing file and
        // report WLN_LOADERROR1 instead.
        const std::wstring path = test.Code == WLN_CREATEFAILED ? target : window.folder.PathOf(L"missing.rtf");
        // Gives the cursor a known value that is not the hourglass, so that the last check can
        // tell whether the command restored it.
        SetCursor(nullptr);
        std::vector<std::pair<int, bool>> told;
        window.engine.Parent().Answer([&told, hourglass](Notification notification) -> LRESULT {
            told.emplace_back(notification.Code, GetCursor() == hourglass);
            return 0;
        });
        const HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        // The file stays locked through the send only in the WLN_SAVEERROR6 row; the other rows
        // release it here at once.
        if (test.Code != WLN_SAVEERROR6) CloseHandle(held);
        if (test.Code == WLN_CREATEFAILED) SharedStandin().FailAllocation(1);
        CHECK(window.engine.Send(test.Message, kSaveMode, NameOf(test.Message == WLM_SAVERTFFILE ? target : path)) ==
              0);
        SharedStandin().FailAllocation(0);
        if (test.Code == WLN_SAVEERROR6) CloseHandle(held);
        // The pair holds the code and whether the hourglass showed: the failure must be told once,
        // and that once without the hourglass.
        CHECK(std::ranges::count(told, std::pair{test.Code, false}) == 1);
        CHECK(std::ranges::count(told, std::pair{test.Code, true}) == 0);
        CHECK(GetCursor() == nullptr);
    }
}

// What an insertion read before it ran out of memory stays, and the text that was there is never lost; a save that
// runs out leaves the old file and the modified flag.
TEST_CASE("an insertion or a save refused memory anywhere keeps the text that was there and the old file") {
    const ScratchFolder files;
    const std::wstring source = files.Write(L"source.rtf", "{\\rtf1\\ansi {\\b new} words\\par more}");
    for (const UINT message : {WLM_INSERTRTFFILE, WLM_SAVERTFFILE}) {
        int failures = 0;
        // Refuses the first allocation, then the second, and so on, until a run finishes before
        // the chosen one comes up. Each run starts with a new window and a new old.rtf, so no
        // damage carries over.
        for (int nth = 1;; ++nth) {
            CAPTURE(message);
            CAPTURE(nth);
            FileWindow window;
            const std::wstring target = window.folder.Write(L"old.rtf", kOldBytes);
            SharedStandin().FailAllocation(nth);
            const LRESULT answer =
                window.engine.Send(message, kSaveMode, NameOf(message == WLM_SAVERTFFILE ? target : source));
            // Has to be read before the disarming call below, which would clear the pending state
            // and make an unused failure look like a used one.
            const bool reached = !SharedStandin().AllocationFailurePending();
            SharedStandin().FailAllocation(0);
            if (!reached) {
                CHECK(answer == 1);
                break;
            }
            const std::wstring text = window.Text();
            CHECK(text.starts_with(L"kept text"));
            // A refused allocation need not fail the command. When the answer is still 1, the
            // insertion must be whole, so words from the file are looked for.
            if (answer == 1) {
                if (message == WLM_INSERTRTFFILE) CHECK(text.find(L"new words") != std::wstring::npos);
                continue;
            }
            ++failures;
            CHECK(window.engine.Send(WLM_GETMODIFIED) == 1);
            if (message == WLM_SAVERTFFILE) CHECK(FileContents(target) == kOldBytes);
        }
        // Guards against an empty proof: if no refusal ever made the command answer 0, the checks
        // above would not have run.
        CHECK(failures > 0);
    }
}

// However much the reader changes on the way, the insertion is one change of the user's.
TEST_CASE("inserting a file into an unmodified document tells the parent of the change once") {
    const UINT kFormats[][2] = {{WLM_SAVERTFFILE, WLM_INSERTRTFFILE}, {WLM_SAVENATIVEFILE, WLM_INSERTNATIVEFILE}};
    for (const auto& [save, insert] : kFormats) {
        CAPTURE(insert);
        FileWindow window;
        const std::wstring path = window.folder.PathOf(L"saved");
        // Does two jobs: it makes the file to be inserted and clears the modified flag, so that
        // the insertion can be seen to set it.
        REQUIRE(window.engine.Send(save, kSaveMode, NameOf(path)) == 1);
        REQUIRE(window.engine.Send(WLM_GETMODIFIED) == 0);
        window.engine.TakeCodes();
        // Column 4 lies inside "kept text", so the file goes into the middle of a line and splits
        // it.
        REQUIRE(window.engine.Send(WLM_SETCARETPOS, 4, 0) == 1);
        CHECK(window.engine.Send(insert, 0, NameOf(path)) == 1);
        CHECK(std::ranges::count(window.engine.TakeCodes(), WLN_MODIFIED) == 1);
        CHECK(window.engine.Send(WLM_GETMODIFIED) == 1);
    }
}
