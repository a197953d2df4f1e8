#include <doctest/doctest.h>

#include <vector>

#include "core/memory/garray.h"
#include "core/memory/handle_array.h"
#include "core/memory/ptr_list.h"
#include "standin/shared/testing.h"

namespace {

// Writes its number into a log when it is destroyed.
struct Logged : BaseObject {
    Logged(std::vector<int>& log, int number) : Log(log), Number(number) {}
    ~Logged() override { Log.push_back(Number); }

    std::vector<int>& Log;
    int Number;
};

}  // namespace

TEST_CASE("a sorted array puts a value before its equals, and ignores the removal of what it lacks") {
    GArray<u16, GArrayOrder::Sorted> array;
    CHECK(array.Add(5) == 0U);
    CHECK(array.Add(3) == 0U);
    CHECK(array.Add(5) == 1U);
    CHECK_FALSE(array.Remove(4));
    CHECK_FALSE(array.Remove(6));
    array.RemoveAt(3);
    CHECK(std::ranges::equal(array, std::vector{3, 5, 5}));
}

TEST_CASE("an array grows past 16 bits and holds no memory once it is empty") {
    const int liveBefore = SharedStandin().LiveBlocks();
    GArray<int> array;
    for (int value = 70000; value > 0; --value) std::ignore = array.Add(value);
    CHECK(array.Find(1) == 69999U);
    while (!array.empty()) array.RemoveAt(array.size() - 1);
    CHECK(SharedStandin().LiveBlocks() == liveBefore);
}

TEST_CASE("a pointer list destroys each object once, whichever way it leaves") {
    std::vector<int> destroyed;
    {
        PtrList<BaseObject> list;
        SharedStandin().FailAllocation(2);
        CHECK_FALSE(list.AddHead(MakeOnHost<Logged>(destroyed, 0)));
        CHECK_FALSE(list.RemoveHead());
        CHECK_FALSE(list.RemoveTail());

        for (const int number : {1, 2, 3, 4}) REQUIRE(list.AddHead(MakeOnHost<Logged>(destroyed, number)));
        CHECK(static_cast<Logged*>(list.At(1))->Number == 3);
        CHECK(list.At(4) == nullptr);
        list.RemoveTail();
        list.RemoveHead();
    }
    CHECK(destroyed == std::vector{0, 1, 4, 3, 2});
}

TEST_CASE("a handle array names its handles by tokens and frees what it lists or cannot list, and nothing else") {
    static std::vector<int> freed;
    struct Closer {
        void operator()(int handle) const { freed.push_back(handle); }
    };
    using Owned = Scoped<int, Closer>;
    {
        OwnedHandles<int, Closer> handles;
        SharedStandin().FailAllocation(1);
        CHECK(handles.Add(Owned(9)) == 0);
        CHECK(handles.Add(Owned(30)) == 1);
        CHECK(handles.Add(Owned(10)) == 2);
        CHECK(handles.Add(Owned(20)) == 3);
        CHECK(handles.Find(2) == 10);
        CHECK(handles.Find(0) == 0);
        CHECK(handles.Find(4) == 0);
        handles.RemoveFree(3);
        handles.RemoveFree(3);
        CHECK(handles.Find(3) == 0);
        CHECK(handles.Add(Owned(40)) == 3);
        CHECK(handles.size() == 3);
    }
    CHECK(freed == std::vector{9, 20, 30, 10, 40});
}
