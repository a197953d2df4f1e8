/*
 * Tests the engine messages that act on the caret's line or move the caret, on short documents
 * built by AddParagraphs. A test places the caret, sends a message and compares the answer with
 * the line's flags, the page count or the new caret position. Where no message can bring a line
 * into the wanted state directly, the test holds the instance's row and sets the flag itself,
 * inside a block that ends before the next message is sent. A toggled page break moves the caret,
 * so tests that go on with the same line place it again.
 */
#include "include/engine/styles.h"
#include "tests/view/text_document.h"

namespace {

u16 PageCount(const EngineWindow& engine) {
    // The page count is the high word of the reply.
    return HIWORD(engine.Send(WLM_GETPAGEPOS));
}

}  // namespace

TEST_CASE("a manual page break after the caret line adds a page, and an automatic one there becomes it") {
    EngineWindow engine(WLS_INPUTNOTIFY);
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"one", L"two", L"three"});
    // The height without a break, taken first to show that the break's extra height is added and
    // later given back in full.
    const u16 height = [&] {
        HeldRow row(engine.Window());
        return LineAt(*row, lines[0])->Height();
    }();
    engine.TakeCodes();
    PutCaret(engine, lines[0], 0, 0);
    CHECK(engine.Send(WLM_ISPAGEBREAK) == 0);
    CHECK(engine.Send(WLM_TOGGLEPAGEBREAK) == 1);
    CHECK(Contains(engine.TakeCodes(), WLN_MODIFIED));
    CHECK(PageCount(engine) == 2);
    {
        HeldRow row(engine.Window());
        const LineRef line = LineAt(*row, lines[0]);
        CHECK(line->Has(LineFlag::ManualPageBreak));
        CHECK(line->Height() > height);
        // Stands in for pagination: the flag and the page count are changed together, as a real
        // automatic break would need both. The count is now 3.
        LineAt(*row, lines[1])->Set(LineFlag::AutoPageBreak);
        ++row->View.PageCount;
    }
    PutCaret(engine, lines[1], 1, 0);
    CHECK(engine.Send(WLM_TOGGLEPAGEBREAK) == 1);
    // Still 3, because the automatic break already counted as a page and is only converted.
    CHECK(PageCount(engine) == 3);
    // Of the two break bits 0x0020 is the manual one and 0x0800 the automatic one, which must be
    // gone after the conversion.
    CHECK((FlagsOfLine(engine, lines[1]) & 0x0820) == 0x0020);
    // The toggle left the caret a line further down, so it has to return before the query.
    PutCaret(engine, lines[1], 1, 0);
    CHECK(engine.Send(WLM_ISPAGEBREAK) == 1);

    PutCaret(engine, lines[0], 0, 0);
    CHECK(engine.Send(WLM_TOGGLEPAGEBREAK) == 0);
    CHECK(PageCount(engine) == 2);
    CHECK((FlagsOfLine(engine, lines[0]) & 0x0820) == 0);
    {
        HeldRow row(engine.Window());
        CHECK(LineAt(*row, lines[0])->Height() == height);
    }
    CHECK(Check(engine).empty());
}

TEST_CASE("the caret line's own flags are read and set one at a time, with nothing else changed") {
    EngineWindow engine(WLS_INPUTNOTIFY);
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"one", L"two"});
    {
        HeldRow row(engine.Window());
        LineRef line = LineAt(*row, lines[0]);
        // Only the first line is marked, so the line break query must tell the two lines apart.
        // The paragraph end query still answers 1 for both, as Wrapped does not clear that flag.
        line->Set(LineFlag::Wrapped);
    }
    engine.TakeCodes();
    const struct {
        UINT Message;
        LRESULT FirstLine;
        LRESULT SecondLine;
    } getters[] = {
        {WLM_ISLINEEDITABLE, 1, 1},   {WLM_GETLINESCREENONLY, 0, 0}, {WLM_GETLINEENDFLAG, 1, 1},
        {WLM_GETLINEBREAKFLAG, 1, 0}, {WLM_ISPAGEBREAK, 0, 0},
    };
    for (const auto& [message, first, second] : getters) {
        CAPTURE(message);
        PutCaret(engine, lines[0], 0, 0);
        CHECK(engine.Send(message) == first);
        PutCaret(engine, lines[1], 1, 0);
        CHECK(engine.Send(message) == second);
    }

    const u16 before = FlagsOfLine(engine, lines[0]);
    PutCaret(engine, lines[1], 1, 0);
    CHECK(engine.Send(WLM_SETLINEEDITABLE, 0) == 0);
    CHECK(engine.Send(WLM_ISLINEEDITABLE) == 0);
    // Any value but 0 would do to show that the setting is kept as one bit: 5 goes in and 1 is
    // read back.
    CHECK(engine.Send(WLM_SETLINESCREENONLY, 5) == 0);
    CHECK(engine.Send(WLM_GETLINESCREENONLY) == 1);
    // Editable is stored inverted. Setting it to 0 turns its bit on, so both bits are set here and
    // both are clear once the opposite values are sent.
    CHECK((FlagsOfLine(engine, lines[1]) & 0x3000) == 0x3000);
    CHECK(FlagsOfLine(engine, lines[0]) == before);
    engine.Send(WLM_SETLINEEDITABLE, 1);
    engine.Send(WLM_SETLINESCREENONLY, 0);
    CHECK((FlagsOfLine(engine, lines[1]) & 0x3000) == 0);
    // These flags do not count as an edit: even with WLS_INPUTNOTIFY no notification is sent, and
    // the document stays unmodified.
    CHECK(engine.TakeCodes().empty());
    CHECK(engine.Send(WLM_GETMODIFIED) == 0);
}

TEST_CASE("the caret goes to a line and column, clamped to the last line, and moves by a distance from there") {
    const EngineWindow engine;
    AddParagraphs(engine, {L"0123456789", L"abc", L"de"});
    const auto caret = [&] {
        // The answer is the address of a reply cell, so both numbers are copied out before another
        // message is sent. First is the column, Second the line.
        const auto* reply = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS));
        return std::pair(reply->First, reply->Second);
    };
    CHECK(engine.Send(WLM_SETCARETPOS, 4, 1) == 1);
    CHECK(caret() == std::pair(4u, 1u));
    CHECK(engine.Send(WLM_MOVECARETBY, 0, 0) == 0);
    CHECK(caret() == std::pair(4u, 1u));
    engine.Send(WLM_MOVECARETBY, static_cast<WPARAM>(-2), 1);
    CHECK(caret() == std::pair(2u, 2u));
    CHECK(engine.Send(WLM_SETCARETPOS, 7, 40) == 1);
    CHECK(caret() == std::pair(0u, 3u));
    engine.Send(WLM_GOTODOCSTART);
    CHECK(caret() == std::pair(0u, 0u));
    engine.Send(WLM_GOTODOCEND);
    CHECK(caret().second == 3u);
}

TEST_CASE("after a page break is toggled the caret stands one line further down") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"one", L"two", L"three"});
    CHECK(engine.Send(WLM_TOGGLEPAGEBREAK) == 1);
    // The second toggle does not undo the first, because the caret has already moved on to the
    // next line. Two breaks make three pages.
    CHECK(engine.Send(WLM_TOGGLEPAGEBREAK) == 1);
    CHECK((FlagsOfLine(engine, lines[0]) & 0x20) != 0);
    CHECK((FlagsOfLine(engine, lines[1]) & 0x20) != 0);
    CHECK(HIWORD(engine.Send(WLM_GETPAGEPOS)) == 3);
    const auto* reply = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS));
    CHECK(reply->Second == 2);
}

TEST_CASE("a break at the line's end leaves an empty paragraph after the caret line, with the caret on it") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"0123", L"next"});
    PutCaret(engine, lines[0], 0, 1);
    CHECK(engine.Send(WLM_BREAKATLINEEND) == 1);
    // Two paragraphs, the new empty one and the closing line of the document make 4.
    CHECK(engine.Send(WLM_GETLINECOUNT) == 4);
    // The caret stood behind the first character, yet the line keeps all 4: the break goes to its
    // end and not to the caret.
    CHECK(engine.Send(WLM_GETLINELENGTH, 0, 0) == 4);
    CHECK(engine.Send(WLM_GETLINELENGTH, 0, 1) == 0);
    const auto* reply = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS));
    CHECK((reply->First == 0 && reply->Second == 1));
    CHECK(Check(engine).empty());
}

TEST_CASE("the characters around the caret are low bytes, a line's end standing as 13, 10 or 0 behind its text") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"a\x0142", L"cd", L"ef"});
    {
        HeldRow row(engine.Window());
        LineAt(*row, lines[1])->Set(LineFlag::Wrapped);
        // With neither a wrap nor a paragraph end the line has nothing behind its text, so the
        // high byte is 0.
        LineAt(*row, lines[2])->Set(LineFlag::ParagraphEnd, false);
    }
    const struct {
        size_t Line;
        u16 Column;
        LRESULT Chars;
    } cases[] = {
        {0, 0, 'a' << 8}, {0, 1, 0x42 << 8 | 'a'}, {0, 2, 13 << 8 | 0x42}, {1, 2, 10 << 8 | 'd'}, {2, 2, 'f'},
    };
    for (const auto& [line, column, chars] : cases) {
        CAPTURE(line);
        CAPTURE(column);
        PutCaret(engine, lines[line], static_cast<u32>(line), column);
        CHECK(engine.Send(WLM_GETCARETCHARS) == chars);
    }
}
