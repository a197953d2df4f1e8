// Searching, copying and normalising text.
#include <cwchar>

#include "base/text.h"
#include "include/host_shared.h"

const wchar_t* WINAPI HostShrFindCharN(const wchar_t* text, wchar_t character, u32 count) {
    // Looks at exactly `count` characters without stopping at a terminator, and gives null when
    // the character is not among them.
    return std::char_traits<wchar_t>::find(text, count, character);
}

void WINAPI HostShrSetString(const wchar_t* text, u32 count, wchar_t* target, u32 capacity, u32, u32, u32) {
    CopyTruncated({target, capacity}, TextIn({text, count}));
}

void WINAPI HostShrNormalizeDecimal(wchar_t* text) {
    // If the locale query fails, the point stays and the replacement changes nothing. Only the
    // separator's first character is replaced.
    wchar_t separator[4] = L".";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, ARRAYSIZE(separator));
    std::replace(text, text + wcslen(text), separator[0], L'.');
}
