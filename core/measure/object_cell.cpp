#include "core/measure/object_cell.h"

#include <algorithm>
#include <cstring>

ObjectCell ObjectCellOf(Engine& engine, const RunRec& run) {
    ObjectCell cell{};
    if (!run.IsObject()) return cell;
    const VMemView<u8> record(engine.Heap, run.ObjectHandle);
    const std::span<const u8> bytes = record.Span();
    // A record that cannot be read has no bytes, and no address to copy from.
    if (!bytes.empty()) std::memcpy(&cell, bytes.data(), std::min(bytes.size(), sizeof(cell)));
    return cell;
}
