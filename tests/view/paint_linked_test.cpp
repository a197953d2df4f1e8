/*
 * Checks the painter by its pixels: text, marks, page-break rows, selection, scrolling, resizing,
 * held and foreign DCs, and repaints after edits. A case fills a PaintedWindow with lines, changes
 * the engine row directly through With or sends it a message, then reads the window back as a
 * Snapshot. Expected pixels come from resource bitmaps, from a second window set up with the
 * wanted result, or from a full repaint of the same window. GeometryOf tells where a line stands,
 * and AfterPaintOverRed shows what the painter left untouched.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "base/drawing.h"
#include "base/gdi.h"
#include "base/module.h"
#include "base/user.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_realise.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/selection_highlight.h"
#include "edit/typing.h"
#include "include/engine/option_messages.h"
#include "include/engine/view_messages.h"
#include "resources/engine_ids.h"
#include "tests/view/painted_window.h"
#include "view/paint.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// The three channels must sum to less than 480, an average below 160. Mid gray, 3 * 128 = 384, is
// ink and light grey, 3 * 192 = 576, is not; pure red, with 255, counts as ink too.
bool IsInk(COLORREF color) {
    return GetRValue(color) + GetGValue(color) + GetBValue(color) < 3 * 160;
}

// Dark enough to be ink rather than background.
int Ink(const Snapshot& pixels, const RECT& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) count += IsInk(pixels.At(x, y));
    }
    return count;
}

// Covers the window's pixels with red behind the painter's back, then lets it paint what is invalid.
Snapshot AfterPaintOverRed(const PaintedWindow& window) {
    {
        // Sits in a block of its own so that the DC is given up before the window paints.
        const WindowDC dc = ClientDC(window.Window());
        const RECT client = ClientRectOf(window.Window());
        FillSolid(dc.Get(), client, kRed);
    }
    // No erase is asked for, so red that remains afterwards marks exactly the pixels that neither
    // the background nor the text was drawn on.
    InvalidateRect(window.Window(), nullptr, FALSE);
    return window.Pixels();
}

struct LineGeometry {
    int Top = 0;
    int Height = 0;
    int Ascent = 0;
    int TextEnd = 0;  // the screen x after its text
};

LineGeometry GeometryOf(PaintedWindow& window, u32 index) {
    const LineAddr at = window.LineOfIndex(index);
    LineGeometry geometry;
    window.With([&](Engine& row) {
        for (LineRef& line : AllLines(row)) {
            if (line.Address() == at) break;
            // Adds up the lines from the start of the document, so Top is a window coordinate only
            // while the view is not scrolled down.
            geometry.Top += line->Height();
        }
        const LineRef line = LineAt(row, at);
        geometry.Height = line->Height();
        geometry.Ascent = line->Ascent;
        geometry.TextEnd = LineCharToX(row, line, line->Count);
    });
    return geometry;
}

// Black where the resource bitmap is black, as rows of '#' and '.'.
std::vector<std::string> BitmapRows(int id) {
    const UniqueBitmap bitmap(LoadBitmapW(ThisModule(), MAKEINTRESOURCEW(id)));
    REQUIRE(bitmap);
    const SIZE size = BitmapSize(bitmap.Get());
    const UniqueDC memory(CreateCompatibleDC(nullptr));
    // Declared after the bitmap and the DC, so it is destroyed before them: a bitmap still
    // selected into a DC cannot be deleted.
    const GdiSelection selection = SelectInto(memory.Get(), bitmap.Get());
    std::vector<std::string> rows;
    for (int y = 0; y < size.cy; ++y) {
        std::string row;
        for (int x = 0; x < size.cx; ++x) row += GetPixel(memory.Get(), x, y) == kBlack ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> PixelRows(const Snapshot& pixels, POINT corner, SIZE size) {
    std::vector<std::string> rows;
    for (int y = 0; y < size.cy; ++y) {
        std::string row;
        // Writes the same two characters as BitmapRows, so a mark on the screen can be compared
        // with its bitmap row by row. A pixel that is not exactly black becomes '.'.
        for (int x = 0; x < size.cx; ++x) row += pixels.At(corner.x + x, corner.y + y) == kBlack ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST_CASE("lines are painted in their fonts and colours, and the rest of the view is background") {
    PaintedWindow window;
    window.SetLines({{L"Hello world"}, {L"second line"}});
    const Snapshot pixels = window.Pixels();
    CHECK(Ink(pixels, {0, 0, 200, 14}) > 20);
    // Two lines and the closing line's end mark all stand above row 60, so nothing dark may appear
    // from there on.
    CHECK(Ink(pixels, {0, 60, 400, 300}) == 0);
    CHECK(pixels.At(399, 299) == kWhite);
    CheckSameAsFullRepaint(window);
}

TEST_CASE("a colour index past the colour table paints black") {
    PaintedWindow window;
    window.SetLines({{L"WWWW", {{RunType::Text, 4, {0, 200, 0}}}}});
    // Entry 0 is made red so that falling back to the first colour would be told apart from
    // painting black.
    window.With([](Engine& row) { row.Doc.Colors[0] = kRed; });
    const Snapshot pixels = window.FullRepaint();
    CHECK(pixels.Count(kBlack, RECT{0, 0, 100, 20}) > 10);
    CHECK(pixels.Count(kRed, RECT{0, 0, 100, 20}) == 0);
}

TEST_CASE("with redraw off the window shows the snapshot, and without one it is only validated") {
    PaintedWindow window;
    window.SetLines({{L"frozen text"}});
    const Snapshot before = window.Pixels();
    window.With([](Engine& row) {
        const WindowDC dc = ClientDC(row.Window);
        // The bitmap is handed to the row and must match the 400 by 300 client area, as the count
        // below expects each of its pixels to be blue.
        row.View.RedrawSnapshot = CreateCompatibleBitmap(dc.Get(), 400, 300);
        const UniqueDC memory(CreateCompatibleDC(dc.Get()));
        const GdiSelection selection = SelectInto(memory.Get(), row.View.RedrawSnapshot);
        FillSolid(memory.Get(), {0, 0, 400, 300}, RGB(0, 0, 255));
        // Cleared last, once the bitmap is filled; from here on painting shows the snapshot
        // instead of the lines.
        row.View.StateFlags.Clear(StateFlag::Redraw);
    });
    InvalidateRect(window.Window(), nullptr, FALSE);
    CHECK(window.Pixels().Count(RGB(0, 0, 255)) == 400 * 300);

    // The handle is taken out of the row as it is deleted, so the next paint finds no snapshot
    // instead of a dead bitmap.
    window.With([](Engine& row) { DeleteObject(std::exchange(row.View.RedrawSnapshot, nullptr)); });
    CHECK(AfterPaintOverRed(window).Count(kRed) == 400 * 300);
    window.With([](Engine& row) { row.View.StateFlags.Set(StateFlag::Redraw); });
    // The text was there throughout; only its painting was held back, so the picture from before
    // returns.
    CHECK(window.FullRepaint() == before);
}

TEST_CASE("nothing is drawn while the panes or a preview cover the window, or after the session ended") {
    PaintedWindow window;
    window.SetLines({{L"covered"}});
    window.With([](Engine& row) { row.View.PaneFlags.Set(PaneFlag::PaneLayout); });
    CHECK(AfterPaintOverRed(window).Count(kRed) == 400 * 300);
    window.With([&](Engine& row) {
        row.View.PaneFlags.Clear(PaneFlag::PaneLayout);
        // A window handle that is not null is enough to stop the painting; the parent's is simply
        // at hand.
        row.View.PreviewWindow = window.Control().Parent().Handle();
    });
    CHECK(AfterPaintOverRed(window).Count(kRed) == 400 * 300);
    window.With([](Engine& row) { row.View.PreviewWindow = nullptr; });
    // With both conditions lifted the view paints again, which shows that they alone caused the
    // red above.
    CHECK(AfterPaintOverRed(window).Count(kRed) == 0);

    // Comes last in the case, as the window draws nothing more once the session has ended.
    window.Send(WM_ENDSESSION, TRUE);
    CHECK(AfterPaintOverRed(window).Count(kRed) == 400 * 300);
}

TEST_CASE("paragraph marks: at the end of a paragraph and on an empty one, never on the closing line") {
    PaintedWindow window;
    window.SetLines({{L"text"}, {L""}, {L"wrapped", {}, {LineFlag::Wrapped}}});
    // The closing line ends the last paragraph, yet shows only its end mark.
    window.With([](Engine& row) { LineAt(row, kClosingLine)->Set(LineFlag::ParagraphEnd); });
    const Snapshot plain = window.FullRepaint();
    window.Send(WLM_SETRETURNSVISIBLE, 1);
    const Snapshot marked = window.FullRepaint();
    const LineGeometry text = GeometryOf(window, 0);
    const LineGeometry empty = GeometryOf(window, 1);
    // The twelve pixels right of the text, where the mark is expected and the plain picture has
    // nothing.
    const RECT afterText{text.TextEnd, 0, text.TextEnd + 12, text.Height};
    CHECK(Ink(plain, afterText) == 0);
    CHECK(Ink(marked, afterText) > 5);
    const RECT emptyStart{0, empty.Top, 12, empty.Top + empty.Height};
    CHECK(Ink(plain, emptyStart) == 0);
    CHECK(Ink(marked, emptyStart) > 5);
    // A line that only wraps has no mark, nor has the closing line below it.
    const LineGeometry wrapped = GeometryOf(window, 2);
    // Compares plain with marked from the text's end to the window's edge, so a mark anywhere in
    // that stretch would show.
    const RECT rest{wrapped.TextEnd, wrapped.Top, 400, wrapped.Top + wrapped.Height};
    CHECK(Ink(plain, rest) == Ink(marked, rest));
    // Three lines were set, so index 3 is the closing line that the window adds itself.
    const LineGeometry closing = GeometryOf(window, 3);
    const RECT last{0, closing.Top, 400, 300};
    // The end mark is drawn with marks off as well, so the test is for equal ink and not for none.
    CHECK(Ink(plain, last) > 0);
    CHECK(Ink(plain, last) == Ink(marked, last));
}

TEST_CASE("a line break inside a paragraph shows the return arrow, centred in the line") {
    PaintedWindow window;
    // The two flags together make the break: the line ends like a paragraph, but the paragraph
    // goes on.
    window.SetLines({{L"broken", {}, {LineFlag::ParagraphEnd, LineFlag::Wrapped}}});
    window.Send(WLM_SETRETURNSVISIBLE, 1);
    const LineGeometry line = GeometryOf(window, 0);
    const std::vector<std::string> arrow = BitmapRows(IDB_LINE_BREAK_MARK);
    REQUIRE(arrow.size() == 7);
    REQUIRE(arrow[0].size() == 10);
    const POINT corner{line.TextEnd, line.Height / 2 - 7 / 2};
    CHECK(PixelRows(window.FullRepaint(), corner, {10, 7}) == arrow);
}

TEST_CASE("a manual page break is a dotted row under the line, an automatic one a dashed row") {
    struct Case {
        LineFlag Break;
        std::string Row;
    };
    const Case cases[] = {{LineFlag::ManualPageBreak, "#.#.#.#.#.#."}, {LineFlag::AutoPageBreak, "##..##..##.."}};
    for (const Case& test : cases) {
        CAPTURE(test.Row);
        PaintedWindow window;
        window.SetLines({{L"", {}, {LineFlag::ParagraphEnd, test.Break}}, {L"after"}});
        const LineGeometry line = GeometryOf(window, 0);
        const Snapshot pixels = window.Pixels();
        CHECK(PixelRows(pixels, {0, line.Height - 1}, {12, 1})[0] == test.Row);
        // 200 is a multiple of both pattern lengths, 2 and 4, so an unbroken row must look the
        // same here as at x 0.
        CHECK(PixelRows(pixels, {200, line.Height - 1}, {12, 1})[0] == test.Row);
        // The row above stays clear, so the break is one pixel high and lies on the line's last
        // row.
        CHECK(PixelRows(pixels, {0, line.Height - 2}, {12, 1})[0] == "............");
        // The row is drawn again where a partial repaint starts at an odd x.
        RECT part{101, 0, 150, line.Height};
        // 101 is one past a multiple of both pattern lengths, so dots or dashes counted from the
        // edge of the repainted part would be out of step with the rest.
        InvalidateRect(window.Window(), &part, TRUE);
        CHECK(window.Pixels() == pixels);
    }
}

TEST_CASE("visible spaces are drawn as middle dots, and the stored text keeps its blanks and its own dots") {
    PaintedWindow window;
    const std::wstring text = L"a b\u00B7c d";
    // The second line has real middle dots where the first has blanks, so with visible spaces on
    // the two must paint alike.
    window.SetLines({{text}, {L"a\u00B7b\u00B7c\u00B7d"}});
    window.Send(WLM_SETSPACESVISIBLE, 1);
    const Snapshot pixels = window.FullRepaint();
    const LineGeometry first = GeometryOf(window, 0);
    const LineGeometry second = GeometryOf(window, 1);
    for (int y = 0; y < first.Height; ++y) {
        for (int x = 0; x < 60; ++x) REQUIRE(pixels.At(x, y) == pixels.At(x, second.Top + y));
    }
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        const VMemView<wchar_t> stored = LineTextOf(row, *line);
        // The dots exist only in the drawing. Were they written to the stored text, the blanks
        // would be lost and could not be told from the dot that was typed.
        CHECK(std::wstring(stored.Span().data(), line->Count) == text);
    });
}

TEST_CASE("a visible tab shows its arrow centred in the gap, or the arrow's right end when the gap is narrower") {
    const std::vector<std::string> arrow = BitmapRows(IDB_TAB_MARK);
    // Stops on the device, which has about six pixels to each pixel of the screen.
    for (const i32 stop : {130, 300}) {
        CAPTURE(stop);
        PaintedWindow window;
        LineSpec line{L"ab\tc", {{RunType::Text, 2}, {RunType::Tab, 1}, {RunType::Text, 1}}};
        line.Tabs = {{stop, 0, TabKind::Left, 0}};
        window.SetLines({line});
        window.Send(WLM_SETTABSVISIBLE, 1);
        int left = 0;
        int right = 0;
        int height = 0;
        window.With([&](Engine& row) {
            const LineRef at = LineAt(row, window.LineOfIndex(0));
            // The tab is the character at column 2, so its gap lies between the x of columns 2 and
            // 3.
            left = LineCharToX(row, at, 2);
            right = LineCharToX(row, at, 3);
            height = at->Height();
        });
        const Snapshot pixels = window.FullRepaint();
        const int gap = right - left;
        REQUIRE(gap > 0);
        // Makes sure that the first stop gives a gap narrower than the arrow's 10 pixels and the
        // second does not, so both branches below are run.
        CHECK((gap < 10) == (stop == 130));
        const int y = (height - 7) / 2;
        if (gap < 10) {
            std::vector<std::string> end;
            // Drops the arrow's columns that do not fit from its left: a gap of 6 skips 4 and
            // keeps the last 6.
            for (const std::string& row : arrow) end.push_back(row.substr(static_cast<size_t>(10 - gap)));
            CHECK(PixelRows(pixels, {left, y}, {gap, 7}) == end);
        } else {
            // In a gap of 30 the arrow starts (30 - 10) / 2 = 10 pixels in.
            CHECK(PixelRows(pixels, {left + (gap - 10) / 2, y}, {10, 7}) == arrow);
        }
    }
}

TEST_CASE("an empty line inside the selection shows a small inverted block") {
    PaintedWindow window;
    window.SetLines({{L"abc"}, {L""}, {L"def"}});
    int extent = 0;
    window.With([&](Engine& row) {
        // Runs from the first line into the third, so the empty line lies wholly inside and has no
        // text of its own to invert.
        row.Selection = {.AnchorColumn = 1, .AnchorLine = 0, .EndColumn = 2, .EndLine = 2};
        row.View.StateFlags.Set(StateFlag::Selection);
        extent = SelRunExtent(row, *LineAt(row, window.LineOfIndex(1)));
    });
    REQUIRE(extent > 0);
    const Snapshot pixels = window.FullRepaint();
    const LineGeometry empty = GeometryOf(window, 1);
    const int middle = empty.Top + empty.Height / 2;
    CHECK(pixels.At(0, middle) == kBlack);
    CHECK(pixels.At(extent - 1, middle) == kBlack);
    // The extent is a width: the block covers x 0 to extent - 1, and the pixel at extent is
    // background again.
    CHECK(pixels.At(extent, middle) == kWhite);
    window.With([](Engine& row) { row.View.StateFlags.Clear(StateFlag::Selection); });
}

TEST_CASE("a hidden line takes no room unless hidden lines are shown") {
    PaintedWindow window;
    window.SetLines({{L"one"}, {L"hidden", {}, {LineFlag::ParagraphEnd, LineFlag::Hidden}}, {L"three"}});
    // Holds the same lines without the hidden one, so equal pixels prove that it leaves no gap
    // either.
    PaintedWindow without;
    without.SetLines({{L"one"}, {L"three"}});
    CHECK(window.Pixels() == without.Pixels());
    window.With([](Engine& row) { row.View.DisplayFlags.Set(DisplayFlag::ShowHidden); });
    PaintedWindow shown;
    shown.SetLines({{L"one"}, {L"hidden"}, {L"three"}});
    CHECK(window.FullRepaint() == shown.Pixels());
}

TEST_CASE("a resize outside 1 to 31999 pixels changes nothing, and one that hides the caret line moves the caret up") {
    PaintedWindow window;
    window.SetLines({{L"one"}, {L"two"}});
    window.With([](Engine& row) {
        const RECT before = row.View.TextRect;
        // Each size is tried as width and as height beside a valid 100, so one bad side must be
        // enough to refuse the resize.
        for (const int size : {0, 32000, -5}) {
            EngineSize(row, SIZE_RESTORED, size, 100);
            EngineSize(row, SIZE_RESTORED, 100, size);
        }
        // The size is in range here; it is the minimised state that must make the call do nothing.
        EngineSize(row, SIZE_MINIMIZED, 100, 100);
        CHECK(EqualRect(&row.View.TextRect, &before));

        const int height = CaretLineOf(row)->Height();
        // Below the new bottom of 50, so the resize has to move the caret line up until it just
        // fits.
        row.View.CaretY = 80;
        EngineSize(row, SIZE_RESTORED, 300, 50);
        CHECK(row.View.TextRect.bottom == 50);
        CHECK(row.View.CaretY == 50 - height);
        // The view is now one pixel lower than the line, and fitting it would give -1; the caret
        // stops at 0 instead.
        EngineSize(row, SIZE_RESTORED, 300, height - 1);
        CHECK(row.View.CaretY == 0);
        // Puts the size back to the window's own 400 by 300.
        EngineSize(row, SIZE_RESTORED, 400, 300);
    });
}

TEST_CASE("a resize sends the ruler's pending first report once") {
    PaintedWindow window;
    window.SetLines({{L"one"}});
    // The parent keeps counting from the window's creation on, so the case compares with the count
    // at this point.
    const size_t before = window.Control().Parent().CountOf(WLN_RULERTABS);
    window.With([](Engine& row) {
        row.View.ReportedTabs = VHandle{0xFFFFFFFF};
        EngineSize(row, SIZE_RESTORED, 300, 200);
        // The first resize has used up the pending report, so this one adds nothing to the count.
        EngineSize(row, SIZE_RESTORED, 400, 300);
    });
    CHECK(window.Control().Parent().CountOf(WLN_RULERTABS) == before + 1);
}

TEST_CASE("the drag rectangle is shown once at a time, and hiding it twice does nothing more") {
    PaintedWindow window;
    window.SetLines({{L"drag"}});
    const Snapshot plain = window.Pixels();
    RECT drag{20, 10, 120, 60};
    window.Send(WLM_TRACKDRAGRECT, 0, reinterpret_cast<LPARAM>(&drag));
    const Snapshot shown = window.Pixels();
    CHECK(!(shown == plain));
    // The same rectangle sent again must neither vanish nor be drawn twice.
    window.Send(WLM_TRACKDRAGRECT, 0, reinterpret_cast<LPARAM>(&drag));
    CHECK(window.Pixels() == shown);
    RECT moved{40, 30, 140, 80};
    window.Send(WLM_TRACKDRAGRECT, 0, reinterpret_cast<LPARAM>(&moved));
    // Going there and back gives the first picture only if each move takes away the rectangle at
    // its old place.
    window.Send(WLM_TRACKDRAGRECT, 0, reinterpret_cast<LPARAM>(&drag));
    CHECK(window.Pixels() == shown);
    // Without a rectangle in its LPARAM the message hides the one that is shown.
    window.Send(WLM_TRACKDRAGRECT);
    CHECK(window.Pixels() == plain);
    window.Send(WLM_TRACKDRAGRECT);
    CHECK(window.Pixels() == plain);
}

TEST_CASE("partial repaints leave the same pixels as a full repaint") {
    PaintedWindow window;
    const u16 serif = window.Font(L"Times New Roman", 14 * kQuartersPerPoint);
    const u16 bold = window.Font(L"Arial", 9 * kQuartersPerPoint, CharStyle::Bold);
    LineSpec mixed{L"Mixed fonts\tand tabs here",
                   {{RunType::Text, 5, {0, 5, serif}},
                    {RunType::Text, 6, {0, 1, bold}},
                    {RunType::Tab, 1},
                    {RunType::Text, 14, {0, 0, serif}}}};
    mixed.Tabs = {{1500, 0, TabKind::Left, 0}};
    LineSpec centred{L"centred line"};
    centred.Align = Alignment::Centre;
    LineSpec right{L"right line"};
    right.Align = Alignment::Right;
    window.SetLines({{L"first line of text"}, mixed, centred, right, {L"last"}});
    window.Send(WLM_SETRETURNSVISIBLE, 1);
    window.Send(WLM_SETTABSVISIBLE, 1);
    // The marks were just switched on, so the whole window is painted once to give the subcases a
    // finished picture to repaint in part.
    window.FullRepaint();

    SUBCASE("rectangles that cut through lines and runs") {
        // The second part is one pixel wide and the last one pixel high, so both cut through
        // glyphs, where text placed by the clip edge would show.
        for (const RECT part :
             {RECT{7, 3, 61, 29}, RECT{33, 20, 34, 200}, RECT{150, 0, 400, 80}, RECT{0, 50, 400, 51}}) {
            InvalidateRect(window.Window(), &part, FALSE);
            CheckSameAsFullRepaint(window);
        }
    }
    SUBCASE("a rectangle that starts inside a paragraph mark") {
        const LineGeometry first = GeometryOf(window, 0);
        // Begins two pixels into the mark, so the mark must be drawn again although its start lies
        // outside the part.
        const RECT part{first.TextEnd + 2, 0, 400, first.Height};
        InvalidateRect(window.Window(), &part, TRUE);
        CheckSameAsFullRepaint(window);
    }
    SUBCASE("a line changed and redrawn alone, and the lines from one down") {
        const LineAddr first = window.LineOfIndex(0);
        window.With([&](Engine& row) {
            // The run covers the new text's 19 characters; the line keeps its address, and
            // LineRedraw::One then repaints it alone.
            FillLineText(row, first, L"first line, changed", {{RunType::Text, 19}});
            ViewRedrawLines(row, nullptr, first, 0, 0, LineRedraw::One);
        });
        CheckSameAsFullRepaint(window);
        const LineAddr second = window.LineOfIndex(1);
        // Read before the line is hidden: this is where the lines below it must move up to.
        const int top = GeometryOf(window, 1).Top;
        window.With([&](Engine& row) {
            LineAt(row, second)->Set(LineFlag::Hidden);
            ViewRedrawLines(row, nullptr, second, top, 1, LineRedraw::Down);
        });
        CheckSameAsFullRepaint(window);
    }
    SUBCASE("the view scrolled sideways and the selection shown") {
        window.With([](Engine& row) {
            row.View.HScrollOffset = 23;
            row.Selection = {.AnchorColumn = 3, .AnchorLine = 0, .EndColumn = 4, .EndLine = 3};
            row.View.StateFlags.Set(StateFlag::Selection);
        });
        window.FullRepaint();
        const RECT part{30, 10, 90, 70};
        InvalidateRect(window.Window(), &part, FALSE);
        CheckSameAsFullRepaint(window);
        window.With([](Engine& row) { row.View.StateFlags.Clear(StateFlag::Selection); });
    }
    SUBCASE("a split line with the view moved up under it") {
        const LineAddr second = window.LineOfIndex(1);
        const int top = GeometryOf(window, 1).Top;
        window.With([&](Engine& row) {
            row.View.SetCaretLineAddr(window.LineOfIndex(2));
            // Sets the caret on the third line but at the y of the second, the state in which the
            // view has moved up by a line.
            row.View.CaretLine = 2;
            row.View.CaretY = static_cast<u16>(top);
            ViewRedrawLines(row, nullptr, window.LineOfIndex(2), top, 1, LineRedraw::SplitScroll);
        });
        // This redraw scrolls, and the parent must hear of it exactly once.
        CHECK(window.Control().Parent().CountOf(WLN_AREASCROLLED) == 1);
        CHECK(second == window.LineOfIndex(1));
        CheckSameAsFullRepaint(window);
    }
}

TEST_CASE("the whole view is redrawn into a held paint DC") {
    PaintedWindow window;
    window.SetLines({{L"into a held DC"}, {L"second"}});
    const Snapshot expected = window.Pixels();
    const RECT client = ClientRectOf(window.Window());
    {
        const WindowDC own = ClientDC(window.Window());
        // Red shows up any part that the redraw through the held DC fails to cover.
        FillSolid(own.Get(), client, kRed);
    }
    window.With([](Engine& row) {
        row.View.PaintDC = GetDC(row.Window);
        SendMessageW(row.Window, WLM_REDRAWALL, 0, 0);
        // The row's pointer is cleared as the DC is released, so the engine does not go on to draw
        // on a DC that is gone.
        ReleaseDC(row.Window, std::exchange(row.View.PaintDC, nullptr));
    });
    const Snapshot drawn = window.Pixels();
    CHECK(drawn.Count(kRed) == 0);
    CHECK(drawn == expected);
}

TEST_CASE("a foreign DC is given the whole client area") {
    PaintedWindow window;
    window.SetLines({{L"printed elsewhere"}});
    const Snapshot expected = window.Pixels();
    const WindowDC screen = ClientDC(nullptr);
    const UniqueDC memory(CreateCompatibleDC(screen.Get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 400, 300));
    const GdiSelection selection = SelectInto(memory.Get(), bitmap.Get());
    FillSolid(memory.Get(), {0, 0, 400, 300}, kRed);
    // Nothing in the window is invalid at this point, so a painter that went by the update region
    // would leave the bitmap red.
    window.Send(WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()));
    int same = 0;
    for (int y = 0; y < 300; y += 3) {
        for (int x = 0; x < 400; x += 3) same += GetPixel(memory.Get(), x, y) == expected.At(x, y);
    }
    // Each third pixel is compared: 0 to 399 gives 134 columns and 0 to 297 gives 100 rows.
    CHECK(same == 134 * 100);
}

TEST_CASE("WM_PAINT draws on a held paint DC, from the caret line's walk") {
    PaintedWindow window;
    window.SetLines({{L"held"}, {L"paint"}});
    const Snapshot expected = window.Pixels();
    // The DC stays held until the picture is taken, so WM_PAINT has to use it in place of one of
    // its own.
    window.With([](Engine& row) { row.View.PaintDC = GetDC(row.Window); });
    const Snapshot drawn = AfterPaintOverRed(window);
    window.With([](Engine& row) { ReleaseDC(row.Window, std::exchange(row.View.PaintDC, nullptr)); });
    CHECK(drawn.Count(kRed) == 0);
    CHECK(drawn == expected);
}

TEST_CASE("in free-scroll mode painting starts at the stored first line, less its skipped pixels") {
    PaintedWindow window;
    window.SetLines({{L"above the view"}, {L"first shown"}, {L"next"}});
    // A window that begins with the second line shows what the scrolled one should look like.
    PaintedWindow shorter;
    shorter.SetLines({{L"first shown"}, {L"next"}});
    const Snapshot plain = shorter.Pixels();
    const LineAddr second = window.LineOfIndex(1);
    for (const u16 skip : {0, 3}) {
        CAPTURE(skip);
        window.With([&](Engine& row) {
            row.View.OptionFlags.Set(OptionFlag::FreeScroll);
            // Address and number of the top line name the same line, counted from 0, and have to
            // be set together.
            row.View.SetTopLineAddr(second);
            row.View.TopLine = 1;
            row.View.TopLineSkip = skip;
        });
        const Snapshot scrolled = window.FullRepaint();
        // The caret of free-scroll mode stands at the left edge; the text begins right of it.
        int different = 0;
        // Row y of the scrolled view is row y + skip of the plain one: with 3 pixels skipped, its
        // row 0 is the plain picture's row 3.
        for (int y = 0; y < 40; ++y) {
            for (int x = 3; x < 100; ++x) different += scrolled.At(x, y) != plain.At(x, y + skip);
        }
        CHECK(different == 0);
    }
}

TEST_CASE("superscript is raised and subscript lowered by half the ascent less the internal leading") {
    const auto superscript = static_cast<u8>(CharStyle::Superscript);
    const auto subscript = static_cast<u8>(CharStyle::Subscript);
    PaintedWindow window;
    window.SetLines({{L"x2", {{RunType::Text, 1}, {RunType::Text, 1}}},
                     {L"x2", {{RunType::Text, 1}, {RunType::Text, 1, {superscript, 0, 0}}}},
                     {L"x2", {{RunType::Text, 1}, {RunType::Text, 1, {subscript, 0, 0}}}}});
    int shift = 0;
    window.With([&](Engine& row) {
        const VMemView<FontRec> font = FontTableLockRecord(row, 0);
        // With an ascent of 13 and an internal leading of 3 the shift is 13 / 2 - 3 = 3 pixels, in
        // integer division.
        shift = font->Screen().Metrics.tmAscent / 2 - font->Screen().Metrics.tmInternalLeading;
    });
    REQUIRE(shift > 0);
    const Snapshot pixels = window.Pixels();
    const int left = TextWidth(window, 0, L"x");
    const auto topInk = [&](u32 line) {
        const LineGeometry geometry = GeometryOf(window, line);
        for (int y = geometry.Top - shift; y < geometry.Top + geometry.Height + shift; ++y) {
            for (int x = left; x < left + 10; ++x) {
                // Measured from the baseline, not the line's top, because a raised or lowered run
                // can change the line's height and ascent.
                if (IsInk(pixels.At(x, y))) return y - geometry.Top - geometry.Ascent;
            }
        }
        // Far outside any real row: since the shift is above 0, the checks also fail when no ink
        // is found at all.
        return -1000;
    };
    CHECK(topInk(1) == topInk(0) - shift);
    CHECK(topInk(2) == topInk(0) + shift);
}

TEST_CASE("a line whose runs cover less than its text paints what they cover") {
    PaintedWindow window;
    // The line has ten characters but its only run covers two, so just "ab" is drawn.
    window.SetLines({{L"abcdefghij", {{RunType::Text, 2}}}});
    const Snapshot pixels = window.FullRepaint();
    CHECK(Ink(pixels, {0, 0, TextWidth(window, 0, L"ab"), 16}) > 0);
    // The first part lies right of the covered text and the second inside it, so the missing runs
    // must do no harm in either place.
    for (const RECT part : {RECT{30, 0, 400, 20}, RECT{3, 0, 9, 20}}) {
        InvalidateRect(window.Window(), &part, TRUE);
        CheckSameAsFullRepaint(window);
    }
}

TEST_CASE("typing repaints its line to the pixels of a full repaint") {
    PaintedWindow window;
    LineSpec centred{L"centred"};
    centred.Align = Alignment::Centre;
    LineSpec tabbed{L"a\tb", {{RunType::Text, 1}, {RunType::Tab, 1}, {RunType::Text, 1}}};
    tabbed.Tabs = {{1200, 0, TabKind::Right, 0}};
    window.SetLines({{L"plain text"}, centred, tabbed});
    window.Send(WLM_SETRETURNSVISIBLE, 1);
    window.Send(WLM_SETTABSVISIBLE, 1);
    window.FullRepaint();
    struct Case {
        u32 Line;
        u16 Column;
    };
    for (const Case test : {Case{0, 0}, Case{0, 10}, Case{1, 3}, Case{2, 1}, Case{2, 2}}) {
        CAPTURE(test.Line);
        CAPTURE(test.Column);
        const LineAddr at = window.LineOfIndex(test.Line);
        const int top = GeometryOf(window, test.Line).Top;
        window.With([&](Engine& row) {
            EngineView& view = row.View;
            view.SetCaretLineAddr(at);
            view.CaretLine = test.Line;
            view.CaretColumn = test.Column;
            view.CaretY = static_cast<u16>(top);
            // Works out the caret's x from the line and column, so it has to follow the
            // assignments above.
            CaretXFromColumn(row);
            for (const wchar_t character : std::wstring_view(L"xy z")) REQUIRE(TypeChar(row, character, WithUndo::No));
        });
        CheckSameAsFullRepaint(window);
    }
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        const VMemView<wchar_t> text = LineTextOf(row, *line);
        CHECK(std::wstring(text.Span().data(), line->Count) == L"xy zplain xy ztext");
    });
}

TEST_CASE("a line broken at the view's bottom scrolls the view up to the pixels of a full repaint") {
    // Serves only to learn the height of a line, which the size of the real window depends on.
    PaintedWindow probe;
    probe.SetLines({{L"one"}});
    const int height = GeometryOf(probe, 0).Height;
    PaintedWindow window({400, 3 * height + 2});
    window.SetLines({{L"first"}, {L"second"}, {L"third line"}, {L"fourth"}, {L"fifth"}});
    const LineAddr third = window.LineOfIndex(2);
    window.With([&](Engine& row) {
        EngineView& view = row.View;
        view.SetCaretLineAddr(third);
        view.CaretLine = 2;
        view.CaretColumn = 5;
        view.CaretY = static_cast<u16>(2 * height);
        // At first both are 2 * height, as the view starts at the top of the document. After the
        // break they differ: CaretY counts from the view's top and CaretLineTop from the
        // document's.
        view.CaretLineTop = 2 * height;
        CaretXFromColumn(row);
    });
    window.FullRepaint();
    window.With([&](Engine& row) {
        // Breaks "third line" at column 5, which makes a new line with index 3 that takes the
        // caret.
        REQUIRE(TextInsertBreak(row, {.Redraw = Repaint::Yes}));
        const EngineView& view = row.View;
        CHECK(view.CaretLine == 3);
        CHECK(view.CaretY + CaretLineOf(row)->Height() <= view.TextRect.bottom);
        // The caret line's place in the document follows the caret; the first line shown follows the scroll.
        CHECK(view.CaretLineTop == 3 * height);
        // One line has gone off the top, so the view now begins with "second".
        CHECK(view.TopLine == 1);
    });
    CHECK(window.Control().Parent().CountOf(WLN_AREASCROLLED) == 1);
    CheckSameAsFullRepaint(window);
}

TEST_CASE("the gray background covers every part of the lines and the view below them") {
    PaintedWindow window;
    LineSpec right{L"right"};
    right.Align = Alignment::Right;
    LineSpec tabbed{L"a\tb", {{RunType::Text, 1}, {RunType::Tab, 1}, {RunType::Text, 1}}};
    window.SetLines({{L"left"}, right, tabbed, {L""}});
    window.Send(WLM_SETGRAYBACKGROUND, 1);
    const Snapshot pixels = window.FullRepaint();
    CHECK(pixels.Count(kWhite) == 0);
    // 113100 of the 120000 pixels; the rest is left for the text and the end mark.
    CHECK(pixels.Count(kLightGrey) > 390 * 290);
}

TEST_CASE("italic text leans: a described italic font and an italic variant both paint slanted") {
    PaintedWindow window;
    const u16 upright = window.Font(L"Arial", 28 * kQuartersPerPoint);
    const u16 described = window.Font(L"Arial", 28 * kQuartersPerPoint, CharStyle::Italic);
    // A variant of another face, so that it cannot be the described entry.
    const u16 serif = window.Font(L"Times New Roman", 28 * kQuartersPerPoint);
    u16 variant = 0;
    window.With([&](Engine& row) {
        // Without a description the lookup starts from the current font, so this makes the variant
        // an italic of the serif face.
        row.View.CurFont = serif;
        variant = FontTableFindOrAdd(row, nullptr, CharStyle::Italic, FontSizeMode::QuarterPoints);
    });
    REQUIRE(described != upright);
    // A usable index lies below kFontAbsent; the checks after it make sure that the variant is an
    // entry of its own.
    REQUIRE(variant < kFontAbsent);
    REQUIRE(variant != serif);
    REQUIRE(variant != described);
    const auto line = [](u16 font) { return LineSpec{L"l", {{RunType::Text, 1, {0, 0, font}}}}; };
    // The caret stands on the first line.
    window.SetLines({{L""}, line(upright), line(described), line(variant)});
    const Snapshot pixels = window.Pixels();
    // How far the stem's left edge moves right from its lowest ink row to its highest.
    const auto lean = [&](u32 index) {
        const LineGeometry geometry = GeometryOf(window, index);
        std::vector<int> lefts;
        for (int y = geometry.Top; y < geometry.Top + geometry.Height; ++y) {
            for (int x = 0; x < 60; ++x) {
                if (IsInk(pixels.At(x, y))) {
                    lefts.push_back(x);
                    break;
                }
            }
        }
        REQUIRE(lefts.size() > 10);
        // The rows were gathered from top to bottom, so front is the highest. A stem from x 9 at
        // the top to x 4 at the bottom leans 5, and an upright one 0.
        return lefts.front() - lefts.back();
    };
    CHECK(lean(1) == 0);
    CHECK(lean(2) >= 2);
    CHECK(lean(3) >= 2);
    window.With([&](Engine& row) {
        // The pixels could lean for another reason, so the realised screen fonts are asked as
        // well.
        for (const u16 font : {described, variant}) CHECK(FontTableLockRecord(row, font)->Screen().Font.lfItalic);
    });
}

TEST_CASE("the paragraph mark after a super- or subscript stands on the line's baseline") {
    const auto superscript = static_cast<u8>(CharStyle::Superscript);
    const auto subscript = static_cast<u8>(CharStyle::Subscript);
    PaintedWindow window;
    window.SetLines({{L""},
                     {L"x2", {{RunType::Text, 1}, {RunType::Text, 1}}},
                     {L"x2", {{RunType::Text, 1}, {RunType::Text, 1, {superscript, 0, 0}}}},
                     {L"x2", {{RunType::Text, 1}, {RunType::Text, 1, {subscript, 0, 0}}}}});
    window.Send(WLM_SETRETURNSVISIBLE, 1);
    const Snapshot pixels = window.FullRepaint();
    // The rows from the plain line's top to its bottom, laid on each line's baseline, as the lines' heights differ.
    const LineGeometry first = GeometryOf(window, 1);
    const auto mark = [&](u32 index) {
        const LineGeometry line = GeometryOf(window, index);
        // Moves the start down by the difference in ascent: where this line's ascent is 16 and the
        // plain one's 13, it begins 3 rows below the line's top, and both baselines fall on the
        // same row of the result.
        return PixelRows(pixels, {line.TextEnd, line.Top + line.Ascent - first.Ascent}, {12, first.Height});
    };
    const std::vector<std::string> plain = mark(1);
    // Makes sure that the plain line has a mark at all, since three blank areas would be equal
    // too.
    CHECK(Ink(pixels, {first.TextEnd, first.Top, first.TextEnd + 12, first.Top + first.Height}) > 5);
    CHECK(mark(2) == plain);
    CHECK(mark(3) == plain);
}
