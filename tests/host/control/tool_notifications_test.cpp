// The control's tool windows act on the document: the icon bar's buttons on the selection, the tab bar's markers on
// the caret paragraph's tab stops and indents, and a double click on the ruler opens the paragraph dialog.
#include <doctest/doctest.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/global_memory.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine_notifications.h"
#include "include/export_ordinals.h"
#include "include/font_param.h"
#include "include/tab_table.h"
#include "include/tool_messages.h"
#include "tests/host/control/host_control.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/scratch_folder.h"

namespace {

struct ToolControl : HostControl {
    ToolControl()
        : HostControl([](RtcCreateBlock& block) {
              block.ToolBar = TRUE;
              block.TabBar = TRUE;
              block.RulerBar = TRUE;
          }) {
        SendMessageW(Engine(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Dear Ada"));
        SendMessageW(Engine(), WLM_SELECTALL, 0, 0);
        REQUIRE(Bar());
        REQUIRE(Tabs());
    }

    HWND Bar() const { return GetDlgItem(Window, IDC_ICONBAR); }
    HWND Tabs() const { return GetDlgItem(Window, IDC_TABBAR); }
    HWND Ruler() const { return GetDlgItem(Window, IDC_RULER); }

    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Engine(), message, wParam, lParam);
    }

    // Turns a sub-button of one of the bar's groups on or off, as a click on it does.
    void Click(WORD group, int button, bool on = true) const {
        const HWND window = GetDlgItem(Bar(), group);
        REQUIRE(window);
        SendMessageW(window, TBM_SETCHECK, button, on);
        SendMessageW(Bar(), WM_COMMAND, MAKEWPARAM(group, TBN_CLICKED), reinterpret_cast<LPARAM>(window));
    }

    std::vector<TabStop> EngineTabs() const {
        HGLOBAL handle = nullptr;
        Ask(WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&handle));
        const UniqueGlobal block(handle);
        const GlobalView<const BYTE> bytes(block.Get());
        if (!bytes) return {};
        // The block ends after its last stop.
        const auto* tabs = reinterpret_cast<const ParaTabBlock*>(bytes.Span().data());
        REQUIRE(bytes.Span().size() >= offsetof(ParaTabBlock, Stops) + tabs->Count * sizeof(TabStop));
        return {tabs->Stops, tabs->Stops + tabs->Count};
    }

    std::vector<TabStop> EngineTabsOf(TabKind kind) const {
        std::vector<TabStop> found;
        for (const TabStop& stop : EngineTabs()) {
            if (stop.Kind == kind) found.push_back(stop);
        }
        return found;
    }

    TabBarReply Current() const {
        return *reinterpret_cast<const TabBarReply*>(SendMessageW(Tabs(), TAM_GETCURRENT, 0, 0));
    }

    int Dpi() const {
        const HDC dc = GetDC(Tabs());
        const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
        ReleaseDC(Tabs(), dc);
        return dpi;
    }

    // A drag on the tab bar with the right button, which drops where it is let go, without snapping.
    void Drag(POINT from, POINT to) const {
        SendMessageW(Tabs(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(from.x, from.y));
        SendMessageW(Tabs(), WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(to.x, to.y));
        SendMessageW(Tabs(), WM_RBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }
};

// A host that destroys the control as soon as its engine reports anything to it.
HWND doomedControl = nullptr;

LRESULT CALLBACK DestroyOnEngineNotice(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.hwnd == doomedControl && sent.message == WM_COMMAND &&
        LOWORD(sent.wParam) == IDC_ENGINE) {
        DestroyWindow(doomedControl);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

TEST_CASE_FIXTURE(ToolControl, "the icon bar's buttons change the selection and its paragraphs") {
    SetFocus(Bar());
    Click(IDC_BAR_STYLE, 0);
    CHECK(Ask(WLM_GETCHARSTYLE) == 1);
    CHECK(GetFocus() == Engine());

    Click(IDC_BAR_STYLE, 2);
    Click(IDC_BAR_SCRIPT, 1);
    CHECK(Ask(WLM_GETCHARSTYLE) == (1 | 2 | 16));
    Click(IDC_BAR_STYLE, 0, false);
    CHECK(Ask(WLM_GETCHARSTYLE) == (2 | 16));
    // The selected text took the style, not only the caret.
    for (const WPARAM key : {VK_HOME, VK_RIGHT, VK_RIGHT}) Ask(WM_KEYDOWN, key, 0);
    CHECK(Ask(WLM_GETCHARSTYLE) == (2 | 16));
    Ask(WLM_SELECTALL);

    // The alignment group's buttons stand left, centre, right, justify.
    Click(IDC_BAR_ALIGNMENT, 1);
    CHECK(Ask(WLM_GETALIGNMENT) == 2);
    Click(IDC_BAR_ALIGNMENT, 2);
    CHECK(Ask(WLM_GETALIGNMENT) == 1);

    Click(IDC_BAR_SPACING, 2);
    CHECK(Ask(WLM_GETSPACING) == 2);

    // A colour of the document's table changes only the colour.
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    SendMessageW(Bar(), IBM_SETCOLOR, 0, kBlue);
    SetFocus(Bar());
    SendMessageW(Window, WM_COMMAND, MAKEWPARAM(IDC_ICONBAR, IBN_COLOR), reinterpret_cast<LPARAM>(Bar()));
    CHECK(Ask(WLM_GETCOLOR, Ask(WLM_GETCOLORINDEX)) == kBlue);
    CHECK(Ask(WLM_GETCHARSTYLE) == (2 | 16));
    CHECK(GetFocus() == Engine());
}

TEST_CASE_FIXTURE(ToolControl, "the marks button shows and hides returns, spaces and tabs together") {
    for (const bool on : {true, false}) {
        CAPTURE(on);
        Click(IDC_BAR_MARKS, 0, on);
        CHECK((Ask(WLM_GETRETURNSVISIBLE) != 0) == on);
        CHECK((Ask(WLM_GETSPACESVISIBLE) != 0) == on);
        CHECK((Ask(WLM_GETTABSVISIBLE) != 0) == on);
    }
}

TEST_CASE_FIXTURE(ToolControl, "the tab kind chosen in the icon bar is the kind of the tab bar's new stops") {
    Click(IDC_BAR_TABKIND, 2);
    CHECK(SendMessageW(Tabs(), TAM_GETTABTYPE, 0, 0) == static_cast<LRESULT>(TabKind::Decimal));

    // An icon-bar code the control does not know changes nothing, and the keyboard still goes back to the text.
    SetFocus(Bar());
    SendMessageW(Window, WM_COMMAND, MAKEWPARAM(IDC_ICONBAR, 77), reinterpret_cast<LPARAM>(Bar()));
    CHECK(GetFocus() == Engine());
}

// Each change is made by the bar's own mouse handling, and the engine finds the stop to move or remove by the value
// that the bar keeps for it.
TEST_CASE_FIXTURE(ToolControl, "a tab stop added, moved and dragged off the tab bar changes the paragraph's stops") {
    REQUIRE(Dpi() == 96);
    SendMessageW(Tabs(), TAM_ADDTAB, 0, 96);
    std::vector<TabStop> stops = EngineTabsOf(TabKind::Left);
    REQUIRE(stops.size() == 1);
    CHECK(stops[0].Units == 1000);

    const auto hotspot = static_cast<int>(SendMessageW(Tabs(), TAM_GETLASTPOS, 0, 0));
    Drag({hotspot, 5}, {hotspot + 48, 5});
    stops = EngineTabsOf(TabKind::Left);
    REQUIRE(stops.size() == 1);
    CHECK(stops[0].Units == 1500);
    CHECK(Current().Position == 1500);

    // Codes that report no change leave the stops alone.
    for (const u8 result : {TAN_DRAGGED, TAN_SCROLLED, TAN_REFUSED}) {
        SendMessageW(Window, WM_COMMAND, MAKEWPARAM(IDC_TABBAR, result << 8), reinterpret_cast<LPARAM>(Tabs()));
    }
    CHECK(EngineTabsOf(TabKind::Left).size() == 1);

    Drag({hotspot + 48, 5}, {hotspot + 48, 15});
    CHECK(EngineTabsOf(TabKind::Left).empty());
}

TEST_CASE_FIXTURE(ToolControl, "an indent dragged on the tab bar moves the paragraph's indents") {
    REQUIRE(Dpi() == 96);
    SendMessageW(Tabs(), TAM_ADDTAB, 0, 96);
    const int documentLeft = static_cast<int>(SendMessageW(Tabs(), TAM_GETLASTPOS, 0, 0)) - 96;
    REQUIRE(EngineTabsOf(TabKind::RightIndent).size() == 1);
    const i32 right = EngineTabsOf(TabKind::RightIndent)[0].Units;

    // The left indent is grabbed by its lower half and the first-line indent by its upper half; the right indent's
    // marker lies left of the place it stands for.
    struct Case {
        const char* Name;
        POINT From;
        int Delta;
        i32 Left, FirstLine, Right;
    };
    const Case cases[] = {
        {"left", {documentLeft + 2, 11}, 48, 500, 500, right},
        {"first line", {documentLeft + 2, 3}, 48, 0, 500, right},
        {"right", {documentLeft + 398, 5}, -48, 0, 0, right - 500},
    };
    for (const Case& each : cases) {
        SUBCASE(each.Name) {
            Drag(each.From, {each.From.x + each.Delta, each.From.y});
            const auto units = [&](TabKind kind) {
                const std::vector<TabStop> found = EngineTabsOf(kind);
                return found.size() == 1 ? found[0].Units : -1;
            };
            CHECK(units(TabKind::LeftIndent) == each.Left);
            CHECK(units(TabKind::FirstLineIndent) == each.FirstLine);
            CHECK(std::abs(units(TabKind::RightIndent) - each.Right) <= 11);  // a pixel at 96 per inch
            CHECK(EngineTabsOf(TabKind::Left).size() == 1);
        }
    }
}

TEST_CASE_FIXTURE(ToolControl, "a double click on the ruler with either button opens the paragraph dialog") {
    REQUIRE(Ruler());
    for (const UINT click : {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK}) {
        CAPTURE(click);
        std::wstring title;
        ModalDialog::Run([&] { return SendMessageW(Ruler(), click, 0, MAKELPARAM(20, 5)); },
                         [&](const ModalDialog& dialog) {
                             wchar_t text[64]{};
                             GetWindowTextW(dialog.Handle(), text, 64);
                             title = text;
                             dialog.Click(IDCANCEL);
                         });
        CHECK(title == L"Paragraph");
    }
}

TEST_CASE_FIXTURE(ToolControl, "a host that destroys the control while the engine takes a bar's change ends it there") {
    doomedControl = Window;
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, DestroyOnEngineNotice, nullptr, GetCurrentThreadId());
    SUBCASE("bold") {
        Click(IDC_BAR_STYLE, 0);
    }
    SUBCASE("marks") {
        Click(IDC_BAR_MARKS, 0);
    }
    SUBCASE("alignment") {
        Click(IDC_BAR_ALIGNMENT, 1);
    }
    UnhookWindowsHookEx(hook);
    doomedControl = nullptr;
    CHECK_FALSE(IsWindow(Window));
}

namespace {

// A window that is no tab bar, though it answers the tab bar's query with something that looks like a pointer.
LRESULT CALLBACK ImpostorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr LRESULT kNotAPointer = 0x10;
    if (message == TAM_GETCURRENT) return kNotAPointer;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TEST_CASE_FIXTURE(ToolControl,
                  "a tab-bar notice that comes from another window than the control's tab bar is ignored") {
    WNDCLASSW impostorClass{.lpfnWndProc = ImpostorProc, .lpszClassName = L"WordloomTestImpostor"};
    RegisterClassW(&impostorClass);
    const HWND impostor = CreateWindowExW(0, impostorClass.lpszClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    REQUIRE(impostor);
    for (const u8 result : {TAN_ADDED, TAN_MOVED, TAN_REMOVED}) {
        CAPTURE(result);
        SendMessageW(Window, WM_COMMAND, MAKEWPARAM(IDC_TABBAR, result << 8), reinterpret_cast<LPARAM>(impostor));
    }
    CHECK(EngineTabsOf(TabKind::Left).empty());
    DestroyWindow(impostor);
}

TEST_CASE("The icon bar shows the format at the caret of the document it starts with or opens") {
    // The plain letter has the format of an empty document, so its loading tells of no change.
    constexpr char kArialLetter[] = R"({\rtf1{\fonttbl{\f0 Arial;}}\qc\f0\fs28\b Dear Ada\par})";
    constexpr char kPlainLetter[] = R"({\rtf1 Dear Ada\par})";
    const ScratchFolder folder;
    struct Case {
        const char* Letter;
        bool Opened;
    };
    for (const Case& test : {Case{kArialLetter, false}, Case{kArialLetter, true}, Case{kPlainLetter, true}}) {
        CAPTURE(test.Letter);
        CAPTURE(test.Opened);
        const std::string letter = test.Letter;
        const std::wstring text(letter.begin(), letter.end());
        HostControl control([&](RtcCreateBlock& block) {
            block.ToolBar = TRUE;
            if (!test.Opened) block.BodyRtf = text.c_str();
        });
        if (test.Opened) {
            const std::wstring file = folder.Write(L"letter.rtf", letter);
            REQUIRE(control.Object.Call(Export::rtcInsertDocument, file, 1).Number == 1);
        }
        FontParam caret{};
        REQUIRE(SendMessageW(control.Engine(), WLM_GETCHARFORMAT, 0xFFFF, reinterpret_cast<LPARAM>(&caret)));
        const HWND bar = GetDlgItem(control.Window, IDC_ICONBAR);
        REQUIRE(bar);
        FontParam shown{};
        SendMessageW(bar, IBM_GETFONT, 0, reinterpret_cast<LPARAM>(&shown));
        CHECK(std::wstring(shown.Font.lfFaceName) == caret.Font.lfFaceName);
        CHECK(shown.Size == caret.Size);
        if (letter == kArialLetter) {
            CHECK(std::wstring(shown.Font.lfFaceName) == L"Arial");
            CHECK(shown.Size == 14 * 4);
            CHECK((SendMessageW(bar, IBM_GETSTYLE, 0, 0) & static_cast<int>(CharStyle::Bold)) != 0);
            CHECK(SendMessageW(bar, IBM_GETALIGNMENT, 0, 0) == 2);
        }
    }
}
