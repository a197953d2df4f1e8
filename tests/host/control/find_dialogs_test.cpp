// The control's Find and Replace dialogs and its Find Next and Find Previous commands, as a user and a host reach them.
#include <doctest/doctest.h>

#include <string>

#include "include/control_messages.h"
#include "include/engine/option_messages.h"
#include "include/window_classes.h"
#include "resources/control_menu_ids.h"
#include "resources/find_dialog_ids.h"
#include "tests/host/control/destroy_on_notice.h"
#include "tests/host/control/request_control.h"
#include "tests/support/modal_dialog.h"

namespace {

// The direction list's items, in their order.
enum class Direction { Down, Up, All };

// What a test enters in a dialog. The defaults search the whole document without regard to case,
// so a test names only the fields that differ.
struct Search {
    const wchar_t* Text = L"";
    Direction Way = Direction::All;
    bool MatchCase = false;
    const wchar_t* Replacement = L"";
};

// Adds the dialogs to the request control. Dialog() opens one and runs actions in it, Run() fills
// it and presses a button, and Find() and ReplaceAll() are the two common cases.
class FindControl : public RequestControl {
public:
    static constexpr wchar_t kEndMark = L'\u00A4';

    // The caret line's text without the document's end mark: the documents here have one line.
    std::wstring Text() const {
        // One element more than the 255 asked for, and zeroed, so the text stays terminated.
        wchar_t text[256]{};
        SendEngine(WLM_GETLINETEXT, 255, reinterpret_cast<LPARAM>(text));
        std::wstring line(text);
        // The emptiness check comes first because back() needs a character. Just one mark is
        // removed, from the end only.
        if (!line.empty() && line.back() == kEndMark) line.pop_back();
        return line;
    }

    // The request does not return while the dialog is open, so the actions run inside it. The
    // result is the request's own answer, available once the dialog has closed.
    INT_PTR Dialog(UINT request, const ModalDialog::Actions& actions) const {
        return ModalDialog::Run([this, request] { return Send(request); }, actions);
    }

    // Fills either dialog and presses its button; the Replace dialog is then cancelled.
    void Run(UINT request, const Search& search, int button) const {
        Dialog(request, [&search, button](const ModalDialog& dialog) {
            Fill(dialog, search);
            dialog.Click(button);
            // IDOK closes the Find dialog by itself. The other buttons leave the dialog open, and
            // without Cancel the request would not return.
            if (button != IDOK) dialog.Click(IDCANCEL);
        });
    }
    void Find(const Search& search) const { Run(RCM_FIND, search, IDOK); }
    void ReplaceAll(const Search& search) const { Run(RCM_REPLACE, search, IDC_FIND_REPLACE_ALL); }

    static void Fill(const ModalDialog& dialog, const Search& search) {
        SetDlgItemTextW(dialog.Handle(), IDC_FIND_TEXT, search.Text);
        SetDlgItemTextW(dialog.Handle(), IDC_FIND_REPLACEMENT, search.Replacement);
        // The enum's value is used as the list index, so Direction must keep the order of the
        // list's items.
        SendMessageW(dialog.Item(IDC_FIND_DIRECTION), CB_SETCURSEL, static_cast<WPARAM>(search.Way), 0);
        CheckDlgButton(dialog.Handle(), IDC_FIND_MATCH_CASE, search.MatchCase ? BST_CHECKED : BST_UNCHECKED);
    }
};

}  // namespace

TEST_CASE("the Find dialog shows the stored text and options, always starts on All, and Cancel searches nothing") {
    FindControl control;
    control.Type(L"ab Ab ab");
    // Typing leaves the caret at the end, column 8. Going up from there, the first hit is the last
    // "ab", at column 6.
    control.Find({.Text = L"ab", .Way = Direction::Up, .MatchCase = true});
    REQUIRE(control.Caret() == EnginePos{6, 0});
    control.Dialog(RCM_FIND, [](const ModalDialog& dialog) {
        CHECK(dialog.Text(IDC_FIND_TEXT) == L"ab");
        CHECK(IsDlgButtonChecked(dialog.Handle(), IDC_FIND_MATCH_CASE) == BST_CHECKED);
        CHECK(IsDlgButtonChecked(dialog.Handle(), IDC_FIND_WHOLE_WORDS) == BST_UNCHECKED);
        const HWND list = dialog.Item(IDC_FIND_DIRECTION);
        CHECK(SendMessageW(list, CB_GETCOUNT, 0, 0) == 3);
        // The search before went up, yet the list shows All: the direction is not kept, unlike the
        // text and the case option.
        CHECK(dialog.Text(IDC_FIND_DIRECTION) == L"All");
        CHECK(GetPropW(dialog.Handle(), kFindDialogProperty) != nullptr);
        dialog.Click(IDCANCEL);
    });
    CHECK(control.Caret() == EnginePos{6, 0});
    CHECK(control.Selected() == L"ab");
    // The options Cancel left are still those of the last search: case matters, so "Ab" is passed over.
    control.Send(RCM_FINDPRIOR);
    CHECK(control.Caret() == EnginePos{0, 0});
}

TEST_CASE("Find goes from the document's start for All, and Down stops at a hit at the caret unless it is selected") {
    struct Case {
        u32 Column;
        WPARAM Selected;
        Direction Way;
        u32 Hit;
    };
    // Hits at 0, 5 and 10.
    constexpr Case kCases[] = {
        {11, 0, Direction::All, 0}, {5, 0, Direction::Down, 5}, {5, 2, Direction::Down, 10},
        {3, 0, Direction::Down, 5}, {7, 0, Direction::Up, 5},   {5, 2, Direction::Up, 0},
    };
    FindControl control;
    control.Type(L"ab x ab x ab");
    // From column 5 with nothing selected, Down takes the hit at 5 itself; with its two characters
    // selected it goes on to 10. All ignores the caret: from 11 it still finds the hit at 0.
    for (const Case& row : kCases) {
        CAPTURE(row.Column);
        CAPTURE(row.Selected);
        CAPTURE(static_cast<int>(row.Way));
        control.PlaceCaret({row.Column, 0});
        // The selection is counted from the caret, so the caret has to be placed first. A count of
        // 0 selects nothing.
        control.SendEngine(WLM_SELECTFROMCARET, row.Selected);
        control.Find({.Text = L"ab", .Way = row.Way});
        CHECK(control.Caret() == EnginePos{row.Hit, 0});
        CHECK(control.Selected() == L"ab");
    }
}

TEST_CASE("Find Next and Find Previous go from hit to hit, by request and by menu item alike") {
    // A request, or WM_COMMAND with a menu item, for each way.
    struct Route {
        UINT Next;
        WPARAM NextItem;
        UINT Previous;
        WPARAM PreviousItem;
    };
    constexpr Route kRoutes[] = {
        {RCM_FINDNEXT, 0, RCM_FINDPRIOR, 0},
        {WM_COMMAND, IDM_CONTROL_FIND_NEXT, WM_COMMAND, IDM_CONTROL_FIND_PREVIOUS},
    };
    FindControl control;
    control.Type(L"ab x ab x ab");
    // One search through the dialog stores the text that both routes then use.
    control.Find({.Text = L"ab"});
    for (const Route& route : kRoutes) {
        CAPTURE(route.Next);
        // Puts the caret back on the first hit and selects it, so each route takes the same path:
        // 0 to 5, to 10, and back to 5.
        control.PlaceCaret({0, 0});
        control.SendEngine(WLM_SELECTFROMCARET, 2);
        CHECK(control.Send(route.Next, route.NextItem) == 0);
        CHECK(control.Caret() == EnginePos{5, 0});
        CHECK(control.Send(route.Next, route.NextItem) == 0);
        CHECK(control.Caret() == EnginePos{10, 0});
        CHECK(control.Send(route.Previous, route.PreviousItem) == 0);
        CHECK(control.Caret() == EnginePos{5, 0});
        CHECK(control.Selected() == L"ab");
    }
}

TEST_CASE("Replace All makes one pass that never meets its own replacements") {
    struct Case {
        Direction Way;
        u32 Caret;
        const wchar_t* Text;
        const wchar_t* Replacement;
        const wchar_t* Result;
    };
    // The hits are at 2, 4 and 6. Down from 3 replaces those at 4 and 6; Up from 4 replaces only
    // the one at 2. "aa" contains the search text, and "A" matches it too when case is ignored, so
    // a pass that searched its own output would not end.
    constexpr Case kCases[] = {
        {Direction::All, 4, L"a", L"aa", L"x aa aa aa"}, {Direction::Down, 0, L"a", L"aa", L"x aa aa aa"},
        {Direction::Up, 7, L"a", L"aa", L"x aa aa aa"},  {Direction::Down, 3, L"a", L"aa", L"x a aa aa"},
        {Direction::Up, 4, L"a", L"aa", L"x aa a a"},    {Direction::All, 0, L"a", L"A", L"x A A A"},
        {Direction::Up, 7, L"a", L"A", L"x A A A"},      {Direction::All, 0, L"a", L"", L"x   "},
    };
    for (const Case& row : kCases) {
        CAPTURE(static_cast<int>(row.Way));
        CAPTURE(row.Caret);
        CAPTURE(std::wstring(row.Replacement));
        FindControl control;
        control.Type(L"x a a a");
        control.PlaceCaret({row.Caret, 0});
        control.ReplaceAll({.Text = row.Text, .Way = row.Way, .Replacement = row.Replacement});
        CHECK(control.Text() == row.Result);
    }
}

TEST_CASE("Replace All stops at the first replacement refused, and replaces nothing without a search text") {
    FindControl control;
    control.Type(L"x a a a");
    control.SendEngine(WLM_SETREADONLY, 1);
    // In a read-only document the hit stays where it is after the refusal, so a pass that went on
    // regardless could meet it again and again.
    control.ReplaceAll({.Text = L"a", .Replacement = L"b"});
    CHECK(control.Text() == L"x a a a");
    control.SendEngine(WLM_SETREADONLY, 0);
    // The document can be changed again, so here it is the empty search text alone that keeps it
    // as it was.
    control.ReplaceAll({.Text = L"", .Replacement = L"b"});
    CHECK(control.Text() == L"x a a a");
}

TEST_CASE("an empty search text leaves none stored, so Find Next and Find Previous select nothing") {
    FindControl control;
    control.Type(L"a a");
    control.Find({.Text = L"a"});
    REQUIRE(control.Selected() == L"a");
    // Column 1 is between the two hits at 0 and 2. If "a" were still stored, either command would
    // have a hit to move to.
    control.PlaceCaret({1, 0});
    control.Find({.Text = L"", .Way = Direction::Up});
    control.Send(RCM_FINDNEXT);
    control.Send(RCM_FINDPRIOR);
    CHECK(control.Caret() == EnginePos{1, 0});
    CHECK(control.Selected().empty());
    // A new dialog shows the stored text, which confirms that the empty entry replaced "a".
    control.Dialog(RCM_FIND, [](const ModalDialog& dialog) {
        CHECK(dialog.Text(IDC_FIND_TEXT).empty());
        dialog.Click(IDCANCEL);
    });
}

TEST_CASE("the Replace dialog stays open while Find Next and Replace work on the next hit") {
    FindControl control;
    control.Type(L"a a a");
    control.PlaceCaret({0, 0});
    CHECK(control.Dialog(RCM_REPLACE, [&control](const ModalDialog& dialog) {
        FindControl::Fill(dialog, {.Text = L"a", .Way = Direction::Down, .Replacement = L"b"});
        // Nothing is selected at column 0, so the hit at the caret itself is found.
        dialog.Click(IDC_FIND_NEXT);
        CHECK(control.Caret() == EnginePos{0, 0});
        CHECK(control.Selected() == L"a");
        // The selected hit is passed, and the next one replaced.
        dialog.Click(IDC_FIND_REPLACE);
        CHECK(control.Text() == L"a b a");
        // Again one hit further: the third "a" is replaced, and the first remains because it was
        // passed over.
        dialog.Click(IDC_FIND_REPLACE);
        CHECK(control.Text() == L"a b b");
        // The property is still on the window, so neither button has closed the dialog.
        CHECK(GetPropW(dialog.Handle(), kFindDialogProperty) != nullptr);
        dialog.Click(IDCANCEL);
    }) == 0);
}

TEST_CASE("the menu's Find and Replace items open their dialogs") {
    struct Case {
        WPARAM Item;
        const wchar_t* Caption;
    };
    constexpr Case kCases[] = {{IDM_CONTROL_FIND, L"Find"}, {IDM_CONTROL_REPLACE, L"Replace"}};
    FindControl control;
    for (const Case& row : kCases) {
        CAPTURE(row.Item);
        std::wstring caption;
        // The menu item's command returns only after the dialog has closed, so the caption is
        // copied out while it is open.
        ModalDialog::Run([&control, &row] { return control.Send(WM_COMMAND, row.Item); },
                         [&caption](const ModalDialog& dialog) {
                             wchar_t text[32]{};
                             GetWindowTextW(dialog.Handle(), text, 32);
                             caption = text;
                             dialog.Click(IDCANCEL);
                         });
        CHECK(caption == row.Caption);
    }
}

TEST_CASE("a host that destroys the control during Replace All ends the dialog without a crash") {
    constexpr int kMostNotices = 40;
    // Each round destroys the control one notice later than the round before, so that every notice
    // of a Replace All gets its turn. The fixed limit keeps the loop from running on if the count
    // never falls short.
    for (destroyAt = 1; destroyAt <= kMostNotices; ++destroyAt) {
        CAPTURE(destroyAt);
        FindControl control;
        control.Type(L"x a a a");
        // The hook procedure takes no argument from the test, so the window to destroy and the
        // count are passed in shared variables, set before the hook is installed.
        watchedControl = control.Window();
        noticesSeen = 0;
        control.Dialog(RCM_REPLACE, [](const ModalDialog& dialog) {
            FindControl::Fill(dialog, {.Text = L"a", .Replacement = L"aa"});
            // Installed after the dialog is filled and removed right after the click, so that the
            // notices counted are those raised by Replace All.
            const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, DestroyOnEngineNotice, nullptr, GetCurrentThreadId());
            REQUIRE(hook);
            dialog.Click(IDC_FIND_REPLACE_ALL);
            UnhookWindowsHookEx(hook);
            // If the control is gone, the dialog must end without help. If it survived, the dialog
            // is still open and has to be cancelled.
            if (IsWindow(watchedControl)) dialog.Click(IDCANCEL);
        });
        // Fewer notices than destroyAt means that nothing was destroyed in this round and that all
        // earlier points have been tried. The check below would fail here, so the loop ends first.
        if (noticesSeen < destroyAt) break;
        CHECK_FALSE(IsWindow(control.Window()));
    }
}

namespace {

// A host that asks for a search as soon as it hears of the control's first child, while the control is still made.
LRESULT CALLBACK SearchOnFirstChild(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    // WM_PARENTNOTIFY goes to the parent of the new child. For a child of the control, sent.hwnd
    // is thus the control itself, before its own creation has finished.
    if (code == HC_ACTION && sent.message == WM_PARENTNOTIFY && LOWORD(sent.wParam) == WM_CREATE) {
        for (const UINT request : {RCM_FINDNEXT, RCM_FINDPRIOR}) SendMessageW(sent.hwnd, request, 0, 0);
        SendMessageW(sent.hwnd, WM_COMMAND, IDM_CONTROL_FIND_NEXT, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

TEST_CASE("a search asked for while the control is being made finds nothing, and the control is made") {
    // The hook must be in place before the control is constructed, because its children are
    // created during that construction.
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, SearchOnFirstChild, nullptr, GetCurrentThreadId());
    REQUIRE(hook);
    const HostControl control;
    UnhookWindowsHookEx(hook);
    // A search that broke the creation would leave no window here.
    CHECK(IsWindow(control.Window));
}
