// The pools of line and run records: heap blocks of fixed-size records, listed in a block table that keeps a free
// count for each block. A free record holds kFreeMark in its second word, a value that no link can take because
// records lie at multiples of their size.
#pragma once

#include <optional>

#include "base/host_memory.h"
#include "core/document/records.h"
#include "core/memory/vmem.h"

struct BlockTableEntry {
    VHandle Block = VHandle::None;
    u16 Records = 0;  // how many the block holds now
    u16 Free = 0;
};

template <typename Record>
struct PoolTraits;

template <>
struct PoolTraits<LineRec> {
    using Addr = LineAddr;
    static constexpr u16 kPerBlock = 431;
    static constexpr u16 kFirstUsable = 0;
};

template <>
struct PoolTraits<RunRec> {
    using Addr = RunAddr;
    static constexpr u16 kPerBlock = 1365;
    static constexpr u16 kFirstUsable = 1;  // so that offset 0 can mean "no run"
};

struct Engine;

template <typename Record>
class RecordPool {
public:
    using Addr = typename PoolTraits<Record>::Addr;
    static constexpr u16 kRecordSize = sizeof(Record);
    static constexpr u16 kPerBlock = PoolTraits<Record>::kPerBlock;
    static constexpr u16 kFirstUsable = PoolTraits<Record>::kFirstUsable;
    static constexpr u16 kBlockBytes = kRecordSize * kPerBlock;
    static constexpr u16 kFreeMark = 1;

    size_t BlockCount() const { return table_.size(); }
    const BlockTableEntry& Entry(size_t block) const { return table_[block]; }
    VHandle BlockHandle(u16 block) const { return block < table_.size() ? table_[block].Block : VHandle::None; }
    u32 FreeRecords() const;

    // When memory is refused, the document's spare buffer is given back and the request made once more.

    // Adds a full block of free records. False when memory is refused; nothing has changed then.
    [[nodiscard]] bool AddBlock(Engine& engine);

    // A free record: the one right after `preferred` when it is free, else the first free one from there on. Nothing
    // when memory is refused. The record's contents are the caller's to fill.
    [[nodiscard]] std::optional<Addr> Take(Engine& engine, Addr preferred);

    // Takes this record, which must be free. False when it is not.
    [[nodiscard]] bool Claim(VMemHeap& heap, Addr record);

    // Marks the record free.
    void Give(VMemHeap& heap, Addr record);

    static bool IsFree(const Record& record) { return record.Next.Offset == kFreeMark; }

    // Forgets the blocks, which the heap frees with everything else.
    void Clear() { table_.Clear(); }

private:
    [[nodiscard]] bool Grow(Engine& engine, u16 block);
    [[nodiscard]] std::optional<u16> FirstFree(VMemHeap& heap, u16 block, u16 from);
    std::optional<u16> BlockWithFree(u16 preferred) const;
    Record* RecordIn(const VMemView<u8>& block, Addr record) const;

    HostVector<BlockTableEntry> table_;
};

using LinePool = RecordPool<LineRec>;
using RunPool = RecordPool<RunRec>;
