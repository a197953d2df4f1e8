#include "formats/native/native_read_objects.h"

#include <algorithm>

#include "core/document/drawing.h"
#include "core/fields/field_data.h"
#include "core/fields/field_table.h"
#include "core/upcalls.h"
#include "edit/fragment/fragment_layout.h"
#include "formats/native/native_read_fonts.h"
#include "formats/native/native_read_lines.h"

namespace {

// A field's record holds its head and text in one heap piece.
constexpr size_t kMostFieldText = (kVMemMaxPayload - sizeof(FieldObj)) / sizeof(wchar_t);
constexpr size_t kObjectHeadBytes = 11;  // what the file keeps of an object record before its text
constexpr size_t kEmbeddedValueAt = 10;  // the value of an embedded object, a handle in memory

void StoreU16(std::span<u8> bytes, size_t at, u16 value) {
    bytes[at] = static_cast<u8>(value);
    bytes[at + 1] = static_cast<u8>(value >> 8);
}

void StoreU32(std::span<u8> bytes, size_t at, u32 value) {
    for (size_t i = 0; i < sizeof value; ++i) bytes[at + i] = static_cast<u8>(value >> (8 * i));
}

size_t TextUnits(const StoredObject& object) {
    return object.WideText ? object.Text.size() / sizeof(u16) : object.Text.size();
}

wchar_t TextUnit(const StoredObject& object, size_t index) {
    if (!object.WideText) return object.Text[index];
    return static_cast<wchar_t>(object.Text[2 * index] | (object.Text[2 * index + 1] << 8));
}

// A width measured on the file's reference device; a table field that is as wide as its data is measured anew.
u16 WidthOf(const NativeReadState& state, const StoredObject& object) {
    const Flags<FieldFlag> flags = Flags<FieldFlag>::FromBits(object.FlagWord);
    if (flags.Has(FieldFlag::Table) && !flags.Has(FieldFlag::FixedWidth)) return object.Width;
    const i32 scaled = Rescaled(object.Width, state.FileReference.X, state.Reference.X);
    return static_cast<u16>(std::clamp<i32>(scaled, 0, UINT16_MAX));
}

// The record of an object: its head, the byte after it and its text as UTF-16. Its text length is what it holds.
UniqueVMem FieldRecordOf(NativeReadState& state, const StoredObject& object, CharFormat format) {
    Engine& engine = state.Row;
    const size_t units = std::min(TextUnits(object), kMostFieldText);
    const FieldObj head{.Format = format,
                        .Width = WidthOf(state, object),
                        .TextLength = static_cast<u16>(units),
                        .FlagWord = object.FlagWord,
                        .Lines = std::max<u8>(object.Lines, 1),
                        .Number = 0};
    UniqueVMem record = VMemAllocate(engine.Heap, sizeof(FieldObj) + units * sizeof(wchar_t));
    const VMemView<FieldObj> field(engine.Heap, record.Get());
    if (!field) return {};
    *field = head;
    const std::span<wchar_t> text = field.Trailing<wchar_t>();
    for (size_t index = 0; index < units; ++index) text[index] = TextUnit(object, index);
    return record;
}

// A drawing keeps its segments in a chain of handles; one from a file has none.
UniqueVMem DrawingRecordOf(Engine& engine, CharFormat format, u16 width) {
    UniqueVMem record = VMemAllocate(engine.Heap, kDrawingHeadSize);
    const VMemView<u8> bytes(engine.Heap, record.Get());
    if (!bytes) return {};
    std::ranges::fill(bytes.Span(), u8{0});
    bytes.Span()[0] = format.Style;
    bytes.Span()[1] = format.Color;
    StoreU16(bytes.Span(), 2, format.Font);
    StoreU16(bytes.Span(), 4, width);
    return record;
}

// A table field's id is the one its name has in the table, which an inserted document may know under another id.
RunType FieldTypeOf(Engine& engine, const StoredObject& object, std::span<const wchar_t> name) {
    if (!Flags<FieldFlag>::FromBits(object.FlagWord).Has(FieldFlag::Table)) return object.Type;
    return RunType{FieldTableAdopt(engine, static_cast<u16>(object.Type), {name.data(), name.size()})};
}

// The name of a table field, read back from the record just made.
bool AddField(NativeReadState& state, const StoredObject& object, CharFormat format) {
    Engine& engine = state.Row;
    UniqueVMem record = FieldRecordOf(state, object, format);
    RunType type = object.Type;
    {
        const VMemView<FieldObj> field(engine.Heap, record.Get());
        if (!field) return false;
        const std::span<const wchar_t> name = field.Trailing<wchar_t>().first(field->TextLength);
        type = FieldTypeOf(engine, object, name);
    }
    if (!IsFieldRun(type)) return false;
    return AddRun(state, {.Type = type, .Length = 1, .Object = record.Release()});
}

StoredObject ReadHead(ByteReader& reader, RunType type) {
    StoredObject object{.Type = type};
    object.Format.Style = reader.U8();
    object.Format.Color = reader.U8();
    object.Format.Font = reader.U16();
    object.Width = reader.U16();
    return object;
}

// The record from the fixed part on: text length, flags and line count, then the text in its stored width.
void ReadFieldPart(ByteReader& reader, StoredObject& object, bool wide) {
    const u16 length = reader.U16();
    object.FlagWord = reader.U16();
    object.Lines = reader.U8();
    if (wide) reader.Skip(1);
    object.WideText = wide;
    const size_t bytes = std::min<size_t>(length * size_t{wide ? 2U : 1U}, reader.Remaining());
    object.Text = reader.Bytes(bytes);
}

}  // namespace

bool AddStoredObject(NativeReadState& state, const StoredObject& object) {
    Engine& engine = state.Row;
    if (!state.Line.Open) return true;
    CharFormat format = object.Format;
    if (!object.FontResolved) format.Font = NativeDocumentFont(state, object.Format.Font);
    if (EngineGone(engine)) return false;
    if (object.Type == RunType::ObjectRecord) {
        UniqueVMem record = DrawingRecordOf(engine, format, object.Width);
        if (!record) return false;
        return AddRun(state, {.Type = object.Type, .Length = 1, .Object = record.Release()});
    }
    if (!IsFieldRun(object.Type)) return true;
    return AddField(state, object, format);
}

bool ReadObjectRun(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    if (record.Payload.size() < kObjectRunHeadSize) return true;
    const RunType type{reader.U16()};
    // Pictures and embedded objects have records of their own; in this one their handles would come from the file.
    if (type != RunType::ObjectRecord && !IsFieldRun(type)) return true;
    StoredObject object = ReadHead(reader, type);
    ReadFieldPart(reader, object, false);
    return AddStoredObject(state, object);
}

// An object in its memory layout; the types below the first field id are not kept, and take the line's first
// character with them.
bool ReadObject(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    const u16 type = reader.U16();
    if (type < kFirstFieldId) {
        HostVector<wchar_t>& text = state.Line.Text;
        if (state.Line.Open && !text.empty()) text.Erase(0);
        return true;
    }
    StoredObject object = ReadHead(reader, RunType{type});
    ReadFieldPart(reader, object, true);
    if (record.Payload.size() < sizeof(u16) + sizeof(FieldObj)) return true;
    return AddStoredObject(state, object);
}

// An embedded object's record, kept as it was but for the value, which was a handle of the writer's.
bool ReadObject2(NativeReadState& state, const NativeRecord& record) {
    Engine& engine = state.Row;
    if (!state.Line.Open || record.Payload.size() < sizeof(u16) + kObjectHeadBytes) return true;
    const std::span<const u8> stored = record.Payload.subspan(sizeof(u16));
    const size_t size = std::clamp<size_t>(stored.size(), kEmbeddedObjectSize, kVMemMaxPayload);
    ByteReader head(stored);
    head.Skip(2);
    // Resolving may tell the parent, so it comes before the record is locked.
    const u16 font = NativeDocumentFont(state, head.U16());
    if (EngineGone(engine)) return false;
    UniqueVMem object = VMemAllocate(engine.Heap, size);
    {
        const VMemView<u8> bytes(engine.Heap, object.Get());
        if (!bytes) return false;
        std::ranges::fill(bytes.Span(), u8{0});
        std::ranges::copy(stored.first(std::min(stored.size(), size)), bytes.Span().begin());
        StoreU16(bytes.Span(), 2, font);
        StoreU32(bytes.Span(), kEmbeddedValueAt, 0);
    }
    return AddRun(state, {.Type = RunType::Object, .Length = 1, .Object = object.Release()});
}
