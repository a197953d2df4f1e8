// Line and run records as the code sees them: a reference that keeps the record's block locked for as long as it
// lives, and ranges that walk the ring of lines and a line's chain of runs.
//
//     for (LineRef& line : AllLines(engine))
//         for (RunRef& run : RunsOf(engine, *line)) width += run->Length;
//
// Moving a reference within one block keeps the lock it has, so a walk locks a block again only when the chain leaves
// it. A reference must not be held across a notification, which may change the document.
#pragma once

#include <iterator>

#include "core/document/record_pool.h"
#include "core/engine/engine.h"

template <typename Record>
class RecordRef {
public:
    using Addr = typename RecordPool<Record>::Addr;

    RecordRef() = default;
    RecordRef(VMemHeap& heap, const RecordPool<Record>& pool, Addr addr) : heap_(&heap), pool_(&pool) { MoveTo(addr); }

    // False when the record cannot be reached: a swapped block that cannot come back, or an address of no record.
    explicit operator bool() const { return record_ != nullptr; }
    Record* operator->() const { return record_; }
    Record& operator*() const { return *record_; }
    Addr Address() const { return addr_; }

    bool MoveTo(Addr addr) {
        addr_ = addr;
        if (!block_ || blockIndex_ != addr.Block) {
            block_ = VMemView<u8>(*heap_, pool_->BlockHandle(addr.Block));
            blockIndex_ = addr.Block;
        }
        const std::span<u8> bytes = block_.Span();
        const bool inside = addr.Offset % sizeof(Record) == 0 && addr.Offset + sizeof(Record) <= bytes.size();
        record_ = inside ? reinterpret_cast<Record*>(bytes.data() + addr.Offset) : nullptr;
        return record_ != nullptr;
    }

    void Reset() { *this = {}; }

private:
    VMemHeap* heap_ = nullptr;
    const RecordPool<Record>* pool_ = nullptr;
    VMemView<u8> block_;
    u16 blockIndex_ = 0;
    Addr addr_{};
    Record* record_ = nullptr;
};

using LineRef = RecordRef<LineRec>;
using RunRef = RecordRef<RunRec>;

inline LineRef LineAt(Engine& engine, LineAddr addr) {
    return {engine.Heap, engine.Doc.Lines, addr};
}
inline RunRef RunAt(Engine& engine, RunAddr addr) {
    return {engine.Heap, engine.Doc.Runs, addr};
}
inline LineRef CaretLineOf(Engine& engine) {
    return LineAt(engine, engine.View.CaretLineAddr());
}

// A walk along links, ending after the record for which `Last` says so or at one that cannot be reached.
template <typename Record, typename Step>
class RecordRange {
public:
    using Addr = typename RecordRef<Record>::Addr;

    class Iterator {
    public:
        using value_type = RecordRef<Record>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(RecordRef<Record> ref) : ref_(std::move(ref)), done_(!ref_) {}

        RecordRef<Record>& operator*() const { return ref_; }
        Iterator& operator++() {
            const std::optional<Addr> next = Step::Next(ref_);
            done_ = !next || !ref_.MoveTo(*next);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return done_; }

    private:
        mutable RecordRef<Record> ref_;
        bool done_ = true;
    };

    explicit RecordRange(RecordRef<Record> first) : first_(std::move(first)) {}
    Iterator begin() { return Iterator(std::move(first_)); }
    std::default_sentinel_t end() const { return {}; }

private:
    RecordRef<Record> first_;
};

// The closing line ends a walk forward, though it links on to the first line.
struct LineForward {
    static std::optional<LineAddr> Next(const LineRef& line) {
        return line.Address().IsClosing() ? std::nullopt : std::optional(line->Next);
    }
};

struct RunForward {
    static std::optional<RunAddr> Next(const RunRef& run) {
        return run->Next ? std::optional(run->Next) : std::nullopt;
    }
};

using LineRange = RecordRange<LineRec, LineForward>;
using RunRange = RecordRange<RunRec, RunForward>;

// The line at `first` and those after it, up to and including the closing line.
inline LineRange LinesFrom(Engine& engine, LineAddr first) {
    return LineRange(LineAt(engine, first));
}

// Every line of the document, the closing line last.
inline LineRange AllLines(Engine& engine) {
    const LineRef closing = LineAt(engine, kClosingLine);
    return LinesFrom(engine, closing ? closing->Next : kClosingLine);
}

// The runs of a line; none when it has no first run.
inline RunRange RunsOf(Engine& engine, const LineRec& line) {
    return RunRange(line.FirstRun() ? RunAt(engine, line.FirstRun()) : RunRef());
}
