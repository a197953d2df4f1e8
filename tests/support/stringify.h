// Shows UTF-16 text in the message of a failed check. Precompiled into every test.
#pragma once

#include <doctest/doctest.h>

#include <string>
#include <string_view>

// In quotes, with all but printable ASCII as escapes.
doctest::String QuotedText(std::wstring_view text);

template <>
struct doctest::StringMaker<std::wstring_view> {
    static String convert(std::wstring_view text) { return QuotedText(text); }
};

template <>
struct doctest::StringMaker<std::wstring> : StringMaker<std::wstring_view> {};

template <size_t Length>
struct doctest::StringMaker<wchar_t[Length]> {
    static String convert(const wchar_t* text) { return QuotedText({text, wcsnlen(text, Length)}); }
};
