// The Font page's update turns the page's font into the engine's style bits, which only the host's page could reach
// with weights other than normal and bold.
#include <doctest/doctest.h>

#include "host/sheets/font_page.h"
#include "include/engine/format_messages.h"
#include "include/font_param.h"
#include "resources/object_page_ids.h"
#include "tests/host/control/event_control.h"

TEST_CASE("the Font page's weight is bold above 400, and its other styles become their own bits") {
    struct Case {
        LONG Weight;
        BYTE Italic, Underline, StrikeOut;
        LRESULT Style;
    };
    constexpr Case kCases[] = {
        {FW_NORMAL, 0, 0, 0, 0x00}, {FW_NORMAL + 1, 0, 0, 0, 0x01}, {FW_BOLD, 0, 0, 0, 0x01},
        {FW_THIN, 1, 0, 0, 0x04},   {FW_NORMAL, 0, 1, 0, 0x02},     {FW_NORMAL, 0, 0, 1, 0x08},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Weight);
        CAPTURE(row.Style);
        const EventControl control;
        REQUIRE(SendMessageW(control.Engine(), WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"text")) == 1);
        SendMessageW(control.Engine(), WLM_SETCARETPOS, 0, 0);
        SendMessageW(control.Engine(), WLM_SELECTFROMCARET, 4, 0);
        PropPageData data{};
        data.Engine = control.Engine();
        data.Control = control.Window();
        data.RunTime = TRUE;
        data.Template = IDD_PAGE_SELECTED_TEXT;
        HostFontPageBlock block{};
        LOGFONTW font{};
        RtcFontPageBuild(data, block, font);
        font.lfWeight = row.Weight;
        font.lfItalic = row.Italic;
        font.lfUnderline = row.Underline;
        font.lfStrikeOut = row.StrikeOut;
        font.lfHeight = -14;
        CHECK(block.Update(&block) == 1);
        CHECK(data.Applied);
        SendMessageW(control.Engine(), WLM_SETCARETPOS, 0, 0);
        SendMessageW(control.Engine(), WLM_SELECTFROMCARET, 4, 0);
        CHECK((SendMessageW(control.Engine(), WLM_GETCHARSTYLE, 0, 0) & 0x0F) == row.Style);
        FontParam format{};
        SendMessageW(control.Engine(), WLM_GETDISPLAYCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&format));
        CHECK(format.Size == 14 * 4);
    }
}
