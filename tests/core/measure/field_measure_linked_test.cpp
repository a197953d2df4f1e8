/*
 * Checks how a field, a single character in the text with a run and a record of its own, is
 * measured: its width, its height, hit tests, line breaks and the caret on it. The cases with
 * EngineWindow drive a whole engine by messages, then hold its row to read or set state directly.
 * The cases on MeasureFixture build runs and field records by hand and call the measuring function
 * itself. Widths come in pairs, screen and device, and a field's stored width is in device pixels.
 */
#include <doctest/doctest.h>

#include <string>

#include "base/drawing.h"
#include "core/fields/field_data.h"
#include "core/fonts/font_realise.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/measure/line_width.h"
#include "core/measure/print_metrics.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/notification_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "tests/core/measure/measure_fixture.h"
#include "tests/view/text_document.h"

namespace {

constexpr u16 kEnabled = static_cast<u16>(FieldFlag::Enabled);
constexpr u16 kFixed = static_cast<u16>(FieldFlag::FixedWidth);
constexpr u16 kMultiLine = static_cast<u16>(FieldFlag::MultiLine);
// Also the type of the field's run: RunType{kId} is what the caret reports when it stands on the
// field.
constexpr u16 kId = 11;

// A field of `flags` named `name` at `column` of `line`, showing `data`.
void PutField(const EngineWindow& engine, LineAddr line, u16 column, u16 flags, const wchar_t* name,
              const wchar_t* data) {
    // The caret is put on line index 0, so the field can only go into the document's first line.
    PutCaret(engine, line, 0, column);
    const FieldInsertBlock block{.Id = kId, .Attributes = flags, .Name = name};
    // Insertion happens at the caret. The data is sent second because it finds its field by id,
    // which must exist by then.
    REQUIRE(engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    REQUIRE(engine.Send(WLM_SETFIELDDATA, kId, reinterpret_cast<LPARAM>(data)) == 1);
}

// The screen x of a column, and the device width of the line up to it.
struct Place {
    // Both values take part in the comparison, so two places are equal only when screen and
    // printer agree.
    int ScreenX = 0;
    int DeviceX = 0;
    bool operator==(const Place&) const = default;
};

Place PlaceOf(const EngineWindow& engine, LineAddr at, u16 column) {
    HeldRow row(engine.Window());
    const LineRef line = LineAt(*row, at);
    return {LineCharToX(*row, line, column), LineMeasureWidth(*row, line, column).Device};
}

std::vector<std::wstring> LineTexts(const EngineWindow& engine) {
    HeldRow row(engine.Window());
    std::vector<std::wstring> texts;
    for (LineRef& line : AllLines(*row)) {
        const VMemView<wchar_t> text = LineTextOf(*row, *line);
        // Count says where the text ends; the characters are not read up to a terminator.
        texts.emplace_back(text.Span().data(), line->Count);
    }
    return texts;
}

}  // namespace

TEST_CASE("a field is as wide as the text it shows, so the text after it stands as after that text") {
    const struct {
        const char* Name;
        u16 Flags;
        const wchar_t* Data;
        bool NamesShown;
        // The plain text the field must be as wide as; the second line of the document contains
        // exactly this.
        std::wstring Shown;
    } cases[] = {
        {"data", kEnabled, L"12.50", false, L"12.50"},
        {"not enabled", 0, L"12.50", false, L"12.50"},
        {"names shown", kEnabled, L"12.50", true, L"Amount"},
        {"first line of one", kEnabled, L"12\r\n50000", false, L"12"},
        {"widest line of several", kEnabled | kMultiLine, L"12\r\n50000\r\n3", false, L"50000"},
        {"no data", kEnabled, L"", false, L""},
    };
    for (const auto& [name, flags, data, namesShown, shown] : cases) {
        CAPTURE(std::string_view(name));
        EngineWindow engine;
        // The lines differ only in the middle: one gets the field at column 3, the other has the
        // shown text typed there.
        const std::vector<LineAddr> lines = AddParagraphs(engine, {L"ab cd", L"ab " + shown + L"cd"});
        engine.Send(WLM_SETFIELDNAMESVISIBLE, namesShown);
        PutField(engine, lines[0], 3, flags, L"Amount", data);
        // With "12.50" the field takes column 3 alone, so column 4 behind it must stand where
        // column 3 + 5 = 8 does on the other line, and column 6 where 10 does.
        const auto after = static_cast<u16>(3 + shown.size());
        CHECK(PlaceOf(engine, lines[0], 4) == PlaceOf(engine, lines[1], after));
        CHECK(PlaceOf(engine, lines[0], 6) == PlaceOf(engine, lines[1], static_cast<u16>(after + 2)));
        // The width on the printer, as the messages of the caret line tell it.
        LRESULT widths[2]{};
        for (const u32 index : {0u, 1u}) {
            PutCaret(engine, lines[index], index, 0);
            widths[index] = engine.Send(WLM_GETCARETLINEWIDTH);
        }
        CHECK(widths[0] == widths[1]);
        CHECK(Check(engine).empty());
    }
}

TEST_CASE("a field of fixed width is as wide as its record says, whatever it shows") {
    EngineWindow engine;
    // The second line is the field's name as plain text, the measure for the fixed width.
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"ab", L"Amount"});
    PutField(engine, lines[0], 0, kEnabled | kFixed, L"Amount", L"a much longer value");
    // The width was made from the name on the reference device.
    CHECK(PlaceOf(engine, lines[0], 1).DeviceX == PlaceOf(engine, lines[1], 6).DeviceX);
}

TEST_CASE("a click inside a field stands before it and takes its kind; one past it goes on into the text") {
    EngineWindow engine;
    // With the field at column 2 the line reads a, b, field, c, d: column 3 is right behind the
    // field and column 4 behind the c.
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"abcd"});
    PutField(engine, lines[0], 2, kEnabled, L"Amount", L"12345");
    HeldRow row(engine.Window());
    const LineRef line = LineAt(*row, lines[0]);
    const int before = LineCharToX(*row, line, 2);
    const int after = LineCharToX(*row, line, 3);
    const int pastC = LineCharToX(*row, line, 4);
    // Set to text first, so the field's kind found afterwards can only come from the hit test.
    row->View.CurRunType = RunType::Text;
    // One pixel before its right edge a letter would round to the column behind it; a field gives
    // its own column wherever it is hit.
    CHECK(LineXToChar(*row, line, after - 1, HitRounding::Nearest).Index == 2);
    CHECK(row->View.CurRunType == RunType{kId});
    CHECK(LineXToChar(*row, line, before + 1, HitRounding::Nearest).Index == 2);
    // Reset again: the hits below are past the field, and the last check expects them to leave the
    // kind at text.
    row->View.CurRunType = RunType::Text;
    CHECK(LineXToChar(*row, line, after, HitRounding::Nearest).Index == 3);
    CHECK(LineXToChar(*row, line, pastC, HitRounding::Nearest).Index == 4);
    CHECK(LineXToChar(*row, line, pastC + 1, HitRounding::Before).Index == 4);
    CHECK(row->View.CurRunType == RunType::Text);
}

TEST_CASE("word wrap breaks after a field that fits but keeps a comma or full stop with it, and pulls it up again") {
    for (const std::wstring after : {L"bbb", L",bb", L".bb"}) {
        CAPTURE(after);
        EngineWindow engine;
        const std::vector<LineAddr> lines = AddParagraphs(engine, {L"aaa " + after});
        PutField(engine, lines[0], 4, kEnabled, L"Amount", L"12345");
        // The field fits, and the character after it does not.
        const int fieldEnd = PlaceOf(engine, lines[0], 5).DeviceX;
        // The row is held for this statement only and is free again when the messages below are
        // sent.
        HeldRow(engine.Window())->View.TextWidthPx = fieldEnd + 1;
        engine.Send(WLM_SETWORDWRAP, 1);
        engine.Send(WLM_REFORMATALL);
        const std::vector<std::wstring> texts = LineTexts(engine);
        REQUIRE(texts.size() >= 2);
        // A letter may start the next line, so the break falls right behind the field. A comma or
        // full stop may not, so with ",bb" the field goes down too and the first line keeps only
        // "aaa ".
        if (after == L"bbb") {
            CHECK(texts[0] == L"aaa \x01");
            CHECK(texts[1] == L"bbb");
        } else {
            CHECK(texts[0] == L"aaa ");
            CHECK(texts[1] == L"\x01" + after);
        }
        // With room again the field and what follows it come back up.
        HeldRow(engine.Window())->View.TextWidthPx = 10 * fieldEnd;
        engine.Send(WLM_REFORMATALL);
        // The whole paragraph must be on one line again, whichever side of the field the break was
        // on.
        CHECK(LineTexts(engine)[0] == L"aaa \x01" + after);
        CHECK(Check(engine).empty());
    }
}

TEST_CASE("the caret on a field takes its id and width, and names the field in the status text") {
    const struct {
        const char* Name;
        u16 Flags;
        bool Framed;
        bool NamesShown;
        // Whether the caret takes over the field's id and width. A field neither enabled nor
        // framed is passed over: the caret keeps the text kind and its width of 2.
        bool TakesField;
        // Whether the status text names the field; while the names are visible in the text itself
        // the caret takes the field but the status text stays silent.
        bool Named;
    } cases[] = {
        {"enabled", kEnabled, false, false, true, true},
        {"framed", 0, true, false, true, true},
        {"names shown", kEnabled, false, true, true, false},
        {"fixed width", kEnabled | kFixed, false, false, true, true},
        {"passed over", 0, false, false, false, false},
    };
    for (const auto& [name, flags, framed, namesShown, takesField, named] : cases) {
        CAPTURE(std::string_view(name));
        EngineWindow engine;
        const std::vector<LineAddr> lines = AddParagraphs(engine, {L"abcd"});
        engine.Send(WLM_SETFIELDFRAMES, framed);
        engine.Send(WLM_SETFIELDNAMESVISIBLE, namesShown);
        PutField(engine, lines[0], 2, flags, L"Amount", L"12345");
        // Starts away from the field and drops the codes so far, so the next list holds only what
        // the move onto the field caused.
        engine.Send(WLM_SETCARETPOS, 0, 0);
        engine.TakeCodes();

        engine.Send(WLM_SETCARETPOS, 2, 0);
        const Codes onField = engine.TakeCodes();
        CHECK(Contains(onField, WLN_STATUSTEXT) == named);
        {
            // The row is held in a block of its own, so it is released before the next message
            // goes out.
            HeldRow row(engine.Window());
            const LineRef line = LineAt(*row, lines[0]);
            const int width = LineCharToX(*row, line, 3) - LineCharToX(*row, line, 2);
            CHECK(row->View.CurRunType == (takesField ? RunType{kId} : RunType::Text));
            // The caret covers the field's screen width but never gets narrower than 2.
            CHECK(row->View.CaretWidth == (takesField ? std::max(width, 2) : 2));
        }
        if (named) {
            CHECK(std::wstring(reinterpret_cast<const wchar_t*>(engine.Send(WLM_GETNOTIFYTEXT))) == L"Field: Amount");
        }
        // Leaving the field empties the status text that named it.
        engine.Send(WLM_SETCARETPOS, 4, 0);
        // The status text changes on leaving only if entering had set it, so a field that was not
        // named causes no notification either way.
        CHECK(Contains(engine.TakeCodes(), WLN_STATUSTEXT) == named);
        CHECK(HeldRow(engine.Window())->View.CurRunType == RunType::Text);
        if (named) CHECK(std::wstring(reinterpret_cast<const wchar_t*>(engine.Send(WLM_GETNOTIFYTEXT))).empty());
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "a field is one character, taken by a hit test when it fits and a stop otherwise") {
    constexpr int kWidth = 300;
    // The record's width is in device pixels while hit tests work on the screen, so their limits
    // use this scaled value.
    const int screen = UnscaleByFactorX(engine.Device().Scale(), kWidth);
    // A field of fixed width followed by `after`, or the line's last run without it; without a record when so asked.
    const auto lineWith = [&](const std::wstring& after, bool record) {
        // The field's run has its id as type and is one character long, whatever the field shows.
        std::vector<RunSpec> runs{{.Type = RunType{kId}, .Length = 1}};
        if (!after.empty()) runs.push_back({.Type = RunType::Text, .Length = static_cast<u16>(after.size())});
        const LineAddr line = AddParagraph(L"\x01" + after, runs);
        if (record) {
            const VHandle object = VMemAlloc(Heap, sizeof(FieldObj));
            REQUIRE(object != VHandle::None);
            *VMemView<FieldObj>(Heap, object) = {.Format = {.Font = Font}, .Width = kWidth, .FlagWord = kFixed};
            // The record hangs on the run; without it the run still has a field's type but nothing
            // to measure.
            RunAt(engine, LineAt(engine, line)->FirstRun())->ObjectHandle = object;
        }
        return line;
    };
    const struct {
        const char* Name;
        MeasureMode Mode;
        int Limit;  // screen pixels for hit tests, device pixels for fitting
        std::wstring After;
        bool Record;
        u16 Count;
        bool Stop;
        // For a field with a record, fitting gives 2 where the line may break behind it and 1
        // where it may not: at a comma or full stop, past the limit, or at the line's end. The
        // other modes give 0.
        u16 Break;
    } cases[] = {
        {"click past it", MeasureMode::HitTest, screen, L"x", true, 1, false, 0},
        {"click on it", MeasureMode::HitTest, screen - 1, L"x", true, 0, true, 0},
        {"exact click on it", MeasureMode::HitTestExact, screen - 1, L"x", true, 1, true, 0},
        {"span", MeasureMode::Span, 0, L"x", true, 1, true, 0},
        {"fits, text after", MeasureMode::Fit, kWidth, L"x", true, 1, true, 2},
        {"passes the limit", MeasureMode::Fit, kWidth - 1, L"x", true, 1, true, 1},
        {"comma after", MeasureMode::Fit, 10 * kWidth, L",x", true, 1, true, 1},
        {"full stop after", MeasureMode::PullUp, 10 * kWidth, L".x", true, 1, true, 1},
        {"pulled up, text after", MeasureMode::PullUp, 10 * kWidth, L"x", true, 1, true, 2},
        {"last of its line", MeasureMode::Fit, 10 * kWidth, L"", true, 1, true, 1},
        {"no record, click", MeasureMode::HitTest, 10 * screen, L"x", false, 0, true, 0},
        {"no record, fitting", MeasureMode::Fit, 10 * kWidth, L"x", false, 0, true, 0},
    };
    // The limits sit on the edge. A click at exactly the field's width is past it: count 1, and
    // measuring goes on. One pixel less is on it: count 0 and a stop. In fitting, a limit of 300
    // still takes the field of 300, while 299 moves the break before it.
    for (const auto& [name, mode, limit, after, record, count, stop, breakAt] : cases) {
        CAPTURE(std::string_view(name));
        const LineAddr line = lineWith(after, record);
        // An earlier case may have left the field's id here.
        engine.View.CurRunType = RunType::Text;
        const RunMeasurement measured = MeasureRun(line, 0, {0, 0}, mode, limit);
        CHECK(measured.Count == count);
        CHECK(measured.Stop == stop);
        CHECK(measured.Break == breakAt);
        // A field that is not counted adds no width, neither on the screen nor on the device.
        CHECK(measured.Width == (count == 1 ? PixelPair{screen, kWidth} : PixelPair{}));
        // A click on a field makes it the caret's kind.
        CHECK(engine.View.CurRunType ==
              (mode == MeasureMode::HitTest && record && count == 0 ? RunType{kId} : RunType::Text));
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "a field after a decimal tab has no decimal point: it ends at the stop") {
    constexpr int kFieldWidth = 300;
    const LineAddr line =
        AddParagraph(L"\t\x01", {{.Type = RunType::Tab, .Length = 1}, {.Type = RunType{kId}, .Length = 1}});
    {
        const VHandle object = VMemAlloc(Heap, sizeof(FieldObj));
        REQUIRE(object != VHandle::None);
        *VMemView<FieldObj>(Heap, object) = {.Format = {.Font = Font}, .Width = kFieldWidth, .FlagWord = kFixed};
        RunRef run = RunAt(engine, LineAt(engine, line)->FirstRun());
        // The field is the second run, behind the tab, so it is reached through the first run's
        // Next.
        RunAt(engine, run->Next)->ObjectHandle = object;
    }
    GiveTabs(line, {{.Pixels = 3000, .Kind = TabKind::Decimal}});
    // Starting at 100, the tab fills 3000 - 300 - 100 = 2600, so the field's right edge meets the
    // stop, as with a right-aligned tab.
    CHECK(MeasureRun(line, 0, {0, 100}, MeasureMode::Span).Width.Device == 3000 - kFieldWidth - 100);
}

TEST_CASE("while redraw is off the caret keeps a field's name without telling the parent") {
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"abcd"});
    PutField(engine, lines[0], 2, kEnabled, L"Amount", L"12345");
    engine.Send(WLM_SETCARETPOS, 0, 0);
    engine.Send(WM_SETREDRAW, 0);
    // Drops the codes of the setup, so the next list belongs to the caret's move alone.
    engine.TakeCodes();
    engine.Send(WLM_SETCARETPOS, 2, 0);
    CHECK_FALSE(Contains(engine.TakeCodes(), WLN_STATUSTEXT));
    // The name is stored even though nobody was told, so a parent that asks for the text still
    // gets it.
    CHECK(std::wstring(reinterpret_cast<const wchar_t*>(engine.Send(WLM_GETNOTIFYTEXT))) == L"Field: Amount");
    CHECK(HeldRow(engine.Window())->View.CurRunType == RunType{kId});
    engine.Send(WM_SETREDRAW, 1);
}

TEST_CASE("a multi-line field makes its line as high as the lines of its value, on the screen and the printer") {
    constexpr u16 kTable = static_cast<u16>(FieldFlag::Table);
    const struct {
        const char* Name;
        u16 Flags;  // those of the record, set after the field is made
        const wchar_t* Data;
        int Width;  // of the record, device pixels
        int Lines;
    } cases[] = {
        {"one line shown of several", kTable | kEnabled, L"1\r2\r3", 0, 1},
        {"table data of three lines", kTable | kEnabled | kMultiLine, L"1\r2\r3", 0, 3},
        {"no table data", kTable | kEnabled | kMultiLine, L"", 0, 1},
        {"its own text of three lines", kEnabled | kMultiLine, L"", 2000, 3},
        {"its own text without a width", kEnabled | kMultiLine, L"", 0, 1},
    };
    // The field is made as a plain enabled one, then its record is overwritten, so every flag and
    // width combination is measured on the same text. Its name has three lines as well, which the
    // cases with empty data rely on.
    for (const auto& [name, flags, data, width, lines] : cases) {
        CAPTURE(std::string_view(name));
        EngineWindow engine;
        const std::vector<LineAddr> at = AddParagraphs(engine, {L"ab"});
        PutField(engine, at[0], 1, kEnabled, L"1\r2\r3", data);
        HeldRow row(engine.Window());
        LineRef line = LineAt(*row, at[0]);
        // Inserted at column 1 of "ab", the field splits the text into a, field and b, so its run
        // is the second.
        const RunRef run = RunAt(*row, RunAt(*row, line->FirstRun())->Next);
        REQUIRE(IsFieldRun(run->Type));
        const VMemView<FieldObj> field(row->Heap, run->Object());
        field->FlagWord = flags;
        field->Width = width;
        // Flags and width were written straight into the record, so the line's height has to be
        // calculated again.
        LineCalcHeight(*row, *line);
        const VMemView<FontRec> font = FontTableLockRecord(*row, field->Format.Font);
        const TEXTMETRICW& screen = font->Screen().Metrics;
        CHECK(line->Ascent == screen.tmAscent);
        // The first line stands on the baseline and the others hang below it, so only the descent
        // grows. Three lines with ascent 13 and descent 3 give 2 * 13 + 3 * 3 = 35, which with the
        // ascent makes 48, three times 16.
        CHECK(line->Descent == (lines - 1) * screen.tmAscent + lines * screen.tmDescent);
        const TEXTMETRICW& device = font->Device().Metrics;
        const PrintMetrics printed = LineMeasureForPrint(*row, *line);
        CHECK(printed.Ascent == device.tmAscent);
        // In print each line also counts the font's external leading, which the screen height
        // leaves out.
        CHECK(printed.Height ==
              static_cast<u32>(lines * (device.tmAscent + device.tmDescent + device.tmExternalLeading)));
    }
}
