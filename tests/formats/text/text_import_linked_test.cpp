// What no message shows of a text import: the runs it makes and the format they take, and a document that stays
// whole when memory runs out part of the way.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "formats/text/text_file.h"
#include "include/engine/caret_messages.h"
#include "standin/shared/testing.h"
#include "tests/host/control/event_control.h"
#include "tests/support/check_document.h"
#include "tests/support/document_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/held_instance.h"

namespace {

struct ImportedLine {
    std::wstring Text;
    std::vector<RunSpec> Runs;
};

std::vector<ImportedLine> LinesOf(Engine& engine) {
    std::vector<ImportedLine> lines;
    for (LineRef& line : AllLines(engine)) {
        ImportedLine& copy = lines.emplace_back();
        const VMemView<wchar_t> text = LineTextOf(engine, *line);
        copy.Text.assign(text.Span().data(), line->Count);
        for (RunRef& run : RunsOf(engine, *line)) copy.Runs.push_back({run->Type, run->Length, run->Format});
    }
    return lines;
}

ReadResult Import(const EventControl& control, const std::wstring& path) {
    HeldRow row(control.Engine());
    const ReadResult result = TextLoadFile(*row, path.c_str(), TextCharset::Ansi);
    CHECK(CheckDocument(*row) == "");
    // The document's height is kept up to date line by line as the file comes in.
    i64 height = 0;
    for (LineRef& line : AllLines(*row)) height += line->Height();
    CHECK(row->View.DocHeight == height);
    return result;
}

}  // namespace

// A run ends where a piece of the file does, but not where a chunk of the host's reader does.
TEST_CASE("the runs of an imported line end at tabs and carriage returns, in the format current at the caret") {
    constexpr CharFormat kFormat{.Style = 1, .Color = 2, .Font = 0};
    const std::string longLine(5000, 'x');
    const std::string returnAtChunkEnd = std::string(4095, 'y') + "\r\nz";
    struct Case {
        const char* Name;
        std::string File;
        std::vector<RunSpec> FirstLine;
    };
    const Case kCases[] = {
        {"a lone return", "a\rb", {{RunType::Text, 1, kFormat}, {RunType::Text, 1, kFormat}}},
        {"returns", "a\r\r\rb", {{RunType::Text, 1, kFormat}, {RunType::Text, 1, kFormat}}},
        {"a tab", "a\tb", {{RunType::Text, 1, kFormat}, {RunType::Tab, 1, kFormat}, {RunType::Text, 1, kFormat}}},
        {"tabs alone", "\t\t", {{RunType::Tab, 1, kFormat}, {RunType::Tab, 1, kFormat}}},
        {"an empty line", "\na", {{RunType::Text, 0, kFormat}}},
        {"a line over chunks", longLine, {{RunType::Text, 5000, kFormat}}},
        {"a return at a chunk's end", returnAtChunkEnd, {{RunType::Text, 4095, kFormat}}},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        EventControl control;
        ScratchFolder folder;
        {
            HeldRow engine(control.Engine());
            engine->View.CurStyle = kFormat.Style;
            engine->View.CurColor = kFormat.Color;
            engine->View.CurFont = kFormat.Font;
        }
        // The line break at the end keeps the line apart from the closing line and its end mark.
        REQUIRE(Import(control, folder.Write(L"in.txt", row.File + "\n")).Ok());
        HeldRow engine(control.Engine());
        const std::vector<ImportedLine> lines = LinesOf(*engine);
        REQUIRE(lines.size() >= 2);
        CHECK(lines[0].Runs == row.FirstLine);
        CHECK(engine->View.CurFormat() == kFormat);
    }
}

// The host's memory refuses each request of the import in turn, until the import gets through.
TEST_CASE("an import whose memory is refused at any request leaves a sound document") {
    std::string file;
    for (int line = 0; line < 1500; ++line) file += "line " + std::to_string(line) + "\tof the file\r\n";
    bool finished = false;
    for (int nth = 1; nth < 100 && !finished; ++nth) {
        CAPTURE(nth);
        EventControl control;
        ScratchFolder folder;
        control.Write(L"xy");
        REQUIRE(control.ToEngine(WLM_SETCARETPOS, 1, 0));
        const std::wstring path = folder.Write(L"in.txt", file);
        SharedStandin().FailAllocation(nth);
        const ReadResult result = Import(control, path);
        finished = SharedStandin().AllocationFailurePending();
        SharedStandin().Reset();
        if (finished) CHECK(result.Ok());
        HeldRow engine(control.Engine());
        const std::vector<ImportedLine> lines = LinesOf(*engine);
        CHECK(lines.front().Text.starts_with(L"x"));
        CHECK(lines.back().Text.ends_with(L"y" + std::wstring(1, engine->View.MarkChar)));
    }
    CHECK(finished);
}

// A form feed in the file's last line puts a break after that line, and the text after the caret joins that line; a
// last line that stays empty gives its break to the text after the caret.
TEST_CASE("a page break in the file's last line stays when the import ends on the text after the caret") {
    struct Case {
        const char* File;
        std::vector<std::wstring> Lines;
        std::vector<bool> Breaks;
        u16 Pages;
    };
    const Case kCases[] = {
        {"a\fb", {L"x", L"aby"}, {false, true}, 2},
        {"\f", {L"x", L"y"}, {false, true}, 2},
        {"a\n\f\f", {L"x", L"a", L"y"}, {false, true, true}, 3},
        {"a\n\f", {L"x", L"a", L"y"}, {false, true, false}, 2},
    };
    for (const Case& row : kCases) {
        CAPTURE(std::string(row.File));
        EventControl control;
        ScratchFolder folder;
        control.Write(L"xy");
        REQUIRE(control.ToEngine(WLM_SETCARETPOS, 1, 0));
        REQUIRE(Import(control, folder.Write(L"in.txt", row.File)).Ok());
        HeldRow engine(control.Engine());
        std::vector<std::wstring> texts;
        std::vector<bool> breaks;
        for (LineRef& line : AllLines(*engine)) {
            const VMemView<wchar_t> text = LineTextOf(*engine, *line);
            const u16 shown = line.Address().IsClosing() ? line->Count - 1 : line->Count;
            texts.emplace_back(text.Span().data(), shown);
            breaks.push_back(line->Has(LineFlag::ManualPageBreak));
        }
        CHECK(texts == row.Lines);
        CHECK(breaks == row.Breaks);
        CHECK(engine->View.PageCount == row.Pages);
    }
}
