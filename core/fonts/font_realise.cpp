#include "core/fonts/font_realise.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/scoped.h"
#include "core/device/device_table.h"
#include "core/fonts/font_table.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "include/host_shared.h"

namespace {

constexpr int kLowResourcePercent = 25;
constexpr int kPercent = 100;

// Before the system's version numbers passed 3.10, the free share of the system heaps came from the kernel.
constexpr int kFirstMajorVersion = 3;
constexpr int kFirstMinorVersion = 10;

using HeapSpacesFunction = DWORD(WINAPI*)(HMODULE);

std::optional<int> FreeResourcePercent() {
    const DWORD version = GetVersion();
    if (LOBYTE(version) < kFirstMajorVersion || HIBYTE(LOWORD(version)) < kFirstMinorVersion) {
        const HMODULE kernel = GetModuleHandleW(L"KERNEL");
        const FARPROC entry = kernel ? GetProcAddress(kernel, "GETHEAPSPACES") : nullptr;
        if (!entry) return std::nullopt;
        // A cast through the generic function type, as GetProcAddress results need.
        const auto heapSpaces = reinterpret_cast<HeapSpacesFunction>(reinterpret_cast<void (*)()>(entry));
        const DWORD spaces = heapSpaces(GetModuleHandleW(L"GDI"));
        return HIWORD(spaces) ? LOWORD(spaces) * kPercent / HIWORD(spaces) : 0;
    }
    MEMORYSTATUS status{.dwLength = sizeof(MEMORYSTATUS)};
    GlobalMemoryStatus(&status);
    return kPercent - static_cast<int>(status.dwMemoryLoad);
}

// Tells the parent once for every new low of the free share under 25 %.
void CheckResources(Engine& engine) {
    u16& reported = engine.View.ReportedResourceLevel;
    const std::optional<int> percent = FreeResourcePercent();
    if (!percent || *percent >= kLowResourcePercent) {
        reported = EngineView::kNoLevel;
    } else if (*percent < reported) {
        reported = static_cast<u16>(*percent);
        NotifyParent(engine, WLN_LOWRESOURCES, {*percent});
    }
}

// A font made and selected into a context for as long as it lives.
class FontOnDC {
public:
    FontOnDC(Engine& engine, HDC dc, const LOGFONTW& description)
        : dc_(dc), font_(FontCreateChecked(engine, description)), selection_(SelectInto(dc, font_.Get())) {}

    TEXTMETRICW Metrics() const {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return metrics;
    }
    FaceName Face() const {
        FaceName face{};
        GetTextFaceW(dc_, static_cast<int>(face.size()), face.data());
        return face;
    }

private:
    HDC dc_;
    UniqueFont font_;
    GdiSelection selection_;
};

bool SameFace(const wchar_t* a, const wchar_t* b) {
    return lstrcmpiW(a, b) == 0;
}

LONG CellHeight(const TEXTMETRICW& metrics) {
    return metrics.tmHeight - metrics.tmInternalLeading;
}

// Asks for the character height that the device gave, when it gave another. True when the font was made again.
bool MatchCellHeight(Engine& engine, HDC dc, LOGFONTW& description, std::optional<FontOnDC>& font) {
    const LONG cell = CellHeight(font->Metrics());
    if (std::abs(description.lfHeight) == cell) return false;
    description.lfHeight = -cell;
    font.reset();
    font.emplace(engine, dc, description);
    return true;
}

// A draft request for a TrueType face that the device replaced may still find the face as a stroke font.
void TryStrokePrecision(Engine& engine, HDC dc, LOGFONTW& description, std::optional<FontOnDC>& font) {
    const bool draftTrueType = description.lfCharSet == DEFAULT_CHARSET && description.lfQuality == DRAFT_QUALITY &&
                               description.lfOutPrecision == OUT_TT_PRECIS;
    if (!draftTrueType || SameFace(font->Face().data(), description.lfFaceName)) return;
    LOGFONTW stroke = description;
    stroke.lfOutPrecision = OUT_STROKE_PRECIS;
    // Fonts leave a context in the order they came, so the first goes before the second is tried.
    font.reset();
    font.emplace(engine, dc, stroke);
    if (SameFace(font->Face().data(), description.lfFaceName)) {
        description = stroke;
        return;
    }
    font.reset();
    font.emplace(engine, dc, description);
}

void TakeFace(LOGFONTW& description, const FaceName& face) {
    std::ranges::copy(face, description.lfFaceName);
}

// The family's bits of a pitch-and-family byte, FF_ROMAN and the like.
constexpr BYTE kFamilyBits = 0xF0;

// The device's pitch and family, with the fixed-pitch bit of the metrics, which is set for variable pitch.
void TakePitchAndFamily(LOGFONTW& description, const TEXTMETRICW& device) {
    const BYTE pitch = (device.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VARIABLE_PITCH : FIXED_PITCH;
    description.lfPitchAndFamily = static_cast<BYTE>((device.tmPitchAndFamily & kFamilyBits) | pitch);
}

// Realises the half's description on `dc` and measures it there. Answers the face chosen.
FaceName RealiseOn(Engine& engine, HDC dc, FontHalf& half, FontSide side) {
    const FontOnDC font(engine, dc, half.Font);
    FontHalfMeasure(dc, half, side);
    half.Done = 1;
    return font.Face();
}

LONG ScaledX(const DeviceScale& scale, LONG value) {
    return ScaleByFactorX(scale, value);
}
LONG ScaledY(const DeviceScale& scale, LONG value) {
    return ScaleByFactorY(scale, value);
}

void ScaleMetrics(TEXTMETRICW& metrics, const DeviceScale& scale) {
    for (LONG* vertical : {&metrics.tmHeight, &metrics.tmAscent, &metrics.tmDescent, &metrics.tmInternalLeading,
                           &metrics.tmExternalLeading})
        *vertical = ScaledY(scale, *vertical);
    for (LONG* horizontal : {&metrics.tmAveCharWidth, &metrics.tmMaxCharWidth, &metrics.tmOverhang})
        *horizontal = ScaledX(scale, *horizontal);
}

// Without an information context: the description realised on the screen at `screenHeight`, and all that was
// measured, the description's size too, brought to the record's scale.
FaceName RealiseScaled(Engine& engine, const FontDevices& devices, FontHalf& half, LONG screenHeight) {
    half.Font.lfHeight = screenHeight;
    const FaceName face = RealiseOn(engine, devices.Screen(), half, FontSide::Device);
    const DeviceScale& scale = devices.Scale();
    ScaleMetrics(half.Metrics, scale);
    for (u16& width : half.Widths) width = static_cast<u16>(std::clamp(ScaledX(scale, width), 0L, 0xFFFFL));
    half.Font.lfHeight = ScaledY(scale, half.Font.lfHeight);
    half.Font.lfWidth = ScaledX(scale, half.Font.lfWidth);
    return face;
}

LONG NegativeScreenHeight(const FontDevices& devices, u16 size) {
    return -PointsToPixels(devices.Screen(), size);
}

// The device height that a description of this size mode asks for.
LONG DeviceHeightFor(const FontDevices& devices, LONG height, FontSizeMode mode) {
    switch (mode) {
    case FontSizeMode::ScreenPixels: return -PixelsScaleY(devices.Screen(), devices.Info(), height);
    case FontSizeMode::DevicePixels: return height > 0 ? -height : height;
    case FontSizeMode::QuarterPoints: break;
    }
    return -PointsToPixels(devices.Info(), height);
}

// The screen height that goes with the device's: the one asked for, unless the device gave another height.
LONG ScreenHeightFor(const FontDevices& devices, const LOGFONTW& asked, u16 size, FontSizeMode mode,
                     std::optional<LONG> deviceHeight) {
    HDC screen = devices.Screen();
    HDC info = devices.Info();
    switch (mode) {
    case FontSizeMode::ScreenPixels:
        return deviceHeight ? -PixelsScaleY(info, screen, *deviceHeight) : -std::abs(asked.lfHeight);
    case FontSizeMode::DevicePixels: return -PixelsScaleY(info, screen, deviceHeight.value_or(asked.lfHeight));
    case FontSizeMode::QuarterPoints: break;
    }
    return -PointsToPixels(screen, deviceHeight ? PixelsToPoints(info, *deviceHeight) : size);
}

void ApplyStyles(LOGFONTW& description, Flags<CharStyle> styles) {
    description.lfWeight = styles.Has(CharStyle::Bold) ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = styles.Has(CharStyle::Underline);
    description.lfItalic = styles.Has(CharStyle::Italic);
    description.lfStrikeOut = styles.Has(CharStyle::StrikeOut);
    description.lfHeight = -std::abs(description.lfHeight);
}

// The device half of a new entry, on the information context: answers the screen height that goes with it.
LONG MatchOnDevice(Engine& engine, const FontDevices& devices, FontRec& record, const LOGFONTW& asked, u16 size,
                   FontSizeMode mode, FaceName& face) {
    HDC info = devices.Info();
    FontHalf& device = record.Device();
    device.Font.lfHeight = DeviceHeightFor(devices, asked.lfHeight, mode);
    std::optional<FontOnDC> font;
    font.emplace(engine, info, device.Font);
    TryStrokePrecision(engine, info, device.Font, font);
    const bool rematched = MatchCellHeight(engine, info, device.Font, font);
    FontHalfMeasure(info, device, FontSide::Device);
    device.Done = 1;
    face = font->Face();
    return ScreenHeightFor(devices, asked, size, mode, rematched ? std::optional(device.Font.lfHeight) : std::nullopt);
}

}  // namespace

FontDevices::FontDevices(Engine& engine) : scale_(engine.Device().Scale()) {
    screen_ = engine.View.PaintDC;
    if (!screen_) {
        owned_ = ClientDC(engine.Window);
        screen_ = owned_.Get();
    }
    info_ = DeviceGetIC(engine.View.DeviceIndex);
}

UniqueFont FontCreateChecked(Engine& engine, const LOGFONTW& description) {
    CheckResources(engine);
    return UniqueFont(HostShrCreateFontIndirect(&description));
}

void FontHalfMeasure(HDC dc, FontHalf& half, FontSide side) {
    // The screen's 16-pixel Courier is given the proportions that stored layouts were made with.
    constexpr std::wstring_view kCourier = L"Courier";
    constexpr LONG kCourierHeight = 16;
    constexpr LONG kCourierAscent = 14;
    constexpr LONG kCourierDescent = 5;
    GetTextMetricsW(dc, &half.Metrics);
    const bool courier = std::wstring_view(half.Font.lfFaceName).starts_with(kCourier);
    if (side == FontSide::Screen && courier && std::abs(half.Font.lfHeight) == kCourierHeight) {
        half.Metrics.tmAscent = kCourierAscent;
        half.Metrics.tmDescent = kCourierDescent;
    }
    for (int code = 0; code < kTabledCharacters; ++code) {
        const auto character = static_cast<wchar_t>(code);
        SIZE extent{};
        GetTextExtentPoint32W(dc, &character, 1, &extent);
        half.Widths[code] = static_cast<u16>(std::clamp(extent.cx - half.Metrics.tmOverhang, 0L, 0xFFFFL));
    }
}

void FontRealiseDevice(Engine& engine, const FontDevices& devices, FontRec& record, u16 size) {
    FontHalf& device = record.Device();
    FaceName face{};
    if (HDC info = devices.Info()) {
        device.Font.lfHeight = -PointsToPixels(info, size);
        std::optional<FontOnDC> font;
        font.emplace(engine, info, device.Font);
        MatchCellHeight(engine, info, device.Font, font);
        FontHalfMeasure(info, device, FontSide::Device);
        device.Done = 1;
        face = font->Face();
    } else {
        face = RealiseScaled(engine, devices, device, NegativeScreenHeight(devices, size));
    }
    // An explicit screen description keeps its own face.
    if (!record.ExplicitScreen) TakeFace(record.Screen().Font, face);
}

void FontRealiseScreen(Engine& engine, const FontDevices& devices, FontRec& record, u16 size) {
    FontHalf& screen = record.Screen();
    if (!record.ExplicitScreen) {
        TakePitchAndFamily(screen.Font, record.Device().Metrics);
        screen.Font.lfHeight = NegativeScreenHeight(devices, size);
    }
    RealiseOn(engine, devices.Screen(), screen, FontSide::Screen);
}

void FontCreateMatched(Engine& engine, const FontDevices& devices, FontRec& record, const LOGFONTW& asked, u16 size,
                       FontSizeMode mode) {
    const GdiSelection systemFont = SelectInto(devices.Screen(), GetStockObject(SYSTEM_FONT));
    FontHalf& device = record.Device();
    device.Font = asked;
    FaceName face{};
    LONG screenHeight = 0;
    if (devices.Info()) {
        screenHeight = MatchOnDevice(engine, devices, record, asked, size, mode, face);
    } else {
        // The entry's size, since a description taken from a window's font may have none of its own.
        screenHeight = NegativeScreenHeight(devices, size);
        face = RealiseScaled(engine, devices, device, screenHeight);
    }
    FontHalf& screen = record.Screen();
    const bool screenFonts = engine.View.DisplayFlags.Has(DisplayFlag::ScreenFonts);
    if (screenFonts) {
        screen.Font = asked;
    } else {
        screen.Font = device.Font;
        TakeFace(screen.Font, face);
        TakePitchAndFamily(screen.Font, device.Metrics);
    }
    record.ExplicitScreen = screenFonts && mode == FontSizeMode::ScreenPixels;
    screen.Font.lfHeight = screenHeight;
    RealiseOn(engine, devices.Screen(), screen, FontSide::Screen);
}

void FontCreateSimple(Engine& engine, const FontDevices& devices, const FontRec& base, FontRec& variant,
                      Flags<CharStyle> styles) {
    for (const FontSide side : {FontSide::Screen, FontSide::Device}) {
        variant.Half(side).Font = base.Half(side).Font;
        ApplyStyles(variant.Half(side).Font, styles);
    }
    variant.ExplicitScreen = base.ExplicitScreen;
    if (HDC info = devices.Info()) {
        RealiseOn(engine, info, variant.Device(), FontSide::Device);
    } else {
        RealiseScaled(engine, devices, variant.Device(), variant.Screen().Font.lfHeight);
    }
    RealiseOn(engine, devices.Screen(), variant.Screen(), FontSide::Screen);
}

VMemView<FontRec> FontTableLockRecord(Engine& engine, u16 index) {
    FontTable* table = engine.Doc.Fonts.get();
    const FontEntry* entry = table ? table->At(index) : nullptr;
    if (!entry) return {};
    const u16 size = entry->Size;
    VMemView<FontRec> record(engine.Heap, entry->Record);
    if (!record || !table->Consistent) return record;
    const bool deviceDone = record->Device().IsDone();
    const bool screenDone = record->Screen().IsDone();
    if (deviceDone && screenDone) return record;
    const FontDevices devices(engine);
    if (!deviceDone) FontRealiseDevice(engine, devices, *record, size);
    if (!screenDone) FontRealiseScreen(engine, devices, *record, size);
    return record;
}

bool FontTableRefreshAll(Engine& engine) {
    FontTable* table = engine.Doc.Fonts.get();
    if (!table || table->Count() == 0) return false;
    const auto inconsistent = Override(table->Consistent, false);
    const FontDevices devices(engine);
    for (u16 index = 0; index < table->Count(); ++index) {
        const FontEntry entry = *table->At(index);
        const VMemView<FontRec> record(engine.Heap, entry.Record);
        if (!record) continue;
        FontRealiseDevice(engine, devices, *record, entry.Size);
        if (!record->ExplicitScreen) FontRealiseScreen(engine, devices, *record, entry.Size);
    }
    return true;
}
