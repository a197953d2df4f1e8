#include <windows.h>

#include <doctest/doctest.h>

#include <array>
#include <climits>
#include <string>

#include "core/number_text.h"

TEST_CASE("numbers are written with the user's separator, halves rounded up, and cut to the buffer") {
    std::array<wchar_t, kNumberTextSize> buffer{};
    GetProfileStringW(L"intl", L"sDecimal", L",", buffer.data(), kNumberTextSize);
    const std::wstring separator(1, buffer.front());

    CHECK((FixedToText(buffer, 12, 500, 2) == L"12" + separator + L"50"));
    CHECK((FixedToText(buffer, 0, 125, 2) == L"0" + separator + L"13"));
    CHECK((FixedToText(buffer, 9, 995, 2) == L"10" + separator + L"00"));
    CHECK((FixedToText(buffer, 12, 0, 0) == L"12"));
    CHECK((IntToText(buffer, INT_MIN) == L"-2147483648"));
    CHECK((IntToText(std::span(buffer).first(3), 12345) == L"12"));
}

TEST_CASE("a fixed-point number is read from the digits of any text") {
    const struct {
        const wchar_t* Text;
        int Decimals;
        FixedNumber Number;
    } cases[] = {
        {L"1.2345", 3, {1, 234}},
        {L"2,5 cm", 3, {2, 500}},
        {L"7", 3, {7, 0}},
        {L"", 3, {0, 0}},
        {L"-1 0.0.5", 3, {10, 50}},
        {L"1.5", 0, {15, 0}},
        {L"99999999999.1", 1, {65535, 1}},
    };
    for (const auto& each : cases) {
        CAPTURE(&each - cases);
        CHECK(TextToFixed(each.Text, each.Decimals) == each.Number);
    }
}

TEST_CASE("occurrences are counted without overlap") {
    CHECK(CountSubstring(L"aaaa", L"aa") == 2);
    CHECK(CountSubstring(L"a", L"aa") == 0);
    CHECK(CountSubstring(L"a", L"") == -1);
}
