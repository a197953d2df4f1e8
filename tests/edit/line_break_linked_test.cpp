/*
 * Breaks lines with TextInsertBreak and opens them with TextInsertLineAbove, then compares texts,
 * runs, flags, paragraph kinds, tab tables and the caret with what is expected. Line and view
 * state is set directly through a held row, in a scope that ends before Enter, CaretOf or
 * LineCount takes a row of its own. Line indexes and counts include the closing line, which shows
 * up as the empty last entry of Texts().
 */
#include "core/document/line_storage.h"
#include "edit/typing.h"
#include "include/tab_table.h"
#include "tests/edit/typing_fixture.h"

namespace {

// As raw bits, because the shapes give a line's flags as one number to compare or mask.
constexpr u16 kEnd = static_cast<u16>(LineFlag::ParagraphEnd);
constexpr u16 kShown = static_cast<u16>(LineFlag::Shown);
constexpr u16 kWrapped = static_cast<u16>(LineFlag::Wrapped);

// The two keys differ in ParagraphEnd alone, which kEnter leaves at its default.
const BreakOptions kEnter{.Redraw = Repaint::Yes, .Undo = WithUndo::Yes};
const BreakOptions kShiftEnter{.Redraw = Repaint::Yes, .ParagraphEnd = false, .Undo = WithUndo::Yes};

// The row is held for this one call and let go on return. The result is that of TextInsertBreak,
// which is also true for a break refused by a protected paragraph.
bool Enter(TypingWindow& window, const BreakOptions& options = kEnter) {
    HeldRow row = window.Row();
    return TextInsertBreak(*row, options);
}

struct Caret {
    u32 Line;
    u16 Column;
    bool operator==(const Caret&) const = default;
};

Caret CaretOf(TypingWindow& window) {
    HeldRow row = window.Row();
    return {row->View.CaretLine, row->View.CaretColumn};
}

// Counts the closing line too, so a single paragraph gives 2 and its split 3.
u32 LineCount(TypingWindow& window) {
    HeldRow row = window.Row();
    return row->View.LineCount;
}

}  // namespace

TEST_CASE("Enter splits the caret line at the caret, the new line in front holding the text before it") {
    const struct {
        u16 Column;
        std::vector<std::wstring> Texts;
    } cases[] = {
        {0, {L"", L"abcdef", L""}},
        {2, {L"ab", L"cdef", L""}},
        {6, {L"abcdef", L"", L""}},
        {40, {L"abcdef", L"", L""}},  // a caret past the text splits at its end
    };
    for (const auto& [column, texts] : cases) {
        for (const bool wrap : {false, true}) {
            CAPTURE(column);
            CAPTURE(wrap);
            // A new window for every combination, since a break changes the lines, the caret and
            // the addresses.
            TypingWindow window;
            window.MakeLines({L"abcdef"}, 0, column);
            window.Row()->View.DisplayFlags.Set(DisplayFlag::WordWrap, wrap);
            const LineAddr second = window.AddressOf(0);
            REQUIRE(Enter(window));
            CHECK(window.Texts() == texts);
            CHECK(window.AddressOf(1) == second);  // the old record keeps the text after the split
            CHECK(CaretOf(window) == Caret{1, 0});
            CHECK(LineCount(window) == 3);
            // An empty part still has one run: at column 0 the first line holds no text, and at
            // column 6 the second holds none, yet neither is left without a run.
            CHECK(window.Runs(0).size() == 1);
            CHECK(window.Runs(1).size() == 1);
            CHECK(window.Check().empty());
        }
    }
}

TEST_CASE("Text after the split keeps its run's format; only an empty second part takes the current one") {
    TypingWindow window;
    window.MakeLines({L"abcdef"}, 0, 3);
    const CharFormat plain = window.Runs(0)[0].Format;
    CharFormat bold = plain;
    bold.Style = static_cast<u8>(CharStyle::Bold);
    {
        HeldRow row = window.Row();
        // Only the view's current style turns bold; the text already in the line stays plain. A
        // bold run found later can therefore come only from the current format.
        row->View.CurStyle = bold.Style;
    }
    REQUIRE(Enter(window));
    CHECK(window.Runs(0) == std::vector<RunSpec>{{RunType::Text, 3, plain}});
    CHECK(window.Runs(1) == std::vector<RunSpec>{{RunType::Text, 3, plain}});

    // Column 3 is the end of "def", so the second part has no text whose format it could keep.
    window.PutCaret(1, 3);
    REQUIRE(Enter(window));
    CHECK(window.Texts() == std::vector<std::wstring>{L"abc", L"def", L"", L""});
    CHECK(window.Runs(2) == std::vector<RunSpec>{{RunType::Text, 0, bold}});

    // An empty first part takes the current format too.
    window.PutCaret(0, 0);
    REQUIRE(Enter(window));
    CHECK(window.Runs(0) == std::vector<RunSpec>{{RunType::Text, 0, bold}});
    CHECK(window.Runs(1) == std::vector<RunSpec>{{RunType::Text, 3, plain}});

    // The last line split at the end of its text keeps only its end mark, which begins the new empty line.
    {
        HeldRow row = window.Row();
        row->View.SetCaretLineAddr(kClosingLine);
        // The breaks so far have left "", "abc", "def" and "", which gives the closing line index
        // 4. The view keeps the address, the index and the column apart, so all three are set to
        // agree.
        row->View.CaretLine = 4;
        row->View.CaretColumn = 0;
        // Plain while "gh" is typed and bold for the break, so that the two runs checked below can
        // be told apart.
        row->View.CurStyle = plain.Style;
        REQUIRE(TextInsertAtCaret(*row, L"gh", RunType::Text));
        row->View.CurStyle = bold.Style;
    }
    REQUIRE(Enter(window));
    CHECK(window.Texts().back().empty());
    CHECK(window.Runs(4) == std::vector<RunSpec>{{RunType::Text, 2, plain}});
    CHECK(window.Runs(5) == std::vector<RunSpec>{{RunType::Text, 1, bold}});
    CHECK(window.Check().empty());
}

TEST_CASE("Enter ends a paragraph and Shift+Enter a line within it; page breaks stay with the second part") {
    for (const bool shift : {false, true}) {
        CAPTURE(shift);
        TypingWindow window;
        window.MakeLines({L"abcd"}, 0, 2);
        {
            HeldRow row = window.Row();
            // Both kinds of page break are set on the line before it is split, to see which part
            // ends up with them.
            LineAt(*row, row->View.CaretLineAddr())->Set({LineFlag::ManualPageBreak, LineFlag::AutoPageBreak});
        }
        REQUIRE(Enter(window, shift ? kShiftEnter : kEnter));
        const std::vector<LineShape> shapes = window.Shapes();
        // The whole flag word is compared, so this also shows that neither page break stayed with
        // the first part. kEnd is there after both keys; kWrapped is what Shift+Enter adds.
        CHECK(shapes[0].Flags == (kShown | kEnd | (shift ? kWrapped : 0)));
        CHECK((shapes[1].Flags & static_cast<u16>(LineFlag::ManualPageBreak)) != 0);
        CHECK((shapes[1].Flags & static_cast<u16>(LineFlag::AutoPageBreak)) != 0);
        CHECK(window.Check().empty());
    }
}

TEST_CASE("Overwrite mode moves the caret to the next line, except on the last line, split before its end mark") {
    TypingWindow window;
    window.MakeLines({L"abc", L"def"}, 0, 1);
    {
        HeldRow row = window.Row();
        // Without the Insert flag the view is in overwrite mode.
        row->View.DisplayFlags.Clear(DisplayFlag::Insert);
    }
    REQUIRE(Enter(window));
    // Nothing is split here: the texts stay the same and only the caret moves, to the start of the
    // next line.
    CHECK(window.Texts() == std::vector<std::wstring>{L"abc", L"def", L""});
    CHECK(CaretOf(window) == Caret{1, 0});

    TypingWindow last;
    // With no paragraphs given there is only the closing line, and the text typed next goes onto
    // it.
    last.MakeLines({}, 0, 0);
    {
        HeldRow row = last.Row();
        REQUIRE(TextInsertAtCaret(*row, L"xyz", RunType::Text));
        row->View.DisplayFlags.Clear(DisplayFlag::Insert);
        row->View.CaretColumn = 1;
    }
    REQUIRE(Enter(last));
    // The caret stood at column 1, yet the line keeps all of "xyz". There is no next line to move
    // to, so one is made by splitting before the end mark, not at the caret.
    CHECK(last.Texts() == std::vector<std::wstring>{L"xyz", L""});
    CHECK(CaretOf(last) == Caret{1, 0});
    CHECK(last.Check().empty());
}

TEST_CASE("The caret goes down by the line it passed while its line still ends in the view, and on to the next page") {
    const struct {
        const char* Name;
        bool Overwrite;
        LONG Bottom;
    } cases[] = {
        {"a split inside the view", false, 1000},
        {"a split at the view's bottom", false, 1},
        {"overwrite mode past a page break", true, 1000},
    };
    for (const auto& [name, overwrite, bottom] : cases) {
        CAPTURE(std::string_view(name));
        TypingWindow window;
        window.MakeLines({L"abcd", L"efgh"}, 0, 2);
        u16 height = 0;
        {
            HeldRow row = window.Row();
            row->View.TextRect.bottom = bottom;
            row->View.CaretY = 0;
            row->View.CaretLineTop = 0;
            row->View.CaretPage = 0;
            row->View.DisplayFlags.Set(DisplayFlag::Insert, !overwrite);
            LineRef line = CaretLineOf(*row);
            // The page break comes after this line, so moving on to "efgh" crosses it and counts a
            // page, while a split does not.
            line->Set(LineFlag::ManualPageBreak);
            // Read before the break. The line's top is set to 0 above, so the caret line's new top
            // has to equal this height.
            height = line->Height();
        }
        REQUIRE(Enter(window));
        HeldRow row = window.Row();
        CHECK(row->View.CaretLine == 1);
        CHECK(row->View.CaretLineTop == height);
        // The caret's y grows only if two lines end above the view's bottom. With a bottom of 1000
        // it becomes the height of the first line, with a bottom of 1 it stays 0, while
        // CaretLineTop goes down in both cases.
        CHECK(row->View.CaretY == (bottom > height * 2 ? height : 0));
        // A split leaves the page break after the second part, where the caret stands.
        CHECK(row->View.CaretPage == (overwrite ? 1 : 0));
    }
}

TEST_CASE("A protected paragraph refuses a break as done, unless protected paragraphs are editable") {
    for (const bool editable : {false, true}) {
        TypingWindow window;
        window.MakeLines({L"abcd"}, 0, 2);
        {
            HeldRow row = window.Row();
            LineAt(*row, row->View.CaretLineAddr())->Set(LineFlag::Protected);
            row->View.OptionFlags.Set(OptionFlag::ProtectedEditable, editable);
        }
        // A refusal returns true as well, so only the line count tells the outcomes apart: 2 for
        // the untouched paragraph and the closing line, 3 after a split.
        CHECK(Enter(window));
        CHECK(LineCount(window) == (editable ? 3u : 2u));
    }
}

TEST_CASE("A split gives the parts their paragraph kinds") {
    // A split can change the kind of both parts: Opening becomes Opened in front and Continuing
    // behind. Heading and GroupEnd stay with the first part and leave PlainFixed to the second.
    const struct {
        u8 Kind, First, Second;
    } cases[] = {
        {ParaKind::Plain, ParaKind::Plain, ParaKind::Plain},
        {ParaKind::Opening, ParaKind::Opened, ParaKind::Continuing},
        {ParaKind::Opened, ParaKind::Opened, ParaKind::Plain},
        {ParaKind::Continuing, ParaKind::Plain, ParaKind::Continuing},
        {ParaKind::Heading, ParaKind::Heading, ParaKind::PlainFixed},
        {ParaKind::GroupEnd, ParaKind::GroupEnd, ParaKind::PlainFixed},
    };
    for (const auto& [kind, first, second] : cases) {
        CAPTURE(int{kind});
        TypingWindow window;
        window.MakeLines({L"abcd"}, 0, 2);
        {
            HeldRow row = window.Row();
            LineRef line = LineAt(*row, row->View.CaretLineAddr());
            line->Kind = kind;
            line->Level = 3;
        }
        REQUIRE(Enter(window));
        const std::vector<LineShape> shapes = window.Shapes();
        CHECK(int{shapes[0].Kind} == first);
        CHECK(int{shapes[1].Kind} == second);
        // The part in front keeps the level of the line that was split.
        CHECK(int{shapes[0].Level} == 3);
    }
}

TEST_CASE("Splitting a paragraph with tabs gives the second part and the rest of the paragraph one copy") {
    for (const bool carry : {true, false}) {
        CAPTURE(carry);
        TypingWindow window;
        {
            HeldRow row = window.Row();
            // Three lines of one paragraph.
            for (const std::wstring_view text : {L"one", L"two", L"three"}) {
                REQUIRE(TextInsertAtCaret(*row, text, RunType::Text));
                // With ParagraphEnd false the next line continues the same paragraph, so the three
                // texts share the tab table added below.
                REQUIRE(TextInsertBreak(*row, {.ParagraphEnd = false}));
            }
        }
        window.PutCaret(0, 0);
        REQUIRE(window.Window().Send(WLM_ADDTABSTOP, static_cast<WPARAM>(TabKind::Left), 1000) != kNoTabPosition);
        const std::vector<VHandle> before = window.Tables();
        REQUIRE(before[0] != VHandle::None);
        REQUIRE(before[1] == before[0]);
        // Splits "two" into "t" and "wo", which makes the lines "one", "t", "wo", "three" and the
        // closing line. Indexes 2 and 3 are then the second part and the rest of the paragraph.
        window.PutCaret(1, 1);
        BreakOptions options = kEnter;
        options.CarryTabs = carry;
        REQUIRE(Enter(window, options));
        const std::vector<VHandle> after = window.Tables();
        CHECK(after[0] == before[0]);
        CHECK(after[1] == before[0]);
        // When tabs are carried, "wo" and "three" change together to one new table. Otherwise "wo"
        // has none, and "three" keeps the handle it had before the break.
        if (carry) {
            CHECK(after[2] != VHandle::None);
            CHECK(after[2] != before[0]);
            CHECK(after[3] == after[2]);
        } else {
            CHECK(after[2] == VHandle::None);
            CHECK(after[3] == before[0]);
        }
        CHECK(window.Check().empty());
    }
}

TEST_CASE("Ctrl+N opens a line in front of the caret line with its paragraph's settings and the caret on it") {
    TypingWindow window;
    window.MakeLines({L"abcd"}, 0, 2);
    REQUIRE(window.Window().Send(WLM_ADDTABSTOP, static_cast<WPARAM>(TabKind::Left), 1000) != kNoTabPosition);
    {
        HeldRow row = window.Row();
        LineRef line = LineAt(*row, row->View.CaretLineAddr());
        // Set on the caret line so that the new line shows which settings it takes over and which
        // it does not.
        line->SetAlign(Alignment::Centre);
        line->SetSpacing(LineSpacing::Double);
        line->Set(LineFlag::ManualPageBreak);
        line->Kind = ParaKind::Continuing;
        line->Level = 2;
        REQUIRE(TextInsertLineAbove(*row, WithUndo::Yes));
    }
    const std::vector<LineShape> shapes = window.Shapes();
    CHECK(window.Texts() == std::vector<std::wstring>{L"", L"abcd", L""});
    // Alignment, spacing and the tab table are taken over. The manual page break is missing from
    // this value on purpose: it stays with the line the caret came from.
    const u16 expected = kShown | kEnd | static_cast<u16>(LineFlag::HasTabTable) | static_cast<u16>(Alignment::Centre) |
                         (static_cast<u16>(LineSpacing::Double) << LineRec::kSpacingShift);
    CHECK(shapes[0].Flags == expected);
    // The kind starts again at Plain, where the caret line has Continuing, but the level of 2 is
    // copied.
    CHECK(int{shapes[0].Kind} == ParaKind::Plain);
    CHECK(int{shapes[0].Level} == 2);
    CHECK(CaretOf(window).Line == 0);
    CHECK(window.AddressOf(0) != window.AddressOf(1));
    // The new line has a table of its own.
    const std::vector<VHandle> tables = window.Tables();
    CHECK(tables[0] != VHandle::None);
    CHECK(tables[0] != tables[1]);
    CHECK(window.Check().empty());
}

TEST_CASE("Ctrl+N is refused inside a protected block only") {
    TypingWindow window;
    window.MakeLines({L"ab", L"cd"}, 0, 0);
    {
        HeldRow row = window.Row();
        for (LineRef& line : AllLines(*row)) {
            if (!line.Address().IsClosing()) line->Set(LineFlag::Protected);
        }
        // The caret is on the first protected line, so the new line lands in front of the block
        // and is allowed. The count goes from 3 to 4.
        REQUIRE(TextInsertLineAbove(*row, WithUndo::No));
    }
    CHECK(LineCount(window) == 4);
    // The lines are now the new one, "ab", "cd" and the closing line. Index 2 is "cd", with
    // protected "ab" before it, so a new line would fall inside the block; the call still returns
    // true.
    window.PutCaret(2, 0);
    {
        HeldRow row = window.Row();
        REQUIRE(TextInsertLineAbove(*row, WithUndo::No));
    }
    CHECK(LineCount(window) == 4);
}

TEST_CASE("Ctrl+N keeps the first line shown where it was") {
    const struct {
        const char* Name;
        u32 Top, TopAfter;
    } cases[] = {
        {"the caret line, whose place the new line takes", 1, 1},
        {"a line below the caret, one index further on", 2, 3},
        {"a line above the caret", 0, 0},
    };
    for (const auto& [name, top, topAfter] : cases) {
        CAPTURE(std::string_view(name));
        TypingWindow window;
        window.MakeLines({L"ab", L"cd", L"ef"}, 1, 0);
        const LineAddr topLine = window.AddressOf(top);
        {
            HeldRow row = window.Row();
            row->View.OptionFlags.Set(OptionFlag::FreeScroll);
            // The view's first line is kept both as an address and as an index, and the two must
            // name the same line before the call.
            row->View.SetTopLineAddr(topLine);
            row->View.TopLine = top;
            REQUIRE(TextInsertLineAbove(*row, WithUndo::No));
        }
        // Read after the insertion, because the record may differ: with the first line at index 1
        // the new line takes that place, whereas the old index 2 is found again at 3.
        const LineAddr expected = window.AddressOf(topAfter);
        HeldRow row = window.Row();
        CHECK(row->View.TopLine == topAfter);
        CHECK(row->View.TopLineAddr() == expected);
    }
}
