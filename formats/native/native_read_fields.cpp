/*
 * Decodes the input-field records of a native file into the document's field table. A record's tag
 * settles how wide the id is and where the text begins; ReadData and ReadName cut the current
 * layout, while NativeFieldReadOld cuts the old one itself. Both routes end in StoreData or
 * StoreName, which decode the text before they touch the table, so a broken text changes nothing
 * there. A name is stored only for a field that already has an entry, so a new field's data record
 * has to come before its name.
 */
#include "formats/native/native_read_fields.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/fields/field_data.h"
#include "core/fields/field_table.h"

namespace {

constexpr u32 kBroken = 0x1FFFF;
constexpr u32 kOldBroken = 0xFFFF;
// The id is the first of these bytes; the other five are skipped.
constexpr size_t kOldEntrySize = 6;
constexpr std::wstring_view kNewData = L"??";

// Whether the file's data replaces what the table holds.
enum class DataRule : bool { KeepGiven, Replace };

// A text of one byte for each character that ends with a 0 byte; none when the record ends first. What follows an
// earlier 0 byte is not part of it.
std::optional<HostVector<wchar_t>> TextOf(std::span<const u8> bytes) {
    // With a 0 byte required at the end, the search below is sure to find one: 41 42 00 43 00
    // gives the two characters 41 42. Each byte becomes a wchar_t of the same value, and a text
    // longer than kMaxFieldData is cut without an error.
    if (bytes.empty() || bytes.back() != 0) return std::nullopt;
    const auto end = std::ranges::find(bytes, u8{0});
    HostVector<wchar_t> text;
    const auto length = std::min<size_t>(static_cast<size_t>(end - bytes.begin()), kMaxFieldData);
    if (!text.Resize(length)) return std::nullopt;
    std::ranges::copy(bytes.first(length), text.begin());
    return text;
}

bool HasEntry(Engine& engine, u16 id) {
    return FieldTableDataHandle(engine, id) != VHandle::None;
}

bool DataIsNew(Engine& engine, u16 id) {
    const VMemView<wchar_t> data(engine.Heap, FieldTableDataHandle(engine, id));
    const std::span<const wchar_t> text = data.Span();
    const std::wstring_view present(text.data(), static_cast<size_t>(std::ranges::find(text, L'\0') - text.begin()));
    return present == kNewData;
}

// A field is entered under its id; only ids that a run can name are taken.
bool StoreData(Engine& engine, u16 id, std::span<const u8> bytes, DataRule rule) {
    // Decoded ahead of the id test, so a text without its terminator fails the record even when
    // its id would be passed over.
    const std::optional<HostVector<wchar_t>> text = TextOf(bytes);
    if (!text) return false;
    if (id < static_cast<u16>(RunType::FirstField)) return true;
    if (!FieldTableSetName(engine, nullptr, 0, id)) return false;
    const std::wstring_view given(text->data(), text->size());
    if (rule == DataRule::KeepGiven && (!DataIsNew(engine, id) || given == kNewData)) return true;
    return FieldTableSetData(engine, id, given);
}

// A name for a field that the table does not hold is passed over.
bool StoreName(Engine& engine, u16 id, std::span<const u8> bytes) {
    // A record may hold the id alone, which leaves the name as it is; a data record without text
    // fails, as TextOf refuses empty bytes.
    if (bytes.empty()) return true;
    const std::optional<HostVector<wchar_t>> name = TextOf(bytes);
    if (!name) return false;
    if (!HasEntry(engine, id)) return true;
    return FieldTableSetName(engine, name->data(), static_cast<u16>(name->size()), id);
}

bool ReadData(NativeReadState& state, const NativeRecord& record, DataRule rule) {
    if (record.Payload.size() < kFieldEntrySize) return false;
    ByteReader reader(record.Payload);
    const u16 id = reader.U16();
    return StoreData(state.Row, id, record.Payload.subspan(kFieldEntrySize), rule);
}

bool ReadName(NativeReadState& state, const NativeRecord& record) {
    if (record.Payload.size() < sizeof(u16)) return false;
    ByteReader reader(record.Payload);
    const u16 id = reader.U16();
    return StoreName(state.Row, id, record.Payload.subspan(sizeof(u16)));
}

}  // namespace

u32 NativeFieldRead(NativeReadState& state, const NativeRecord& record) {
    bool ok = true;
    if (record.Tag == WLF_TAG_FIELDDATA) ok = ReadData(state, record, DataRule::KeepGiven);
    if (record.Tag == WLF_TAG_FIELDNAME) ok = ReadName(state, record);
    return ok ? 0 : kBroken;
}

u32 NativeFieldReadOld(NativeReadState& state, const NativeRecord& record) {
    const std::span<const u8> payload = record.Payload;
    bool ok = true;
    switch (record.Tag) {
    case WLF_TAG_OLDFIELDDATA:
        // The size test stands first because payload[0] and subspan need those bytes to exist.
        ok = payload.size() >= kOldEntrySize &&
             StoreData(state.Row, payload[0], payload.subspan(kOldEntrySize), DataRule::Replace);
        break;
    case WLF_TAG_OLDFIELDNAME: ok = !payload.empty() && StoreName(state.Row, payload[0], payload.subspan(1)); break;
    case WLF_TAG_FIELDDATA: ok = ReadData(state, record, DataRule::Replace); break;
    case WLF_TAG_FIELDNAME: ok = ReadName(state, record); break;
    default: break;
    }
    return ok ? 0 : kOldBroken;
}

bool ReadFieldRecord(NativeReadState& state, const NativeRecord& record) {
    // The option is tested first, so a skipped record is not checked and cannot stop the reading.
    return state.Options.Has(NativeReadOption::SkipFields) || NativeFieldRead(state, record) == 0;
}

bool ReadOldFieldRecord(NativeReadState& state, const NativeRecord& record) {
    return state.Options.Has(NativeReadOption::SkipFields) || NativeFieldReadOld(state, record) == 0;
}
