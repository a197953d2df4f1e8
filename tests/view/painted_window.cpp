/*
 * Builds a document directly in an engine's line storage and gives the painting tests pixels to
 * compare. SetLines adds a record for each description in front of the closing line and fills it
 * through FillLine, and only then measures the lines and places the caret. Font has to be called
 * before the lines are described, as their runs carry its indexes. Engine data is reached under a
 * HeldInstance, taken by With or by the function itself.
 */
#include "tests/view/painted_window.h"

#include <doctest/doctest.h>

#include <algorithm>

#include "base/user.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_info.h"
#include "core/measure/line_height.h"
#include "view/para_tab_block.h"

namespace {

void GiveTabs(Engine& row, LineRef& line, const std::vector<TabStop>& stops) {
    // One block holds the head and, directly behind it, the stops.
    const VHandle table = VMemAlloc(row.Heap, sizeof(TabTableHead) + stops.size() * sizeof(TabStop));
    const VMemView<TabTableHead> head(row.Heap, table);
    REQUIRE(head);
    // The count is a byte, so a line can be given at most 255 stops.
    head->Count = static_cast<u8>(stops.size());
    std::ranges::copy(stops, head.Trailing<TabStop>().begin());
    line->TabTable = table;
    line->Set(LineFlag::HasTabTable);
}

void FillLine(Engine& row, LineAddr at, const LineSpec& spec) {
    std::vector<RunSpec> runs = spec.Runs;
    if (runs.empty()) runs.push_back({RunType::Text, static_cast<u16>(spec.Text.size())});
    FillLineText(row, at, spec.Text, runs);
    LineRef line = LineAt(row, at);
    line->Set(spec.Flags);
    line->Set(LineFlag::Shown);
    line->SetAlign(spec.Align);
    if (!spec.Tabs.empty()) GiveTabs(row, line, spec.Tabs);
}

}  // namespace

PaintedWindow::PaintedWindow(SIZE size) {
    REQUIRE(Window());
    SetWindowPos(Window(), nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE);
    const RECT client = ClientRectOf(Window());
    // Sent by hand because Windows sends no WM_SIZE when SetWindowPos leaves the size as it was.
    // It carries the client size, while `size` is that of the whole window.
    Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    UpdateWindow(Window());
}

u16 PaintedWindow::Font(const wchar_t* face, u16 quarterPoints, Flags<CharStyle> variant) {
    const HeldInstance instance(Window());
    Engine row = EngineOf(Window(), *instance);
    FontParam param{.Size = quarterPoints, .Font = {.lfCharSet = DEFAULT_CHARSET}};
    // Copies no terminating zero. The rest of the array is zero from the initialiser, so a face
    // name may have up to 31 characters.
    std::ranges::copy(std::wstring_view(face), param.Font.lfFaceName);
    // The height is in quarter points, as the mode passed to FontTableFindOrAdd says, and not in
    // pixels.
    param.Font.lfHeight = quarterPoints;
    param.Font.lfWeight = variant.Has(CharStyle::Bold) ? FW_BOLD : FW_NORMAL;
    param.Font.lfItalic = variant.Has(CharStyle::Italic);
    // The style is part of the entry's key, as the engine's own format changes give it; without it a styled face would
    // find the plain entry of the same face and size.
    const u16 index = FontTableFindOrAdd(row, &param, variant, FontSizeMode::QuarterPoints);
    REQUIRE(index < kFontAbsent);
    return index;
}

void PaintedWindow::SetLines(const std::vector<LineSpec>& lines) {
    With([&](Engine& row) {
        EngineView& view = row.View;
        for (const LineSpec& spec : lines) {
            // Inserting directly before the closing line each time keeps the lines in the order
            // given.
            const std::optional<LineAddr> added = LineRecInsertBefore(row, kClosingLine, kClosingLine);
            REQUIRE(added);
            FillLine(row, *added, spec);
        }
        // The closing line makes the one more: two descriptions give 3. Lines that were there
        // before are not counted, so the document should have none of its own yet.
        view.LineCount = static_cast<u32>(lines.size() + 1);
        view.DocHeight = 0;
        for (LineRef& line : AllLines(row)) {
            // The height has to be calculated before Height is added to the total.
            LineCalcHeight(row, *line);
            view.DocHeight += line->Height();
        }
        const LineRef closing = LineAt(row, kClosingLine);
        // The lines form a ring through the closing line, so the one after it is the first.
        view.SetCaretLineAddr(closing->Next);
        view.CaretLine = 0;
        view.CaretColumn = 0;
        view.CaretY = 0;
        view.CaretX = 0;
        // Only marks the window; With paints it after the hold on the engine has ended.
        InvalidateRect(row.Window, nullptr, TRUE);
    });
}

LineAddr PaintedWindow::LineOfIndex(u32 index) {
    const HeldInstance instance(Window());
    Engine row = EngineOf(Window(), *instance);
    u32 at = 0;
    for (LineRef& line : AllLines(row)) {
        if (at++ == index) return line.Address();
    }
    FAIL("no such line");
    return {};
}

Snapshot PaintedWindow::FullRepaint() const {
    InvalidateRect(Window(), nullptr, TRUE);
    return Snapshot(Window());
}

int TextWidth(PaintedWindow& window, u16 font, std::wstring_view text) {
    const HeldInstance instance(window.Window());
    Engine row = EngineOf(window.Window(), *instance);
    // Declared ahead of the DC and the selection, so that the font is deleted after it has been
    // selected out.
    const UniqueFont handle = FontTableCreateFont(row, font, FontSide::Screen);
    const WindowDC dc = ClientDC(window.Window());
    const GdiSelection selection = SelectInto(dc.Get(), handle.Get());
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void CheckSameAsFullRepaint(const PaintedWindow& window) {
    // Has to be read first, as the full repaint replaces these pixels.
    const Snapshot partial = window.Pixels();
    const Snapshot full = window.FullRepaint();
    if (!(partial == full)) {
        // Kept outside the checkout, to look at.
        partial.Save("/tmp/paint_partial.bmp");
        full.Save("/tmp/paint_full.bmp");
    }
    CHECK(partial == full);
}
