#include "formats/native/native_read_state.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/upcalls.h"

i32 Rescaled(i32 value, u16 from, u16 to) {
    if (from == 0 || from == to) return value;
    return static_cast<i32>(std::clamp<i64>(i64{value} * to / from, INT32_MIN, INT32_MAX));
}

NativeReadState::NativeReadState(Engine& engine, FileStream& stream, NativeReadMode mode,
                                 Flags<NativeReadOption> options)
    : Row(engine), Records(stream), Mode(mode), Options(options) {}

NativeReadState::~NativeReadState() {
    DropLine();
}

void NativeReadState::DropLine() {
    for (PendingRun& run : Line.Runs) RunFreeObject(Row, run.Type, std::exchange(run.Object, VHandle::None));
    if (Line.Tabs != VHandle::None) VMemFree(Row.Heap, Line.Tabs);
    if (Line.Extra != VHandle::None) VMemFree(Row.Heap, Line.Extra);
    Line = {};
}

bool ReadRecords(NativeReadState& state, std::span<const RecordRow> rows) {
    NativeRecord record;
    while (state.Records.Next(record)) {
        if (record.Tag == WLF_TAG_END) return true;
        const auto row = std::ranges::find_if(rows, [&](const RecordRow& candidate) {
            return candidate.First <= record.Tag && record.Tag <= candidate.Last;
        });
        if (row != rows.end() && !row->Handle(state, record)) return false;
        if (EngineGone(state.Row)) return false;
    }
    return false;
}
