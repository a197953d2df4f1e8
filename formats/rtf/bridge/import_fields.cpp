#include "formats/rtf/bridge/import_fields.h"

#include <cwchar>
#include <optional>
#include <span>

#include "core/fields/field_data.h"
#include "core/fields/field_data_set.h"
#include "core/fields/field_table.h"
#include "core/fonts/font_table.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "edit/field_insert.h"
#include "edit/field_props.h"
#include "formats/rtf/bridge/import_text.h"
#include "formats/rtf/bridge/rtf_units.h"

namespace {

constexpr i16 kOutermost = 1;
constexpr std::wstring_view kLineEnd = L"\r\n";
constexpr int kQuartersPerHalfPoint = 2;

// The flags of every imported field: it takes input and may be edited in place.
constexpr Flags<FieldFlag> kImportedField{FieldFlag::AcceptsInput, FieldFlag::Enabled};

bool Append(HostVector<wchar_t>& text, std::wstring_view piece) {
    const size_t room = kMaxFieldData > text.size() ? kMaxFieldData - text.size() : 0;
    return text.Append(std::span<const wchar_t>(piece.data(), std::min(piece.size(), room)));
}

std::wstring_view TextIn(const FieldPart& part) {
    return {part.Text.data(), part.Text.size()};
}

void Forget(FieldPart& part) {
    part.Text = {};
    part.Format = CvTextRun{};
}

void ForgetBoth(RtfImportState& state) {
    Forget(state.Instruction);
    Forget(state.Result);
    state.Flags.Clear({ImportFlag::InstructionNamed, ImportFlag::ResultStarted});
}

// The caret font's size in half points, for a result that states none.
int CaretHalfPoints(Engine& engine) {
    const FontEntry* font = engine.Doc.Fonts ? engine.Doc.Fonts->At(engine.View.CurFont) : nullptr;
    return font ? font->Size / kQuartersPerHalfPoint : 0;
}

// A field with no result takes the format of its instruction, which stands beside it in the RTF.
const CvTextRun& FieldFormat(const RtfImportState& state) {
    return state.Flags.Has(ImportFlag::ResultStarted) ? state.Result.Format : state.Instruction.Format;
}

u16 FieldFlagsOf(const RtfImportState& state) {
    Flags<FieldFlag> flags = kImportedField;
    if (state.Flags.Has(ImportFlag::MultiLine)) flags.Set(FieldFlag::MultiLine);
    if (state.FieldWidthPx != 0) flags.Set(FieldFlag::FixedWidth);
    return flags.Bits();
}

// The caret passes the field it stands in front of, and takes the format there.
void StepPastField(Engine& engine) {
    ++engine.View.CaretColumn;
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

// A terminated name, as FieldCreate takes one.
using FieldName = HostVector<wchar_t>;

std::wstring_view Unterminated(const FieldName& name) {
    return {name.data(), name.empty() ? 0 : name.size() - 1};
}

// The instruction in braces: the key that the field table knows an entry by. Nothing when memory is refused.
std::optional<FieldName> NameOf(const FieldPart& instruction) {
    FieldName name;
    if (!name.Append(L'{') || !name.Append(instruction.Text.Span()) || !name.Append(L'}') || !name.Append(L'\0')) {
        return std::nullopt;
    }
    return name;
}

// A field that shares an entry keeps the entry's spelling of the name, since a field's creation names its entry.
void TakeEntryName(Engine& engine, u16 id, FieldName& name) {
    // A lock the host holds stays its own: without one of ours there is nothing to unlock.
    const wchar_t* stored = FieldTableTextLock(engine, id, true);
    if (!stored) return;
    FieldName copy;
    if (copy.Append(std::span<const wchar_t>(stored, wcslen(stored) + 1))) name = std::move(copy);
    FieldTableTextUnlock(engine);
}

bool PlaceField(Engine& engine, RtfImportState& state, FieldName& name) {
    const CvTextRun& format = FieldFormat(state);
    const int halfPoints = format.Size > 0 ? format.Size : CaretHalfPoints(engine);
    ImportTakeFormat(engine, state, format, halfPoints);
    if (EngineGone(engine)) return false;
    const u16 id = FieldTableFind(engine, Unterminated(name));
    // A field of its own shows on the caret line alone; one that shares an entry changes every line that shows it.
    const bool shared = FieldTableDataHandle(engine, id) != VHandle::None;
    TakeEntryName(engine, id, name);
    const FieldRequest request{
        .Id = id, .Name = name.data(), .Format = engine.View.CurFormat(), .Flags = FieldFlagsOf(state)};
    if (!FieldCreate(engine, request, AnnounceField::No) || EngineGone(engine)) return false;
    bool placed = true;
    if (state.FieldWidthPx != 0) placed = FieldWidthSet(engine, state.FieldWidthPx, false);
    state.FieldWidthPx = 0;
    const std::wstring_view value = TextIn(state.Result);
    placed = (shared ? FieldDataSet(engine, id, value) : FieldDataSetOnCaretLine(engine, id, value)) && placed;
    StepPastField(engine);
    return placed;
}

// The field now ends at the outermost level.
LRESULT BuildField(Engine& engine, RtfImportState& state) {
    if (!state.Flags.Has(ImportFlag::InstructionNamed)) {
        // Nothing names the field, so its result is kept as text.
        return ImportPendingResult(engine, state);
    }
    std::optional<FieldName> name = NameOf(state.Instruction);
    const bool placed = name && PlaceField(engine, state, *name);
    ForgetBoth(state);
    return placed ? 0 : -1;
}

bool InOutermostResult(const RtfImportState& state) {
    return state.FieldDepth == kOutermost && state.Flags.Has(ImportFlag::InResult);
}

LRESULT InsertUnlessIgnored(Engine& engine, const RtfImportState& state, const CvTextRun& run) {
    if (state.Flags.Has(ImportFlag::Ignorable)) return 0;
    return RtfImportCharFormat(engine, state, run);
}

// The pieces of an instruction or result join into one text: a character the reader gives by its number comes in a
// piece of its own.
LRESULT Collect(FieldPart& part, ImportFlag started, RtfImportState& state, const CvTextRun& run) {
    if (!state.Flags.Has(started)) {
        state.Flags.Set(started);
        part.Format = run;
        part.Format.Text = nullptr;
        part.Format.Length = 0;
    }
    return Append(part.Text, TextOf(run)) ? 0 : -1;
}

}  // namespace

LRESULT ImportPendingResult(Engine& engine, RtfImportState& state) {
    const bool started = state.Flags.Has(ImportFlag::ResultStarted);
    const CvTextRun format = state.Result.Format;
    const HostVector<wchar_t> text = std::move(state.Result.Text);
    ForgetBoth(state);
    if (!started && text.empty()) return 0;
    return RtfImportCharFormat(engine, state, format, {text.data(), text.size()});
}

LRESULT ImportFieldBegin(Engine& engine, RtfImportState& state) {
    LRESULT answer = 0;
    if (state.FieldDepth >= kOutermost) answer = ImportPendingResult(engine, state);
    state.Flags.Clear(ImportFlag::InResult);
    if (state.FieldDepth == 0) {
        state.FieldWidthPx = 0;
        state.Flags.Clear(ImportFlag::MultiLine);
        ForgetBoth(state);
    }
    ++state.FieldDepth;
    return answer;
}

LRESULT ImportFieldEnd(Engine& engine, RtfImportState& state) {
    if (state.FieldDepth <= 0) return 0;
    --state.FieldDepth;
    state.Flags.Clear({ImportFlag::InInstruction, ImportFlag::InResult});
    return state.FieldDepth > 0 ? ImportPendingResult(engine, state) : BuildField(engine, state);
}

void ImportInstruction(RtfImportState& state, bool begins) {
    state.Flags.Set(ImportFlag::InInstruction, begins);
    if (!begins) return;
    Forget(state.Instruction);
    state.Flags.Clear(ImportFlag::InstructionNamed);
}

void ImportResult(RtfImportState& state, bool begins) {
    state.Flags.Set(ImportFlag::InResult, begins);
    if (!begins) return;
    Forget(state.Result);
    state.Flags.Clear(ImportFlag::ResultStarted);
}

void ImportFieldMultiLine(RtfImportState& state) {
    state.Flags.Set(ImportFlag::MultiLine);
}

void ImportFieldWidth(Engine& engine, RtfImportState& state, int twips) {
    state.FieldWidthPx = static_cast<u16>(std::clamp(PixelsFromTwipsInfo(engine.Device(), twips), 0, 0xFFFF));
}

LRESULT ImportTextPiece(Engine& engine, RtfImportState& state, const CvTextRun& run) {
    const bool inResult = state.Flags.Has(ImportFlag::InResult);
    if (state.FieldDepth == 0 && !inResult) return InsertUnlessIgnored(engine, state, run);
    if (state.FieldDepth == kOutermost && state.Flags.Has(ImportFlag::InInstruction)) {
        return Collect(state.Instruction, ImportFlag::InstructionNamed, state, run);
    }
    if (InOutermostResult(state)) return Collect(state.Result, ImportFlag::ResultStarted, state, run);
    if (inResult && state.FieldDepth > kOutermost) {
        const LRESULT flushed = ImportPendingResult(engine, state);
        if (EngineGone(engine)) return flushed;
        const LRESULT inserted = RtfImportCharFormat(engine, state, run);
        return flushed != 0 ? flushed : inserted;
    }
    return InsertUnlessIgnored(engine, state, run);
}

bool ImportFieldTakesTab(RtfImportState& state) {
    if (!InOutermostResult(state)) return false;
    static_cast<void>(Append(state.Result.Text, L"\t"));
    return true;
}

bool ImportFieldTakesBreak(RtfImportState& state) {
    if (!state.Flags.Has(ImportFlag::MultiLine) || state.FieldDepth == 0) return false;
    // Only the result's own breaks are lines of the value; the rest of a field that holds lines has none.
    if (InOutermostResult(state)) static_cast<void>(Append(state.Result.Text, kLineEnd));
    return true;
}
