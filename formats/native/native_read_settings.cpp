#include "formats/native/native_read_settings.h"

#include <algorithm>

#include "base/global_memory.h"
#include "core/upcalls.h"
#include "formats/native/native_read_pictures.h"
#include "include/engine/document_messages.h"

namespace {

constexpr size_t kMostInfoChars = kVMemMaxPayload / sizeof(wchar_t) - 1;

// The units per inch that a document may have; any other would divide by 0 or make no sense.
bool IsUnit(u16 unit) {
    return unit == 1000 || unit == 2540;
}

// A resolution of 0 says nothing; the value in use stays.
void TakeResolution(const NativeRecord& record, Resolution& resolution) {
    ByteReader reader(record.Payload);
    const u16 x = reader.U16();
    const u16 y = reader.U16();
    if (!reader.Ok() || x == 0 || y == 0) return;
    resolution = {x, y};
}

struct PageRecord {
    u16 LeftMargin = 0;
    u16 TopMargin = 0;
    u16 TextWidth = 0;
    u16 TextHeight = 0;
    u16 DefaultTab = 0;
};

std::optional<PageRecord> PageOf(const NativeRecord& record) {
    ByteReader reader(record.Payload);
    PageRecord page{reader.U16(), reader.U16(), reader.U16(), reader.U16(), reader.U16()};
    return reader.Ok() ? std::optional(page) : std::nullopt;
}

u16 Narrowed(int value) {
    return static_cast<u16>(std::clamp(value, 0, static_cast<int>(UINT16_MAX)));
}

// The page values in document units, and in pixels of the reference device.
void SetPage(Engine& engine, const PageRecord& page) {
    EngineView& view = engine.View;
    view.LeftMargin = page.LeftMargin;
    view.TopMargin = page.TopMargin;
    view.TextWidth = page.TextWidth;
    view.TextHeight = page.TextHeight;
    view.DefaultTab = page.DefaultTab;
    const DeviceScale scale = engine.Device().Scale();
    view.TextWidthPx = Narrowed(UnitsToDevX(view.Unit, scale, page.TextWidth));
    view.DefaultTabPx = std::max<u16>(1, Narrowed(UnitsToDevX(view.Unit, scale, page.DefaultTab)));
    view.LeftMarginPx = Narrowed(UnitsToDevX(view.Unit, scale, page.LeftMargin));
    view.TextHeightPx = Narrowed(UnitsToDevY(view.Unit, scale, page.TextHeight));
    view.TopMarginPx = Narrowed(UnitsToDevY(view.Unit, scale, page.TopMargin));
}

HWND PaneOf(const EngineView& view, u16 tag) {
    return tag == WLF_TAG_HEADERDOC || tag == WLF_TAG_HEADERDOCX ? view.HeaderPane : view.FooterPane;
}

u16 LargeTagOf(u16 tag) {
    return tag == WLF_TAG_HEADERDOC || tag == WLF_TAG_HEADERDOCX ? WLF_TAG_HEADERDOCX : WLF_TAG_FOOTERDOCX;
}

bool IsLargeForm(u16 tag) {
    return tag == WLF_TAG_HEADERDOCX || tag == WLF_TAG_FOOTERDOCX;
}

}  // namespace

bool ReadReferenceResolution(NativeReadState& state, const NativeRecord& record) {
    TakeResolution(record, state.FileReference);
    return true;
}

bool ReadScreenResolution(NativeReadState& state, const NativeRecord& record) {
    TakeResolution(record, state.FileScreen);
    return true;
}

bool ReadUnit(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    const u16 unit = reader.U16();
    if (reader.Ok() && IsUnit(unit)) state.Row.View.Unit = unit;
    return true;
}

bool ReadPage(NativeReadState& state, const NativeRecord& record) {
    const std::optional<PageRecord> page = PageOf(record);
    if (state.Loading() && page) SetPage(state.Row, *page);
    return true;
}

bool ReadOldPage(NativeReadState& state, const NativeRecord& record) {
    if (!state.Version.OneBelow(4, 'f')) return ReadPage(state, record);
    std::optional<PageRecord> page = PageOf(record);
    if (!state.Loading() || !page) return true;
    Engine& engine = state.Row;
    const DeviceScale scale = engine.Device().Scale();
    const u16 unit = engine.View.Unit;
    const auto unitsX = [&](u16 pixels) {
        return Narrowed(DevToUnitsX(unit, scale, Rescaled(pixels, state.FileReference.X, state.Reference.X)));
    };
    const auto unitsY = [&](u16 pixels) {
        return Narrowed(DevToUnitsY(unit, scale, Rescaled(pixels, state.FileReference.Y, state.Reference.Y)));
    };
    SetPage(engine, {unitsX(page->LeftMargin), unitsY(page->TopMargin), unitsX(page->TextWidth),
                     unitsY(page->TextHeight), unitsX(page->DefaultTab)});
    return true;
}

bool ReadDocInfo(NativeReadState& state, const NativeRecord& record) {
    Engine& engine = state.Row;
    const std::span<const u8> bytes = record.Payload.first(std::min(record.Payload.size(), kMostInfoChars));
    HostVector<wchar_t> text;
    if (!text.Resize(bytes.size())) return false;
    std::ranges::copy(bytes, text.begin());
    VHandle& slot = engine.View.DocInfo.Texts[record.Tag - WLF_TAG_DOCINFO_TITLE];
    UniqueVMem stored = VMemCopyOf<wchar_t>(engine.Heap, text.Span(), 1);
    if (!stored) return false;
    VMemFree(engine.Heap, slot);
    slot = stored.Release();
    return true;
}

bool ReadColours(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    const size_t count = std::min<size_t>(reader.U16(), reader.Remaining() / sizeof(COLORREF));
    // A table of no colours would leave every index without one.
    if (count == 0) return true;
    HostVector<COLORREF> colours;
    if (!colours.Resize(count)) return false;
    for (COLORREF& colour : colours) colour = reader.U32();
    state.Row.Doc.Colors = std::move(colours);
    return true;
}

// A pane that shows the document refuses the whole file when it cannot take its part.
bool ReadPaneDocument(NativeReadState& state, const NativeRecord& record) {
    Engine& engine = state.Row;
    const EngineView& view = engine.View;
    const HWND pane = PaneOf(view, record.Tag);
    const bool wanted = state.Loading() && view.PaneFlags.Has(PaneFlag::Broadcast) && pane;
    ByteReader reader(record.Payload);
    const u32 size = reader.U32();
    HostVector<u8> image;
    if (IsLargeForm(record.Tag)) {
        // The continuation records belong to this one whether or not it is wanted.
        if (!GatherLarge(state, record, sizeof(u32), LargeTagOf(record.Tag), image)) return false;
    } else if (wanted && !image.Append(record.Payload.subspan(std::min(record.Payload.size(), sizeof(u32))))) {
        return false;
    }
    if (!wanted) return true;
    const UniqueGlobal block =
        GlobalCopyOf(std::span<const u8>(image.Span()).first(std::min<size_t>(size, image.size())));
    if (!block) return false;
    const bool taken = SendMessageW(pane, WLM_LOADPART, 0, reinterpret_cast<LPARAM>(block.Get())) != 0;
    return taken && !EngineGone(engine);
}

void ConvertPageUnits(EngineView& view, u16 from, u16 to) {
    if (from == 0 || from == to) return;
    for (u16* value : {&view.TextWidth, &view.TextHeight, &view.DefaultTab, &view.LeftMargin, &view.TopMargin}) {
        *value = static_cast<u16>(u32{*value} * to / from);
    }
}
