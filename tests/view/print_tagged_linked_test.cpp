#include <doctest/doctest.h>

#include <algorithm>
#include <string>

#include "core/document/record_ref.h"
#include "include/page_record.h"
#include "include/print_blocks.h"
#include "tests/support/printers.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

// Makes the line of `index` a heading of level 1 whose paragraph data the parent is offered.
void MakeHeading(HWND window, u32 index, std::wstring_view text) {
    HeldRow row(window);
    Engine& engine = *row;
    LineAddr at = LineAt(engine, kClosingLine)->Next;
    for (u32 step = 0; step < index; ++step) at = LineAt(engine, at)->Next;
    const u32 size = static_cast<u32>(sizeof(u32) + text.size() * sizeof(wchar_t));
    const VHandle extra = VMemAlloc(engine.Heap, size);
    REQUIRE(extra != VHandle::None);
    {
        const VMemView<u32> data(engine.Heap, extra);
        *data = size;
        std::ranges::copy(text, data.Trailing<wchar_t>().begin());
    }
    LineRef line = LineAt(engine, at);
    line->Kind = ParaKind::Heading;
    line->Level = 1;
    line->Extra = extra;
    line->Set(LineFlag::HasExtra);
}

}  // namespace

TEST_CASE("A parent that wants a page to end before a heading gets one page end there, not a page end for ever") {
    UsePrinter(kPrinter600);
    EngineWindow engine;
    const std::wstring text = L"Line 0\r\nLine 1\r\nLine 2\r\nLine 3\r\nLine 4";
    engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    MakeHeading(engine.Window(), 2, L"Chapter");
    int queries = 0;
    engine.Parent().Answer([&queries](Notification notification) -> LRESULT {
        if (notification.Code != WLN_PAGINATERUNQUERY) return 0;
        ++queries;
        return 1;
    });

    const HDC recording = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    PrintPageBlock block{};
    block.Target = recording;
    REQUIRE(engine.Send(WLM_PRINT, 1, reinterpret_cast<LPARAM>(&block)) == 1);
    int pageEnds = 0;
    int records = 0;
    std::wstring printed;
    while (records < 100) {
        auto* record = reinterpret_cast<PageRecord*>(engine.Send(WLM_BUILDPAGERECORDS));
        if (!record) break;
        ++records;
        if (record->Type == PageRecordType::PageEnd) ++pageEnds;
        if (record->Type == PageRecordType::Text) printed.append(record->Chars, record->Count);
        engine.Send(WLM_PLAYPAGERECORDS, 0, reinterpret_cast<LPARAM>(record));
    }
    CHECK(engine.Send(WLM_PRINT, 0) == 1);
    DeleteEnhMetaFile(CloseEnhMetaFile(recording));
    CHECK(records < 100);
    CHECK(pageEnds == 1);
    CHECK(queries >= 1);
    CHECK(printed == L"Line 0Line 1Line 2Line 3Line 4");
}
