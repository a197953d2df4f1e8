/*
 * Puts fields into the first line of a painted window and checks the pixels they produce:
 * background, alignment, frames, grayed text, multi-line values, names, numbers and raised or
 * lowered text. PutField inserts a field, gives it data and measures its box; a case then takes a
 * Snapshot through FullRepaint and counts colours inside or beside that box. A box holds only
 * until something in front of it changes, so the cases that add several fields choose their
 * columns and order with that in mind. Many cases end by comparing the window with a full repaint,
 * to catch pixels that depend on how the painting was split up.
 */
#include <doctest/doctest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "base/drawing.h"
#include "core/fields/field_data.h"
#include "core/measure/line_position.h"
#include "include/engine/field_messages.h"
#include "include/engine/option_messages.h"
#include "tests/view/painted_window.h"

namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGray = RGB(128, 128, 128);

constexpr u16 kEnabled = static_cast<u16>(FieldFlag::Enabled);
constexpr u16 kFixed = static_cast<u16>(FieldFlag::FixedWidth);
constexpr u16 kRight = static_cast<u16>(FieldFlag::RightAligned);
constexpr u16 kMultiLine = static_cast<u16>(FieldFlag::MultiLine);

// Where a field stands in the first line: its box and the line's.
struct FieldBox {
    RECT Box;
    int LineHeight = 0;
};

// A field of `flags` named `name` at `column` of the first line, showing `data`.
FieldBox PutField(PaintedWindow& window, u16 column, u16 id, u16 flags, const wchar_t* name, const wchar_t* data) {
    // The insert message carries no position: the field goes in at the caret, so the column is set
    // there first.
    window.With([&](Engine& row) { row.View.CaretColumn = column; });
    const FieldInsertBlock block{.Id = id, .Attributes = flags, .Name = name};
    REQUIRE(window.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    REQUIRE(window.Send(WLM_SETFIELDDATA, id, reinterpret_cast<LPARAM>(data)) == 1);
    FieldBox at;
    // Measured after the data is set, because the width of a field that is not fixed follows its
    // data.
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        at.LineHeight = line->Height();
        // A field takes up one column of the line, so its box runs from the x of that column to
        // the x of the next. The top is 0 because it stands in the first line of an unscrolled
        // view.
        at.Box = {LineCharToX(row, line, column), 0, LineCharToX(row, line, static_cast<u16>(column + 1)),
                  line->Height()};
    });
    return at;
}

// The columns of `area` that hold a pixel of neither colour.
std::pair<int, int> InkColumns(const Snapshot& pixels, const RECT& area, COLORREF back) {
    // Both start outside the area on the wrong side, so an area without ink gives a second value
    // of left - 1. Callers test for "no ink" by comparing the second value with the area's left
    // edge.
    int first = area.right;
    int last = area.left - 1;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (pixels.At(x, y) == back) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

int Area(const RECT& rect) {
    return (rect.right - rect.left) * (rect.bottom - rect.top);
}

}  // namespace

TEST_CASE("an enabled field shows its data on the field background, as wide as the data") {
    PaintedWindow window;
    window.SetLines({{L"ab cd"}});
    window.Send(WLM_SETFIELDBACKCOLOR, 0, kYellow);
    const FieldBox at = PutField(window, 2, 11, kEnabled, L"Amount", L"12.50");
    CHECK(at.Box.right - at.Box.left == TextWidth(window, 0, L"12.50"));
    const Snapshot pixels = window.FullRepaint();
    // The box is the field colour behind black text, and the line around it white.
    const int yellow = pixels.Count(kYellow, at.Box);
    const int black = pixels.Count(kBlack, at.Box);
    CHECK(yellow > Area(at.Box) / 2);
    // The two colours can add up to the whole box only when the text has no blended edge pixels,
    // so this also requires text drawn without smoothing.
    CHECK(yellow + black == Area(at.Box));
    CHECK(black > 0);
    // Looks at a strip two pixels wide just past the box, where the blank after the field shows
    // the line's own white.
    CHECK(pixels.Count(kWhite, RECT{at.Box.right, 0, at.Box.right + 2, at.LineHeight}) > 0);
    CHECK(pixels.Count(kYellow, RECT{0, 0, at.Box.left, at.LineHeight}) == 0);
    CHECK(pixels.Count(kYellow, RECT{at.Box.right, 0, 400, 300}) == 0);
    CheckSameAsFullRepaint(window);

    // Without the field background the field is drawn on the line's.
    window.Send(WLM_SETFIELDSVISIBLE, 0);
    CHECK(window.FullRepaint().Count(kYellow) == 0);
}

TEST_CASE("a fixed-width field aligned right shows its data at its right edge") {
    PaintedWindow window;
    window.SetLines({{L"ab"}});
    window.Send(WLM_SETFIELDBACKCOLOR, 0, kYellow);
    for (const u16 align : {u16{0}, kRight}) {
        CAPTURE(align);
        const FieldBox at = PutField(window, 0, 11, kEnabled | kFixed | align, L"WWWWWW", L"1");
        const Snapshot pixels = window.FullRepaint();
        const auto [first, last] = InkColumns(pixels, at.Box, kYellow);
        // The advance width of "1" bounds its ink, which may be narrower; so the checks are limits
        // at the left or right edge, not exact positions.
        const int ink = TextWidth(window, 0, L"1");
        if (align == kRight) {
            CHECK(first >= at.Box.right - ink);
            CHECK(last < at.Box.right);
        } else {
            CHECK(first >= at.Box.left);
            CHECK(last < at.Box.left + ink);
        }
        // The caret must stand on the field for the delete message to find it. Deleting returns
        // the line to "ab" and frees id 11 for the next round.
        window.With([](Engine& row) { row.View.CaretColumn = 0; });
        window.Send(WLM_DELETEFIELD);
    }
}

TEST_CASE("a field that is not enabled is grayed on the line's background, in a dotted frame while frames are shown") {
    PaintedWindow window;
    window.SetLines({{L"ab"}});
    window.Send(WLM_SETFIELDBACKCOLOR, 0, kYellow);
    // An enabled field in front of it leaves nothing of its colour behind.
    PutField(window, 1, 11, kEnabled, L"Before", L"x");
    // Column 2 is directly behind the field just put at column 1, so the two boxes touch and any
    // yellow spilling over would land in this one.
    const FieldBox at = PutField(window, 2, 12, 0, L"Amount", L"WWW");
    const RECT top{at.Box.left, 0, at.Box.right, 1};
    for (const bool framed : {false, true}) {
        CAPTURE(framed);
        window.Send(WLM_SETFIELDFRAMES, framed);
        const Snapshot pixels = window.FullRepaint();
        // Leaves out the outermost pixel on each side, where the frame runs, so the same colour
        // counts hold with and without frames.
        const RECT inside{at.Box.left + 1, 1, at.Box.right - 1, at.LineHeight - 1};
        CHECK(pixels.Count(kGray, inside) > 0);
        CHECK(pixels.Count(kBlack, inside) == 0);
        CHECK(pixels.Count(kWhite, inside) + pixels.Count(kGray, inside) == Area(inside));
        CHECK(pixels.Count(kYellow, at.Box) == 0);
        // The frame's top row is a dotted line: every second pixel black.
        const int dots = pixels.Count(kBlack, top);
        if (framed) {
            // The limits allow one dot either way, as the row may start on a black or a white
            // pixel: a box 30 wide may have 14 to 16.
            CHECK(dots >= (at.Box.right - at.Box.left) / 2 - 1);
            CHECK(dots <= (at.Box.right - at.Box.left + 1) / 2 + 1);
        } else {
            CHECK(dots == 0);
        }
        CheckSameAsFullRepaint(window);
    }
}

TEST_CASE("a multi-line field stands its lines one below the other, and the line is as high as all of them") {
    PaintedWindow window;
    window.SetLines({{L"ab"}});
    window.Send(WLM_SETFIELDBACKCOLOR, 0, kYellow);
    // A carriage return separates the lines of a value. Without the multi-line flag the box is
    // only as wide as the first line, "1"; with it, the widest line, "22", decides.
    const FieldBox single = PutField(window, 0, 11, kEnabled, L"One", L"1\r22");
    const FieldBox multi = PutField(window, 1, 12, kEnabled | kMultiLine, L"Two", L"1\r22");
    CHECK(single.Box.right - single.Box.left == TextWidth(window, 0, L"1"));
    CHECK(multi.Box.right - multi.Box.left == TextWidth(window, 0, L"22"));
    // The single field was measured before the second one made the line taller. Without this
    // difference the halves compared below would not match the two text lines.
    REQUIRE(multi.LineHeight > single.LineHeight);
    const Snapshot pixels = window.FullRepaint();
    // The first field shows only its first line: no ink in its lower half.
    const int oneHigh = multi.LineHeight / 2;
    // White would count as ink here as well, so this also proves that the field colour fills the
    // first field down to the bottom of the taller line.
    CHECK(InkColumns(pixels, {single.Box.left, oneHigh, single.Box.right, multi.LineHeight}, kYellow).second <
          single.Box.left);
    // The second shows "1" above and "22" below it.
    const auto upper = InkColumns(pixels, {multi.Box.left, 0, multi.Box.right, oneHigh}, kYellow);
    const auto lower = InkColumns(pixels, {multi.Box.left, oneHigh, multi.Box.right, multi.LineHeight}, kYellow);
    // Compares the widths of the ink: one digit above must be narrower than the two below.
    CHECK(upper.second - upper.first < lower.second - lower.first);
    CheckSameAsFullRepaint(window);
}

TEST_CASE("a field with its value inline shows its own text, or its number while numbers are shown") {
    PaintedWindow window;
    window.SetLines({{L"ab"}});
    window.Send(WLM_SETFIELDBACKCOLOR, 0, kYellow);
    PutField(window, 0, 11, kEnabled, L"Amount", L"data of the table");
    RECT box{};
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        const RunRef run = RunAt(row, line->FirstRun());
        const VMemView<FieldObj> field(row.Heap, run->Object());
        REQUIRE(field);
        // Without the Table flag the field no longer takes its value from the data set by
        // PutField, but shows its own text or Number from the record itself.
        field->FlagWord = static_cast<u16>(field->FlagWord & ~static_cast<u16>(FieldFlag::Table));
        field->Width = 2000;
        field->Number = 7;
        // Taken after Width is written, so that the box matches the changed record and not the
        // width of the table's data.
        box = {0, 0, LineCharToX(row, line, 1), line->Height()};
    });
    const auto inkWidth = [&](bool numbers) {
        window.Send(WLM_SETFIELDVIEWFLAG, numbers);
        const auto [first, last] = InkColumns(window.FullRepaint(), box, kYellow);
        return last - first + 1;
    };
    const int number = TextWidth(window, 0, L"7");
    // The lower limit is too wide for the number, and the upper one keeps the ink within "Amount".
    // Ink is narrower than the advance width, hence limits instead of an exact value.
    CHECK(inkWidth(false) > number + TextWidth(window, 0, L"Amo"));
    CHECK(inkWidth(false) <= TextWidth(window, 0, L"Amount"));
    CHECK(inkWidth(true) <= number);
}

TEST_CASE("a field shows its name while names are shown, and stands raised or lowered as its text would") {
    PaintedWindow window;
    window.SetLines({{L"ab"}});
    window.Send(WLM_SETFIELDBACKCOLOR, 0, kYellow);
    PutField(window, 0, 11, kEnabled, L"Amount", L"1");
    PutField(window, 1, 12, kEnabled, L"Lowered", L"1");
    PutField(window, 2, 13, kEnabled, L"Raised", L"1");
    const LineAddr first = window.LineOfIndex(0);
    std::array<RECT, 3> boxes{};
    // Showing names instead of data changes the widths, so the boxes are measured afresh after
    // each switch.
    const auto measure = [&](bool names) {
        window.Send(WLM_SETFIELDNAMESVISIBLE, names);
        window.With([&](Engine& row) {
            const LineRef line = LineAt(row, first);
            for (u16 column = 0; column < 3; ++column) {
                boxes[column] = {LineCharToX(row, line, column), 0, LineCharToX(row, line, column + 1), line->Height()};
            }
        });
    };
    measure(true);
    CHECK(boxes[0].right - boxes[0].left == TextWidth(window, 0, L"Amount"));
    const auto [left, right] = InkColumns(window.FullRepaint(), boxes[0], kYellow);
    CHECK(right - left + 1 > TextWidth(window, 0, L"Amou"));

    measure(false);
    window.With([first](Engine& row) {
        const LineRef line = LineAt(row, first);
        u8 style = 0;
        for (const RunRef& run : RunsOf(row, *line)) {
            if (!IsFieldRun(run->Type)) continue;
            VMemView<FieldObj>(row.Heap, run->Object())->Format.Style = style;
            // Steps the three fields through plain, subscript and superscript in line order: 0
            // leads to subscript, and subscript to superscript. So boxes[0] is the reference,
            // boxes[1] the lowered and boxes[2] the raised one.
            style = style == 0 ? static_cast<u8>(CharStyle::Subscript) : static_cast<u8>(CharStyle::Superscript);
        }
    });
    const Snapshot pixels = window.FullRepaint();
    // Scans one-pixel rows downwards and returns the first with ink. A box without ink answers its
    // bottom, which would rank as lowest.
    const auto inkTop = [&](const RECT& box) -> int {
        for (int y = box.top; y < box.bottom; ++y) {
            if (InkColumns(pixels, {box.left, y, box.right, y + 1}, kYellow).second >= box.left) return y;
        }
        return box.bottom;
    };
    CHECK(inkTop(boxes[1]) > inkTop(boxes[0]));
    CHECK(inkTop(boxes[2]) < inkTop(boxes[0]));
}

// Set WORDLOOM_FIELDS to a file name to keep the picture of a line of fields as a BMP, and WORDLOOM_FIELDS_SECONDS to
// keep the window up that long, for a screenshot of the display.
TEST_CASE("a line of fields of every look paints the same in parts as whole") {
    PaintedWindow window({500, 100});
    window.SetLines({{L"Dear , you owe  by ."}});
    window.Send(WLM_SETFIELDFRAMES, 1);
    // The fields go in from right to left, so each insertion leaves the columns still to be used
    // where they are. The line then reads "Dear Ms Smith, you owe 12.50 by Friday."
    PutField(window, 19, 13, 0, L"Due", L"Friday");
    PutField(window, 15, 12, kEnabled | kFixed | kRight, L"WWWWWWWW", L"12.50");
    PutField(window, 5, 11, kEnabled, L"Name", L"Ms Smith");
    for (int left = 0; left < 500; left += 23) {
        const RECT band{left, 0, left + 23, 100};
        InvalidateRect(window.Window(), &band, FALSE);
    }
    CheckSameAsFullRepaint(window);
    if (const char* path = std::getenv("WORDLOOM_FIELDS")) window.FullRepaint().Save(path);
    if (const char* seconds = std::getenv("WORDLOOM_FIELDS_SECONDS")) {
        // Text that is not a number counts as 0 seconds, so the wait is over at its first test.
        const DWORD until = GetTickCount() + static_cast<DWORD>(std::atoi(seconds)) * 1000;
        static_cast<void>(PumpUntil([until] { return GetTickCount() >= until; }, 600'000));
    }
}

TEST_CASE("a multi-line field draws nothing on an empty line of its value and fills its box when it shows nothing") {
    PaintedWindow window;
    window.SetLines({{L"ab"}});
    window.Send(WLM_SETFIELDBACKCOLOR, 0, kYellow);
    SUBCASE("an empty line between two grayed ones") {
        // The value has three lines, "1", nothing and "2", so each takes a third of the line
        // height. Not being enabled, the field is grayed on white, and the middle third must be
        // white throughout.
        const FieldBox at = PutField(window, 0, 11, kMultiLine, L"Gap", L"1\r\r2");
        const int third = at.LineHeight / 3;
        const RECT upper{at.Box.left, 0, at.Box.right, third};
        const RECT middle{at.Box.left, third, at.Box.right, 2 * third};
        const RECT lower{at.Box.left, 2 * third, at.Box.right, at.LineHeight};
        const Snapshot pixels = window.FullRepaint();
        CHECK(pixels.Count(kGray, upper) > 0);
        CHECK(pixels.Count(kWhite, middle) == Area(middle));
        CHECK(pixels.Count(kGray, lower) > 0);
    }
    SUBCASE("an enabled one of fixed width without a value") {
        const FieldBox at = PutField(window, 0, 11, kEnabled | kFixed | kMultiLine, L"WWWW", L"");
        // An empty box would make the next check compare 0 with 0 and pass without testing
        // anything.
        REQUIRE(at.Box.right > at.Box.left);
        CHECK(window.FullRepaint().Count(kYellow, at.Box) == Area(at.Box));
    }
}

TEST_CASE("a repaint that cuts through a framed field draws no frame at its own edges") {
    PaintedWindow window;
    window.SetLines({{L"ab"}});
    window.Send(WLM_SETFIELDFRAMES, 1);
    const FieldBox at = PutField(window, 1, 11, 0, L"Amount", L"WWWWWW");
    const int middle = (at.Box.left + at.Box.right) / 2;
    REQUIRE(middle - at.Box.left > 4);
    // Brings the whole window up to date first, so that each part below is painted over a finished
    // picture.
    static_cast<void>(window.FullRepaint());
    // The two parts meet at the middle of the field. A frame drawn around the clipped part instead
    // of the field's box would leave a dotted column there that a full repaint does not have.
    for (const RECT part : {RECT{middle, 0, 400, 300}, RECT{0, 0, middle, 300}}) {
        CAPTURE(part.left);
        InvalidateRect(window.Window(), &part, FALSE);
        CheckSameAsFullRepaint(window);
    }
}

TEST_CASE("the paragraph mark after a field stands on the line's background, not the field's") {
    PaintedWindow window;
    window.SetLines({{L"ab"}});
    window.Send(WLM_SETFIELDBACKCOLOR, 0, kYellow);
    window.Send(WLM_SETRETURNSVISIBLE, 1);
    const FieldBox at = PutField(window, 2, 11, kEnabled, L"Amount", L"12.50");
    const Snapshot pixels = window.FullRepaint();
    CHECK(pixels.Count(kYellow, at.Box) > 0);
    // Reaches from the field's right edge to the window's, and so holds the mark and the empty
    // rest of the line.
    const RECT after{at.Box.right, 0, 400, at.LineHeight};
    CHECK(pixels.Count(kYellow, after) == 0);
    CHECK(pixels.Count(kBlack, after) > 0);
    // So does it when only the part of the line past its text is repainted.
    InvalidateRect(window.Window(), &after, FALSE);
    CheckSameAsFullRepaint(window);
}

TEST_CASE("a line feed in a field's value takes no room and draws nothing") {
    for (const u16 flags : {kEnabled, static_cast<u16>(kEnabled | kMultiLine)}) {
        CAPTURE(flags);
        PaintedWindow window;
        window.SetLines({{L"ab"}});
        window.Send(WLM_SETFIELDBACKCOLOR, 0, kYellow);
        PutField(window, 0, 11, flags, L"Fed", L"W\nW");
        // Also put at column 0, so it pushes the first field to the right of itself.
        const FieldBox plain = PutField(window, 0, 12, flags, L"Plain", L"WW");
        REQUIRE(plain.Box.right - plain.Box.left == TextWidth(window, 0, L"WW"));
        // The box the pushed field should have: it begins at the plain one's right edge and is
        // equally wide. With the plain box from 0 to 24 this gives 24 to 2 * 24 - 0 = 48. Room
        // taken by the line feed would shift pixels out of it and change the counts.
        const RECT fedBox{plain.Box.right, 0, 2 * plain.Box.right - plain.Box.left, plain.LineHeight};
        const Snapshot pixels = window.FullRepaint();
        CHECK(pixels.Count(kBlack, fedBox) == pixels.Count(kBlack, plain.Box));
        CHECK(pixels.Count(kYellow, fedBox) == pixels.Count(kYellow, plain.Box));
    }
}
