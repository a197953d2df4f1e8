// A control shown in the report designer: what the designer window hears of clicks and selections, the click record
// under its parent, and a designer whose libraries are missing.
#include <doctest/doctest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/control/control_instance.h"
#include "host/control/designer_library.h"
#include "include/click_record.h"
#include "include/control_events.h"
#include "include/control_messages.h"
#include "include/designer.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine_notifications.h"
#include "include/font_param.h"
#include "include/host_shared.h"
#include "resources/control_menu_ids.h"
#include "standin/designer/testing.h"
#include "standin/shared/testing.h"
#include "tests/host/control/event_control.h"
#include "tests/support/dib_samples.h"
#include "tests/support/scratch_folder.h"

namespace {

// The designer's own window: it keeps the status texts and the codes sent to it.
class DesignerWindow {
public:
    DesignerWindow() {
        // The static is initialised once, on first use. The class stays registered for the life of
        // the process, and registering the same name a second time would fail.
        static const ATOM kClass = [] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = Procedure;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = L"DesignerTestWindow";
            return RegisterClassW(&windowClass);
        }();
        REQUIRE(kClass);
        window_ = CreateWindowExW(0, L"DesignerTestWindow", L"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        REQUIRE(window_);
        // The lists are shared by all windows of this class, so what an earlier test or this
        // creation left in them is dropped.
        texts_.clear();
        notices_.clear();
    }
    ~DesignerWindow() { DestroyWindow(window_); }
    DesignerWindow(const DesignerWindow&) = delete;
    DesignerWindow& operator=(const DesignerWindow&) = delete;

    HWND Handle() const { return window_; }
    // Taking empties the list, so each check sees just what arrived since the one before.
    static std::vector<std::wstring> TakeTexts() { return std::exchange(texts_, {}); }
    static Notifications TakeNotices() { return std::exchange(notices_, {}); }

private:
    // The text is copied at once, since the pointer in lParam need not stay valid after the
    // message. A command is stored as its id from the low word and its code from the high word,
    // the same pair the parent's notifications use.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == HPM_STATUSTEXT) texts_.emplace_back(reinterpret_cast<const wchar_t*>(lParam));
        if (message == WM_COMMAND) notices_.push_back({LOWORD(wParam), HIWORD(wParam)});
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static inline std::vector<std::wstring> texts_;
    static inline Notifications notices_;
    HWND window_ = nullptr;
};

RtcCreateBlock DesignerBlock(DesignerContext& context) {
    RtcCreateBlock block{};
    // The control keeps this address, so the context has to outlive the control.
    block.Designer = &context;
    return block;
}

// The designer's window holds the report's sheet, which is the control's parent.
struct ShownInDesigner {
    // The initializer uses context, which is possible because it is declared before control.
    ShownInDesigner() : control(DesignerBlock(context)) {
        const HWND sheet = control.Parent().Handle();
        // SetParent does not change the window's style, so the sheet is made a child window first;
        // otherwise it would remain a top-level window in style, and GetParent would not report
        // the designer.
        SetWindowLongPtrW(sheet, GWL_STYLE, WS_CHILD | WS_VISIBLE);
        SetParent(sheet, designer.Handle());
        REQUIRE(GetParent(sheet) == designer.Handle());
        // Setting up sends messages of its own; these three calls drop them, so a test starts with
        // empty lists.
        control.Parent().TakeNotifications();
        DesignerWindow::TakeTexts();
        DesignerWindow::TakeNotices();
    }

    // Looks the property up on each call, so it shows whether a record exists now; null means that
    // no click has made one.
    const RtcClickRecord* Record() {
        return static_cast<const RtcClickRecord*>(
            RtcPropRecord(control.Parent().Handle(), ControlProperty::ClickRecord));
    }
    void Click() const { control.Notify(WLN_LBUTTONUP); }

    // The order of the three members matters. The control is built last and destroyed first, while
    // the context it points to and the window around its parent still exist.
    DesignerWindow designer;
    DesignerContext context{.Handle = 77};
    EventControl control;
};

}  // namespace

TEST_CASE("a click in the designer fills the parent's click record and tells the designer, not the parent") {
    ShownInDesigner designer;
    EventControl& control = designer.control;
    control.FieldWithCaret(L"City");
    SetFocus(control.Engine());

    designer.Click();

    CHECK(control.Parent().CountOf(RCN_LBUTTONUP) == 0);
    CHECK(DesignerWindow::TakeNotices() == Notifications{{1, RCN_PAINTERCLICKDONE}});
    // The name is shown in lower case, although the field was entered as "City".
    CHECK(DesignerWindow::TakeTexts() == std::vector<std::wstring>{L"Column: city"});
    const RtcClickRecord* record = designer.Record();
    REQUIRE(record);
    CHECK(record->Control == control.Window());
    CHECK(record->CaretColumn == 2);
    CHECK(record->CaretLine == 0);
    CHECK(record->InField == 1);
    // Inside a field the record takes the field's background colour; outside one, as in the first
    // subcase, it takes the control's own.
    CHECK(record->BackColor == static_cast<COLORREF>(control.ToEngine(WLM_GETFIELDBACKCOLOR)));
    FontParam format{};
    REQUIRE(control.ToEngine(WLM_GETCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&format)));
    LOGFONTW font{};
    // The font is copied out as bytes into a local LOGFONTW, so its members can be read whatever
    // type the record declares for it.
    std::memcpy(&font, &record->Font, sizeof(font));
    CHECK(std::wstring(font.lfFaceName) == format.Font.lfFaceName);
    // The record's height is a quarter of the engine's size: a Size of 48 would be expected as 12.
    CHECK(font.lfHeight == format.Size / 4);
    CHECK(record->Alignment == control.ToEngine(WLM_GETALIGNMENT));
    // The designer takes the focus, so that its own keys act on what was clicked.
    CHECK(GetFocus() == designer.designer.Handle());

    // Doctest runs the whole test again for each subcase, so both start from the one click above
    // with its notices and texts already taken.
    SUBCASE("a later click refills the same record") {
        control.Select(1, 0);
        designer.Click();
        // The address is unchanged and the old pointer shows the new values, so a designer may
        // keep the pointer between clicks.
        CHECK(designer.Record() == record);
        CHECK(record->CaretColumn == 1);
        CHECK(record->InField == 0);
        CHECK(record->BackColor == control.Control().BackColor);
        CHECK(DesignerWindow::TakeTexts() == std::vector<std::wstring>{L"Nothing Selected "});
    }
    SUBCASE("with the notice flag the designer also hears the click before the record is filled") {
        control.Control().Options.Set(ControlFlag::DesignerClickNotice);
        designer.Click();
        // The order counts: the first notice arrives before the record is refilled, the second
        // once it can be read.
        CHECK(DesignerWindow::TakeNotices() == Notifications{{1, RCN_PAINTERCLICK}, {1, RCN_PAINTERCLICKDONE}});
    }
}

TEST_CASE("the designer's status line tells what a click or a selection leaves selected") {
    const ScratchFolder folder;
    ShownInDesigner designer;
    EventControl& control = designer.control;
    control.Write(L"some words here");
    struct Case {
        const char* Name;
        UINT Message;  // 0: a click after selecting the first four characters
        const wchar_t* Text;
    };
    const Case kCases[] = {
        {"a click on selected text", 0, L"Text Selected "},
        {"select all", RCM_SELECTTEXTALL, L"All Selected "},
        {"select a word", RCM_SELECTTEXTWORD, L"Text Selected "},
        {"select the line", RCM_SELECTTEXTLINE, L"Text Selected "},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        // Every row starts from the same four selected characters, so a command's text cannot come
        // from what the row before it left.
        control.Select(0, 4);
        if (row.Message) {
            SendMessageW(control.Window(), row.Message, 0, 0);
        } else {
            designer.Click();
        }
        // Comparing the whole list also shows that one action sends a single status text.
        CHECK(DesignerWindow::TakeTexts() == std::vector<std::wstring>{row.Text});
    }
    // On a picture the click keeps the focus, where the user may go on to resize it.
    REQUIRE(control.ToEngine(WLM_INSERTPICTURE, 1, reinterpret_cast<LPARAM>(WriteBmp(folder, 20, 10).c_str())));
    REQUIRE(control.ToEngine(WLM_SETCARETPOS, 0, 0));
    // Confirms that the caret stands at the picture, without which the click below would test
    // ordinary text.
    REQUIRE(RtcCaretObject(control.Control()).IsPicture());
    SetFocus(control.Engine());
    designer.Click();
    CHECK(DesignerWindow::TakeTexts() == std::vector<std::wstring>{L"Bitmap Selected "});
    // The exception to the rule for other clicks, which hand the focus to the designer's window.
    CHECK(GetFocus() == control.Engine());
}

TEST_CASE("a plain control tells nobody above its parent of clicks and selections") {
    DesignerWindow designer;
    EventControl control;
    // Puts the parent under a designer window just as ShownInDesigner does, but with no Designer
    // in the block. Any text or notice arriving there would therefore come from the window's
    // position alone.
    SetWindowLongPtrW(control.Parent().Handle(), GWL_STYLE, WS_CHILD | WS_VISIBLE);
    SetParent(control.Parent().Handle(), designer.Handle());
    control.Write(L"text");
    control.Parent().TakeNotifications();
    control.Notify(WLN_LBUTTONUP);
    SendMessageW(control.Window(), RCM_SELECTTEXTALL, 0, 0);
    control.Notify(WLN_RBUTTONUP);
    // Selecting everything adds no entry: the list holds just the two button notices, in the order
    // they were sent.
    CHECK(control.Parent().TakeNotifications() ==
          Notifications{{EventControl::kId, RCN_LBUTTONUP}, {EventControl::kId, RCN_RBUTTONUP}});
    CHECK(DesignerWindow::TakeTexts().empty());
    CHECK(DesignerWindow::TakeNotices().empty());
    CHECK(RtcPropRecord(control.Parent().Handle(), ControlProperty::ClickRecord) == nullptr);
}

TEST_CASE("the designer hears of a click, a resize and every command that changes its report's document") {
    const ScratchFolder folder;
    DesignerStandin().Reset();
    ShownInDesigner designer;
    EventControl& control = designer.control;
    // The expected calls go through this library, so without it each row would fail for the wrong
    // reason.
    REQUIRE(control.Control().DesignerLibrary);
    // Leaves the caret in the field, on which the third row depends. Its cost is a few calls of
    // its own, which are cleared next.
    control.FieldWithCaret(L"Total");
    DesignerStandin().ClearCalls();
    struct Case {
        const char* Name;
        std::function<void()> Act;
        std::vector<std::wstring> Calls;
    };
    const std::wstring text = folder.Write(L"inserted.txt", "more");
    // The rows run in order on one control and build on each other. The click and the resize leave
    // the field in place, the third row deletes it, and the later ones work without it. The 77 in
    // each call is the Handle of the context.
    const Case kCases[] = {
        {"a click", [&] { designer.Click(); }, {L"QTS_RTE_SetNeedSave(77)"}},
        {"an object resized", [&] { control.Notify(WLN_OBJECTRESIZED); }, {L"QTS_RTE_RedoView(77)"}},
        {"a field deleted",
         [&] { SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_DELETE, 0); },
         {L"QTS_RTE_DeleteCompute(77, \"total\")", L"QTS_RTE_RedoView(77)"}},
        {"text deleted", [&] { SendMessageW(control.Window(), RCM_DELETE, 0, 0); }, {L"QTS_RTE_RedoView(77)"}},
        {"no file chosen to insert",
         [&] {
             // A null preset makes the file dialog answer that nothing was chosen. The view is
             // redone even then, but the report is not marked as needing to be saved, as it is
             // when a file goes in.
             SharedStandin().PresetFileDialog(nullptr);
             SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_INSERT_FILE, 0);
         },
         {L"QTS_RTE_RedoView(77)"}},
        {"a file inserted",
         [&] {
             SharedStandin().PresetFileDialog(text.c_str());
             SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_INSERT_FILE, 0);
         },
         {L"QTS_RTE_SetNeedSave(77)", L"QTS_RTE_RedoView(77)"}},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        row.Act();
        // Compares the whole list, so a missing, extra or reordered call fails.
        CHECK(DesignerCalls() == row.Calls);
        DesignerStandin().ClearCalls();
    }
    CHECK(control.ToEngine(WM_GETTEXTLENGTH) > 4);
}

// Without its libraries the designer asks for nothing: every call through an entry is left out.
TEST_CASE("a designer whose libraries are missing edits, clicks and resizes without calling them") {
    for (const wchar_t* missing : {L"qxtsp100.dll", L"qxsys100.dll"}) {
        CAPTURE(std::wstring(missing));
        // Hidden before the control is made, because it loads the libraries while it is being
        // created.
        SharedStandin().HideLibrary(missing);
        DesignerStandin().Reset();
        ShownInDesigner designer;
        EventControl& control = designer.control;
        // One missing library is enough to leave every entry null, even though the other could be
        // loaded.
        CHECK(std::ranges::all_of(control.Control().DesignerEntries, [](FARPROC entry) { return entry == nullptr; }));
        control.FieldWithCaret(L"Total");
        designer.Click();
        // The click record and the focus do not depend on the libraries, so a click still does its
        // work on both.
        CHECK(designer.Record());
        control.Notify(WLN_OBJECTRESIZED);
        control.Notify(WLN_RBUTTONUP);
        CHECK(GetFocus() == designer.designer.Handle());
        // Delete takes the field at the caret all the same.
        const LRESULT length = control.ToEngine(WM_GETTEXTLENGTH);
        SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_DELETE, 0);
        CHECK_FALSE(RtcCaretObject(control.Control()).InField());
        CHECK(control.ToEngine(WM_GETTEXTLENGTH) < length);
        SendMessageW(control.Window(), RCM_PASTE, 0, 0);
        CHECK(control.Alive());
        CHECK(DesignerCalls().empty());
        // Makes the hidden library available again before the next round hides the other one.
        SharedStandin().Reset();
    }
}

TEST_CASE("a paste in the designer enters the fields that came with it into the control's table") {
    EventControl source;
    source.FieldWithCaret(L"Region");
    // The field is selected and copied to the clipboard, from which both controls below paste the
    // same content.
    source.ToEngine(WLM_SELECTALL);
    source.ToEngine(WM_COPY);
    for (const bool designer : {false, true}) {
        CAPTURE(designer);
        DesignerContext context{.Handle = 3};
        EventControl control(RtcCreateBlock{.Designer = designer ? &context : nullptr});
        SendMessageW(control.Window(), RCM_PASTE, 0, 0);
        // Position 2 lies inside the pasted field. The field arrives in both rounds, so the
        // difference tested is just whether the control knows its name.
        REQUIRE(control.ToEngine(WLM_SETCARETPOS, 2, 0));
        const CaretObject caret = RtcCaretObject(control.Control());
        REQUIRE(caret.InField());
        // The engine holds the field either way; its name is entered in the control's own table
        // when a designer is set, and otherwise the lookup gives null.
        CHECK((RtcFieldName(control.Control(), caret.FieldId()) != nullptr) == designer);
    }
}

// The host's own search takes the current folder, where anyone may have put a library of the right name: the control
// must not load it from there. A name that lies nowhere else shows it, since one beside the program is found first.
TEST_CASE("a host library found only in the current folder is not loaded, one beside the program is") {
    constexpr wchar_t kPlanted[] = L"planted_host_library.dll";
    wchar_t program[MAX_PATH]{};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring programFolder = program;
    // Cuts the program's name and keeps the closing backslash, so a file name can be appended
    // directly.
    programFolder.erase(programFolder.find_last_of(L'\\') + 1);
    const ScratchFolder folder;
    // The copy is a real library under a new name, so a null result below comes from where it was
    // searched for and not from a file that cannot be loaded.
    REQUIRE(CopyFileW((programFolder + L"qxsys100.dll").c_str(), folder.PathOf(kPlanted).c_str(), FALSE));
    wchar_t current[MAX_PATH]{};
    GetCurrentDirectoryW(MAX_PATH, current);
    REQUIRE(SetCurrentDirectoryW(folder.PathOf(L"").c_str()));

    // Shows that the host's search does reach the planted file; without this, a null from the
    // loader would prove nothing.
    REQUIRE(HostShrFindLibrary(kPlanted));
    const HMODULE planted = RtcLoadHostLibrary(kPlanted);
    CHECK(planted == nullptr);
    // Checks the process as well as the returned handle, so a library loaded and then not reported
    // would still be noticed.
    CHECK(GetModuleHandleW(kPlanted) == nullptr);
    // The current folder is still the scratch one, so this also shows that the loader finds
    // libraries beside the program wherever the host happens to stand.
    const HMODULE own = RtcLoadHostLibrary(L"qxsys100.dll");
    CHECK(own != nullptr);

    // Gives back each reference that was really obtained. A loaded file cannot be deleted, so a
    // planted library that did get loaded has to be freed before the scratch folder is cleared.
    for (const HMODULE module : {planted, own}) {
        if (module) FreeLibrary(module);
    }
    SetCurrentDirectoryW(current);
}
