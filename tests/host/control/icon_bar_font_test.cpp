// The icon bar of a control changes the font of the selection when a face or a size is chosen in it.
#include <doctest/doctest.h>

#include <string>

#include "base/text.h"
#include "include/engine/format_messages.h"
#include "include/engine/text_messages.h"
#include "include/font_param.h"
#include "include/tool_messages.h"
#include "tests/host/control/host_control.h"
#include "tests/tools/combo_input.h"

namespace {

struct BarControl : HostControl {
    BarControl() : HostControl([](RtcCreateBlock& block) { block.ToolBar = TRUE; }) {
        SendMessageW(Engine(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Dear Ada"));
        SendMessageW(Engine(), WLM_SELECTALL, 0, 0);
        REQUIRE(Bar());
    }

    HWND Bar() const { return GetDlgItem(Window, IDC_ICONBAR); }
    HWND Box(int id) const { return GetDlgItem(Bar(), id); }

    void Enter(int box, std::wstring_view text) const {
        TypeInto(Box(box), text);
        PressIn(Box(box), VK_RETURN);
    }

    FontParam Selected() const {
        FontParam font{};
        SendMessageW(Engine(), WLM_GETCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&font));
        return font;
    }
};

}  // namespace

TEST_CASE_FIXTURE(BarControl,
                  "a face and a size chosen in the icon bar go to the selection, and the keys to the text") {
    Enter(IDC_BAR_FONTNAME, L"Tahoma");
    CHECK(TextIn(Selected().Font.lfFaceName) == L"Tahoma");
    CHECK(GetFocus() == Engine());

    Enter(IDC_BAR_FONTSIZE, L"20");
    const FontParam chosen = Selected();
    CHECK(chosen.Size == 80);
    CHECK(TextIn(chosen.Font.lfFaceName) == L"Tahoma");

    // A size chosen from the list with the mouse acts alike.
    const HWND sizes = Box(IDC_BAR_FONTSIZE);
    SendMessageW(sizes, CB_SETCURSEL, 0, 0);
    SendMessageW(Bar(), WM_COMMAND, MAKEWPARAM(IDC_BAR_FONTSIZE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(sizes));
    CHECK(Selected().Size == 32);
}
