// The text scanner: numbers, words, single punctuation characters and the end, with blanks between them skipped.
#include <cwchar>
#include <cwctype>
#include <new>

#include "include/host_shared.h"

namespace {

// ASCII digits only, whatever the locale.
bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// The token's text lies behind its record in the same block.
HostScanToken* MakeToken(HostScanner& scanner, HostTokenKind kind, u32 from, u32 to) {
    const u32 length = to - from;
    // Record and text share one allocation, so a single HostShrFree releases both. For "12" the
    // block holds the record and three characters, the terminator included.
    void* block = HostShrAlloc(scanner.Context, sizeof(HostScanToken) + (length + 1) * sizeof(wchar_t), scanner.Pool);
    if (!block) return nullptr;
    auto* text = reinterpret_cast<wchar_t*>(static_cast<HostScanToken*>(block) + 1);
    std::wmemcpy(text, scanner.Text + from, length);
    text[length] = L'\0';
    return new (block) HostScanToken{1, kind, text};
}

u32 SkipWhile(const HostScanner& scanner, u32 at, bool (*accepts)(wchar_t)) {
    while (at < scanner.Length && accepts(scanner.Text[at])) ++at;
    return at;
}

bool IsBlank(wchar_t c) {
    return std::iswspace(c) != 0;
}

bool IsLetter(wchar_t c) {
    return std::iswalpha(c) != 0;
}

HostScanToken* Scan(HostScanner& scanner) {
    const u32 start = SkipWhile(scanner, scanner.Position, IsBlank);
    // Position stays at the end of the text, so scanning again yields a new End token with empty
    // text.
    if (start >= scanner.Length) {
        scanner.Position = start;
        return MakeToken(scanner, HostTokenKind::End, start, start);
    }
    const wchar_t first = scanner.Text[start];
    // The minus joins a number only when a digit follows directly. "-5" is one Number and "- 5" is
    // punctuation and a Number, but "3-2" gives "3" and "-2", since the token before is not
    // considered.
    const bool signedNumber = (scanner.Options & static_cast<u32>(HostScanOption::SignedNumbers)) && first == L'-' &&
                              start + 1 < scanner.Length && IsDigit(scanner.Text[start + 1]);
    // Whatever is neither digit nor letter stands alone: "3.14" becomes "3", "." and "14". A word
    // holds letters only, so "ab1" becomes "ab" and "1".
    HostTokenKind kind = HostTokenKind::Punctuation;
    u32 end = start + 1;
    if (IsDigit(first) || signedNumber) {
        kind = HostTokenKind::Number;
        end = SkipWhile(scanner, start + 1, IsDigit);
    } else if (IsLetter(first)) {
        kind = HostTokenKind::Word;
        end = SkipWhile(scanner, start + 1, IsLetter);
    }
    HostScanToken* token = MakeToken(scanner, kind, start, end);
    // After a failed allocation the position stays put, so the next call tries the same token
    // again.
    if (token) scanner.Position = end;
    return token;
}

}  // namespace

HostScanner* WINAPI HostShrScanOpen(HostContext* context, HostPool* pool, const wchar_t* text) {
    const wchar_t* source = text ? text : L"";
    // The scanner reads its own copy, so the caller's text need not outlive this call. Null scans
    // as empty text.
    wchar_t* copy = HostShrStrDup(context, source, pool);
    void* block = copy ? HostShrAlloc(context, sizeof(HostScanner), pool) : nullptr;
    if (!block) {
        // The copy is given back at once and not left to the pool or the context.
        if (copy) HostShrFree(context, copy);
        return nullptr;
    }
    auto* scanner = new (block) HostScanner{};
    scanner->Length = static_cast<u32>(wcslen(copy));
    scanner->Options = static_cast<u32>(HostScanOption::SignedNumbers);
    scanner->Context = context;
    scanner->Pool = pool;
    scanner->Text = copy;
    return scanner;
}

void WINAPI HostShrScanClose(HostScanner* scanner) {
    if (!scanner) return;
    HostContext* context = scanner->Context;
    // Drops only the scanner's own reference; a waiting token that has others survives the
    // scanner.
    if (scanner->PutBack && --scanner->PutBack->References <= 0) HostShrFree(context, scanner->PutBack);
    HostShrFree(context, scanner->Text);
    HostShrFree(context, scanner);
}

HostScanToken* WINAPI HostShrScanPeek(HostScanner* scanner) {
    // The waiting token still belongs to the scanner, and peeking again returns the same one. A
    // failed scan leaves PutBack null, so the next call scans anew.
    if (!scanner->PutBack) scanner->PutBack = Scan(*scanner);
    return scanner->PutBack;
}

HostScanToken* WINAPI HostShrScanNext(HostScanner* scanner) {
    HostScanToken* token = HostShrScanPeek(scanner);
    // Clearing the slot without lowering References hands the scanner's reference to the caller.
    scanner->PutBack = nullptr;
    return token;
}

void WINAPI HostShrScanPutBack(HostScanner* scanner, HostScanToken* token) {
    if (!token) return;
    // A token already waiting is the caller's to lose: one is dropped rather than two kept out of order.
    if (scanner->PutBack && --scanner->PutBack->References <= 0) HostShrFree(scanner->Context, scanner->PutBack);
    // The scanner takes over the caller's reference. Position does not move back; the next peek or
    // read simply finds this token first.
    scanner->PutBack = token;
}
