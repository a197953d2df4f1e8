/*
 * Hands out and takes back fixed-size records in heap blocks. A record's free mark and its block's
 * free count describe the same state, and the search relies on both: the count picks the block,
 * the mark picks the record. Take tries the preferred block first, and asks for memory only when
 * that block is short of its full size or no block has a free record.
 */
#include "core/document/record_pool.h"

#include "core/document/line_storage.h"
#include "core/engine/engine.h"

namespace {

bool Succeeded(bool done) {
    return done;
}
bool Succeeded(VHandle handle) {
    return handle != VHandle::None;
}
bool Succeeded(const UniqueVMem& handle) {
    return static_cast<bool>(handle);
}

// Asks once, and once more after the spare buffer was given back.
template <typename Request>
auto WithRetry(Engine& engine, Request request) {
    // The second request is made only if the spare buffer was really given back, and its result is
    // final.
    auto result = request();
    if (!Succeeded(result) && DocFreeTextBuffer(engine)) result = request();
    return result;
}

template <typename Record>
void MarkFree(std::span<u8> block, u16 from, u16 to) {
    for (u16 index = from; index < to; ++index) {
        reinterpret_cast<Record*>(block.data() + size_t{index} * sizeof(Record))->Next.Offset =
            RecordPool<Record>::kFreeMark;
    }
}

}  // namespace

template <typename Record>
u32 RecordPool<Record>::FreeRecords() const {
    u32 free = 0;
    for (const BlockTableEntry& entry : table_) free += entry.Free;
    return free;
}

template <typename Record>
bool RecordPool<Record>::AddBlock(Engine& engine) {
    // Block indexes are u16 in addresses, which bounds the table. The table's slot is reserved
    // before the block is allocated, so that the handle released below has a place to go.
    if (table_.size() >= UINT16_MAX || !WithRetry(engine, [&] { return table_.Reserve(table_.size() + 1); })) {
        return false;
    }
    UniqueVMem block = WithRetry(engine, [&] { return VMemAllocate(engine.Heap, kBlockBytes); });
    const VMemView<u8> view(engine.Heap, block.Get());
    if (!view) return false;
    // Starting at kFirstUsable leaves record 0 of a run block unmarked, and the free count below
    // leaves it out too: 1364 of 1365.
    MarkFree<Record>(view.Span(), kFirstUsable, kPerBlock);
    const BlockTableEntry entry{block.Release(), kPerBlock, static_cast<u16>(kPerBlock - kFirstUsable)};
    return table_.Append(entry);
}

// A block made smaller than a full one, as an old file may hold, grows to the full count before a new block is added.
template <typename Record>
bool RecordPool<Record>::Grow(Engine& engine, u16 block) {
    BlockTableEntry& entry = table_[block];
    const VHandle grown = WithRetry(engine, [&] { return VMemReAlloc(engine.Heap, entry.Block, kBlockBytes); });
    const VMemView<u8> view(engine.Heap, grown);
    if (!view) return false;
    // Only the added records are marked, as the old ones may be in use. A block of 100 lines with
    // none free ends with 0 + 431 - 100 = 331 free.
    MarkFree<Record>(view.Span(), entry.Records, kPerBlock);
    entry = {grown, kPerBlock, static_cast<u16>(entry.Free + kPerBlock - entry.Records)};
    return true;
}

template <typename Record>
std::optional<u16> RecordPool<Record>::BlockWithFree(u16 preferred) const {
    for (size_t step = 0; step < table_.size(); ++step) {
        // Wraps around the table: with four blocks and 2 preferred, the order is 2, 3, 0, 1. An
        // empty table never gets to the modulo.
        const size_t block = (preferred + step) % table_.size();
        if (table_[block].Free > 0) return static_cast<u16>(block);
    }
    return std::nullopt;
}

template <typename Record>
std::optional<u16> RecordPool<Record>::FirstFree(VMemHeap& heap, u16 block, u16 from) {
    const VMemView<Record> records(heap, table_[block].Block);
    // Bounded by the locked bytes as well as by the table's count. A `from` past the end finds
    // nothing.
    const std::span<Record> used = records.Span().first(std::min<size_t>(records.Span().size(), table_[block].Records));
    for (size_t index = from; index < used.size(); ++index) {
        if (IsFree(used[index])) return static_cast<u16>(index);
    }
    return std::nullopt;
}

// Lowers the count but leaves the free mark in the record. The caller must overwrite Next before
// the next Take, or the same record can be found again.
template <typename Record>
auto RecordPool<Record>::Take(Engine& engine, Addr preferred) -> std::optional<Addr> {
    u16 block = preferred.Block < table_.size() ? preferred.Block : 0;
    // The record right after the preferred one keeps a line's records together.
    u16 wanted = static_cast<u16>(preferred.Offset / kRecordSize + 1);
    u16 searchStart = kFirstUsable;
    if (table_.empty() || table_[block].Free == 0) {
        if (!table_.empty() && table_[block].Records < kPerBlock) {
            // The block was full, so the first free record is the first one added.
            searchStart = table_[block].Records;
            if (!Grow(engine, block)) return std::nullopt;
        } else if (const std::optional<u16> other = BlockWithFree(block)) {
            block = *other;
        } else {
            if (!AddBlock(engine)) return std::nullopt;
            block = static_cast<u16>(table_.size() - 1);
        }
        wanted = searchStart;
    }
    std::optional<u16> index = FirstFree(engine.Heap, block, wanted);
    // Only an exact hit on the wanted record stands. With 6 wanted but in use, and 2 and 9 free,
    // the first search finds 9 and this one settles on 2.
    if (index != wanted && wanted != searchStart) index = FirstFree(engine.Heap, block, searchStart);
    if (!index) return std::nullopt;
    --table_[block].Free;
    return Addr{block, static_cast<u16>(*index * kRecordSize)};
}

template <typename Record>
Record* RecordPool<Record>::RecordIn(const VMemView<u8>& block, Addr record) const {
    const bool inside = record.Offset % kRecordSize == 0 && record.Offset + size_t{kRecordSize} <= block.Span().size();
    return inside ? reinterpret_cast<Record*>(block.Span().data() + record.Offset) : nullptr;
}

// Unlike Take, this clears the record, and the free mark with it.
template <typename Record>
bool RecordPool<Record>::Claim(VMemHeap& heap, Addr record) {
    const VMemView<u8> block(heap, BlockHandle(record.Block));
    Record* claimed = RecordIn(block, record);
    if (!claimed || !IsFree(*claimed)) return false;
    *claimed = Record{};
    --table_[record.Block].Free;
    return true;
}

// A record already free is left alone, so the count does not rise twice. Handles the record holds
// are not released here.
template <typename Record>
void RecordPool<Record>::Give(VMemHeap& heap, Addr record) {
    const VMemView<u8> block(heap, BlockHandle(record.Block));
    Record* freed = RecordIn(block, record);
    if (!freed || IsFree(*freed)) return;
    freed->Next.Offset = kFreeMark;
    ++table_[record.Block].Free;
}

// The member templates are defined in this source file, so a pool of another record type needs its
// own line here to link.
template class RecordPool<LineRec>;
template class RecordPool<RunRec>;
