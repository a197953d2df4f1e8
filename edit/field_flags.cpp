// The flags of input fields: read from the object at the caret, and set, added or removed on the field at the caret
// or on every field of a list. A field that hides its line while it is disabled takes the line out of sight, and the
// caret out of a line that went.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/format/caret_format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_move.h"
#include "edit/caret_places.h"
#include "edit/field_caret.h"
#include "edit/field_props.h"

namespace {

constexpr u16 kNoObject = 0xFFFF;

constexpr u16 BitsOf(Flags<FieldFlag> flags) {
    return flags.Bits();
}

// What assigning sets and clears alike; the fixed-width bit too on a table field.
constexpr u16 kAssignedBits = kFieldAlignmentBits | BitsOf({FieldFlag::AcceptsInput, FieldFlag::Enabled,
                                                            FieldFlag::HidesLine, FieldFlag::MultiLine});

bool CaretLineShown(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    return line && IsVisibleLine(engine, *line);
}

// Applies the bits to one field, whose line follows. When asked, a table field that gains a fixed width becomes as
// wide as its name.
enum class FitName : bool { No, Yes };

void ApplyFieldBits(Engine& engine, LineRef& line, VHandle object, u16 bits, AttrMode mode, FitName fit) {
    const VMemView<FieldObj> field(engine.Heap, object);
    if (!field) return;
    const bool wasFixed = field->FieldFlags().Has(FieldFlag::FixedWidth);
    FieldSetFlags(line, *field, AttrBitsApply(field->FlagWord, bits, mode));
    const Flags<FieldFlag> flags = field->FieldFlags();
    if (fit == FitName::No || wasFixed || !flags.HasAll({FieldFlag::Table, FieldFlag::FixedWidth})) return;
    const int width = DeviceTextWidth(engine, field->Format.Font, FieldOwnText(field));
    field->Width = static_cast<u16>(std::min(width, 0xFFFF));
}

// The bits for every listed field of a list operation.
struct ListedBits {
    const FieldIdList& List;
    u16 Bits = 0;
    AttrMode Mode = AttrMode::Assign;
};

// Which runs of a line a walk round the document from the caret takes: all of them, those after the caret's run on
// the way out, or those up to the caret's run, itself included, on the way back.
enum class RunSpan : u8 { Whole, AfterCaretRun, ToCaretRun };

// Gives the listed fields of the span the bits and measures the line again when there was one.
void ApplyToLine(Engine& engine, LineAddr at, const ListedBits& listed, RunSpan span, RunAddr caretRun) {
    LineRef line = LineAt(engine, at);
    if (!line) return;
    bool inside = span != RunSpan::AfterCaretRun;
    bool found = false;
    for (RunRef& run : RunsOf(engine, *line)) {
        if (inside && IsFieldRun(run->Type) && listed.List.Holds(static_cast<u16>(run->Type))) {
            ApplyFieldBits(engine, line, run->ObjectHandle, listed.Bits, listed.Mode, FitName::No);
            found = true;
        }
        if (run.Address() != caretRun) continue;
        if (span == RunSpan::ToCaretRun) break;
        inside = true;
    }
    if (found) engine.View.DocHeight += LineCalcHeight(engine, *line);
}

// Every run of the document once, from the one after the caret's run round the end back to the caret's run. Where
// one line holds several fields that hide it, the last one reached decides.
void ApplyRoundFromCaret(Engine& engine, const ListedBits& listed) {
    const LineAddr caret = engine.View.CaretLineAddr();
    RunAddr caretRun;
    LineAddr next;
    {
        const LineRef line = LineAt(engine, caret);
        if (!line) return;
        caretRun = LineFindRun(engine, *line, engine.View.CaretColumn).Run;
        next = line->Next;
    }
    ApplyToLine(engine, caret, listed, RunSpan::AfterCaretRun, caretRun);
    // The closing line links on to the first; the count bounds a ring that does not close.
    for (u32 seen = 0; next != caret && seen < engine.View.LineCount; ++seen) {
        const LineAddr at = next;
        {
            const LineRef line = LineAt(engine, at);
            if (!line) break;
            next = line->Next;
        }
        ApplyToLine(engine, at, listed, RunSpan::Whole, caretRun);
    }
    ApplyToLine(engine, caret, listed, RunSpan::ToCaretRun, caretRun);
}

// The caret line went out of sight: the caret goes on to the next line shown, at the column nearest its x, in front
// of the end mark on the closing line.
void CaretToShownLine(Engine& engine) {
    EngineView& view = engine.View;
    LinePlace place = CaretPlaceOf(engine);
    if (LineStepVisible(engine, place, Direction::Forward)) CaretToPlace(engine, place);
    if (const LineRef line = CaretLineOf(engine)) {
        const u16 column = LineXToChar(engine, line, view.CaretX, HitRounding::Nearest).Index;
        view.CaretColumn = std::min(column, ReachableLength(line));
    }
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (EngineGone(engine) || !view.StateFlags.Has(StateFlag::Redraw)) return;
    CaretUpdate(engine);
    StatusShowPosition(engine);
}

// After a change that may have hidden the caret line.
void CaretAfterFlags(Engine& engine, bool wasShown) {
    if (wasShown && !CaretLineShown(engine)) {
        CaretToShownLine(engine);
    } else {
        CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    }
}

}  // namespace

u16 AttrBitsApply(u16 flags, u16 bits, AttrMode mode) {
    const bool table = Flags<FieldFlag>::FromBits(flags).Has(FieldFlag::Table);
    const u16 fixed = BitsOf(FieldFlag::FixedWidth);
    // An inline field always has its width, whatever its fixed-width bit says, so the bit stays as it is.
    const u16 kept = table ? u16{0} : fixed;
    switch (mode) {
    case AttrMode::Assign: {
        const u16 assigned = table ? static_cast<u16>(kAssignedBits | fixed) : kAssignedBits;
        return static_cast<u16>((flags & ~assigned) | (bits & assigned));
    }
    case AttrMode::Add: return static_cast<u16>(flags | (bits & ~kept));
    case AttrMode::Remove: return static_cast<u16>(flags & ~(bits & ~kept));
    }
    return flags;
}

// Pictures and other objects answer the word that they hold where a field keeps its flags.
u16 ObjectFlagsGet(Engine& engine) {
    const std::optional<ObjectPlace> object = CaretObject(engine);
    if (!object) return kNoObject;
    const VMemView<u8> record(engine.Heap, object->Object);
    constexpr size_t at = offsetof(FieldObj, FlagWord);
    const std::span<const u8> bytes = record.Span();
    if (bytes.size() < at + sizeof(u16)) return kNoObject;
    u16 word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

bool ObjectFormatSet(Engine& engine, u16 bits, AttrMode mode) {
    if (!CaretField(engine)) return false;
    const bool wasShown = CaretLineShown(engine);
    const std::optional<ObjectPlace> field = CaretFieldOnceModified(engine);
    if (!field) return false;
    {
        LineRef line = LineAt(engine, field->Line);
        if (!line) return false;
        ApplyFieldBits(engine, line, field->Object, bits, mode, FitName::Yes);
    }
    LineMeasureAgain(engine, field->Line);
    CaretAfterFlags(engine, wasShown);
    return true;
}

bool ObjectsFormatRange(Engine& engine, const FieldIdList& list, u16 bits, AttrMode mode) {
    if (list.Empty()) return false;
    const bool wasShown = CaretLineShown(engine);
    // As with the widths of listed fields, the document is not marked modified.
    ApplyRoundFromCaret(engine, {list, bits, mode});
    CaretAfterFlags(engine, wasShown);
    if (EngineGone(engine)) return true;
    EngineView& view = engine.View;
    if (view.CaretLine < view.TopLine) {
        // The caret's line lies above the view: the view starts at it.
        view.CaretY = 0;
        ViewTopLineFromCaret(engine);
    }
    if (!view.StateFlags.Has(StateFlag::Redraw)) return true;
    ViewRepaint(engine, Erase::Yes);
    CaretUpdate(engine);
    StatusShowPosition(engine);
    ViewSyncVScroll(engine);
    return true;
}

bool ObjectsFormatRangeBytes(Engine& engine, const u8* list, u16 bits, AttrMode mode) {
    return ObjectsFormatRange(engine, FieldIdList::FromBytes(list), bits, mode);
}
