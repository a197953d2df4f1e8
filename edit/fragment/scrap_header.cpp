#include "edit/fragment/scrap_header.h"

#include <algorithm>
#include <array>

#include "core/fonts/font_realise.h"

namespace {

constexpr size_t kSlotPadding = 3;  // behind a u8 at the start of a 4-byte slot
constexpr size_t kFontEntryPadding = 3;
constexpr size_t kLogFontSize = 92;
constexpr size_t kFixedHeaderSize = FragmentScrap::Fonts + sizeof(u32);  // to the font entries, and the colour count

bool IsHeading(u8 kind) {
    return kind == ParaKind::Heading || kind == ParaKind::LevelHeading;
}

bool IsOpening(u8 kind) {
    return kind == ParaKind::Opening || kind == ParaKind::Opened;
}

u16 FontCount(const Engine& engine) {
    return engine.Doc.Fonts ? engine.Doc.Fonts->Count() : 0;
}

// The LOGFONTW field by field, as on both targets.
void LogFontWrite(ScrapWriter& scrap, const LOGFONTW& font) {
    for (const LONG value : {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight}) {
        scrap.U32(static_cast<u32>(value));
    }
    for (const BYTE value : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision,
                             font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily}) {
        scrap.U8(value);
    }
    for (const wchar_t unit : font.lfFaceName) scrap.U16(unit);
}

// An entry whose record cannot be read gives an empty description, so that the entries keep their places.
void FontEntryWrite(Engine& engine, ScrapWriter& scrap, u16 index) {
    const FontEntry& entry = *engine.Doc.Fonts->At(index);
    scrap.U16Slot(entry.Size);
    const VMemView<FontRec> record = FontTableLockRecord(engine, index);
    if (record) {
        LogFontWrite(scrap, record->Device().Font);
    } else {
        scrap.Fill(kLogFontSize);
    }
    scrap.U8(static_cast<u8>(entry.Variant.Bits()));
    scrap.Fill(kFontEntryPadding);
}

void PageWrite(Engine& engine, ScrapWriter& scrap) {
    const DeviceInfo& device = engine.Device();
    const EngineView& view = engine.View;
    for (const u16 value : {device.ResolutionX, device.ResolutionY, view.LeftMargin, view.TopMargin, view.TextWidth,
                            view.TextHeight, view.DefaultTab}) {
        scrap.U16Slot(value);
    }
}

}  // namespace

void ScrapSummary::Add(const LineRec& line) {
    if (Lines == 0) {
        FirstKind = line.Kind;
        FirstLevel = line.Level;
    }
    AnyHeading = AnyHeading || IsHeading(line.Kind);
    ++Lines;
}

KindAndLevel FragmentKindOf(const Engine& engine, const ScrapSummary& summary) {
    if (!engine.View.StateFlags.Has(StateFlag::Consent)) return {};
    if (IsHeading(summary.FirstKind)) return {FragmentKind::Heading, summary.FirstLevel};
    if (IsOpening(summary.FirstKind)) return {FragmentKind::Opening, 0};
    return {summary.AnyHeading ? FragmentKind::Plain : FragmentKind::Flat, 0};
}

size_t ScrapHeaderSize(Engine& engine) {
    return kFixedHeaderSize + FragmentFontEntry::Size * FontCount(engine) + sizeof(COLORREF) * engine.Doc.ColorCount();
}

void ScrapHeaderWrite(Engine& engine, ScrapWriter& scrap, const ScrapSummary& summary) {
    const KindAndLevel kind = FragmentKindOf(engine, summary);
    scrap.U16Slot(kFragmentMarker);
    scrap.U32(summary.Lines);
    scrap.U32(WLF_VERSION);
    scrap.U8(static_cast<u8>(kind.Kind));
    scrap.Fill(kSlotPadding);
    scrap.U8(kind.Level);
    scrap.Fill(kSlotPadding);
    PageWrite(engine, scrap);
    const u16 fonts = FontCount(engine);
    scrap.U16Slot(fonts);
    for (u16 index = 0; index < fonts; ++index) FontEntryWrite(engine, scrap, index);
    scrap.U16Slot(engine.Doc.ColorCount());
    for (const COLORREF color : engine.Doc.Colors) scrap.U32(color);
}
