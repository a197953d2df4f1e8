/*
 * Checks the memory helpers at their limits: refused growth, views of global blocks, and copying
 * into buffers that are too short.
 */
#include <doctest/doctest.h>

#include <array>

#include "base/global_memory.h"
#include "base/host_memory.h"
#include "base/text.h"
#include "standin/shared/testing.h"

TEST_CASE("a host vector inserts and erases in the middle, and a refusal changes nothing") {
    HostVector<int> values;
    REQUIRE(values.Append(std::array{1, 2, 5}));
    REQUIRE(values.Insert(2, std::array{3, 4}));
    values.Erase(0, 2);
    // 1 2 3 4 5 loses its first two values and grows by a zero, giving 3 4 5 0.
    REQUIRE(values.Resize(4));

    SharedStandin().FailAllocation(1);
    CHECK_FALSE(values.Insert(0, std::array<int, 100>{}));
    // With a four-byte int this count times its size wraps round to 4 bytes, so an unchecked
    // product would look small enough.
    CHECK_FALSE(values.Resize(SIZE_MAX / sizeof(int) + 2));
    CHECK(std::ranges::equal(values, std::array{3, 4, 5, 0}));
}

TEST_CASE("a global block is duplicated whole, and its views leave no lock") {
    const UniqueGlobal original = GlobalCopyOf<wchar_t>(std::wstring_view(L"abc"), 1);
    const UniqueGlobal copy = GlobalDuplicate(original.Get());
    // The literal's closing zero is compared too, so the block must hold four characters.
    CHECK(std::ranges::equal(GlobalView<wchar_t>(copy.Get()).Span(), L"abc"));
    CHECK_FALSE(GlobalView<std::array<wchar_t, 5>>(original.Get()));
    CHECK((GlobalFlags(original.Get()) & GMEM_LOCKCOUNT) == 0);
    CHECK_FALSE(GlobalDuplicate(nullptr));
}

TEST_CASE("text never passes the end of its buffer") {
    std::array buffer{L'x', L'y', L'z'};
    CHECK(CopyTruncated(std::span(buffer).first(0), L"abc") == 0);
    // An empty span has no room even for a terminator, so nothing may be written.
    CHECK((TextIn(buffer) == L"xyz"));
    CHECK(CopyTruncated(buffer, L"abc") == 2);
    CHECK((TextIn(buffer) == L"ab"));
}
