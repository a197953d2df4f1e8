/*
 * Checks two scope guards: one that owns a handle together with its closer, and one that puts flag
 * bits back.
 */
#include <doctest/doctest.h>

#include <vector>

#include "base/flags.h"
#include "base/scoped.h"

TEST_CASE("a handle is closed once, by the closer it came with") {
    struct Closer {
        std::vector<int>* Log;
        void operator()(int handle) const { Log->push_back(handle); }
    };
    std::vector<int> first;
    std::vector<int> second;
    {
        Scoped<int, Closer> target(1, {&first});
        Scoped<int, Closer> source(2, {&second});
        // Closes 1 into `first`; handle 2 brings its own closer along and is logged in `second`.
        target = std::move(source);
        const Scoped<int, Closer> last(std::move(target));
        // Released before its end, so 3 appears in neither log.
        Scoped<int, Closer>(3, {&first}).Release();
    }
    CHECK(first == std::vector{1});
    CHECK(second == std::vector{2});
}

TEST_CASE("overriding flags restores those bits alone") {
    enum class Bit : unsigned char { A = 1, B = 2, C = 4 };
    Flags<Bit> flags = Bit::A;
    {
        const auto both = OverrideFlags(flags, {Bit::A, Bit::B}, true);
        CHECK(flags.HasAll({Bit::A, Bit::B}));
        flags.Set(Bit::C);
    }
    // B was clear before and is cleared again; C, set meanwhile, stays.
    CHECK(flags == Flags<Bit>{Bit::A, Bit::C});
}
