/*
 * Asks Windows which ANSI code page belongs to the system, a character set or a language; a key
 * that is out of range or unknown gives nullopt.
 */
#include "formats/rtf/code_pages.h"

#include <climits>
#include <cwchar>
#include <iterator>

namespace {

std::optional<UINT> CodePageOf(int key, DWORD kindOfKey) {
    CHARSETINFO info{};
    // For these kinds of key the function takes the number itself in its pointer argument, not an
    // address.
    if (!TranslateCharsetInfo(static_cast<DWORD*>(IntToPtr(key)), &info, kindOfKey)) return std::nullopt;
    return info.ciACP;
}

}  // namespace

UINT SystemAnsiCodePage() {
    wchar_t digits[std::size(L"65535")] = {};
    GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE, digits, std::size(digits));
    // A failed query leaves the buffer empty, which reads as 0, CP_ACP.
    return _wtoi(digits);
}

std::optional<UINT> CodePageOfCharSet(int charSet) {
    return charSet >= 0 && charSet <= UCHAR_MAX ? CodePageOf(charSet, TCI_SRCCHARSET) : std::nullopt;
}

std::optional<UINT> CodePageOfLanguage(int language) {
    return language > 0 ? CodePageOf(language, TCI_SRCLOCALE) : std::nullopt;
}

std::optional<UINT> CodePageOfFaceName(int charSet) {
    return charSet == SYMBOL_CHARSET ? std::nullopt : CodePageOfCharSet(charSet);
}
