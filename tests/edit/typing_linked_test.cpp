/*
 * Drives TypeChar and the insertion beneath it on an engine window, then reads back lines, runs,
 * caret, state flags and the codes sent to the parent. A test lays lines down with MakeLines,
 * whose last two arguments place the caret, adjusts the view through a held row, types and
 * compares. Tests that look at codes call TakeCodes just before typing, so that codes from the
 * setup are not counted. The type-ahead tests first post key messages; one typed character then
 * draws waiting ones from the queue, and DropQueuedKeys takes away the rest.
 */
#include <windows.h>

#include <algorithm>
#include <string>

#include "core/document/line_storage.h"
#include "core/fonts/font_find.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/measure/line_position.h"
#include "edit/caret_places.h"
#include "edit/tab_insert.h"
#include "edit/typing.h"
#include "include/engine/styles.h"
#include "tests/edit/typing_fixture.h"
#include "tests/support/check_document.h"

namespace {

// True does not say that the text went in: TypeChar also answers true for a character it refuses,
// as the tests of protected and full lines show by finding the text unchanged.
bool Type(TypingWindow& window, std::wstring_view text) {
    HeldRow row = window.Row();
    for (const wchar_t character : text) {
        if (!TypeChar(*row, character, WithUndo::Yes)) return false;
    }
    return true;
}

u16 CaretColumn(TypingWindow& window) {
    HeldRow row = window.Row();
    return row->View.CaretColumn;
}

u16 Length(const std::vector<RunSpec>& runs) {
    u16 length = 0;
    for (const RunSpec& run : runs) length = static_cast<u16>(length + run.Length);
    return length;
}

// A font of the document in the character set of the current one.
u16 FontOf(TypingWindow& window, const wchar_t* face, u16 quarterPoints) {
    HeldRow row = window.Row();
    FontParam param{.Size = quarterPoints};
    wcscpy_s(param.Font.lfFaceName, face);
    param.Font.lfCharSet = static_cast<BYTE>(row->Doc.Fonts->At(row->View.CurFont)->CharSet);
    const u16 font = FontTableFindOrAdd(*row, &param, {}, FontSizeMode::QuarterPoints);
    REQUIRE(font != kFontFailed);
    return font;
}

// Posted keys that the typing left in the queue, taken away.
void DropQueuedKeys(HWND window) {
    MSG message;
    // The body is empty because PM_REMOVE takes the message out in the condition itself. The range
    // covers WM_KEYDOWN as well as WM_CHAR.
    while (PeekMessageW(&message, window, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
}

}  // namespace

TEST_CASE("Typed characters join the run before the caret and the caret moves on by their width") {
    for (const bool wrap : {false, true}) {
        CAPTURE(wrap);
        TypingWindow window;
        window.MakeLines({L"ab"}, 0, 1);
        window.Row()->View.DisplayFlags.Set(DisplayFlag::WordWrap, wrap);
        REQUIRE(Type(window, L"xyz"));
        CHECK(window.Texts()[0] == L"axyzb");
        CHECK(window.Runs(0).size() == 1);
        CHECK(CaretColumn(window) == 4);
        HeldRow row = window.Row();
        // The caret's x is compared with a fresh measurement of column 4 (1 + 3 typed), so moving
        // it on by character widths must end where measuring the line does.
        CHECK(row->View.CaretX == LineCharToX(*row, CaretLineOf(*row), 4));
        CHECK(row->View.StateFlags.Has(StateFlag::Modified));
    }
}

TEST_CASE("The first edit tells the parent once that the document changed") {
    using Edit = bool (*)(Engine&);
    const Edit edits[] = {
        [](Engine& engine) { return TypeChar(engine, L'x', WithUndo::No); },
        [](Engine& engine) { return TextInsertBreak(engine, {}); },
        [](Engine& engine) { return TextInsertLineAbove(engine, WithUndo::No); },
        [](Engine& engine) { return TextInsertTab(engine, Interactive::No, WithUndo::No); },
    };
    for (const Edit edit : edits) {
        TypingWindow window(WLS_INPUTNOTIFY);
        window.Window().TakeCodes();
        // The second edit finds the document already modified. As the codes were emptied
        // beforehand, a count of 1 after both edits shows that the notice was not repeated.
        for (int twice = 0; twice < 2; ++twice) {
            HeldRow row = window.Row();
            REQUIRE(edit(*row));
        }
        CHECK(std::ranges::count(window.Window().TakeCodes(), WLN_MODIFIED) == 1);
    }
}

TEST_CASE("Overwrite mode replaces the character at the caret and lengthens the line only at its end") {
    TypingWindow window;
    window.MakeLines({L"abcd"}, 0, 1);
    {
        HeldRow row = window.Row();
        row->View.DisplayFlags.Clear(DisplayFlag::Insert);
    }
    // From column 1, X, Y and Z replace b, c and d. W finds the caret at the end of the line and
    // is added, so the length goes from 4 to 5.
    REQUIRE(Type(window, L"XYZW"));
    CHECK(window.Texts()[0] == L"aXYZW");
    CHECK(Length(window.Runs(0)) == 5);
    // On the last line the end mark is never overwritten.
    window.PutCaret(1, 0);
    REQUIRE(Type(window, L"ef"));
    CHECK(window.Texts()[1] == L"ef");
    CHECK(window.Check().empty());
}

TEST_CASE("Typing past the end of a line fills the gap with blanks") {
    for (const u32 line : {0u, 1u}) {
        CAPTURE(line);
        TypingWindow window;
        window.MakeLines({L"0123456789"}, line, 20);
        if (line == 1) {
            HeldRow row = window.Row();
            REQUIRE(TextInsertAtCaret(*row, L"0123456789", RunType::Text));
            row->View.CaretColumn = 20;
        }
        REQUIRE(Type(window, L"x"));
        // Ten characters and a caret at column 20 leave columns 10 to 19 as the gap, hence ten
        // blanks; x lands in column 20 and the caret goes to 21.
        CHECK(window.Texts()[line] == L"0123456789" + std::wstring(10, L' ') + L"x");
        CHECK(CaretColumn(window) == 21);
        CHECK(window.Check().empty());
    }
}

TEST_CASE("A character in another format makes a run of its own, and the parent hears what differs") {
    enum class Change : u8 { Style, Color, Size, Face, None };
    const struct {
        const char* Name;
        Change What;
        std::vector<int> Codes;
    } cases[] = {
        {"bold", Change::Style, {WLN_CHARFORMATCHANGED}},
        {"colour", Change::Color, {WLN_CHARFORMATCHANGED}},
        {"size", Change::Size, {WLN_FONTCHANGED}},
        {"face", Change::Face, {WLN_FONTINFOCHANGED}},
        {"same", Change::None, {}},
    };
    for (const auto& [name, what, codes] : cases) {
        CAPTURE(std::string_view(name));
        TypingWindow window;
        window.MakeLines({L"ab"}, 0, 2);
        // Starting from the run's own format keeps the other fields equal, so a case differs in
        // one field, and "same" in none.
        CharFormat format = window.Runs(0)[0].Format;
        if (what == Change::Style) format.Style = static_cast<u8>(CharStyle::Bold);
        if (what == Change::Color) format.Color = static_cast<u8>(format.Color + 1);
        // Sizes are in quarter points: 4 * 20 asks for 20 points.
        if (what == Change::Size) format.Font = FontOf(window, L"Tahoma", 4 * 20);
        if (what == Change::Face) format.Font = FontOf(window, L"Courier New", 4 * 10);
        {
            HeldRow row = window.Row();
            row->View.CurStyle = format.Style;
            row->View.CurColor = format.Color;
            row->View.CurFont = format.Font;
        }
        window.Window().TakeCodes();
        REQUIRE(Type(window, L"c"));
        const Codes sent = window.Window().TakeCodes();
        // Compared both ways: an expected code must be there and the others of the three must not,
        // so a size change may not also be reported as a character format change.
        for (const int code : {WLN_CHARFORMATCHANGED, WLN_FONTCHANGED, WLN_FONTINFOCHANGED}) {
            CHECK(Contains(sent, code) == Contains(codes, code));
        }
        const std::vector<RunSpec> runs = window.Runs(0);
        // In the "same" case c joins "ab" and the run has length 3. Otherwise "ab" keeps its run
        // of 2 and c starts a second run of length 1.
        CHECK(runs.back() == RunSpec{RunType::Text, static_cast<u16>(codes.empty() ? 3 : 1), format});
        CHECK(runs.size() == (codes.empty() ? 1u : 2u));
        CHECK(window.Check().empty());
    }
}

TEST_CASE("Typing ends a selection that it does not replace, and types at the caret") {
    TypingWindow window;
    window.MakeLines({L"abcd"}, 0, 1);
    {
        HeldRow row = window.Row();
        // With the flag cleared, the selected "bc" stays in the text. The last test selects the
        // same columns, leaves the flag alone and gets "axd" instead.
        row->View.PaneFlags.Clear(PaneFlag::ReplaceSelection);
        row->Selection.AnchorLine = 0;
        row->Selection.AnchorColumn = 3;
        row->Selection.EndLine = 0;
        row->Selection.EndColumn = 1;
        row->View.StateFlags.Set({StateFlag::Selection, StateFlag::Consent});
    }
    REQUIRE(Type(window, L"x"));
    CHECK(window.Texts()[0] == L"axbcd");
    HeldRow row = window.Row();
    CHECK_FALSE(row->View.StateFlags.HasAny({StateFlag::Selection, StateFlag::Consent}));
}

TEST_CASE("Typing is refused in protected paragraphs and between-the-marks paragraphs, except as marked text") {
    for (const auto& [name, flag, kind] : kRefusingLines) {
        for (const RunType current : {RunType::Text, RunType::MarkedText}) {
            CAPTURE(std::string_view(name));
            CAPTURE(static_cast<int>(current));
            TypingWindow window;
            window.MakeLines({L"ab"}, 0, 1);
            window.MarkCaretLine(flag, kind);
            {
                HeldRow row = window.Row();
                // The line's marking is the same for both run types, so this field alone decides
                // whether x goes in.
                row->View.CurRunType = current;
            }
            REQUIRE(Type(window, L"x"));
            CHECK(window.Texts()[0] == (current == RunType::MarkedText ? L"axb" : L"ab"));
        }
    }
}

TEST_CASE("A line about to reach its limit is split at the caret first, and typing goes on where there is room") {
    // A line of 8176 characters takes no more without being split: a later test fills one up from
    // 8174 and has the next character refused because the split is not allowed.
    const std::wstring full(8176, L'a');
    const struct {
        const char* Name;
        u16 Column;
        std::wstring First, Second;
        u32 CaretLine;
    } cases[] = {
        {"inside", 100, std::wstring(100, L'a') + L"x", std::wstring(8076, L'a'), 0},
        {"at the end", 8176, full, L"x", 1},
    };
    // Inside, the split at column 100 leaves 100 and 8176 - 100 = 8076 characters, and x goes to
    // the first part, which now has room. At column 8176 the first part is still full after the
    // split, so x starts the second line.
    for (const auto& [name, column, first, second, caretLine] : cases) {
        CAPTURE(std::string_view(name));
        TypingWindow window;
        window.MakeLines({full}, 0, column);
        {
            HeldRow row = window.Row();
            // An offset other than zero, so that a view left alone can be told from one moved to
            // its left edge.
            row->View.HScrollOffset = 40;
            // Wide enough that the caret stays in view where it is.
            row->View.TextRect.right = 2000;
        }
        window.Window().TakeCodes();
        REQUIRE(Type(window, L"x"));
        const std::vector<std::wstring> texts = window.Texts();
        REQUIRE(texts.size() == 3);
        CHECK(texts[0] == first);
        CHECK(texts[1] == second);
        HeldRow row = window.Row();
        CHECK(row->View.CaretLine == caretLine);
        CHECK(row->View.CaretColumn == (caretLine == 0 ? column + 1 : 1));
        // On the first part the view stays where it was; the second part starts the view at its left edge, and the
        // parent hears of that once.
        CHECK(row->View.HScrollOffset == (caretLine == 0 ? 40 : 0));
        CHECK(std::ranges::count(window.Window().TakeCodes(), WLN_HSCROLLED) == (caretLine == 0 ? 0 : 1));
    }
}

TEST_CASE("A character that cannot fit is refused with nothing changed, the document not even marked modified") {
    const struct {
        const char* Name;
        std::wstring Text;
        u16 Column;
        bool Protected;  // typed as marked text, so that only the split refuses
    } cases[] = {
        {"a caret past any line's room", L"ab", 9000, false},
        {"a full line that may not be split", std::wstring(8176, L'a'), 100, true},
    };
    for (const auto& [name, text, column, locked] : cases) {
        CAPTURE(std::string_view(name));
        TypingWindow window;
        window.MakeLines({text}, 0, column);
        {
            HeldRow row = window.Row();
            // Cleared after the setup, so that the check at the end speaks for the typing alone.
            row->View.StateFlags.Clear(StateFlag::Modified);
            if (locked) {
                CaretLineOf(*row)->Set(LineFlag::Protected);
                row->View.CurRunType = RunType::MarkedText;
            }
        }
        REQUIRE(Type(window, L"x"));
        // Comparing the whole text would also show blanks put in for the gap, or a line already
        // split, before the refusal.
        CHECK(window.Texts() == std::vector<std::wstring>{text, L""});
        HeldRow row = window.Row();
        CHECK(row->View.CaretColumn == column);
        CHECK_FALSE(row->View.StateFlags.Has(StateFlag::Modified));
    }
    TypingWindow window;
    HeldRow row = window.Row();
    // Insertion itself does answer false when the text has no room, here 8191 characters at once,
    // unlike typing a character that is refused.
    CHECK(TextInsertAtCaret(*row, std::wstring(8191, L'b'), RunType::Text) == false);
}

TEST_CASE("Characters waiting behind a key press are typed at once, and the layout follows the 101st and the last") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    const HWND handle = window.Window().Window();
    {
        // Narrow enough that every layout of the growing line moves words down, and so reports the caret's place.
        HeldRow row = window.Row();
        row->View.DisplayFlags.Set(DisplayFlag::WordWrap);
        row->View.TextWidthPx = 1500;
    }
    PostMessageW(handle, WM_KEYDOWN, 'A', 0);
    std::wstring typed = L"a";
    // One typed and 149 posted characters make 150. A blank follows seven letters, at indexes 7,
    // 15, 23 and so on, which gives word wrap places to break.
    for (int index = 1; index < 150; ++index) {
        const wchar_t character = index % 8 == 7 ? L' ' : static_cast<wchar_t>(L'a' + index % 26);
        typed += character;
        PostMessageW(handle, WM_CHAR, character, 0);
    }
    window.Window().TakeCodes();
    // This call types "a" and then takes the 149 waiting characters out of the queue itself; no
    // message loop runs in the test.
    REQUIRE(Type(window, L"a"));
    const Codes codes = window.Window().TakeCodes();
    CHECK(std::ranges::count(codes, WLN_STATUSCHANGED) == 2);
    MSG left;
    CHECK_FALSE(PeekMessageW(&left, handle, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    DropQueuedKeys(handle);
    std::wstring text;
    // Wrapping cuts the line without dropping anything, so the lines joined must give the typed
    // string, blanks included.
    for (const std::wstring& line : window.Texts()) text += line;
    CHECK(text == typed);
    CHECK(window.Texts().size() > 3);
    HeldRow row = window.Row();
    CHECK(row->View.TypeAheadCount == 0);
    CHECK(window.Check().empty());
}

TEST_CASE("However many characters wait, each is typed, and a refused last one still lets the layout run") {
    const struct {
        const char* Name;
        int Queued;
        size_t Typed;  // of the characters queued
    } cases[] = {
        {"a long burst", 6000, 6000},
        // Marked text may go into a protected line but the full line may not be split: the last character is refused.
        {"a burst that fills the line", 2, 1},
    };
    for (const auto& [name, queued, typed] : cases) {
        CAPTURE(std::string_view(name));
        TypingWindow window;
        // The count tells the cases apart. From 8174, the typed a makes 8175, the first b 8176,
        // and the second b would need a split, which the protected line refuses.
        const bool fills = queued == 2;
        window.MakeLines({fills ? std::wstring(8174, L'a') : L""}, 0, fills ? 8174 : 0);
        if (fills) {
            HeldRow row = window.Row();
            CaretLineOf(*row)->Set(LineFlag::Protected);
            row->View.CurRunType = RunType::MarkedText;
        }
        const HWND handle = window.Window().Window();
        PostMessageW(handle, WM_KEYDOWN, 'A', 0);
        // 6000 stays below the 10,000 posted messages that Windows lets a queue hold by default;
        // past that limit PostMessageW fails and characters would be missing.
        for (int index = 0; index < queued; ++index) PostMessageW(handle, WM_CHAR, L'b', 0);
        REQUIRE(Type(window, L"a"));
        DropQueuedKeys(handle);
        CHECK(window.Texts()[0].size() == (fills ? 8174u : 0u) + 1 + typed);
        HeldRow row = window.Row();
        CHECK(row->View.TypeAheadCount == 0);
    }
}

TEST_CASE("A waiting key press that types nothing still lets the layout run") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    {
        HeldRow row = window.Row();
        // The text goes in as one line before word wrap is turned on, so cutting it is left to the
        // layout that follows the typed character.
        REQUIRE(TextInsertAtCaret(*row, std::wstring(100, L'w') + L" " + std::wstring(100, L'w'), RunType::Text));
        row->View.DisplayFlags.Set(DisplayFlag::WordWrap);
    }
    const HWND handle = window.Window().Window();
    // Shift is a key press with no character behind it: a key is waiting, yet no WM_CHAR follows
    // that could bring the layout later.
    PostMessageW(handle, WM_KEYDOWN, VK_SHIFT, 0);
    REQUIRE(Type(window, L"w"));
    DropQueuedKeys(handle);
    // Laid out, the line is cut at the text width.
    CHECK(window.Texts().size() > 2);
    HeldRow row = window.Row();
    CHECK(row->View.TypeAheadCount == 0);
}

TEST_CASE("Type-ahead stops at a waiting control character, which stays queued with what follows it") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    const HWND handle = window.Window().Window();
    PostMessageW(handle, WM_KEYDOWN, 'B', 0);
    // b is ordinary text and gets typed. \x0E ends the look-ahead, and c must not overtake it,
    // although c could be typed.
    for (const wchar_t character : {L'b', L'\x0E', L'c'}) PostMessageW(handle, WM_CHAR, character, 0);
    REQUIRE(Type(window, L"a"));
    CHECK(window.Texts()[0] == L"ab");
    std::wstring left;
    MSG message;
    while (PeekMessageW(&message, handle, WM_CHAR, WM_CHAR, PM_REMOVE)) left += static_cast<wchar_t>(message.wParam);
    CHECK(left == std::wstring{L'\x0E', L'c'});
    DropQueuedKeys(handle);
    HeldRow row = window.Row();
    CHECK(row->View.TypeAheadCount == 0);
}

TEST_CASE("A character typed in front of a picture is text in a run of its own kind") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    HeldRow row = window.Row();
    REQUIRE(TextInsertAtCaret(*row, L"a", RunType::Text));
    const VHandle picture = VMemAlloc(row->Heap, sizeof(ObjectHead));
    REQUIRE(picture != VHandle::None);
    VMemView<ObjectHead>(row->Heap, picture)->Width = 20;
    REQUIRE(TextInsertAtCaret(*row, L"\x04", RunType::Text));
    {
        // The second character becomes a picture: a run of its own that owns the record.
        LineRef line = CaretLineOf(*row);
        // Splitting at 1 leaves "a" in the first run and puts \x04 in a run of its own, reached
        // through Next, whose kind can then change without touching "a".
        REQUIRE(RunSplit(*row, line.Address(), line->FirstRun(), 1));
        RunRef run = RunAt(*row, RunAt(*row, line->FirstRun())->Next);
        run->Type = RunType::Picture;
        run->ObjectHandle = picture;
    }
    row->View.CaretColumn = 1;
    // With the caret in front of the picture, the current run type is taken from the picture. The
    // REQUIRE below makes sure of this, since typing in that state is what the test is about.
    CaretFormatUpdate(*row, CaretCharacter::Check, CaretStyle::Take);
    REQUIRE(row->View.CurRunType == RunType::Picture);
    REQUIRE(TypeChar(*row, L'x', WithUndo::No));
    int objects = 0;
    for (const RunSpec& run : window.Runs(0)) objects += IsObjectRun(run.Type) ? 1 : 0;
    // A second object run would mean that x had taken over the picture's kind.
    CHECK(objects == 1);
    CHECK(CheckDocument(*row).empty());
}

TEST_CASE("A typed control character is text, not a picture or a text-area mark") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    HeldRow row = window.Row();
    // A text run whose format bytes happen to name a live heap piece, as an object's handle would.
    const UniqueVMem piece = VMemAllocate(row->Heap, sizeof(ObjectHead));
    REQUIRE(piece.Get() != VHandle::None);
    // A width chosen to show up: if the caret took this piece for a picture's record, its width
    // would not be kThinCaret below.
    VMemView<ObjectHead>(row->Heap, piece.Get())->Width = 77;
    // The literal is in two parts because a and b are hexadecimal digits and would otherwise be
    // read as part of the \x02 escape.
    REQUIRE(TextInsertAtCaret(*row,
                              L"\x04\x02"
                              L"ab",
                              RunType::Text));
    REQUIRE(TextInsertAtCaret(*row, L"\x02", RunType::Tab));
    REQUIRE(TextInsertAtCaret(*row, L"cd", RunType::MarkedText));
    {
        LineRef line = CaretLineOf(*row);
        RunAt(*row, line->FirstRun())->ObjectHandle = piece.Get();
    }
    row->View.CaretColumn = 0;
    CaretFormatUpdate(*row, CaretCharacter::Check, CaretStyle::Take);
    CHECK(row->View.CurRunType == RunType::Text);
    CHECK(row->View.CaretWidth == kThinCaret);
    {
        // The caret goes behind the mark of the tab run, not behind the typed one.
        LineRef line = CaretLineOf(*row);
        // The format and the object handle share their bytes, so this takes the borrowed handle
        // out of the run again.
        RunAt(*row, line->FirstRun())->Format = {};
    }
    row->View.CurRunType = RunType::MarkedText;
    row->View.CaretColumn = 7;
    // Columns 0 to 6 hold \x04, \x02, a, b, the tab run's \x02, c and d, and the caret is at 7.
    // The tab run's mark is in column 4, so the start is 5; stopping at the typed \x02 in column 1
    // would give 2.
    ViewCaretToLineStart(*row);
    CHECK(row->View.CaretColumn == 5);
}

TEST_CASE("A typed control character breaks a line as text does") {
    TypingWindow window;
    window.MakeLines({}, 0, 0);
    {
        HeldRow row = window.Row();
        row->View.TextWidthPx = 1500;
        // There is no blank between the two words, so the line can end behind \x04 only if the
        // control character counts as a place to break.
        REQUIRE(TextInsertAtCaret(*row, std::wstring(20, L'w') + L"\x04" + std::wstring(20, L'w'), RunType::Text));
        row->View.DisplayFlags.Set(DisplayFlag::WordWrap);
        REQUIRE(FormatParagraph(*row, ParagraphScope::Whole) == LayoutResult::Changed);
    }
    const std::vector<LineShape> shapes = window.Shapes();
    REQUIRE(shapes.size() == 2);
    CHECK(shapes[0].Text == std::wstring(20, L'w') + L"\x04");
    CHECK((shapes[0].Flags & static_cast<u16>(LineFlag::Wrapped)) != 0);
}

TEST_CASE("A typed control character moved up to the line before leaves it ending at a word") {
    TypingWindow window;
    window.MakeLines({std::wstring(10, L'w'), L"ww\x04" + std::wstring(30, L'w')}, 0, 0);
    {
        HeldRow row = window.Row();
        row->View.TextWidthPx = 1500;
        LineRef first = CaretLineOf(*row);
        // Taking the paragraph end off the first line makes both lines one paragraph, so the
        // layout may pull text up from the second.
        first->Set(LineFlag::ParagraphEnd, false);
        first->Set(LineFlag::Wrapped);
        row->View.DisplayFlags.Set(DisplayFlag::WordWrap);
        // The reference is given up before the layout, which moves text between lines and so may
        // change the line it refers to.
        first.Reset();
        REQUIRE(FormatParagraph(*row, ParagraphScope::Whole) == LayoutResult::Changed);
    }
    const std::vector<LineShape> shapes = window.Shapes();
    REQUIRE(shapes.size() >= 2);
    CHECK(shapes[0].Text == std::wstring(10, L'w') + L"ww\x04");
    CHECK((shapes[0].Flags & static_cast<u16>(LineFlag::Wrapped)) != 0);
}

TEST_CASE("Typing replaces the selection, and types nothing when its deletion is refused") {
    for (const bool locked : {false, true}) {
        CAPTURE(locked);
        TypingWindow window;
        window.MakeLines({L"abcd", L"efgh"}, 0, 1);
        {
            HeldRow row = window.Row();
            row->Selection.AnchorLine = 0;
            row->Selection.AnchorColumn = 3;
            row->Selection.EndLine = 0;
            row->Selection.EndColumn = 1;
            row->View.StateFlags.Set(StateFlag::Selection);
            row->View.StateFlags.Clear(StateFlag::Modified);
            if (locked) CaretLineOf(*row)->Set(LineFlag::Protected);
            // Marked text is typed into a protected line; the deletion still refuses it.
            row->View.CurRunType = RunType::MarkedText;
        }
        REQUIRE(Type(window, L"x"));
        // Columns 1 to 3 hold "bc": deleting them leaves "ad", and x goes in at column 1. If the
        // deletion is refused, x stays out too, although marked text could enter the line.
        CHECK(window.Texts()[0] == (locked ? L"abcd" : L"axd"));
        HeldRow row = window.Row();
        CHECK(row->View.StateFlags.Has(StateFlag::Selection) == locked);
        CHECK(row->View.StateFlags.Has(StateFlag::Modified) == !locked);
    }
}
