/*
 * Draws field text and XOR frames on memory bitmaps and checks them by counting the pixels that
 * are not white. Canvas provides a white bitmap with font 0 selected, Draw runs DrawWrappedText on
 * it and returns the line count with the ink of each band of kLineHeight rows, and DeviceWidth
 * gives a wrap width that follows the font. The text cases run inside With, which holds the engine
 * for them. The frame case needs no engine and prepares a bitmap of its own.
 */
#include <doctest/doctest.h>

#include <string>

#include "base/drawing.h"
#include "base/gdi.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_info.h"
#include "core/fonts/font_realise.h"
#include "tests/view/painted_window.h"
#include "view/paint_primitives.h"
#include "view/paint_wrapped_text.h"

namespace {

constexpr int kLineHeight = 20;

// A white picture to draw field text on, in the document's default font.
class Canvas {
public:
    // The bitmap is made to suit the screen DC: one made from the new memory DC would be
    // monochrome, as that is what a fresh memory DC has selected.
    explicit Canvas(Engine& row)
        : screen_(ClientDC(nullptr)),
          memory_(CreateCompatibleDC(screen_.Get())),
          bitmap_(CreateCompatibleBitmap(screen_.Get(), 300, 200)),
          bitmapSelection_(SelectInto(memory_.Get(), bitmap_.Get())),
          font_(FontTableCreateFont(row, 0, FontSide::Screen)),
          fontSelection_(SelectInto(memory_.Get(), font_.Get())) {
        FillSolid(memory_.Get(), {0, 0, 300, 200}, kWhite);
    }
    HDC Dc() const { return memory_.Get(); }
    int InkIn(const RECT& area) const {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            // GetPixel answers CLR_INVALID outside the bitmap, which would count as ink, so the
            // area has to lie within 300 by 200.
            for (int x = area.left; x < area.right; ++x) count += GetPixel(memory_.Get(), x, y) != kWhite;
        }
        return count;
    }

private:
    WindowDC screen_;
    UniqueDC memory_;
    UniqueBitmap bitmap_;
    // Each selection is declared after the object it selects and is therefore destroyed before it;
    // a GDI object must not be deleted while a DC has it selected.
    GdiSelection bitmapSelection_;
    UniqueFont font_;
    GdiSelection fontSelection_;
};

// Lines is the full count that the drawing returned, while ink is kept for the first four lines
// only.
struct Drawn {
    int Lines = 0;
    int InkOnLine[4]{};
};

Drawn Draw(Engine& row, const std::wstring& text, int wrapWidth, bool gray = false) {
    const VMemView<FontRec> font = FontTableLockRecord(row, 0);
    REQUIRE(font);
    const Canvas canvas(row);
    const WrappedText field{.Font = *font,
                            .FieldWidth = 200,
                            .WrapWidth = wrapWidth,
                            .At = {0, 0},
                            .Options = ETO_CLIPPED,
                            .Clip = {0, 0, 300, 200},
                            .LineHeight = kLineHeight,
                            .Gray = gray};
    Drawn drawn{DrawWrappedText(row, canvas.Dc(), field, text)};
    for (int line = 0; line < 4; ++line)
        drawn.InkOnLine[line] = canvas.InkIn({0, line * kLineHeight, 300, (line + 1) * kLineHeight});
    return drawn;
}

int DeviceWidth(Engine& row, std::wstring_view text) {
    const VMemView<FontRec> font = FontTableLockRecord(row, 0);
    CharWidths widths(row, *font);
    int width = 0;
    for (const wchar_t character : text) width += widths.Width(FontSide::Device, character);
    return width;
}

}  // namespace

TEST_CASE("field text wraps at blanks and hyphens, at returns, and takes at least one character a line") {
    PaintedWindow window;
    window.With([](Engine& row) {
        // The wrap width comes from the font in use, so that "alpha" fits in it whatever the font,
        // while the longer words do not.
        const int word = DeviceWidth(row, L"alpha");
        struct Case {
            std::wstring Text;
            int Wrap;
            int Lines;
        };
        // At 10'000 nothing wraps by width, so those rows count returns alone. A return ends a
        // line but opens none by itself: "one\r" is 1 line, and "\r\r" is 2, one for each CR.
        const Case cases[] = {
            {L"alpha beta", word + 4, 2},  // the blank goes with the first line
            {L"alpha-beta", word + 4, 2},
            {L"alphabeta", word + 4, 2},  // no blank: the line ends before the character that passes
            {L"WWW", 1, 3},               // every character wider than the wrap width
            {L"one\rtwo", 10'000, 2},
            {L"one\r\ntwo", 10'000, 2},
            {L"one\r", 10'000, 1},  // a CR at the very end
            {L"\r\r", 10'000, 2},
        };
        for (const Case& test : cases) {
            CAPTURE(test.Wrap);
            const Drawn drawn = Draw(row, test.Text, test.Wrap);
            CHECK(drawn.Lines == test.Lines);
        }
    });
}

TEST_CASE("the character after a lone CR is drawn on the next line, and an LF after a CR is not drawn") {
    PaintedWindow window;
    window.With([](Engine& row) {
        const Drawn lone = Draw(row, L"ab\rc", 10'000);
        const Drawn pair = Draw(row, L"ab\r\nc", 10'000);
        const Drawn alone = Draw(row, L"c", 10'000);
        // The same letter has to leave the same amount of ink on the second line as it does alone
        // on the first; a lost letter or a visible LF would change the count.
        CHECK(lone.InkOnLine[1] == alone.InkOnLine[0]);
        CHECK(pair.InkOnLine[1] == alone.InkOnLine[0]);
        // Without this, two empty lines would compare equal and pass.
        CHECK(lone.InkOnLine[1] > 0);
    });
}

TEST_CASE("grayed field text goes through the gray output and shows") {
    PaintedWindow window;
    window.With([](Engine& row) {
        const Drawn gray = Draw(row, L"gray text", 10'000, true);
        CHECK(gray.Lines == 1);
        CHECK(gray.InkOnLine[0] > 0);
    });
}

TEST_CASE("an XOR frame outlines its rectangle, and drawn twice it is gone") {
    struct Case {
        RECT Rect;
        int Inverted;  // pixels of the outline
    };
    // The first frame is 20 wide and 10 high: two rows of 20, and two sides of the 8 rows between
    // them, which makes 56 with no corner counted twice.
    const Case cases[] = {
        {{10, 10, 30, 20}, 2 * 20 + 2 * 8},
        {{10, 10, 30, 11}, 20},  // one row high: only the top row
        {{10, 10, 30, 12}, 40},  // two rows: no sides between them
    };
    const WindowDC screen = ClientDC(nullptr);
    const UniqueDC memory(CreateCompatibleDC(screen.Get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 50, 40));
    const GdiSelection selection = SelectInto(memory.Get(), bitmap.Get());
    // Looks at the whole bitmap, so pixels changed outside the rectangle are counted too.
    const auto changed = [&] {
        int count = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 50; ++x) count += GetPixel(memory.Get(), x, y) != kWhite;
        }
        return count;
    };
    for (const Case& test : cases) {
        CAPTURE(test.Inverted);
        FillSolid(memory.Get(), {0, 0, 50, 40}, kWhite);
        DrawPatInvertFrame(memory.Get(), test.Rect);
        CHECK(changed() == test.Inverted);
        CHECK(GetPixel(memory.Get(), test.Rect.left, test.Rect.top) != kWhite);
        // Inverting the same pixels again restores them; a pixel inverted twice within one drawing
        // would have failed the count above.
        DrawPatInvertFrame(memory.Get(), test.Rect);
        CHECK(changed() == 0);
    }
}
