#include "core/measure/object_cell.h"

#include <algorithm>
#include <cstring>

ObjectCell ObjectCellOf(Engine& engine, const RunRec& run) {
    ObjectCell cell{};
    if (!run.IsObject()) return cell;
    const VMemView<u8> record(engine.Heap, run.ObjectHandle);
    const std::span<const u8> bytes = record.Span();
    std::memcpy(&cell, bytes.data(), std::min(bytes.size(), sizeof(cell)));
    return cell;
}
