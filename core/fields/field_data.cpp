/*
 * Finds a field's data text by searching the document's locked field table in order, and hands out
 * only the heap handle, never a pointer into the table.
 */
#include "core/fields/field_data.h"

#include <algorithm>

#include "base/global_memory.h"

namespace {

#pragma pack(push, 2)
struct FieldEntry {
    u16 Id;
    VHandle Data;
    VHandle Name;
};
#pragma pack(pop)
static_assert(sizeof(FieldEntry) == 10);

}  // namespace

VHandle FieldTableDataHandle(Engine& engine, u16 id) {
    if (!engine.Doc.Fields) return VHandle::None;
    const GlobalView<FieldEntry> table(engine.Doc.Fields);
    // The smaller of the block and the counted size wins: 25 counted bytes make two entries.
    const std::span<const FieldEntry> entries =
        table.Span().first(std::min<size_t>(table.Span().size(), engine.View.FieldTableSize / sizeof(FieldEntry)));
    const auto found = std::ranges::find(entries, id, &FieldEntry::Id);
    return found == entries.end() ? VHandle::None : found->Data;
}
