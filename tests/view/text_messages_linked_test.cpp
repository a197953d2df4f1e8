/*
 * Checks the messages that read, replace, select and lay out text, on documents that AddParagraphs
 * builds directly in storage. A test sends a message and compares its answer with the text, the
 * line flags or the reply cell; those that change text mostly end with Check, whose empty string
 * means the document is still consistent. State that no message sets here, such as the Locked flag
 * or a finished selection, is written through a HeldRow or HeldInstance, which is let go before
 * the next message is sent. Buffers are filled with '#' where it matters whether anything, even
 * the NUL, was written.
 */
#include <array>

#include "include/engine/styles.h"
#include "tests/view/text_document.h"

namespace {

// What a line-text message wrote and answered.
struct Copied {
    LRESULT Answer;
    std::wstring Text;
};

// The capacity must not exceed the 32 characters of the buffer, as the message is told the
// capacity and not the real size. A missing NUL gives a text that no expected line contains, so
// "nothing written" and "empty text written" stay apart.
Copied CopyLine(const EngineWindow& engine, UINT message, size_t capacity) {
    std::array<wchar_t, 32> buffer;
    buffer.fill(L'#');
    const LRESULT answer = engine.Send(message, capacity, reinterpret_cast<LPARAM>(buffer.data()));
    const auto end = std::ranges::find(buffer, L'\0');
    return {answer, end == buffer.end() ? L"(no NUL)" : std::wstring(buffer.begin(), end)};
}

std::wstring DocumentText(const EngineWindow& engine, size_t capacity, size_t* answer = nullptr) {
    // One element more than the capacity keeps the buffer from being empty at a capacity of 0, so
    // that a real address is passed even then.
    std::vector<wchar_t> buffer(capacity + 1, L'#');
    const auto result = static_cast<size_t>(engine.Send(WM_GETTEXT, capacity, reinterpret_cast<LPARAM>(buffer.data())));
    if (answer) *answer = result;
    const auto end = std::ranges::find(buffer, L'\0');
    return end == buffer.end() ? L"(no NUL)" : std::wstring(buffer.begin(), end);
}

}  // namespace

TEST_CASE("the caret line's text is copied from its start or from the caret, as far as the buffer holds") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"0123456789", L""});
    // A nonzero answer counts the NUL: ten characters give 11, and a room of 5 gives four
    // characters and 5. WLM_GETLINETEXT starts at column 0 wherever the caret is, while the other
    // message starts at the caret, so column 3 leaves 7 + 1 = 8. At or beyond the end of the text
    // the answer is 0, but an empty text is still written.
    const struct {
        UINT Message;
        u16 Column;
        size_t Capacity;
        Copied Expected;
    } cases[] = {
        {WLM_GETLINETEXT, 0, 20, {11, L"0123456789"}},
        {WLM_GETLINETEXT, 4, 5, {5, L"0123"}},
        {WLM_GETLINETEXT, 0, 1, {1, L""}},
        {WLM_GETLINETEXTFROMCARET, 3, 20, {8, L"3456789"}},
        {WLM_GETLINETEXTFROMCARET, 3, 4, {4, L"345"}},
        {WLM_GETLINETEXTFROMCARET, 10, 20, {0, L""}},
        {WLM_GETLINETEXTFROMCARET, 14, 20, {0, L""}},
    };
    for (const auto& [message, column, capacity, expected] : cases) {
        CAPTURE(message);
        CAPTURE(column);
        CAPTURE(capacity);
        PutCaret(engine, lines[0], 0, column);
        const Copied copied = CopyLine(engine, message, capacity);
        CHECK(copied.Answer == expected.Answer);
        CHECK(copied.Text == expected.Text);
    }
    // Without room nothing is written, not even the NUL.
    CHECK(CopyLine(engine, WLM_GETLINETEXT, 0).Text == L"(no NUL)");
    // An empty paragraph answers 0, not 1 for its NUL, and so does a null buffer.
    PutCaret(engine, lines[1], 1, 0);
    CHECK(CopyLine(engine, WLM_GETLINETEXT, 20).Answer == 0);
    CHECK(engine.Send(WLM_GETLINETEXT, 20, 0) == 0);
}

TEST_CASE("a line's length leaves out the end mark of the last line") {
    const EngineWindow fresh;
    CHECK(fresh.Send(WLM_GETLINELENGTH, 0, 0) == 0);
    const EngineWindow engine;
    AddParagraphs(engine, {L"abc", L"", L"defgh"});
    // Index 3 is the closing line, which holds only the end mark, and 9 lies past the document;
    // both give 0, just as an empty paragraph does.
    const std::pair<LPARAM, LRESULT> cases[] = {{0, 3}, {1, 0}, {2, 5}, {3, 0}, {9, 0}};
    for (const auto& [index, length] : cases) {
        CAPTURE(index);
        CHECK(engine.Send(WLM_GETLINELENGTH, 0, index) == length);
    }
}

TEST_CASE("characters are written over the caret line only while they stay within its text") {
    EngineWindow engine(WLS_INPUTNOTIFY);
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"0123456789"});
    const std::wstring text = L"abcdef";
    const auto send = [&](size_t count) {
        return engine.Send(WLM_OVERWRITETEXT, count, reinterpret_cast<LPARAM>(text.data()));
    };
    PutCaret(engine, lines[0], 0, 6);
    engine.TakeCodes();
    // From column 6 only four of the ten characters are left. Five are refused as a whole: nothing
    // is written up to the end, and the parent hears nothing.
    CHECK(send(5) == 0);
    CHECK(TextOfLine(engine, lines[0]) == L"0123456789");
    CHECK(engine.TakeCodes().empty());
    CHECK(send(4) == 1);
    CHECK(TextOfLine(engine, lines[0]) == L"012345abcd");
    CHECK(engine.TakeCodes() == Codes{WLN_MODIFIED});
    CHECK(engine.Send(WLM_GETMODIFIED) == 1);
    CHECK(engine.Send(WLM_OVERWRITETEXT, 1, 0) == 0);
    // The end mark of the last line is not text.
    PutCaret(engine, kClosingLine, 1, 0);
    // The closing line has no text to write over, so even a single character is refused.
    CHECK(send(1) == 0);
    CHECK(Check(engine).empty());
}

TEST_CASE("the document's text ends its lines as plain text does, and is cut to the room given") {
    const EngineWindow fresh;
    CHECK(fresh.Send(WM_GETTEXTLENGTH) == 1);
    CHECK(DocumentText(fresh, 10) == L"");

    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"ab", L"cd", L"ef"});
    {
        HeldRow row(engine.Window());
        LineAt(*row, lines[1])->Set(LineFlag::ManualPageBreak);
        // A soft wrap joins its line to the next without a line end.
        LineAt(*row, lines[2])->Set(LineFlag::ParagraphEnd, false);
        LineAt(*row, lines[2])->Set(LineFlag::Wrapped);
    }
    size_t answer = 0;
    // The page break adds a form feed after the line end of its own line. The third line is
    // soft-wrapped, so no line end follows "ef". That makes 11 characters, and the answer of 12
    // includes the NUL.
    CHECK(DocumentText(engine, 40, &answer) == L"ab\r\ncd\r\n\fef");
    CHECK(answer == 12);
    // A line end goes in whole or not at all, and what fits of the next line follows.
    const struct {
        size_t Capacity;
        std::wstring Text;
        size_t Answer;
    } cut[] = {{0, L"(no NUL)", 1}, {1, L"", 1},       {2, L"a", 2},
               {4, L"abc", 4},      {5, L"ab\r\n", 5}, {8, L"ab\r\ncd\f", 8}};
    // With room for 4 there are three characters: after "ab" one place is left, too little for the
    // line end, so "c" takes it. With room for 8 the second line end is dropped in the same way
    // and the form feed fits. At 0 nothing is written, yet the answer is 1.
    for (const auto& [capacity, text, expected] : cut) {
        CAPTURE(capacity);
        CHECK(DocumentText(engine, capacity, &answer) == text);
        CHECK(answer == expected);
    }
}

TEST_CASE("marking all lines makes every line but the last a paragraph end or a soft wrap") {
    EngineWindow engine(WLS_INPUTNOTIFY);
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"a", L"b"});
    const u16 closing = FlagsOfLine(engine, kClosingLine);
    // Keeps just the two bits that say how a line ends, so that other flags of a line cannot
    // disturb the comparison.
    const auto ends = [](u16 flags) { return flags & (0x08 | 0x10); };
    engine.TakeCodes();
    CHECK(engine.Send(WLM_MARKALLLINES, 0) == 0);
    for (const LineAddr line : lines) CHECK(ends(FlagsOfLine(engine, line)) == 0x08);
    CHECK(FlagsOfLine(engine, kClosingLine) == closing);
    // The lines were paragraph ends from the start, yet the parent is told of a modification. The
    // second message does change them and stays silent, since the document already counts as
    // modified.
    CHECK(engine.TakeCodes() == Codes{WLN_MODIFIED});
    CHECK(engine.Send(WLM_MARKALLLINES, 7) == 0);
    for (const LineAddr line : lines) CHECK(ends(FlagsOfLine(engine, line)) == 0x10);
    CHECK(engine.TakeCodes().empty());
}

TEST_CASE("laying the document out again wraps it even with word wrap off, and puts the caret at the start") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"one two three four five six seven eight nine ten"});
    {
        HeldRow row(engine.Window());
        // The width is made too narrow for the paragraph, and the caret is moved off column 0 so
        // that its return to the start can be seen.
        row->View.TextWidthPx = 100;
        row->View.TextWidth = 200;
        row->View.CaretColumn = 5;
    }
    {
        HeldInstance instance(engine.Window());
        instance->View.StateFlags.Set(StateFlag::Locked);
    }
    // The answer is 0 whether or not the layout was done, so the count of lines has to tell: while
    // the view is locked it stays at 2, the paragraph and the closing line.
    CHECK(engine.Send(WLM_REFORMATALL) == 0);
    CHECK(engine.Send(WLM_GETLINECOUNT) == 2);
    HeldInstance(engine.Window())->View.StateFlags.Clear(StateFlag::Locked);

    CHECK(engine.Send(WLM_REFORMATALL) == 0);
    CHECK(engine.Send(WLM_GETLINECOUNT) > 2);
    CHECK(engine.Send(WLM_GETWORDWRAP) == 0);
    const auto* caret = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS));
    // The inner parentheses make one value of the condition, because doctest's CHECK cannot take
    // an && apart.
    CHECK((caret->First == 0 && caret->Second == 0));
    CHECK(Check(engine).empty());
}

TEST_CASE("copying needs a selection or a picture at the caret, pasting a known format and an editable view") {
    const EngineWindow engine;
    AddParagraphs(engine, {L"0123456789"});
    CHECK(engine.Send(WLM_CANCOPY) == 0);
    {
        HeldRow row(engine.Window());
        // The extent of the selection and the flag that says there is one are separate, so both
        // are set.
        row->Selection = {.AnchorColumn = 0, .AnchorLine = 0, .EndColumn = 4, .EndLine = 0};
        row->View.StateFlags.Set(StateFlag::Selection);
    }
    CHECK(engine.Send(WLM_CANCOPY) == 1);
    HeldInstance(engine.Window())->View.StateFlags.Set(StateFlag::Locked);
    CHECK(engine.Send(WLM_CANCOPY) == 0);
    HeldInstance(engine.Window())->View.StateFlags.Clear(StateFlag::Locked);

    // This is the clipboard of the whole desktop: it is emptied first, so that a format left by
    // another program cannot decide the answer, and emptied again at the end.
    REQUIRE(OpenClipboard(engine.Window()));
    EmptyClipboard();
    CloseClipboard();
    CHECK(engine.Send(WLM_CANPASTE) == 0);
    REQUIRE(OpenClipboard(engine.Window()));
    const UINT fragment = RegisterClipboardFormatW(L"Wordloom");
    // The block's contents are never filled in, so the answer can only rest on the format being
    // present. Once SetClipboardData succeeds the system owns the block, and the test must not
    // free it.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    REQUIRE(SetClipboardData(fragment, block));
    CloseClipboard();
    CHECK(engine.Send(WLM_CANPASTE) == 1);
    engine.Send(WLM_SETREADONLY, 1);
    CHECK(engine.Send(WLM_CANPASTE) == 0);
    REQUIRE(OpenClipboard(engine.Window()));
    EmptyClipboard();
    CloseClipboard();
}

TEST_CASE("a selection made from the caret is reported by its extent and its start, the caret staying put") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"0123456789", L"a", L"b", L"c", L"defg", L"h"});
    PutCaret(engine, lines[0], 0, 3);
    REQUIRE(engine.Send(WLM_SELECTFROMCARET, 5, 0) == 1);
    // Without a selection the extent and start messages answer 0, which as a pointer would be
    // null; hence the check before the cell is read.
    const auto cell = [&](UINT message) {
        const auto* reply = reinterpret_cast<const ReplyCell*>(engine.Send(message));
        REQUIRE(reply);
        return std::pair(reply->First, reply->Second);
    };
    // The start reported is the end away from the caret, 3 + 5 = 8. In a cell the first number is
    // the column and the second the line.
    CHECK(cell(WLM_GETSELSTART) == std::pair(8u, 0u));
    CHECK(cell(WLM_GETSELEXTENT) == std::pair(5u, 0u));
    CHECK(cell(WLM_GETCARETPOS) == std::pair(3u, 0u));
    {
        HeldRow row(engine.Window());
        row->Selection = {.AnchorColumn = 4, .AnchorLine = 2, .EndColumn = 1, .EndLine = 5};
    }
    // Over several lines the first number is the end's own column, 1, and not a difference of
    // columns; the second is the distance in lines, 5 - 2 = 3.
    CHECK(cell(WLM_GETSELEXTENT) == std::pair(1u, 3u));
    // Above the first line there is nothing to reach, and the selection is gone.
    CHECK(engine.Send(WLM_SELECTFROMCARET, 0, -1) == 0);
    CHECK(engine.Send(WLM_GETSELEXTENT) == 0);
    CHECK(engine.Send(WLM_GETSELSTART) == 0);
}

TEST_CASE("a tab sent by message ends the selection and goes in at the caret") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"ab"});
    PutCaret(engine, lines[0], 0, 1);
    REQUIRE(engine.Send(WLM_SELECTFROMCARET, 1, 0) == 1);
    CHECK(engine.Send(WLM_INSERTTAB) == 1);
    CHECK(engine.Send(WLM_GETSELEXTENT) == 0);
    // The "b" that was selected is still there: the tab does not replace the selection but goes in
    // at column 1, where the caret had stayed.
    CHECK(TextOfLine(engine, lines[0]) == L"a\tb");
    CHECK(Check(engine).empty());
}

TEST_CASE("setting the text replaces the whole document in the format it had, unless the view is read-only") {
    const EngineWindow engine;
    AddParagraphs(engine, {L"old", L"lines"});
    const auto text = [&] {
        std::array<wchar_t, 64> buffer{};
        engine.Send(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
        return std::wstring(buffer.data());
    };
    CHECK(engine.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"new\rtext\nstays")) == 1);
    // A carriage return starts a new paragraph and comes back as a full line end, while a lone
    // line feed stays in the text as a character. The length is therefore 3 + 2 + 4 + 1 + 5 = 15,
    // and one more for the end mark.
    CHECK(text() == L"new\r\ntext\nstays");
    // The length counts the end mark too.
    CHECK(engine.Send(WM_GETTEXTLENGTH) == 16);
    CHECK(Check(engine).empty());
    engine.Send(WLM_SETREADONLY, 1);
    CHECK(engine.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"other")) == 0);
    CHECK(text() == L"new\r\ntext\nstays");
}

TEST_CASE("a string goes in at the caret, and nothing goes in while a field is edited in place") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"0123"});
    PutCaret(engine, lines[0], 0, 2);
    CHECK(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"ab")) == 1);
    CHECK(TextOfLine(engine, lines[0]) == L"01ab23");
    // The Locked flag alone stands in for the field being edited; no field is opened.
    HeldInstance(engine.Window())->View.StateFlags.Set(StateFlag::Locked);
    CHECK(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"cd")) == 0);
    HeldInstance(engine.Window())->View.StateFlags.Clear(StateFlag::Locked);
    CHECK(TextOfLine(engine, lines[0]) == L"01ab23");
    CHECK(Check(engine).empty());
}

TEST_CASE("select all needs a caret in read-only mode; the selected paragraphs take protection and screen-only") {
    const EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"one", L"two"});
    // Without a selection both messages answer 0 and leave the caret's paragraph as it was.
    CHECK(engine.Send(WLM_SETPARAEDITABLE, 0) == 0);
    CHECK(engine.Send(WLM_SETPARASCREENONLY, 1) == 0);
    CHECK((FlagsOfLine(engine, lines[0]) & (0x1000 | 0x2000)) == 0);

    engine.Send(WLM_SETREADONLY, 1);
    CHECK(engine.Send(WLM_SELECTALL) == 0);
    CHECK(engine.Send(WLM_GETSELEXTENT) == 0);
    engine.Send(WLM_SETREADONLYCARET, 1);
    CHECK(engine.Send(WLM_SELECTALL) == 1);
    // Both modes are undone before the paragraphs are changed, and everything is selected again
    // for that.
    engine.Send(WLM_SETREADONLYCARET, 0);
    engine.Send(WLM_SETREADONLY, 0);

    REQUIRE(engine.Send(WLM_SELECTALL) == 1);
    CHECK(engine.Send(WLM_SETPARAEDITABLE, 0) == 1);
    CHECK(engine.Send(WLM_SETPARASCREENONLY, 1) == 1);
    // The two messages run in opposite senses: 0 for editable sets its bit, while 1 for
    // screen-only sets the other. Both bits are checked together in each paragraph, and the
    // reverse pair of values must clear them again.
    for (const LineAddr line : lines) CHECK((FlagsOfLine(engine, line) & (0x1000 | 0x2000)) == (0x1000 | 0x2000));
    CHECK(engine.Send(WLM_SETPARAEDITABLE, 1) == 1);
    CHECK(engine.Send(WLM_SETPARASCREENONLY, 0) == 1);
    for (const LineAddr line : lines) CHECK((FlagsOfLine(engine, line) & (0x1000 | 0x2000)) == 0);
    CHECK(Check(engine).empty());
}
