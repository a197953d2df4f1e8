/*
 * Checks the tab block that a paragraph hands out and the notification that tells the parent about
 * it. GiveTable writes a table straight into the engine's heap, and ParaTabs reads the stops back
 * through the window's message. StopsIn turns such a block into a vector, both there and inside
 * the notification. The later tests set state flags directly to see when notifications and
 * messages are held back.
 */
#include <vector>

#include "core/device/device_table.h"
#include "core/document/record_ref.h"
#include "core/upcalls.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"
#include "view/para_tab_block.h"

// Found by the algorithms beside TabStop itself.
bool operator==(const TabStop& a, const TabStop& b) {
    // Pixels, units and kind decide; a stop's fourth value takes no part in the comparison.
    return a.Pixels == b.Pixels && a.Units == b.Units && a.Kind == b.Kind;
}

namespace {

using Stops = std::vector<TabStop>;

// Gives the window's only paragraph a tab table with these stops.
void GiveTable(HWND window, const Stops& stops) {
    const HeldInstance instance(window);
    Engine row = EngineOf(window, *instance);
    // The stops follow the head directly in one block: two of them need the head's size plus twice
    // that of a TabStop.
    const VHandle table = VMemAlloc(row.Heap, sizeof(TabTableHead) + stops.size() * sizeof(TabStop));
    const VMemView<TabTableHead> head(row.Heap, table);
    REQUIRE(head);
    // The count is narrowed to a u8, so a table must be given no more than 255 stops.
    head->Count = static_cast<u8>(stops.size());
    std::ranges::copy(stops, head.Trailing<TabStop>().begin());
    LineRef line = CaretLineOf(row);
    line->TabTable = table;
    line->Set(LineFlag::HasTabTable);
}

Stops StopsIn(HGLOBAL block) {
    const GlobalView<u8> bytes(block);
    REQUIRE(bytes);
    // The block's first byte is the count, and the stops begin after the whole head. They are
    // copied out, so the block may go afterwards.
    const auto* stops = reinterpret_cast<const TabStop*>(bytes.Span().data() + sizeof(TabTableHead));
    return {stops, stops + bytes.Span()[0]};
}

Stops ParaTabs(const EngineWindow& engine) {
    HGLOBAL block = nullptr;
    REQUIRE(engine.Send(WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    const Stops stops = StopsIn(block);
    // The message hands the block over to its caller, who frees it once the stops are copied.
    GlobalFree(block);
    return stops;
}

// The order is part of the check: both left markers at 0, then the paragraph's stops, then the
// right indent at the text's width.
Stops IndentsAround(const Stops& stops, i32 widthPixels, i32 widthUnits) {
    Stops all{{0, 0, TabKind::LeftIndent, 0}, {0, 0, TabKind::FirstLineIndent, 0}};
    all.insert(all.end(), stops.begin(), stops.end());
    all.push_back({widthPixels, widthUnits, TabKind::RightIndent, 0});
    return all;
}

}  // namespace

TEST_CASE("a paragraph's tab block always holds the three indent markers") {
    const EngineWindow engine;
    i32 widthPixels = 0;
    i32 widthUnits = 0;
    {
        const HeldInstance instance(engine.Window());
        widthPixels = instance->View.TextWidthPx;
        widthUnits = instance->View.TextWidth;
    }
    // Without a table the block still has three entries, the markers alone.
    CHECK(ParaTabs(engine) == IndentsAround({}, widthPixels, widthUnits));

    const Stops stops{{100, 254, TabKind::Left, 0}, {200, 508, TabKind::Decimal, 0}};
    GiveTable(engine.Window(), stops);
    CHECK(ParaTabs(engine) == IndentsAround(stops, widthPixels, widthUnits));

    // This table brings its own three markers, so it must come back unchanged, with none added a
    // second time.
    const Stops indented{{50, 127, TabKind::LeftIndent, 0},
                         {60, 150, TabKind::FirstLineIndent, 0},
                         {100, 254, TabKind::Left, 0},
                         {300, 762, TabKind::RightIndent, 0}};
    GiveTable(engine.Window(), indented);
    CHECK(ParaTabs(engine) == indented);
}

TEST_CASE("the parent reads the tab block during the notification only, and a held one comes with the flush") {
    EngineWindow engine;
    Stops seen;
    engine.Parent().Answer([&](Notification notification) {
        if (notification.Code != WLN_RULERTABS) return LRESULT{0};
        // The message answers with a pointer to the block's data, while StopsIn wants the handle;
        // GlobalHandle leads back to it.
        seen = StopsIn(GlobalHandle(reinterpret_cast<void*>(engine.Send(WLM_GETNOTIFYTABBLOCK))));
        return LRESULT{0};
    });
    engine.Send(WLM_NOTIFYTABS);
    CHECK(seen.size() == 3);
    // After the notification has returned there is no block to read, and the answer is 0.
    CHECK(engine.Send(WLM_GETNOTIFYTABBLOCK) == 0);

    const HeldInstance instance(engine.Window());
    Engine row = EngineOf(engine.Window(), *instance);
    row.View.StateFlags.Set(StateFlag::NotifyHeld);
    // The codes collected so far are dropped, so the check below sees only what the held
    // notification causes.
    engine.TakeCodes();
    NotifyRulerTabs(row);
    CHECK(engine.TakeCodes().empty());
    ViewFlushNotifications(row);
    // The status the window showed at its creation is pending, and the flush reports that as well.
    Codes told = engine.TakeCodes();
    std::erase(told, WLN_FLUSHED);
    CHECK(told == Codes{WLN_RULERTABS});
}

TEST_CASE("a message of the common gate answers 0 while a field is edited in place") {
    const EngineWindow engine;
    // The temporary holds the instance to the end of this statement only, so it is released before
    // the message is sent.
    HeldInstance(engine.Window())->View.StateFlags.Set(StateFlag::Locked);
    HGLOBAL block = nullptr;
    CHECK(engine.Send(WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 0);
    // A refused message must not touch the caller's handle, or the caller would free a block it
    // never got.
    CHECK(!block);
    // The lock is lifted again, as ParaTabs requires the message to answer 1.
    HeldInstance(engine.Window())->View.StateFlags.Clear(StateFlag::Locked);
    CHECK(ParaTabs(engine).size() == 3);
}

TEST_CASE("a new unit recomputes the stops' positions in document units and tells the ruler") {
    EngineWindow engine;
    GiveTable(engine.Window(), {{100, 254, TabKind::Left, 0}});
    engine.TakeCodes();
    engine.Send(WLM_SETUNITS, 1000);
    CHECK(engine.TakeCodes() == Codes{WLN_RULERTABS});
    const DeviceScale scale = DeviceGetInfo(HeldInstance(engine.Window())->View.DeviceIndex).Scale();
    // The first two entries are the left and first-line markers, so the given stop is at index 2.
    const TabStop stop = ParaTabs(engine)[2];
    // The pixels stay what they were, and the units are worked out from them at 1000 to the inch.
    CHECK(stop.Pixels == 100);
    CHECK(stop.Units == DevToUnitsX(1000, scale, 100));
    // Rules out that the old value was simply kept.
    CHECK(stop.Units != 254);
}
