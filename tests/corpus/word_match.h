// How far a text read from a foreign document agrees with the reference text beside it: the share of the reference's
// words that the text holds.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "include/integers.h"

// A file agrees when our text holds this part of its reference's words.
constexpr int kAgreeingPercent = 98;

// Any white space parts words, the wide and narrow spaces of other scripts included.
inline bool PartsWords(wchar_t c) {
    return c <= L' ' || c == L'\u00A0' || (c >= L'\u2000' && c <= L'\u200B') || c == L'\u202F' || c == L'\u3000' ||
           c == L'\uFEFF';
}

inline std::map<std::wstring, int> WordsOf(std::wstring_view text) {
    std::map<std::wstring, int> words;
    std::wstring word;
    for (const wchar_t c : std::wstring(text) + L' ') {
        if (!PartsWords(c)) {
            word += c;
        } else if (!word.empty()) {
            ++words[std::exchange(word, {})];
        }
    }
    return words;
}

inline std::wstring FromUtf8(std::string_view utf8) {
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                        text.data(), static_cast<int>(text.size()))));
    return text;
}

// How many of the reference's words, counted with their repeats, our text holds, in percent.
inline int WordsFound(std::wstring_view reference, std::wstring_view ours) {
    const std::map<std::wstring, int> wanted = WordsOf(reference);
    const std::map<std::wstring, int> found = WordsOf(ours);
    int all = 0;
    int held = 0;
    for (const auto& [word, count] : wanted) {
        const auto there = found.find(word);
        all += count;
        held += std::min(count, there == found.end() ? 0 : there->second);
    }
    return all == 0 ? 100 : static_cast<int>(i64{held} * 100 / all);
}

// The files of a corpus test: each that does not agree is named with its share, and nine in ten must agree.
class AgreementTally {
public:
    void Add(const std::string& file, int percentFound) {
        ++files_;
        if (percentFound >= kAgreeingPercent) {
            ++agreeing_;
        } else {
            MESSAGE(file << ": " << percentFound << " % of the reference's words");
        }
    }

    void Check() const {
        MESSAGE(agreeing_ << " of " << files_ << " files agree with their reference text");
        CHECK(agreeing_ * 10 >= files_ * 9);
    }

private:
    int files_ = 0;
    int agreeing_ = 0;
};
