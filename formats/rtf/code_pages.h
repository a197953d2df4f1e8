// The code pages that give the bytes of an RTF text their meaning. Reader and writer must agree on them.
#pragma once

#include <windows.h>

#include <optional>

// Every code page agrees with UTF-16 below this.
constexpr wchar_t kFirstNonAscii = 0x80;

UINT SystemAnsiCodePage();

std::optional<UINT> CodePageOfCharSet(int charSet);
std::optional<UINT> CodePageOfLanguage(int language);

// A face name is in its font's own character set, unless that has no letters.
std::optional<UINT> CodePageOfFaceName(int charSet);
