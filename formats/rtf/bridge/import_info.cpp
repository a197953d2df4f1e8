#include "formats/rtf/bridge/import_info.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <string_view>

namespace {

// A stamped date is 19 characters; the block has room to spare, as every stamp's has.
constexpr size_t kDateCharacters = 20;

// Each field taken as unsigned, so that a negative one is as far out of range as a large one.
struct DateLimits {
    u32 Year = 9999;
    u32 Month = 12;
    u32 Day = 31;
    u32 Hour = 23;
    u32 Minute = 59;
    u32 Second = 59;
};

u32 Held(i32 field, u32 limit) {
    return std::min(static_cast<u32>(field), limit);
}

// Frees what the slot held and keeps `text` with its terminator in a new block in its place.
LRESULT Store(Engine& engine, InfoText which, std::wstring_view text) {
    VHandle& slot = engine.View.DocInfo.Texts[static_cast<size_t>(which)];
    if (slot != VHandle::None) VMemFree(engine.Heap, slot);
    slot = VMemCopyOf<wchar_t>(engine.Heap, {text.data(), text.size()}, 1).Release();
    return slot == VHandle::None ? -1 : 0;
}

}  // namespace

LRESULT ImportInfoText(Engine& engine, InfoText which, const CvString& text) {
    const std::wstring_view value =
        text.Text && text.Length > 0 ? std::wstring_view(text.Text, static_cast<size_t>(text.Length)) : L"";
    return Store(engine, which, value);
}

LRESULT ImportInfoDate(Engine& engine, InfoText which, const CvDate& date) {
    constexpr DateLimits kLimits;
    std::array<wchar_t, kDateCharacters> stamp{};
    const int written =
        swprintf(stamp.data(), stamp.size(), L"%04u-%02u-%02u-%02u.%02u.%02u", Held(date.Year, kLimits.Year),
                 Held(date.Month, kLimits.Month), Held(date.Day, kLimits.Day), Held(date.Hour, kLimits.Hour),
                 Held(date.Minute, kLimits.Minute), Held(date.Second, kLimits.Second));
    return Store(engine, which, {stamp.data(), static_cast<size_t>(std::max(written, 0))});
}
