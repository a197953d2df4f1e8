#include "host/print/page_ranges.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <optional>

#include "base/scoped.h"
#include "host/control/control.h"

namespace {

void Release(HostScanner& scanner, HostScanToken* token) {
    if (token && --token->References <= 0) HostShrFree(scanner.Context, token);
}

struct ScannerCloser {
    void operator()(HostScanner* scanner) const { HostShrScanClose(scanner); }
};

bool AtEnd(HostScanner& scanner) {
    const HostScanToken* next = HostShrScanPeek(&scanner);
    return !next || next->Kind == HostTokenKind::End;
}

// Numbers too large for a page count as the largest.
i32 DecimalOf(const wchar_t* text) {
    const long long value = std::wcstoll(text, nullptr, 10);
    return static_cast<i32>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::optional<i32> TakeNumber(HostScanner& scanner) {
    HostScanToken* token = HostShrScanNext(&scanner);
    std::optional<i32> number;
    if (token && token->Kind == HostTokenKind::Number) number = DecimalOf(token->Text);
    Release(scanner, token);
    return number;
}

// One item: a page, or a range followed by a comma or the end. Nothing when the text breaks off.
std::optional<PageRangePair> TakeItem(HostScanner& scanner) {
    const std::optional<i32> first = TakeNumber(scanner);
    if (!first) return std::nullopt;
    if (AtEnd(scanner) || RtcRangeTakeChar(scanner, L',')) return PageRangePair{*first, *first};
    // Anything else but a hyphen starts the next item.
    if (!RtcRangeTakeChar(scanner, L'-')) return PageRangePair{*first, *first};
    const std::optional<i32> last = TakeNumber(scanner);
    if (!last) return std::nullopt;
    if (!AtEnd(scanner) && !RtcRangeTakeChar(scanner, L',')) return std::nullopt;
    return PageRangePair{*first, *last};
}

}  // namespace

PageRanges::~PageRanges() {
    if (pairs_) HostShrFree(context_, pairs_);
}

bool PageRanges::Holds(i32 page) const {
    if (count_ == 0) return true;
    return std::ranges::any_of(Pairs(),
                               [page](const PageRangePair& pair) { return pair.First <= page && page <= pair.Last; });
}

bool RtcRangeTakeChar(HostScanner& scanner, wchar_t character) {
    HostScanToken* token = HostShrScanNext(&scanner);
    if (!token) return false;
    if (token->Kind == HostTokenKind::Punctuation && token->Text[0] == character) {
        Release(scanner, token);
        return true;
    }
    HostShrScanPutBack(&scanner, token);
    return false;
}

bool RtcPageRangeParse(const wchar_t* text, const RtcControl& control, PageRanges& ranges) {
    const size_t length = text ? wcslen(text) : 0;
    if (length == 0) return true;
    const auto bytes = static_cast<u32>(std::min<size_t>(length * sizeof(PageRangePair), UINT_MAX));
    ranges.pairs_ = static_cast<PageRangePair*>(HostShrAlloc(control.Context, bytes, control.Pool));
    if (!ranges.pairs_) return false;
    ranges.context_ = control.Context;
    const Scoped<HostScanner*, ScannerCloser> scanner(HostShrScanOpen(control.Context, control.Pool, text));
    if (!scanner) return false;
    // A hyphen separates the pages of a range; it is no sign.
    scanner->Options = 0;
    while (!AtEnd(*scanner.Get())) {
        const std::optional<PageRangePair> item = TakeItem(*scanner.Get());
        if (!item) return false;
        if (ranges.count_ < length) ranges.pairs_[ranges.count_++] = *item;
    }
    return true;
}
