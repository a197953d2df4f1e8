/*
 * Stamps one handle repeatedly on a fresh heap: hour 15 must read 03, and month 13 must fail while
 * the text of the stamp before it survives.
 */
#include <doctest/doctest.h>

#include "base/text.h"
#include "core/time_stamp.h"

TEST_CASE("a time stamp uses the 12-hour clock, and a failure leaves the old one") {
    VMemHeap heap;
    REQUIRE(VMemInit(nullptr, heap));
    VHandle stamp = VHandle::None;
    CHECK(DocInfoStampTime(heap, stamp));
    CHECK(DocInfoStampTime(heap, stamp, {2026, 3, 0, 9, 15, 4, 5, 0}));
    CHECK_FALSE(DocInfoStampTime(heap, stamp, {2026, 13, 0, 9, 15, 4, 5, 0}));
    CHECK((TextIn(VMemView<const wchar_t>(heap, stamp).Span()) == L"2026-03-09-03.04.05"));
}
