// The pages that a print job prints, read from a text such as "1-3,5".
#pragma once

#include <span>

#include "include/host_shared.h"

struct RtcControl;

struct PageRangePair {
    i32 First;
    i32 Last;
};

// The pairs lie in the control's memory context, with room for one pair per character of the text; none means every
// page. They go with the object.
class PageRanges {
public:
    PageRanges() = default;
    ~PageRanges();
    PageRanges(const PageRanges&) = delete;
    PageRanges& operator=(const PageRanges&) = delete;

    // Whether the page prints: every page without pairs, else one that some pair holds.
    bool Holds(i32 page) const;
    std::span<const PageRangePair> Pairs() const { return {pairs_, count_}; }
    // Memory was refused while the text was read, so the pairs do not say which pages it asked for.
    bool Refused() const { return refused_; }

private:
    friend bool RtcPageRangeParse(const wchar_t* text, const RtcControl& control, PageRanges& ranges);

    HostContext* context_ = nullptr;
    PageRangePair* pairs_ = nullptr;
    size_t count_ = 0;
    bool refused_ = false;
};

// True when the text was read to its end, false at a syntax error or when memory was refused; the pairs read before
// either stay, and the ranges tell which of the two it was. An empty or null text gives no pairs.
bool RtcPageRangeParse(const wchar_t* text, const RtcControl& control, PageRanges& ranges);

// Takes the next token when it is that punctuation character; otherwise the scanner keeps it.
bool RtcRangeTakeChar(HostScanner& scanner, wchar_t character);
