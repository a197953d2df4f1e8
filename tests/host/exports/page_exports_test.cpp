// The host's operations on pages, the print preview, header and footer editing, printing and scrolling.
#include <doctest/doctest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "include/control_ids.h"
#include "include/control_messages.h"
#include "include/engine/caret_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/pane_messages.h"
#include "include/print_spec.h"
#include "resources/preview_ids.h"
#include "tests/edit/held_keys.h"
#include "tests/host/exports/host_editor.h"
#include "tests/support/printers.h"

namespace {

// Two lines with a page break between them, and the caret on the second.
void MakeTwoPages(const HostEditor& editor) {
    editor.Type(L"page one");
    REQUIRE(editor.SendEngine(WLM_BREAKATLINEEND));
    editor.Type(L"page two");
    REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 0, 0));
    REQUIRE(editor.SendEngine(WLM_TOGGLEPAGEBREAK) == 1);
}

// Eighty lines, far more than the view shows, with the caret at the start.
void MakeLongDocument(const HostEditor& editor) {
    for (int line = 0; line < 80; ++line) {
        editor.Type(L"line");
        REQUIRE(editor.SendEngine(WLM_BREAKATLINEEND));
    }
    editor.SendEngine(WLM_GOTODOCSTART);
}

// In place of the engine's preview, one that counts its openings and closings. It opens and closes with
// WLM_TOGGLEPREVIEW, and closes when the header and footer layout changes, as the engine's does.
class PreviewStandIn {
public:
    explicit PreviewStandIn(HWND engine)
        : intercept_(engine, [this](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
              if (message == WLM_ISPREVIEW) return open_ ? 1 : 0;
              if (message == WLM_SHOWHEADERFOOTER && open_) Toggle();
              if (message != WLM_TOGGLEPREVIEW) return std::nullopt;
              Toggle();
              return 1;
          }) {}

    int Toggles() const { return toggles_; }

private:
    void Toggle() {
        open_ = !open_;
        ++toggles_;
    }

    bool open_ = false;
    int toggles_ = 0;
    Intercept intercept_;
};

struct Margins {
    LRESULT LeftTop;
    LRESULT RightBottom;
    bool operator==(const Margins&) const = default;
};

Margins EngineMargins(const HostEditor& editor) {
    return {editor.SendEngine(WLM_GETLEFTTOPMARGINS), editor.SendEngine(WLM_GETRIGHTBOTTOMMARGINS)};
}

void SetEngineMargins(const HostEditor& editor, WORD left, WORD top, WORD right, WORD bottom) {
    editor.SendEngine(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(left, top));
    editor.SendEngine(WLM_SETRIGHTBOTTOMMARGINS, 0, MAKELONG(right, bottom));
}

// What the control's print settings give the engine: left and top no closer to the edge than the printer prints.
LRESULT PrintedLeftTop(const HostEditor& editor, WORD left, WORD top) {
    const LRESULT offset = editor.SendEngine(WLM_GETPRINTINGOFFSET);
    return MAKELONG(std::max(LOWORD(offset), left), std::max(HIWORD(offset), top));
}

}  // namespace

TEST_CASE("a document with a page break has two pages, and the caret's page is counted from 1") {
    HostEditor editor;
    CHECK(editor.Call(Export::rtcPageCount).Number == 1);
    MakeTwoPages(editor);
    CHECK(editor.Call(Export::rtcPageCount).Number == 2);
    CHECK(editor.Call(Export::rtcSelectedPage).Number == 2);
    REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 0, 0));
    CHECK(editor.Call(Export::rtcSelectedPage).Number == 1);
}

TEST_CASE("opening the preview twice opens it once, and closing it brings back the editing margins") {
    HostEditor editor([](RtcCreateBlock& block) {
        block.MarginLeft = 1500;
        block.MarginTop = 1400;
        block.MarginRight = 1300;
        block.MarginBottom = 1200;
    });
    SetEngineMargins(editor, 900, 800, 700, 600);
    const Margins editing = EngineMargins(editor);
    const PreviewStandIn preview(editor.Engine());
    CHECK(editor.Call(Export::rtcPreview, 1).Number == 1);
    CHECK(editor.Call(Export::rtcPreview, 1).Number == 1);
    CHECK(preview.Toggles() == 1);
    CHECK(editor.Call(Export::rtcIsPreview).Number == 1);
    CHECK(editor.SendEngine(WLM_GETLEFTTOPMARGINS) == PrintedLeftTop(editor, 1500, 1400));
    // A margin changed in the preview is what the next preview shows.
    editor.SendEngine(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(2000, 1900));
    CHECK(editor.Call(Export::rtcPreview, 0).Number == 1);
    CHECK(preview.Toggles() == 2);
    CHECK(editor.Call(Export::rtcIsPreview).Number == 0);
    CHECK(EngineMargins(editor) == editing);
    CHECK(editor.Call(Export::rtc_attrMarginLeftGet).Number == 2000);
    CHECK(editor.Call(Export::rtc_attrMarginTopGet).Number == 1900);
    CHECK(editor.Call(Export::rtcPreview, 0).Number == 1);
    CHECK(editor.Call(Export::rtcPreview, 2).Number == 1);
    CHECK(preview.Toggles() == 2);
    CHECK(editor.Call(Export::rtcPreview, 1).Number == 1);
    CHECK(editor.SendEngine(WLM_GETLEFTTOPMARGINS) == PrintedLeftTop(editor, 2000, 1900));
}

TEST_CASE("the preview hides the tool windows that are shown, and closing it shows them again") {
    struct Case {
        bool TabBar, ToolBar, RulerBar;
    };
    for (const Case row : {Case{true, true, true}, Case{true, false, true}, Case{false, true, false}}) {
        CAPTURE(row.TabBar);
        CAPTURE(row.ToolBar);
        CAPTURE(row.RulerBar);
        HostEditor editor;
        const Export setters[] = {Export::rtc_attrTabBarSet, Export::rtc_attrToolBarSet, Export::rtc_attrRulerBarSet};
        const Export getters[] = {Export::rtc_attrTabBarGet, Export::rtc_attrToolBarGet, Export::rtc_attrRulerBarGet};
        const bool shown[] = {row.TabBar, row.ToolBar, row.RulerBar};
        for (size_t i = 0; i < 3; ++i) REQUIRE(editor.Call(setters[i], shown[i] ? 1 : 0).Number == 0);
        const PreviewStandIn preview(editor.Engine());
        REQUIRE(editor.Call(Export::rtcPreview, 1).Number == 1);
        for (const Export getter : getters) CHECK(editor.Call(getter).Number == 0);
        REQUIRE(editor.Call(Export::rtcPreview, 0).Number == 1);
        for (size_t i = 0; i < 3; ++i) CHECK(editor.Call(getters[i]).Number == (shown[i] ? 1 : 0));
    }
}

TEST_CASE("a preview that the engine closes itself gives the tool windows and editing margins back at once") {
    const Export getters[] = {Export::rtc_attrTabBarGet, Export::rtc_attrToolBarGet, Export::rtc_attrRulerBarGet};
    const Export setters[] = {Export::rtc_attrTabBarSet, Export::rtc_attrToolBarSet, Export::rtc_attrRulerBarSet};
    const bool shown[] = {true, true, false};
    // Ctrl+F2 typed in the page number of the preview's panel, and header and footer editing going off.
    const auto closeInPanel = [](HostEditor& editor) {
        const HWND panel = FindWindowExW(GetDlgItem(editor.Engine(), IDC_PREVIEW), nullptr, L"#32770", nullptr);
        REQUIRE(panel);
        const HWND page = GetDlgItem(panel, IDC_PREVIEW_PAGE);
        SetFocus(page);
        REQUIRE(GetFocus() == page);
        const HeldKeys control{VK_CONTROL};
        SendMessageW(page, WM_KEYDOWN, VK_F2, 0);
    };
    const auto headFootOff = [](HostEditor& editor) { REQUIRE(editor.Call(Export::rtcShowHeadFoot, 0).Number == 1); };
    for (const bool inPanel : {true, false}) {
        CAPTURE(inPanel);
        HostEditor editor([](RtcCreateBlock& block) { block.HeaderFooter = TRUE; });
        SetEngineMargins(editor, 900, 800, 700, 600);
        const Margins editing = EngineMargins(editor);
        for (size_t i = 0; i < 3; ++i) REQUIRE(editor.Call(setters[i], shown[i] ? 1 : 0).Number == 0);
        const auto asBefore = [&] {
            for (size_t i = 0; i < 3; ++i) CHECK(editor.Call(getters[i]).Number == (shown[i] ? 1 : 0));
            CHECK(EngineMargins(editor) == editing);
        };

        for (int round = 0; round < 2; ++round) {
            CAPTURE(round);
            REQUIRE(editor.Call(Export::rtcPreview, 1).Number == 1);
            for (const Export getter : getters) CHECK(editor.Call(getter).Number == 0);
            inPanel ? closeInPanel(editor) : headFootOff(editor);
            REQUIRE(editor.Call(Export::rtcIsPreview).Number == 0);
            asBefore();
        }
        // The host closing it too changes nothing more.
        CHECK(editor.Call(Export::rtcPreview, 0).Number == 1);
        asBefore();
    }
}

TEST_CASE("a preview that the engine does not open answers -1 and leaves the margins and the layout as they were") {
    for (const BOOL headerFooter : {FALSE, TRUE}) {
        CAPTURE(headerFooter);
        HostEditor editor([&](RtcCreateBlock& block) {
            block.HeaderFooter = headerFooter;
            block.MarginLeft = 1500;
            block.MarginTop = 1400;
        });
        SetEngineMargins(editor, 900, 800, 700, 600);
        const Margins editing = EngineMargins(editor);
        const Intercept noPreview(editor.Engine(), [](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WLM_TOGGLEPREVIEW || message == WLM_ISPREVIEW) return 0;
            return std::nullopt;
        });
        CHECK(editor.Call(Export::rtcPreview, 1).Number == -1);
        CHECK(EngineMargins(editor) == editing);
        CHECK(editor.SendEngine(WLM_ISHEADERFOOTERACTIVE) == 0);
        CHECK(editor.Call(Export::rtcIsPreview).Number == 0);
    }
}

TEST_CASE("header and footer editing goes on and off, and going on closes the preview and keeps its margins") {
    HostEditor editor([](RtcCreateBlock& block) {
        block.HeaderFooter = TRUE;
        block.MarginLeft = 1500;
        block.MarginTop = 1400;
    });
    CHECK(editor.Call(Export::rtcShowHeadFoot, 1).Number == 1);
    CHECK(editor.SendEngine(WLM_ISHEADERFOOTERACTIVE) == 1);
    CHECK(editor.Call(Export::rtcShowHeadFoot, 0).Number == 1);
    CHECK(editor.SendEngine(WLM_ISHEADERFOOTERACTIVE) == 0);

    const PreviewStandIn preview(editor.Engine());
    REQUIRE(editor.Call(Export::rtcPreview, 1).Number == 1);
    editor.SendEngine(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(2200, 2100));
    CHECK(editor.Call(Export::rtcShowHeadFoot, 1).Number == 1);
    CHECK(editor.SendEngine(WLM_ISHEADERFOOTERACTIVE) == 1);
    CHECK(editor.Call(Export::rtc_attrMarginLeftGet).Number == 2200);
    REQUIRE(editor.Call(Export::rtcPreview, 0).Number == 1);
    REQUIRE(editor.Call(Export::rtcPreview, 1).Number == 1);
    CHECK(editor.SendEngine(WLM_GETLEFTTOPMARGINS) == PrintedLeftTop(editor, 2200, 2100));
}

TEST_CASE("scrolling by lines moves the view down and up, and a huge count stops at the document's end") {
    HostEditor editor([](RtcCreateBlock& block) { block.VScrollBar = TRUE; });
    MakeLongDocument(editor);
    const HWND engine = editor.Engine();
    CHECK(editor.Call(Export::rtcScroll, 5).Number == 1);
    const int down = GetScrollPos(engine, SB_VERT);
    CHECK(down > 0);
    CHECK(editor.Call(Export::rtcScroll, -5).Number == 1);
    CHECK(GetScrollPos(engine, SB_VERT) == 0);
    CHECK(editor.Call(Export::rtcScroll, INT_MAX).Number == 1);
    CHECK(GetScrollPos(engine, SB_VERT) > down);
    CHECK(editor.Call(Export::rtcScroll, INT_MIN).Number == 1);
    CHECK(GetScrollPos(engine, SB_VERT) == 0);
}

TEST_CASE("without bound grid data there are no rows, and a page scroll answers 1") {
    HostEditor editor;
    CHECK(editor.Call(Export::rtcScrollNextRow).Number == -1);
    CHECK(editor.Call(Export::rtcScrollPriorRow).Number == -1);
    CHECK(editor.Call(Export::rtcScrollToRow, 0).Number == -1);
    CHECK(editor.Call(Export::rtcScrollToRow, 2).Number == -1);
    CHECK(editor.Call(Export::rtcScrollNextPage).Number == 1);
    CHECK(editor.Call(Export::rtcScrollPriorPage).Number == 1);
}

TEST_CASE("a page scroll moves the view by a page and leaves the redraw on") {
    HostEditor editor([](RtcCreateBlock& block) { block.VScrollBar = TRUE; });
    MakeLongDocument(editor);
    const MessageLog log(editor.Engine(), WM_SETREDRAW, WM_SETREDRAW);
    CHECK(editor.Call(Export::rtcScrollNextPage).Number == 1);
    const int down = GetScrollPos(editor.Engine(), SB_VERT);
    CHECK(down > 0);
    REQUIRE(log.Entries().size() == 2);
    CHECK(log.Entries().back().WParam == TRUE);
    CHECK(editor.Call(Export::rtcScrollPriorPage).Number == 1);
    CHECK(GetScrollPos(editor.Engine(), SB_VERT) < down);
}

namespace {

// What RCM_PRINT carried, and whether the printer was read afresh before it.
struct PrintRequest {
    bool PrinterReread = false;
    bool Printed = false;
    std::wstring PageRange = L"(none)";
    i16 Copies = 0;
    BOOL Collate = -1;
    BOOL NoCancelDialog = -1;
    BOOL Prompt = -1;

    bool operator==(const PrintRequest&) const = default;
};

class PrintWatch {
public:
    explicit PrintWatch(HWND control)
        : intercept_(control, [this](UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
              if (message == WM_WININICHANGE && lParam &&
                  std::wstring(reinterpret_cast<const wchar_t*>(lParam)) == L"windows") {
                  request_.PrinterReread = !request_.Printed;
              }
              if (message != RCM_PRINT) return std::nullopt;
              const auto& print = *reinterpret_cast<const RtcPrintSpec*>(lParam);
              request_.Printed = true;
              if (print.PageRange) request_.PageRange = print.PageRange;
              request_.Copies = print.Copies;
              request_.Collate = print.Collate;
              request_.NoCancelDialog = print.NoCancelDialog;
              request_.Prompt = print.Prompt;
              return 7;
          }) {}

    const PrintRequest& Request() const { return request_; }

private:
    PrintRequest request_;
    Intercept intercept_;
};

}  // namespace

TEST_CASE("a print request reads the printer afresh and hands the control a print specification") {
    struct Case {
        const char* Name;
        std::function<HostResult(HostEditor&)> Print;
        PrintRequest Expected;
    };
    const Case cases[] = {
        {"every argument",
         [](HostEditor& editor) { return editor.Call(Export::rtcPrint, 3, L"1-2", 0, 0); },
         {true, true, L"1-2", 3, FALSE, TRUE, FALSE}},
        {"the defaults",
         [](HostEditor& editor) { return editor.Call(Export::rtcPrint, 2, kNull, kNull, kNull); },
         {true, true, L"(none)", 2, TRUE, FALSE, FALSE}},
        {"a printer asked for, with the cancel dialog",
         [](HostEditor& editor) { return editor.Call(Export::rtcPrintEx, 1); },
         {true, true, L"(none)", 1, TRUE, FALSE, TRUE}},
        {"a printer asked for, without it",
         [](HostEditor& editor) { return editor.Call(Export::rtcPrintEx, 0); },
         {true, true, L"(none)", 1, TRUE, TRUE, TRUE}},
    };
    HostEditor editor;
    for (const Case& row : cases) {
        CAPTURE(row.Name);
        const PrintWatch watch(editor.Window);
        CHECK(row.Print(editor).Number == 7);
        CHECK(watch.Request() == row.Expected);
    }
    const PrintWatch watch(editor.Window);
    CHECK(editor.Call(Export::rtcPrint, kNull, L"1", 1, 1).IsNull());
    CHECK_FALSE(watch.Request().Printed);
}

TEST_CASE("print margins narrower than the printer's unprintable edges are widened to them on every side") {
    InstallTestPrinters();
    UsePrinter(kPrinter600);
    HostEditor editor([](RtcCreateBlock& block) {
        block.MarginLeft = 0;
        block.MarginTop = 0;
        block.MarginRight = 0;
        block.MarginBottom = 0;
    });
    const LRESULT paper = editor.SendEngine(WLM_GETPHYSPAGESIZE);
    const LRESULT offset = editor.SendEngine(WLM_GETPRINTINGOFFSET);
    const LRESULT printable = editor.SendEngine(WLM_GETPRINTABLESIZE);
    const int right = LOWORD(paper) - LOWORD(offset) - LOWORD(printable);
    const int bottom = HIWORD(paper) - HIWORD(offset) - HIWORD(printable);
    REQUIRE(right > 0);
    REQUIRE(bottom > 0);
    const PreviewStandIn preview(editor.Engine());
    REQUIRE(editor.Call(Export::rtcPreview, 1).Number == 1);
    CHECK(editor.SendEngine(WLM_GETLEFTTOPMARGINS) == offset);
    const LRESULT shown = editor.SendEngine(WLM_GETRIGHTBOTTOMMARGINS);
    // The text area is kept in whole units, which may leave a unit more.
    CHECK(LOWORD(shown) >= right);
    CHECK(LOWORD(shown) <= right + 1);
    CHECK(HIWORD(shown) >= bottom);
    CHECK(HIWORD(shown) <= bottom + 1);
    REQUIRE(editor.Call(Export::rtcPreview, 0).Number == 1);
}

TEST_CASE("looking at the preview leaves the document as modified as it was") {
    for (const bool modified : {false, true}) {
        CAPTURE(modified);
        HostEditor editor([](RtcCreateBlock& block) { block.MarginLeft = 1500; });
        REQUIRE(editor.Call(Export::rtc_attrModifiedSet, modified ? 1 : 0).Number == 0);
        const PreviewStandIn preview(editor.Engine());
        REQUIRE(editor.Call(Export::rtcPreview, 1).Number == 1);
        REQUIRE(editor.Call(Export::rtcPreview, 0).Number == 1);
        CHECK(editor.Call(Export::rtc_attrModifiedGet).Number == (modified ? 1 : 0));
    }
}
