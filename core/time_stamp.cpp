/*
 * Formats a time as one string of date and time and stores it in a block of the heap, allocating
 * the block or resizing the old one.
 */
#include "core/time_stamp.h"

#include <array>

#include "base/text.h"

namespace {

// A fixed locale, so that the calendar and the digits do not follow the user's settings.
constexpr LCID kStampLocale = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
constexpr int kHalfSize = 30;

bool StoreText(VMemHeap& heap, VHandle& handle, std::wstring_view text) {
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const VHandle resized = handle == VHandle::None ? VMemAlloc(heap, bytes) : VMemReAlloc(heap, handle, bytes);
    // The handle changes only after success, so a failed allocation leaves the caller's as it was.
    if (resized == VHandle::None) return false;
    handle = resized;
    return CopyTruncated(VMemView<wchar_t>(heap, handle).Span(), text) == text.size();
}

}  // namespace

bool DocInfoStampTime(VMemHeap& heap, VHandle& stamp, const SYSTEMTIME& time) {
    std::array<wchar_t, 2 * kHalfSize> text{};
    // The returned size counts the terminator: "2026-03-09" gives 11, so the time is written from
    // index 11 and index 10 later takes the hyphen.
    const int dateSize = GetDateFormatW(kStampLocale, 0, &time, L"yyyy-MM-dd", text.data(), kHalfSize);
    if (dateSize == 0 || !GetTimeFormatW(kStampLocale, 0, &time, L"hh.mm.ss", &text[dateSize], kHalfSize)) return false;
    text[dateSize - 1] = L'-';  // in place of the date's terminator
    return StoreText(heap, stamp, TextIn(text));
}

bool DocInfoStampTime(VMemHeap& heap, VHandle& stamp) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return DocInfoStampTime(heap, stamp, now);
}
