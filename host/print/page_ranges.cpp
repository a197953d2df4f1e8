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

// Numbers too large for a page count as the largest.
i32 DecimalOf(const wchar_t* text) {
    const long long value = std::wcstoll(text, nullptr, 10);
    return static_cast<i32>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The scanner answers no token when memory is refused, and the text is then not read. Each read looks at the next
// token first, which the scanner then holds, so that only the look can fail, and notes it.
struct RangeReader {
    HostScanner& Scanner;
    bool Refused = false;

    const HostScanToken* Peek() {
        const HostScanToken* next = HostShrScanPeek(&Scanner);
        if (!next) Refused = true;
        return next;
    }

    bool AtEnd() {
        const HostScanToken* next = Peek();
        return !next || next->Kind == HostTokenKind::End;
    }

    bool TakeChar(wchar_t character) { return Peek() && RtcRangeTakeChar(Scanner, character); }

    std::optional<i32> TakeNumber() {
        if (!Peek()) return std::nullopt;
        HostScanToken* token = HostShrScanNext(&Scanner);
        std::optional<i32> number;
        if (token->Kind == HostTokenKind::Number) number = DecimalOf(token->Text);
        Release(Scanner, token);
        return number;
    }
};

// One item: a page, or a range followed by a comma or the end. Nothing when the text breaks off.
std::optional<PageRangePair> TakeItem(RangeReader& reader) {
    const std::optional<i32> first = reader.TakeNumber();
    if (!first) return std::nullopt;
    if (reader.AtEnd() || reader.TakeChar(L',')) return PageRangePair{*first, *first};
    // Anything else but a hyphen starts the next item.
    if (!reader.TakeChar(L'-')) return PageRangePair{*first, *first};
    const std::optional<i32> last = reader.TakeNumber();
    if (!last) return std::nullopt;
    if (!reader.AtEnd() && !reader.TakeChar(L',')) return std::nullopt;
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
    ranges.refused_ = true;
    const auto bytes = static_cast<u32>(std::min<size_t>(length * sizeof(PageRangePair), UINT_MAX));
    ranges.pairs_ = static_cast<PageRangePair*>(HostShrAlloc(control.Context, bytes, control.Pool));
    if (!ranges.pairs_) return false;
    ranges.context_ = control.Context;
    const Scoped<HostScanner*, ScannerCloser> scanner(HostShrScanOpen(control.Context, control.Pool, text));
    if (!scanner) return false;
    // A hyphen separates the pages of a range; it is no sign.
    scanner->Options = 0;
    RangeReader reader{*scanner.Get()};
    bool whole = true;
    while (whole && !reader.AtEnd()) {
        const std::optional<PageRangePair> item = TakeItem(reader);
        whole = item.has_value();
        if (item && ranges.count_ < length) ranges.pairs_[ranges.count_++] = *item;
    }
    ranges.refused_ = reader.Refused;
    return whole && !reader.Refused;
}
