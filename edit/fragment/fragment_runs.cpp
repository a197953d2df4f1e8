#include "edit/fragment/fragment_runs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/gdi.h"
#include "core/document/drawing.h"
#include "core/document/line_storage.h"
#include "core/fields/field_data.h"
#include "core/fields/field_table.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_table.h"
#include "core/format/run_format.h"
#include "core/picture/dib.h"
#include "core/picture/dib_gdi.h"
#include "core/picture/metafile_records.h"
#include "core/upcalls.h"
#include "edit/line_chars.h"
#include "edit/line_content.h"
#include "include/engine_notifications.h"

namespace {

// Where an object record keeps what the paste rewrites.
constexpr size_t kObjectColourAt = 1;
constexpr size_t kObjectFontAt = 2;
constexpr size_t kEmbeddedValueAt = 10;

void SetCurrent(EngineView& view, RunType type, CharFormat format) {
    view.CurRunType = type;
    view.CurStyle = format.Style;
    view.CurColor = format.Color;
    view.CurFont = format.Font;
}

// The characters go in at the caret column in the current format, and the column moves behind them.
bool PutChars(Engine& engine, LineAddr at, std::span<const wchar_t> chars) {
    EngineView& view = engine.View;
    const u16 column = view.CaretColumn;
    const auto count = static_cast<u16>(chars.size());
    if (count == 0) {
        // An empty record gives an empty line its format.
        const LineRef line = LineAt(engine, at);
        if (!line) return false;
        return line->Count != 0 || RunInsertFormatted(engine, at, 0);
    }
    if (!LineTextInsert(engine, at, column, {chars.data(), chars.size()})) return false;
    if (!RunInsertFormatted(engine, at, count)) {
        LineCloseText(engine, at, column, count);
        return false;
    }
    view.CaretColumn = static_cast<u16>(column + count);
    return true;
}

void StoreU16(std::span<u8> bytes, size_t at, u16 value) {
    bytes[at] = static_cast<u8>(value);
    bytes[at + 1] = static_cast<u8>(value >> 8);
}

void StoreU32(std::span<u8> bytes, size_t at, u32 value) {
    for (size_t i = 0; i < sizeof value; ++i) bytes[at + i] = static_cast<u8>(value >> (8 * i));
}

// Each segment goes to the front of the chain, so the chain holds them in the reverse of the fragment's order. The
// record counts the segments its chain holds, whatever the fragment said.
bool ChainSegments(Engine& engine, std::span<u8> record, std::span<const u8> segments) {
    u32 first = 0;
    u16 count = 0;
    for (size_t at = 0; at + kDrawingSegmentSize <= segments.size(); at += kDrawingSegmentSize, ++count) {
        UniqueVMem segment = VMemCopyOf(engine.Heap, segments.subspan(at, kDrawingSegmentSize));
        const VMemView<u8> bytes(engine.Heap, segment.Get());
        if (!bytes) {
            DrawingFreeSegments(engine.Heap, static_cast<VHandle>(first), count);
            return false;
        }
        StoreU32(bytes.Span(), 0, first);
        first = static_cast<u32>(segment.Release());
    }
    StoreU32(record, kDrawingFirstSegmentAt, first);
    StoreU16(record, kDrawingSegmentCountAt, count);
    return true;
}

// The handles that a pasted picture's record names join the document's lists; the tokens of the writer's document
// mean nothing here. A picture that came without data names none.
bool AdoptPicture(Engine& engine, const FragmentRun& run, std::span<u8> record) {
    const bool metafile = PictureHasMetafile(run);
    StoreU32(record, kPictureDibAt, 0);
    StoreU32(record, kPictureMetafileAt, 0);
    if (run.Picture.empty()) return true;
    if (metafile) {
        const u32 token = engine.Doc.Metafiles.Add(MetafileFromBytes(run.Picture));
        StoreU32(record, kPictureMetafileAt, token);
        return token != 0;
    }
    const u32 token = engine.Doc.Dibs.Add(run.OldBitmap ? DibFromOldBitmap(run.Picture) : DibFromBytes(run.Picture));
    StoreU32(record, kPictureDibAt, token);
    return token != 0;
}

// A picture's record in its full length: the parts that an older form lacks are 0, its scaling mode as well when the
// form kept none.
UniqueVMem PictureRecordOf(Engine& engine, std::span<const u8> stored, const RecordForm& form) {
    UniqueVMem record = VMemAllocate(engine.Heap, kPictureRecordSize);
    const VMemView<u8> bytes(engine.Heap, record.Get());
    if (!bytes) return {};
    std::ranges::copy(stored.first(std::min(stored.size(), kPictureRecordSize)), bytes.Span().begin());
    if (!form.PictureScale) StoreU16(bytes.Span(), kPictureScaleAt, 0);
    return record;
}

// A copy of the object's record with the document's colour and font; the record of an embedded object holds no
// value of its own yet.
UniqueVMem ObjectRecordOf(Engine& engine, const FragmentRun& run, CharFormat format, const RecordForm& form) {
    UniqueVMem record =
        run.Type == RunType::Picture ? PictureRecordOf(engine, run.Object, form) : VMemCopyOf(engine.Heap, run.Object);
    const VMemView<u8> bytes(engine.Heap, record.Get());
    if (!bytes) return {};
    bytes.Span()[kObjectColourAt] = format.Color;
    StoreU16(bytes.Span(), kObjectFontAt, format.Font);
    if (run.Type == RunType::Object) StoreU32(bytes.Span(), kEmbeddedValueAt, 0);
    if (run.Type == RunType::ObjectRecord) {
        StoreU32(bytes.Span(), kDrawingFirstSegmentAt, 0);
        if (!ChainSegments(engine, bytes.Span(), run.Segments)) return {};
    }
    if (run.Type == RunType::Picture && !AdoptPicture(engine, run, bytes.Span())) {
        RunFreeObject(engine, run.Type, record.Release());
        return {};
    }
    return record;
}

wchar_t PlaceholderOf(RunType type) {
    if (type == RunType::Picture) return Placeholder::Picture;
    return type == RunType::ObjectRecord ? Placeholder::Object : Placeholder::OtherObject;
}

// The run made for the object's placeholder takes the record; a run without one would free a handle of nothing.
bool PutObject(Engine& engine, FragmentSource& source, LineAddr at, const FragmentRun& run) {
    if (!source.Text.Take(1)) return false;
    ByteReader head(run.Object);
    CharFormat format{.Style = head.U8()};
    format.Color = source.Maps.Colour(head.U8());
    format.Font = source.Maps.Font(head.U16());
    UniqueVMem record = ObjectRecordOf(engine, run, format, source.Header.Form);
    if (!record) return false;
    EngineView& view = engine.View;
    const u16 column = view.CaretColumn;
    SetCurrent(view, run.Type, format);
    const wchar_t placeholder = PlaceholderOf(run.Type);
    if (!PutChars(engine, at, {&placeholder, 1})) {
        RunFreeObject(engine, run.Type, record.Release());
        return false;
    }
    const LineRef line = LineAt(engine, at);
    RunRef made = line ? RunAt(engine, LineFindRun(engine, *line, column).Run) : RunRef();
    if (!made || made->Type != run.Type) {
        RunFreeObject(engine, run.Type, record.Release());
        return false;
    }
    made->ObjectHandle = record.Release();
    return true;
}

// A table field that is as wide as its data is measured again; any other width was the writer's device's.
u16 FieldWidth(Engine& engine, const FieldObj& head, u16 writerResolution) {
    const Flags<FieldFlag> flags = head.FieldFlags();
    const bool measured = flags.Has(FieldFlag::Table) && !flags.Has(FieldFlag::FixedWidth);
    if (measured || writerResolution == 0) return head.Width;
    const u32 scaled = u32{head.Width} * engine.Device().ResolutionX / writerResolution;
    return static_cast<u16>(std::min<u32>(scaled, 0xFFFF));
}

// The older, shorter heads end within the flags or behind them; a field from one is one line and has number 0.
FieldObj ReadFieldHead(Engine& engine, const FragmentSource& source, std::span<const u8> bytes) {
    ByteReader reader(bytes);
    FieldObj head{.Lines = 1};
    head.Format.Style = reader.U8();
    head.Format.Color = source.Maps.Colour(reader.U8());
    head.Format.Font = source.Maps.Font(reader.U16());
    head.Width = reader.U16();
    head.TextLength = reader.U16();
    head.FlagWord = reader.Remaining() >= sizeof(u16) ? reader.U16() : reader.U8();
    if (bytes.size() >= kFieldHeadSize) {
        head.Lines = reader.U8();
        head.Number = reader.U8();
    }
    head.Width = FieldWidth(engine, head, source.Header.Resolution);
    return head;
}

UniqueVMem FieldRecordOf(Engine& engine, const FieldObj& head, std::span<const wchar_t> text) {
    UniqueVMem record = VMemAllocate(engine.Heap, sizeof(FieldObj) + text.size_bytes());
    const VMemView<FieldObj> field(engine.Heap, record.Get());
    if (!field) return {};
    *field = head;
    std::ranges::copy(text, field.Trailing<wchar_t>().begin());
    return record;
}

// Whether a pasted field's id is entered in the field table; the oldest forms keep the id as it came.
enum class FieldIds : bool { AsStored, Adopt };

// A field takes its text from the text block and its place in the line from its placeholder. Its id joins the table
// unless the table knows it under another name, when the field takes the id of its name.
bool PutField(Engine& engine, FragmentSource& source, LineAddr at, const FragmentRun& run, FieldIds ids) {
    const FieldObj head = ReadFieldHead(engine, source, run.Object);
    const std::optional<std::span<const wchar_t>> text = source.Text.Take(head.TextLength);
    if (!text) return false;
    const RunType type =
        ids == FieldIds::AsStored
            ? run.Type
            : RunType{FieldTableAdopt(engine, static_cast<u16>(run.Type), {text->data(), text->size()})};
    if (!IsFieldRun(type)) return false;
    UniqueVMem record = FieldRecordOf(engine, head, *text);
    if (!record) return false;
    EngineView& view = engine.View;
    const u16 column = view.CaretColumn;
    SetCurrent(view, type, head.Format);
    if (!PutChars(engine, at, {&Placeholder::Field, 1})) return false;
    const LineRef line = LineAt(engine, at);
    RunRef made = line ? RunAt(engine, LineFindRun(engine, *line, column).Run) : RunRef();
    if (!made || made->Type != type) return false;
    made->ObjectHandle = record.Release();
    return true;
}

// How the runs of a layout name their formats.
using FormatOf = bool (*)(Engine&, const FragmentMaps&, const FragmentRun&, CharFormat&);

bool CurrentFormat(Engine&, const FragmentMaps& maps, const FragmentRun& run, CharFormat& format) {
    format = {run.Format.Style, maps.Colour(run.Format.Color), maps.Font(run.Format.Font)};
    return true;
}

// A legacy run with style bits takes that style's variant of its slot's font; a full table leaves the font itself.
bool LegacyFormat(Engine& engine, const FragmentMaps& maps, const FragmentRun& run, CharFormat& format) {
    const u8 attribute = run.Format.Style;
    format = {FragmentMaps::LegacyStyle(attribute), maps.Colour(run.Format.Color), maps.LegacyFont(attribute)};
    const Flags<CharStyle> variant = Flags<CharStyle>::FromBits(format.Style).Only(kVariantStyles);
    if (variant.IsEmpty()) return true;
    engine.View.CurFont = format.Font;
    const u16 found = FontTableFindOrAdd(engine, nullptr, variant, FontSizeMode::DevicePixels);
    if (found != kFontFailed) {
        format.Font = found;
        return true;
    }
    NotifyParent(engine, WLN_FONTTABLEFULL);
    return !EngineGone(engine);
}

// Marked text stays marked only behind an opening mark of the same line.
struct MarkState {
    bool Opened = false;
    bool Demoted = false;

    RunType TypeOf(RunType type) {
        if (type != RunType::MarkedText || Opened) return type;
        Demoted = true;
        return RunType::Text;
    }
};

bool PutText(Engine& engine, FragmentSource& source, LineAddr at, const FragmentRun& run, FormatOf formatOf,
             MarkState& marks) {
    const std::optional<std::span<const wchar_t>> chars = source.Text.Take(run.Length);
    CharFormat format;
    if (!chars || !formatOf(engine, source.Maps, run, format)) return false;
    if (run.Type == RunType::Tab && !chars->empty() && chars->front() == Placeholder::MarkOpen) marks.Opened = true;
    SetCurrent(engine.View, marks.TypeOf(run.Type), format);
    return PutChars(engine, at, *chars);
}

LoadedRuns LoadRuns(Engine& engine, FragmentSource& source, LineAddr target, const FragmentLine& line,
                    FormatOf formatOf, FieldIds ids) {
    MarkState marks;
    for (const FragmentRun& run : line.Runs) {
        const bool put = IsFieldRun(run.Type)    ? PutField(engine, source, target, run, ids)
                         : IsObjectRun(run.Type) ? PutObject(engine, source, target, run)
                                                 : PutText(engine, source, target, run, formatOf, marks);
        if (!put) return {};
    }
    return {.Ok = true, .MarkedDemoted = marks.Demoted};
}

}  // namespace

LoadedRuns ClipFragmentLoadRun(Engine& engine, FragmentSource& source, LineAddr target, const FragmentLine& line) {
    return LoadRuns(engine, source, target, line, CurrentFormat, FieldIds::Adopt);
}

LoadedRuns ClipFragmentLoadRunOld(Engine& engine, FragmentSource& source, LineAddr target, const FragmentLine& line) {
    return LoadRuns(engine, source, target, line, CurrentFormat, FieldIds::AsStored);
}

LoadedRuns FragmentCopyRuns(Engine& engine, FragmentSource& source, LineAddr target, const FragmentLine& line) {
    return LoadRuns(engine, source, target, line, LegacyFormat, FieldIds::AsStored);
}
