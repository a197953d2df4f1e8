/*
 * Drives Delete and Backspace through small documents and compares the lines' texts, the caret and
 * the counts afterwards. The fixture's two key methods also check the document's soundness after
 * each press, so a test need only state what the key should have changed. Cases cover plain
 * characters, pictures, joins of lines, marked text and overwrite mode. The last one lets the
 * parent destroy the window during an edit, and there a range deletion and an insertion are tried
 * as well.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "edit/delete_keys.h"
#include "edit/range_delete.h"
#include "edit/text_insert.h"
#include "include/engine_notifications.h"
#include "tests/edit/edit_fixture.h"
#include "tests/support/check_document.h"

namespace {

using TextList = std::vector<std::wstring>;

class KeysFixture : public EditFixture {
public:
    // The answer is true in the tests below even where the key is refused or finds nothing to
    // delete, so it proves little: a test must look at the text, the count or the Modified flag
    // too.
    bool Delete() {
        const bool done = TextDeleteForward(engine, WithUndo::No);
        CHECK_SOUND(*this);
        return done;
    }
    bool Backspace() {
        const bool done = TextDeleteBackward(engine, WithUndo::No);
        CHECK_SOUND(*this);
        return done;
    }
    void Overwrite() { View.DisplayFlags.Clear(DisplayFlag::Insert); }

    // The same specs fill a line and serve as the expected runs, so both sides carry the fixture's
    // font.
    RunSpec TextRun(u16 length) const { return {.Length = length, .Format = {.Font = Font}}; }
    // The codes 2 and 3 act as marks of marked text only in a run of this type; in a text run they
    // are plain characters.
    RunSpec TabRun() const { return {.Type = RunType::Tab, .Length = 1, .Format = {.Font = Font}}; }

    // A picture run with an object record of its own, which goes with the run.
    void GivePicture(LineAddr at, const std::wstring& text, u16 column) {
        // The three runs must cover the text exactly: for three characters and column 1 the
        // lengths are 1, 1 and 3 - 1 - 1 = 1.
        FillLine(at, text,
                 {TextRun(column),
                  {.Type = RunType::Picture, .Length = 1},
                  TextRun(static_cast<u16>(text.size() - column - 1))});
        const VHandle object = VMemAlloc(Heap, sizeof(ObjectHead));
        REQUIRE(object != VHandle::None);
        const LineRef line = LineAt(engine, at);
        // The run is looked up by its column, as filling the line does not hand back the address
        // of its record.
        const RunPosition found = LineFindRun(engine, *line, column);
        RunAt(engine, found.Run)->ObjectHandle = object;
    }
};

}  // namespace

TEST_CASE_FIXTURE(KeysFixture, "The end mark and the start of the document are never deleted") {
    // The closing line is the whole document here, so column 2 stands right in front of the end
    // mark.
    ClosingText(L"ab");
    Caret(0, 2);
    CHECK(Delete());
    Caret(0, 0);
    CHECK(Backspace());
    CHECK(Texts() == TextList{L"ab" + Mark()});
}

TEST_CASE_FIXTURE(KeysFixture, "Delete takes the character at the caret, Backspace the one before it") {
    // The escape takes all four digits: this is the one character U+0119 between a and z, not a
    // code 1 followed by "19".
    Paragraphs({L"a\x0119z"});
    Caret(0, 1);
    CHECK(Delete());
    CHECK(Texts() == TextList{L"az", Mark()});
    CHECK(Backspace());
    CHECK(Texts() == TextList{L"z", Mark()});
    CHECK(View.CaretColumn == 0);
}

TEST_CASE_FIXTURE(KeysFixture, "Placeholder codes typed as text are deleted as text") {
    Paragraphs({std::wstring(L"a\x01\x02\x03\x04\x06z")});
    Caret(0, 1);
    // The caret stays at column 1 while the text closes up, so five presses take the five codes
    // and leave the z.
    for (int key = 0; key < 5; ++key) CHECK(Delete());
    CHECK(Texts() == TextList{L"az", Mark()});
}

TEST_CASE_FIXTURE(KeysFixture, "A picture goes with its run and its object, by Delete and by Backspace") {
    const std::vector<LineAddr> lines = Paragraphs({L"a\x04z", L"b\x04y"});
    GivePicture(lines[0], L"a\x04z", 1);
    GivePicture(lines[1], L"b\x04y", 1);
    // Overwrite mode removes an object as well: a blank would leave it without its character.
    SUBCASE("in insert mode") {}
    SUBCASE("in overwrite mode") {
        Overwrite();
    }
    Caret(0, 1);
    CHECK(Delete());
    // Column 2 is behind the picture, so Backspace takes the one at column 1.
    Caret(1, 2);
    CHECK(Backspace());
    CHECK(Texts() == TextList{L"az", L"by", Mark()});
    // The text runs on both sides of the picture, one character each, have become a single run of
    // two.
    CHECK(RunsOfLine(lines[0]) == std::vector<RunSpec>{TextRun(2)});
}

TEST_CASE_FIXTURE(KeysFixture,
                  "Delete at a paragraph's end keeps the next line's record, padding a caret past the end") {
    const std::vector<LineAddr> lines = Paragraphs({L"abc", L"def"});
    LineAt(engine, lines[1])->SetAlign(Alignment::Right);
    LineAt(engine, lines[1])->Kind = ParaKind::Heading;
    // The text ends at column 3, so three blanks fill the gap and "def" begins at the caret's
    // column 6.
    Caret(0, 6);
    CHECK(Delete());
    CHECK(Texts() == TextList{L"abc   def", Mark()});
    // The second line's record takes the joined text, which is why its alignment and kind survive
    // and not those of the first.
    CHECK(View.CaretLineAddr() == lines[1]);
    CHECK(View.CaretColumn == 6);
    CHECK(View.LineCount == 2);
    CHECK(LineAt(engine, lines[1])->Align() == Alignment::Right);
    CHECK(LineAt(engine, lines[1])->Kind == ParaKind::Heading);
    CHECK(View.DocHeight == HeightSum());
}

TEST_CASE_FIXTURE(KeysFixture, "Overwrite mode blanks the character under the caret, except the line's last") {
    Paragraphs({L"abc"});
    Overwrite();
    Caret(0, 1);
    CHECK(Delete());
    CHECK(Texts() == TextList{L"a c", Mark()});
    // The c is the line's last character: it is removed, not blanked, and the line shrinks from "a
    // c" to "a ".
    Caret(0, 2);
    CHECK(Delete());
    CHECK(Texts() == TextList{L"a ", Mark()});
    // At the line end overwrite mode joins nothing.
    CHECK(Delete());
    CHECK(Count() == 2);
}

TEST_CASE_FIXTURE(KeysFixture, "Backspace past the end steps back without touching the text") {
    Paragraphs({L"ab"});
    Caret(0, 5);
    const i32 x = View.CaretX;
    CHECK(Backspace());
    CHECK(View.CaretColumn == 4);
    // Past the text each column is as wide as a blank, so one step back takes one blank's width on
    // the screen off the x.
    CHECK(View.CaretX == x - Measured(Font, L" ").Screen);
    CHECK(Texts() == TextList{L"ab", Mark()});
}

TEST_CASE_FIXTURE(KeysFixture, "Backspace at a line's start joins it to the line above, which goes") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab", L"cd"});
    Caret(1, 0);
    // The caret's y is set to match its line, one line down, so that the join can be seen to bring
    // it back to 0.
    View.CaretY = LineAt(engine, lines[0])->Height();

    SUBCASE("in insert mode the caret line's record takes the text") {
        CHECK(Backspace());
        CHECK(Texts() == TextList{L"abcd", Mark()});
        CHECK(View.CaretLineAddr() == lines[1]);
        CHECK(View.CaretLine == 0);
        CHECK(View.CaretColumn == 2);
        // The caret lands where the two texts meet, at column 2 of the first line, and its y loses
        // the height of the line that went.
        CHECK(View.CaretY == 0);
    }
    SUBCASE("in overwrite mode the caret only goes to the end of the line above") {
        Overwrite();
        CHECK(Backspace());
        CHECK(Texts() == TextList{L"ab", L"cd", Mark()});
        CHECK(View.CaretLineAddr() == lines[0]);
        CHECK(View.CaretColumn == 2);
    }
    SUBCASE("a protected line above refuses") {
        LineAt(engine, lines[0])->Set(LineFlag::Protected);
        CHECK(Backspace());
        // Two paragraphs and the closing line: nothing was joined, although the key answered true.
        CHECK(Count() == 3);
        CHECK_FALSE(View.StateFlags.Has(StateFlag::Modified));
    }
}

TEST_CASE_FIXTURE(KeysFixture, "A manual page break on the line above survives a Backspace join") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab", L"cd", L"ef"});
    // The line above holds the manual break and the caret's line an automatic one. The join keeps
    // the caret line's record, so the manual break has to be carried over to it while the
    // automatic one goes. With one break fewer, the pages drop from 3 to 2 and the caret's page
    // from 1 to 0.
    LineAt(engine, lines[0])->Set(LineFlag::ManualPageBreak);
    LineAt(engine, lines[1])->Set(LineFlag::AutoPageBreak);
    View.PageCount = 3;
    View.CaretPage = 1;
    Caret(1, 0);
    CHECK(Backspace());
    const LineRef joined = LineAt(engine, lines[1]);
    CHECK(joined->Has(LineFlag::ManualPageBreak));
    CHECK_FALSE(joined->Has(LineFlag::AutoPageBreak));
    CHECK(View.PageCount == 2);
    CHECK(View.CaretPage == 0);
}

TEST_CASE_FIXTURE(KeysFixture, "A join that would make a line too long is refused with nothing changed") {
    // Each half fits in a line, but the 10000 characters of both do not. Delete tries the join
    // from the first line and Backspace from the second.
    const std::wstring half(5000, L'x');
    Paragraphs({half, half});
    Caret(0, 5000);
    CHECK(Delete());
    Caret(1, 0);
    CHECK(Backspace());
    CHECK(Count() == 3);
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Modified));
}

TEST_CASE_FIXTURE(KeysFixture, "Marked text moves between lines at its marks, and a line left with its marks goes") {
    // The literal is split because c is a hexadecimal digit: unsplit, the escape would swallow it
    // and give one character, 0x3C.
    const std::vector<LineAddr> lines =
        Paragraphs({L"ab\x03"
                    L"c",
                    L"\x02xy\x03"});
    FillLine(lines[0],
             L"ab\x03"
             L"c",
             {TextRun(2), TabRun(), TextRun(1)});
    FillLine(lines[1], L"\x02xy\x03", {TabRun(), TextRun(2), TabRun()});

    SUBCASE("Backspace behind the opening mark pushes it up in front of the closing mark above") {
        Caret(1, 1);
        CHECK(Backspace());
        CHECK(View.CaretLine == 0);
        // The moved "xy" stands behind "ab", so the caret follows it to column 2 + 2 = 4.
        CHECK(View.CaretColumn == 4);
    }
    SUBCASE("Delete on the closing mark pulls it up") {
        Caret(0, 2);
        CHECK(Delete());
    }
    CHECK(Texts() == TextList{L"abxy\x03"
                              L"c",
                              Mark()});
    // The text now stands in the first place but in the second line's record, whichever of the two
    // keys moved it.
    CHECK(View.CaretLineAddr() == lines[1]);
}

TEST_CASE_FIXTURE(KeysFixture, "Marked text of the closing line moves without its end mark, and the line stays") {
    const std::vector<LineAddr> lines =
        Paragraphs({L"ab\x03"
                    L"c"});
    FillLine(lines[0],
             L"ab\x03"
             L"c",
             {TextRun(2), TabRun(), TextRun(1)});
    // The last run holds x, y and the end mark together, so the move has to split it and leave the
    // end mark behind.
    FillLine(kClosingLine, L"\x02xy" + Mark(), {TabRun(), TextRun(3)});
    // Refilling the lines can change their heights, so the document's height is summed again
    // before the key is pressed.
    View.DocHeight = HeightSum();
    SUBCASE("Delete on the closing mark above") {
        Caret(0, 2);
        CHECK(Delete());
    }
    SUBCASE("Backspace behind the opening mark") {
        Caret(1, 1);
        CHECK(Backspace());
    }
    CHECK(Texts() == TextList{L"abxy\x03"
                              L"c",
                              L"\x02" + Mark()});
    // The closing line keeps its opening mark and its end mark. It is not removed as an ordinary
    // line left with only its marks would be.
    CHECK(View.LineCount == 2);
}

TEST_CASE_FIXTURE(KeysFixture, "Marked text stays where it is when no line can take it") {
    SUBCASE("Backspace: the closing mark above ends its line") {
        const std::vector<LineAddr> lines = Paragraphs({L"ab\x03", L"\x02xy\x03"});
        FillLine(lines[0], L"ab\x03", {TextRun(2), TabRun()});
        FillLine(lines[1], L"\x02xy\x03", {TabRun(), TextRun(2), TabRun()});
        Caret(1, 1);
        CHECK(Backspace());
        CHECK(Texts() == TextList{L"ab\x03", L"\x02xy\x03", Mark()});
        CHECK(View.CaretLine == 1);
    }
    SUBCASE("Delete: the closing line has no line after it") {
        const std::vector<LineAddr> lines = Paragraphs({L"\x02xy\x03"});
        FillLine(lines[0], L"\x02xy\x03", {TabRun(), TextRun(2), TabRun()});
        FillLine(kClosingLine, L"ab\x03" + Mark(), {TextRun(2), TabRun(), TextRun(1)});
        View.DocHeight = HeightSum();
        Caret(1, 2);
        CHECK(Delete());
        CHECK(Texts() == TextList{L"\x02xy\x03", L"ab\x03" + Mark()});
    }
    // Holds for both keys: a refused move must not mark the document as modified.
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Modified));
}

TEST_CASE_FIXTURE(KeysFixture, "With word wrap on a join is laid out again") {
    Paragraphs({L"aaa bbb", L"ccc ddd"});
    View.DisplayFlags.Set(DisplayFlag::WordWrap);
    // The width just holds "aaa bbbccc ", so of the joined text only "ddd" must go on to a new
    // line.
    WrapAt(Measured(Font, L"aaa bbbccc ").Device);
    Caret(0, 7);
    CHECK(Delete());
    CHECK(Texts() == TextList{L"aaa bbbccc ", L"ddd", Mark()});
    // The first line now ends by wrapping and no longer ends a paragraph.
    CHECK(Ends()[0] == Flags<LineFlag>(LineFlag::Wrapped));
    CHECK(View.DocHeight == HeightSum());
}

TEST_CASE_FIXTURE(KeysFixture, "A placeholder's code in a text run gives the caret that run's format, as text does") {
    const u16 other = AddFont(L"Courier New", 48);
    const std::vector<LineAddr> lines = Paragraphs({L"a\x04z"});
    // The second run covers both the code 4 and the z. Once the a is deleted the caret stands in
    // front of the code, and must take this run's font and the thin caret of text, not those of an
    // object.
    FillLine(lines[0], L"a\x04z", {TextRun(1), {.Length = 2, .Format = {.Font = other}}});
    Caret(0, 0);
    CHECK(Delete());
    CHECK(View.CurFont == other);
    CHECK(View.CurRunType == RunType::Text);
    CHECK(View.CaretWidth == kThinCaret);
}

TEST_CASE_FIXTURE(KeysFixture, "A parent that destroys the window on the first change stops the edit there") {
    ParentWindow& parent = Listen();
    const HWND window = engine.Window;
    parent.Answer([window](Notification notification) {
        if (notification.Code == WLN_MODIFIED) DestroyWindow(window);
        return 0;
    });
    Paragraphs({L"abc", L"def"});
    // From here each of the four edits would change the text: Delete would take the d, Backspace
    // would join the lines, the range would leave "aef" and the insertion would part the line at
    // its \r.
    Caret(1, 0);
    SUBCASE("Delete") {
        CHECK(Delete());
    }
    SUBCASE("Backspace") {
        CHECK(Backspace());
    }
    SUBCASE("a range") {
        Select({0, 1}, {1, 1});
        // The range deletion reports the stop as Refused, while the keys and the insertion still
        // answer true.
        CHECK(TextDeleteRange(engine, Announce::Yes, WithUndo::No) == DeleteOutcome::Refused);
    }
    SUBCASE("an insertion") {
        CHECK(TextInsertString(engine, L"x\ry", {}));
    }
    CHECK(Texts() == TextList{L"abc", L"def", Mark()});
    // Checked here as well, because the range and the insertion do not go through the fixture's
    // key methods.
    CHECK_SOUND(*this);
}
