#include <doctest/doctest.h>

#include <deque>
#include <random>
#include <vector>

#include "base/file.h"
#include "base/user.h"
#include "core/memory/vmem.h"
#include "include/engine_notifications.h"
#include "standin/shared/testing.h"

// The program's import slot for GlobalAlloc, through which a test makes the system refuse memory.
#ifdef _WIN64
extern decltype(&GlobalAlloc) globalAllocImport asm("__imp_GlobalAlloc");
#else
extern decltype(&GlobalAlloc) globalAllocImport asm("__imp__GlobalAlloc@8");
#endif

namespace {

using Bytes = std::vector<u8>;

HGLOBAL WINAPI RefuseMemory(UINT, SIZE_T) {
    return nullptr;
}

auto RefuseGlobalMemory() {
    DWORD protection = 0;
    REQUIRE(VirtualProtect(&globalAllocImport, sizeof globalAllocImport, PAGE_READWRITE, &protection));
    return Override(globalAllocImport, RefuseMemory);
}

constexpr VHandle HandleAt(u32 block, u32 offset) {
    return static_cast<VHandle>(block << 16 | offset);
}

Bytes Pattern(size_t size, size_t seed) {
    Bytes bytes(size);
    std::ranges::generate(bytes, [random = std::minstd_rand(seed + 1)]() mutable { return static_cast<u8>(random()); });
    return bytes;
}

class HeapFixture {
public:
    HeapFixture() {
        Notifications.clear();
        SetWindowLongPtrW(parent_.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Record));
        const HWND owner =
            CreateWindowW(L"Static", nullptr, WS_CHILD, 0, 0, 0, 0, parent_.Get(), nullptr, nullptr, nullptr);
        REQUIRE(VMemInit(owner, Heap));
    }
    ~HeapFixture() { CHECK(VMemLockCount(Heap) == 0); }

    VHandle Store(const Bytes& bytes) { return VMemCopyOf<u8>(Heap, bytes).Release(); }

    bool Holds(VHandle handle, const Bytes& bytes) {
        const VMemView<const u8> view(Heap, handle);
        return view.Span().size() == bytes.size() && std::memcmp(&*view, bytes.data(), bytes.size()) == 0;
    }

    // Fills the first `count` blocks of a fresh heap, each with a pattern of its own.
    void Fill(u32 count) {
        for (u32 block = 1; block <= count; ++block) REQUIRE(Store(Pattern(kVMemMaxPayload, block)) == Whole(block));
    }
    static VHandle Whole(u32 block) { return HandleAt(block, 4); }
    bool IsIntact(u32 block) { return Holds(Whole(block), Pattern(kVMemMaxPayload, block)); }
    bool IsInMemory(u16 block) { return Heap.Block(block).Memory != nullptr; }

    // A second handle to the swap file with only this access, through which every write or every read comes out
    // short when the heap is given it.
    UniqueFile OpenSwapFile(DWORD access) {
        const HANDLE file = CreateFileW(Heap.Swap.Name.data(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
        REQUIRE(file != INVALID_HANDLE_VALUE);
        return UniqueFile(HandleToLong(file));
    }

    VMemHeap Heap;
    static inline std::vector<WORD> Notifications;

private:
    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND) Notifications.push_back(HIWORD(wParam));
        return DefWindowProcW(window, message, wParam, lParam);
    }

    UniqueWindow parent_{CreateWindowW(L"Static", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
};

// Does random things to the heap and to a plain copy of what it should hold. Some pieces stay locked for a while, and
// their pointers must keep showing the same bytes while other blocks come and go.
class ModelFixture : public HeapFixture {
public:
    void Step() {
        switch (pieces_.size() < 1500 ? 0 : random_() % 5) {
        case 0: return Allocate();
        case 1: return Resize(AnyPiece());
        case 2: return Free(AnyPiece());
        case 3: return Hold(AnyPiece());
        default: return Verify(AnyPiece());
        }
    }

    void FreeAll() {
        while (!held_.empty()) Release();
        while (!pieces_.empty()) Free(pieces_.back());
    }

private:
    static constexpr size_t kMostHeld = 40;

    struct Piece {
        VHandle Handle;
        Bytes Contents;
        int Holds = 0;  // a held piece is neither resized nor freed, since its handle may change
    };

    struct Held {
        VMemView<const u8> View;
        Bytes Contents;
    };

    Piece& AnyPiece() { return pieces_[random_() % pieces_.size()]; }
    size_t AnySize() { return 1 + random_() % (random_() % 2 ? 100 : kVMemMaxPayload); }
    void Verify(const Piece& piece) { REQUIRE(Holds(piece.Handle, piece.Contents)); }

    void Allocate() {
        const Bytes contents = Pattern(AnySize(), random_());
        pieces_.push_back({Store(contents), contents});
        Verify(pieces_.back());
    }

    void Resize(Piece& piece) {
        if (piece.Holds > 0) return Verify(piece);
        piece.Contents.resize(AnySize());
        piece.Handle = VMemReAlloc(Heap, piece.Handle, piece.Contents.size());
        Verify(piece);
    }

    void Free(Piece& piece) {
        Verify(piece);
        if (piece.Holds > 0) return;
        REQUIRE(VMemFree(Heap, piece.Handle) == VHandle::None);
        std::swap(piece, pieces_.back());
        pieces_.pop_back();
    }

    void Hold(Piece& piece) {
        if (held_.size() == kMostHeld) Release();
        VMemView<const u8> view(Heap, piece.Handle);
        REQUIRE(view);
        ++piece.Holds;
        held_.push_back({std::move(view), piece.Contents});
    }

    void Release() {
        const Held& oldest = held_.front();
        REQUIRE(std::ranges::equal(oldest.View.Span(), oldest.Contents));
        --std::ranges::find(pieces_, oldest.View.Handle(), &Piece::Handle)->Holds;
        held_.pop_front();
    }

    std::mt19937 random_{1};
    std::vector<Piece> pieces_;
    std::deque<Held> held_;
};

}  // namespace

TEST_CASE_FIXTURE(HeapFixture, "an allocation takes from one byte to a whole block") {
    CHECK(VMemAlloc(Heap, 16384) == Whole(1));
    for (const size_t bytes : {size_t{0}, size_t{16385}, SIZE_MAX}) {
        CHECK(VMemAlloc(Heap, bytes) == VHandle::None);
        CHECK(VMemReAlloc(Heap, Whole(1), bytes) == VHandle::None);
    }
    CHECK(VMemAlloc(Heap, 1) == HandleAt(2, 4));
    CHECK(VMemAlloc(Heap, 1) == HandleAt(2, 12));
    CHECK(VMemSize(Heap, HandleAt(2, 12)) == 1);
}

TEST_CASE_FIXTURE(HeapFixture, "a piece is resized where it is while the space behind it allows") {
    const VHandle first = VMemAlloc(Heap, 100);
    const VHandle second = VMemAlloc(Heap, 100);
    CHECK(VMemReAlloc(Heap, first, 20) == first);
    CHECK(VMemReAlloc(Heap, first, 100) == first);
    CHECK(VMemReAlloc(Heap, second, 16280) == second);

    // Growing has used up the block, so both of these must go to another.
    CHECK(VMemAlloc(Heap, 8) == HandleAt(2, 4));
    CHECK(VMemReAlloc(Heap, first, 101) == HandleAt(2, 16));
}

TEST_CASE_FIXTURE(HeapFixture, "freed neighbours become one piece in whatever order they are freed") {
    // Three pieces that fill the first block: two of 104 bytes, then the rest.
    constexpr size_t kSmall = 100;
    constexpr size_t kRest = kVMemMaxPayload - 2 * (kSmall + 4);
    const std::vector<std::vector<int>> orders = {{0, 1}, {1, 0}, {0, 2, 1}, {2, 1, 0}};
    for (const std::vector<int>& order : orders) {
        CAPTURE(order);
        REQUIRE(VMemInit(nullptr, Heap));
        const VHandle pieces[] = {VMemAlloc(Heap, kSmall), VMemAlloc(Heap, kSmall), VMemAlloc(Heap, kRest)};
        REQUIRE(pieces[2] == HandleAt(1, 212));
        for (const int piece : order) REQUIRE(VMemFree(Heap, pieces[piece]) == VHandle::None);
        if (order.size() == 3) {
            CHECK_FALSE(IsInMemory(1));
        } else {
            CHECK(VMemAlloc(Heap, 2 * kSmall + 4) == Whole(1));
        }
    }
}

TEST_CASE_FIXTURE(HeapFixture, "an emptied block gives up its memory when its last lock ends, and is used again") {
    const VHandle handle = Store(Pattern(10, 0));
    VMemView<u8> view(Heap, handle);
    CHECK(VMemFree(Heap, handle) == VHandle::None);
    CHECK(IsInMemory(1));
    view.Reset();
    CHECK_FALSE(IsInMemory(1));
    CHECK(VMemAlloc(Heap, kVMemMaxPayload) == Whole(1));
    CHECK(Holds(Whole(1), Bytes(kVMemMaxPayload)));
}

TEST_CASE_FIXTURE(HeapFixture, "what is not an allocation is neither freed nor resized") {
    const VHandle freed = VMemAlloc(Heap, 10);
    const VHandle kept = Store(Pattern(10, 0));
    VMemFree(Heap, freed);
    for (const VHandle handle : {freed, VHandle::None, HandleAt(2, 4), HandleAt(1, 0), HandleAt(1, 16388)}) {
        CHECK(VMemFree(Heap, handle) == handle);
        CHECK(VMemReAlloc(Heap, handle, 4) == VHandle::None);
    }
    CHECK(Holds(kept, Pattern(10, 0)));
}

TEST_CASE_FIXTURE(HeapFixture, "a view is bounded by its piece and hands its one lock on") {
    const UniqueVMem piece = VMemAllocate(Heap, 10);
    VMemView<u32> first(Heap, piece.Get());
    VMemView<u32> second(Heap, piece.Get());
    second = std::move(first);
    CHECK(VMemLockCount(Heap) == 1);
    CHECK(second.Span().size() == 2);
    CHECK(second.Trailing<wchar_t>().size() == 3);
    CHECK_FALSE(VMemView<std::array<u8, 11>>(Heap, piece.Get()));
    CHECK_FALSE(VMemView<u8>(Heap, VHandle::None));
}

TEST_CASE_FIXTURE(HeapFixture,
                  "blocks beyond 300 pass through the swap file unchanged, and the file goes with the heap") {
    Fill(350);
    CHECK(Heap.InMemory.size() == 300);

    Bytes record(2 + 16388);
    _llseek(Heap.Swap.File, 128, FILE_BEGIN);
    _lread(Heap.Swap.File, record.data(), record.size());
    CHECK(MAKEWORD(record[0], record[1]) == 16388);
    CHECK(Bytes(record.begin() + 6, record.end()) == Pattern(kVMemMaxPayload, 1));

    for (u32 block = 1; block <= 350; ++block) REQUIRE(IsIntact(block));
    CHECK(Heap.Block(1).SwapPosition == 128);

    const auto name = Heap.Swap.Name;
    CHECK(GetFileAttributesW(name.data()) != INVALID_FILE_ATTRIBUTES);
    CHECK(VMemDestroy(Heap));
    CHECK(GetFileAttributesW(name.data()) == INVALID_FILE_ATTRIBUTES);
    CHECK(VMemAlloc(Heap, 1) == VHandle::None);
}

TEST_CASE_FIXTURE(HeapFixture, "the unlocked block nearest the tail is swapped out, and a locked one never") {
    Fill(301);
    std::deque<VMemView<u8>> locks;
    locks.emplace_back(Heap, Whole(2));
    CHECK(IsIntact(1));
    CHECK(VMemAlloc(Heap, 1) != VHandle::None);
    CHECK((IsInMemory(1) && IsInMemory(2) && !IsInMemory(3) && !IsInMemory(4) && IsInMemory(5)));

    for (u32 block = 1; block <= 302; ++block) REQUIRE(locks.emplace_back(Heap, Whole(block)));
    CHECK(Heap.InMemory.size() == 302);
}

TEST_CASE_FIXTURE(HeapFixture, "a swap file that fails loses nothing and yields nothing false") {
    Fill(301);
    SUBCASE("writing") {
        const UniqueFile readOnly = OpenSwapFile(GENERIC_READ);
        const auto restricted = Override(Heap.Swap.File, readOnly.Get());
        CHECK(Store(Pattern(kVMemMaxPayload, 302)) == Whole(302));
        CHECK(IsIntact(302));
        const auto refusal = RefuseGlobalMemory();
        CHECK(VMemAlloc(Heap, kVMemMaxPayload) == VHandle::None);
        CHECK_FALSE(VMemView<u8>(Heap, Whole(1)));
        CHECK(Notifications == std::vector(3, WLN_SWAPWRITEFAILED));
    }
    SUBCASE("reading") {
        REQUIRE(VMemFree(Heap, Whole(301)) == VHandle::None);
        const UniqueFile writeOnly = OpenSwapFile(GENERIC_WRITE);
        const auto restricted = Override(Heap.Swap.File, writeOnly.Get());
        CHECK_FALSE(VMemView<u8>(Heap, Whole(1)));
        CHECK(VMemReAlloc(Heap, Whole(1), 1) == VHandle::None);
        CHECK(Heap.InMemory.size() == 299);
    }
    for (u32 block = 1; block <= 300; ++block) REQUIRE(IsIntact(block));
}

TEST_CASE_FIXTURE(HeapFixture, "a block read back to be resized keeps its place, and one read back to be locked not") {
    Fill(301);
    REQUIRE(VMemReAlloc(Heap, Whole(1), kVMemMaxPayload) == Whole(1));
    CHECK((IsInMemory(1) && !IsInMemory(2)));
    REQUIRE(Store(Pattern(kVMemMaxPayload, 302)) == Whole(302));
    CHECK((!IsInMemory(1) && IsInMemory(3)));

    CHECK(IsIntact(1));
    CHECK((IsInMemory(1) && !IsInMemory(3)));
}

TEST_CASE_FIXTURE(HeapFixture, "a piece of a swapped block is really freed") {
    Fill(301);
    CHECK(VMemFree(Heap, Whole(1)) == VHandle::None);
    CHECK(VMemAlloc(Heap, kVMemMaxPayload) == Whole(1));
}

TEST_CASE_FIXTURE(HeapFixture, "when the system refuses memory the heap swaps, unless it has only two blocks") {
    SUBCASE("two blocks") {
        Fill(2);
        const auto refusal = RefuseGlobalMemory();
        CHECK(VMemAlloc(Heap, 1) == VHandle::None);
        CHECK(Notifications == std::vector{WLN_FAILED});
    }
    SUBCASE("three blocks") {
        Fill(3);
        const auto refusal = RefuseGlobalMemory();
        CHECK(Store(Pattern(kVMemMaxPayload, 4)) == Whole(4));
        for (u32 block = 1; block <= 4; ++block) CHECK(IsIntact(block));
        CHECK(Notifications.empty());
    }
}

TEST_CASE_FIXTURE(HeapFixture, "a refusal by the host's heap fails one request and leaves the old piece") {
    for (int nth = 1; nth <= 5; ++nth) {
        REQUIRE(VMemInit(nullptr, Heap));
        const VHandle piece = Store(Pattern(10, 0));
        std::ignore = VMemAlloc(Heap, 10);
        SharedStandin().FailAllocation(nth);
        CHECK(VMemReAlloc(Heap, piece, kVMemMaxPayload) == VHandle::None);
        CHECK(Holds(piece, Pattern(10, 0)));
        CHECK(VMemReAlloc(Heap, piece, kVMemMaxPayload) == Whole(2));
    }
}

TEST_CASE_FIXTURE(HeapFixture, "a heap without a swap file refuses every request") {
    VMemHeap heap;
    SharedStandin().FailFileOpen(1);
    CHECK_FALSE(VMemInit(nullptr, heap));
    CHECK(VMemAlloc(heap, 1) == VHandle::None);
}

TEST_CASE("a heap is refused blocks that its 16-bit offsets cannot span") {
    VMemHeap heap;
    CHECK_FALSE(VMemInit(nullptr, heap, 65532));
    CHECK_FALSE(VMemInit(nullptr, heap, SIZE_MAX));
    REQUIRE(VMemInit(nullptr, heap, 65528));
    CHECK(VMemAlloc(heap, 65528) == HandleAt(1, 4));
    CHECK(VMemAlloc(heap, 1) == HandleAt(2, 4));
}

TEST_CASE_FIXTURE(ModelFixture, "random allocating, resizing, freeing and locking keeps every byte across swapping") {
    for (int step = 0; step < 8000; ++step) Step();
    CHECK(Heap.Swap.NextPosition > SwapFile::kFirstPosition);
    FreeAll();
    CHECK(std::ranges::all_of(Heap.Blocks, &BlockRec::IsEmpty));
    CHECK(Heap.InMemory.empty());
}
