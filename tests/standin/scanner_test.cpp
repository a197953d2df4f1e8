// The host's text scanner, as the stand-in has it: the kinds of token, the sign of a number, and tokens given back.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/host_shared.h"
#include "standin/shared/testing.h"

namespace {

// Holds its own copy of the text, since the scanner's token may be freed before the lists are
// compared. The defaulted comparison takes both kind and text.
struct Token {
    HostTokenKind Kind;
    std::wstring Text;
    bool operator==(const Token&) const = default;
};

// Tokens are counted by reference, and whoever drops the last one frees the token in its context.
void Release(HostContext* context, HostScanToken* token) {
    if (--token->References == 0) HostShrFree(context, token);
}

// Every token to the end, which is taken twice to show that it stays.
std::vector<Token> TokensOf(HostContext* context, const wchar_t* text, u32 options) {
    HostScanner* scanner = HostShrScanOpen(context, nullptr, text);
    REQUIRE(scanner);
    // Set before the first token is taken, because it decides how a minus is read.
    scanner->Options = options;
    std::vector<Token> tokens;
    for (int ends = 0; ends < 2;) {
        HostScanToken* token = HostShrScanNext(scanner);
        REQUIRE(token);
        // The text is copied here, before Release can free the token.
        tokens.push_back({token->Kind, token->Text});
        ends += token->Kind == HostTokenKind::End ? 1 : 0;
        Release(context, token);
    }
    HostShrScanClose(scanner);
    return tokens;
}

}  // namespace

TEST_CASE("the scanner cuts numbers, words and punctuation apart, and a minus belongs to a number only when asked") {
    constexpr auto kNumber = HostTokenKind::Number, kMark = HostTokenKind::Punctuation, kEnd = HostTokenKind::End;
    constexpr u32 kSigned = static_cast<u32>(HostScanOption::SignedNumbers);
    struct Case {
        const wchar_t* Text;
        u32 Options;
        std::vector<Token> Tokens;
    };
    // Blanks and tabs only separate. With signed numbers ab-3 gives the word ab and then -3, but
    // in "- 3" the blank keeps the minus apart. Without the option 1-3 is three tokens. Each list
    // closes with two end tokens, as TokensOf reads the end twice.
    const Case cases[] = {
        {L" 12,\tab-3 ",
         kSigned,
         {{kNumber, L"12"}, {kMark, L","}, {HostTokenKind::Word, L"ab"}, {kNumber, L"-3"}, {kEnd, L""}, {kEnd, L""}}},
        {L"1-3", 0, {{kNumber, L"1"}, {kMark, L"-"}, {kNumber, L"3"}, {kEnd, L""}, {kEnd, L""}}},
        {L"- 3", kSigned, {{kMark, L"-"}, {kNumber, L"3"}, {kEnd, L""}, {kEnd, L""}}},
        {L"", kSigned, {{kEnd, L""}, {kEnd, L""}}},
    };
    // Taken before the context is made, so the last check covers the context, the scanners and the
    // tokens together.
    const int before = SharedStandin().LiveBlocks();
    HostContext* context = HostShrCreateContext(0);
    for (const Case& row : cases) {
        CAPTURE(std::wstring(row.Text));
        CHECK(TokensOf(context, row.Text, row.Options) == row.Tokens);
    }
    HostShrDestroyContext(context);
    CHECK(SharedStandin().LiveBlocks() == before);
}

TEST_CASE("a token given back to the scanner is the next one again, and closing frees one still waiting") {
    const int before = SharedStandin().LiveBlocks();
    HostContext* context = HostShrCreateContext(0);
    // Taken with the context in place, so later comparisons see only what the scanner and its
    // tokens hold.
    const int opened = SharedStandin().LiveBlocks();
    HostScanner* scanner = HostShrScanOpen(context, nullptr, L"7 8");
    HostScanToken* first = HostShrScanNext(scanner);
    // The caller's reference goes back with the token. Peek and Next then give the same pointer,
    // and a single Release is enough.
    HostShrScanPutBack(scanner, first);
    CHECK(HostShrScanPeek(scanner) == first);
    CHECK(HostShrScanNext(scanner) == first);
    Release(context, first);
    // A peeked token still belongs to the scanner, so the test does not release it, and closing
    // has to free it.
    HostScanToken* second = HostShrScanPeek(scanner);
    CHECK(std::wstring(second->Text) == L"8");
    HostShrScanClose(scanner);
    CHECK(SharedStandin().LiveBlocks() == opened);
    // With its allocation failing, opening must give null and leave no block behind.
    SharedStandin().FailAllocation(1);
    CHECK_FALSE(HostShrScanOpen(context, nullptr, L"1"));
    CHECK(SharedStandin().LiveBlocks() == opened);
    HostShrDestroyContext(context);
    CHECK(SharedStandin().LiveBlocks() == before);
}
