/*
 * Prints documents record by record and checks where pages break around a heading. BuildPages
 * starts a range on a metafile DC, asks for records one by one, plays them, and opens a new page
 * in its result at a PageEnd record. The line helpers change the engine's own line list behind the
 * window, so InsertLines has to run before them. The tests then compare the lines of a page with
 * the place of the heading.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/document/record_ref.h"
#include "include/page_record.h"
#include "include/print_blocks.h"
#include "tests/support/printers.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

LineRef LineOfIndex(Engine& engine, u32 index) {
    LineAddr at = LineAt(engine, kClosingLine)->Next;
    for (u32 step = 0; step < index; ++step) at = LineAt(engine, at)->Next;
    return LineAt(engine, at);
}

// Makes the line of `index` a heading of level 1 whose paragraph data the parent is offered.
void MakeHeading(HWND window, u32 index, std::wstring_view text) {
    HeldRow row(window);
    Engine& engine = *row;
    // The leading u32 is part of the size that it stores, and no terminator is added: "Chapter"
    // takes 4 + 7 * 2 = 18 bytes.
    const u32 size = static_cast<u32>(sizeof(u32) + text.size() * sizeof(wchar_t));
    const VHandle extra = VMemAlloc(engine.Heap, size);
    REQUIRE(extra != VHandle::None);
    {
        const VMemView<u32> data(engine.Heap, extra);
        *data = size;
        std::ranges::copy(text, data.Trailing<wchar_t>().begin());
    }
    LineRef line = LineOfIndex(engine, index);
    line->Kind = ParaKind::Heading;
    line->Level = 1;
    line->Extra = extra;
    line->Set(LineFlag::HasExtra);
}

void SetKind(HWND window, u32 index, u8 kind) {
    HeldRow row(window);
    LineOfIndex(*row, index)->Kind = kind;
}

// "Line 0" to "Line <count - 1>".
void InsertLines(const EngineWindow& engine, u32 count) {
    std::wstring text;
    // The break goes in front of a line from the second on, so the text ends without an empty last
    // line.
    for (u32 line = 0; line < count; ++line) text += (line ? L"\r\nLine " : L"Line ") + std::to_wstring(line);
    engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// The texts of each page that the window's records put out.
struct PrintedPages {
    // One empty page stands ready for texts that come before a page end; a single PageEnd
    // therefore gives two pages.
    std::vector<std::vector<std::wstring>> Pages{1};
    int Records = 0;
};

// With at most `limit` records, so that a page end that repeats itself ends too.
PrintedPages BuildPages(const EngineWindow& engine, int limit) {
    const HDC recording = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    PrintPageBlock block{};
    block.Target = recording;
    REQUIRE(engine.Send(WLM_PRINT, 1, reinterpret_cast<LPARAM>(&block)) == 1);
    PrintedPages printed;
    while (printed.Records < limit) {
        auto* record = reinterpret_cast<PageRecord*>(engine.Send(WLM_BUILDPAGERECORDS));
        if (!record) break;
        ++printed.Records;
        if (record->Type == PageRecordType::PageEnd) printed.Pages.emplace_back();
        // The characters are copied with their count before the record is played, so the result
        // does not depend on how long the record lives.
        if (record->Type == PageRecordType::Text) printed.Pages.back().emplace_back(record->Chars, record->Count);
        engine.Send(WLM_PLAYPAGERECORDS, 0, reinterpret_cast<LPARAM>(record));
    }
    // The range is finished while its DC still exists; closing the metafile ends that DC.
    CHECK(engine.Send(WLM_PRINT, 0) == 1);
    DeleteEnhMetaFile(CloseEnhMetaFile(recording));
    return printed;
}

}  // namespace

TEST_CASE("A parent that wants a page to end before a heading gets one page end there, not a page end for ever") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    InsertLines(engine, 5);
    MakeHeading(engine.Window(), 2, L"Chapter");
    int queries = 0;
    // The answer is 1 on each query, even if the heading is asked about again at the top of its
    // new page. The engine itself must see that another page end there would make no progress.
    engine.Parent().Answer([&queries](Notification notification) -> LRESULT {
        if (notification.Code != WLN_PAGINATERUNQUERY) return 0;
        ++queries;
        return 1;
    });

    const PrintedPages printed = BuildPages(engine, 100);
    // Reaching the limit of 100 would mean that the loop was cut off rather than ended by the
    // engine.
    CHECK(printed.Records < 100);
    CHECK(printed.Pages.size() == 2);
    CHECK(queries >= 1);
    CHECK(printed.Pages[0] == std::vector<std::wstring>{L"Line 0", L"Line 1"});
    CHECK(printed.Pages[1] == std::vector<std::wstring>{L"Line 2", L"Line 3", L"Line 4"});
}

TEST_CASE("A heading whose group does not fit below the page's lines starts the next page; one that fits stays") {
    UsePrinter(kPrinter600);
    constexpr u32 kLines = 200;
    u32 perPage = 0;
    {
        EngineWindow plain;
        InsertLines(plain, kLines);
        // The number of lines on a page is measured on a document without a heading, as it depends
        // on the printer and the font.
        perPage = static_cast<u32>(BuildPages(plain, 10000).Pages.front().size());
        REQUIRE(perPage > 8);
    }
    struct Case {
        u32 Heading;  // its group runs to the line of kind GroupEnd, three lines on
        u32 FirstPageLines;
    };
    // With 50 lines to a page, a heading at 48 has its group end at 51, past the last index 49, so
    // page 1 keeps 48 lines. At 46 the group ends at 49 and just fits; at 3 it ends far above the
    // page's end.
    for (const Case& test : {Case{perPage - 2, perPage - 2}, Case{perPage - 4, perPage}, Case{3, perPage}}) {
        CAPTURE(test.Heading);
        EngineWindow engine;
        InsertLines(engine, kLines);
        MakeHeading(engine.Window(), test.Heading, L"Chapter");
        SetKind(engine.Window(), test.Heading + 3, ParaKind::GroupEnd);
        const PrintedPages printed = BuildPages(engine, 10000);
        REQUIRE(printed.Pages.size() >= 2);
        CHECK(printed.Pages[0].size() == test.FirstPageLines);
        CHECK(printed.Pages[1].front() == L"Line " + std::to_wstring(test.FirstPageLines));
    }
}
