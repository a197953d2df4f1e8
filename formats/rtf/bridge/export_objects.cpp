#include "formats/rtf/bridge/export_objects.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/host_memory.h"
#include "core/measure/field_text.h"
#include "core/number_text.h"
#include "core/picture/dib_gdi.h"
#include "core/picture/picture_obj.h"
#include "formats/rtf/bridge/export_runs.h"
#include "formats/rtf/bridge/rtf_units.h"

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kHundredthsOfMmPerInch = 2540;
constexpr int kPercent = 100;

// A length of `pixels` at `resolution` pixels to the inch, counted `perInch` to the inch; truncated. The stated form,
// (v × perInch × 10 + 5) / (resolution × 10), gives the same, as in rtf_units.cpp.
int PerInch(int pixels, int resolution, int perInch) {
    return resolution > 0 ? static_cast<int>(i64{pixels} * perInch / resolution) : 0;
}

// The percentage of its own size that a picture is shown at, rounded; 0 for its own size.
int ScalePercent(int shown, int natural) {
    if (shown == natural || natural <= 0) return 0;
    return static_cast<int>((i64{shown} * kPercent * 2 + natural) / (i64{natural} * 2));
}

// Its sizes on the screen it is shown on, whose resolution turns its pixels into lengths.
CvPicture PictureRecord(const PictureObj& picture, HDC screen) {
    const int width = picture.Width;
    const int height = picture.Height();
    const int naturalWidth = picture.NaturalWidth != 0 ? picture.NaturalWidth : width;
    const int naturalHeight = picture.NaturalHeight != 0 ? picture.NaturalHeight : height;
    const int resolutionX = GetDeviceCaps(screen, LOGPIXELSX);
    const int resolutionY = GetDeviceCaps(screen, LOGPIXELSY);
    CvPicture record{};
    record.PicWidth = PerInch(naturalWidth, resolutionX, kHundredthsOfMmPerInch);
    record.PicHeight = PerInch(naturalHeight, resolutionY, kHundredthsOfMmPerInch);
    record.GoalWidth = PerInch(naturalWidth, resolutionX, kTwipsPerInch);
    record.GoalHeight = PerInch(naturalHeight, resolutionY, kTwipsPerInch);
    record.ScaleX = ScalePercent(width, naturalWidth);
    record.ScaleY = ScalePercent(height, naturalHeight);
    return record;
}

CvPicture PictureRecord(Engine& engine, const PictureObj& picture) {
    if (engine.View.PaintDC) return PictureRecord(picture, engine.View.PaintDC);
    const WindowDC screen = ClientDC(engine.Window);
    return PictureRecord(picture, screen.Get());
}

bool SendBitmap(Engine& engine, const RtfLink& link, CvPicture& record, u32 token) {
    const HGLOBAL dib = engine.Doc.Dibs.Find(token);
    if (!dib) return true;
    const UniqueBitmap bitmap = BitmapFromDib(dib, nullptr);
    if (!bitmap) return false;
    record.Bitmap = bitmap.Get();
    return link.Send(CVM_PICT_BITMAP, &record);
}

// A field's texts, copied so that its records are let go before the converter hears of them.
struct FieldCopy {
    FieldObj Head{};
    HostVector<wchar_t> Own;
    HostVector<wchar_t> Data;
    bool HasData = false;
};

bool CopyField(Engine& engine, RunType type, VHandle object, FieldCopy& copy) {
    const FieldText field(engine, static_cast<u16>(type), object);
    if (!field) return false;
    copy.Head = field.Head();
    copy.HasData = field.HasData();
    const std::wstring_view own = field.Own();
    const std::wstring_view data = field.Data();
    return copy.Own.Append({own.data(), own.size()}) && copy.Data.Append({data.data(), data.size()});
}

CvTextRun WithText(CvTextRun run, std::wstring_view text) {
    run.Text = text.data();
    run.Length = static_cast<i32>(text.size());
    return run;
}

// A table field names itself by its key, the name in braces; the instruction is the name alone.
std::wstring_view NameOf(std::wstring_view key) {
    if (key.size() >= 2 && key.front() == L'{' && key.back() == L'}') return key.substr(1, key.size() - 2);
    return key;
}

// A field of no table entry is written under a name made of its id, which no table field can have.
constexpr std::wstring_view kInlinePrefix = L"WLF";

bool SendParts(const RtfLink& link, const FieldCopy& field, const CvTextRun& format, RunType type) {
    const std::wstring_view own(field.Own.data(), field.Own.size());
    if (field.Head.FieldFlags().Has(FieldFlag::Table)) {
        const CvTextRun instruction = WithText(format, NameOf(own));
        if (!link.Send(CVM_FLDINST, &instruction)) return false;
        if (!field.HasData) return true;
        const CvTextRun result = WithText(format, {field.Data.data(), field.Data.size()});
        return link.Send(CVM_FLDRSLT, &result);
    }
    std::array<wchar_t, kInlinePrefix.size() + kNumberTextSize> name{};
    std::ranges::copy(kInlinePrefix, name.begin());
    const std::wstring_view id = IntToText(std::span(name).subspan(kInlinePrefix.size()), static_cast<int>(type));
    const CvTextRun instruction = WithText(format, {name.data(), kInlinePrefix.size() + id.size()});
    const CvTextRun result = WithText(format, field.Head.Width != 0 ? own : std::wstring_view(L""));
    return link.Send(CVM_FLDINST, &instruction) && link.Send(CVM_FLDRSLT, &result);
}

}  // namespace

bool RtfExportPicture(Engine& engine, const RtfLink& link, VHandle object) {
    PictureObj picture{};
    {
        const VMemView<PictureObj> record(engine.Heap, object);
        if (!record) return false;
        picture = *record;
    }
    CvPicture record = PictureRecord(engine, picture);
    if (picture.Metafile != 0) {
        record.Metafile = engine.Doc.Metafiles.Find(picture.Metafile);
        return !record.Metafile || link.Send(CVM_PICT_METAFILE, &record);
    }
    return SendBitmap(engine, link, record, picture.Dib);
}

bool RtfExportField(Engine& engine, const RtfLink& link, std::span<const u16> fontMap, RunType type, VHandle object,
                    HiddenFields hidden) {
    FieldCopy field;
    if (!CopyField(engine, type, object, field)) return false;
    const Flags<FieldFlag> flags = field.Head.FieldFlags();
    if (hidden == HiddenFields::Skip && !flags.Has(FieldFlag::Enabled)) return true;
    if (!link.Send(CVM_FIELD_BEGIN)) return false;
    if (flags.Has(FieldFlag::MultiLine) && !link.Send(CVM_FLDMULI)) return false;
    if (flags.Has(FieldFlag::FixedWidth) &&
        !link.Send(CVM_FLDWIDTH, TwipsFromPixelsX(engine.Device(), field.Head.Width))) {
        return false;
    }
    const CvTextRun format = FontToRtfFont(engine, fontMap, field.Head.Format);
    return SendParts(link, field, format, type) && link.Send(CVM_FIELD_END);
}
