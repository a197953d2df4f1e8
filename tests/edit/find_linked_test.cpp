#include <string>

#include "edit/find.h"
#include "edit/find_extent.h"
#include "edit/find_in_line.h"
#include "standin/shared/testing.h"
#include "tests/view/text_document.h"

namespace {

constexpr WPARAM Bit(FindOption option) {
    return static_cast<WPARAM>(option);
}

// The option words that a find dialog sends.
enum : WPARAM {
    kNext = 0,
    kPrevious = Bit(FindOption::Backward),
    kFromStart = Bit(FindOption::NewSearch),
    kFromEnd = kFromStart | kPrevious,
    kAtCaret = kFromStart | Bit(FindOption::FromCaret),
    kIgnoreCase = Bit(FindOption::IgnoreCase),
    kWholeWords = Bit(FindOption::WholeWords),
};

LRESULT Find(const EngineWindow& engine, WPARAM options, const wchar_t* pattern) {
    return engine.Send(WLM_FINDTEXT, options, reinterpret_cast<LPARAM>(pattern));
}

std::string Place(u32 line, u32 column) {
    return std::to_string(line) + ":" + std::to_string(column);
}

// The caret as "line:column", and behind it the other end of the selection when there is one.
std::string Selection(const EngineWindow& engine) {
    const auto* caret = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS));
    std::string state = Place(caret->Second, caret->First);
    if (const auto* anchor = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETSELSTART))) {
        state += " to " + Place(anchor->Second, anchor->First);
    }
    return state;
}

void PlaceCaret(const EngineWindow& engine, u16 column, u32 line) {
    REQUIRE(engine.Send(WLM_SETCARETPOS, column, line) == 1);
}

}  // namespace

TEST_CASE("a search selects its hit with the caret at its start, as its options ask") {
    struct Case {
        const wchar_t* Text;
        u16 Caret;
        WPARAM Options;
        const wchar_t* Pattern;
        const char* Found;  // the selection afterwards, or null for none
    };
    const Case cases[] = {
        // Whole words: letters and digits beside the hit make it part of a word; the line's ends do not.
        {L"xabc ab", 0, kFromStart | kWholeWords, L"ab", "0:5 to 0:7"},
        {L"xabc", 0, kWholeWords, L"ab", nullptr},
        {L"x ab,c", 0, kFromStart | kWholeWords, L"ab", "0:2 to 0:4"},
        {L"ab c", 0, kFromStart | kWholeWords, L"ab", "0:0 to 0:2"},
        {L"xab", 0, kFromStart, L"ab", "0:1 to 0:3"},
        // The piece searched starts behind the caret, but the character before it still belongs to the word.
        {L"xab", 0, kNext | kWholeWords, L"ab", nullptr},
        {L"abx ab", 2, kPrevious | kWholeWords, L"ab", nullptr},
        {L"xy ab", 5, kPrevious | kWholeWords, L"ab", "0:3 to 0:5"},
        // Case.
        {L"x abc", 0, kIgnoreCase, L"ABC", "0:2 to 0:5"},
        {L"x abc", 0, kNext, L"ABC", nullptr},
        {L"x ABC", 0, kFromStart | kIgnoreCase, L"abc", "0:2 to 0:5"},
        // From the caret itself, or from one character behind it.
        {L"xxab ab", 2, kAtCaret, L"ab", "0:2 to 0:4"},
        {L"xxab ab", 2, kNext, L"ab", "0:5 to 0:7"},
        {L"xxab ab", 2, Bit(FindOption::FromCaret), L"ab", "0:5 to 0:7"},
        // A leading star may take the hit back before the caret, so the next search starts two characters on.
        {L"a*b", 0, kNext, L"*b", nullptr},
        {L"a*b", 0, kAtCaret, L"*b", "0:0 to 0:3"},
        // A hit covers the pattern, in which a doubled star counts once.
        {L"a**b", 0, kFromStart, L"a**b", "0:0 to 0:3"},
    };
    for (const Case& test : cases) {
        CAPTURE(QuotedText(test.Text));
        CAPTURE(test.Options);
        CAPTURE(QuotedText(test.Pattern));
        const EngineWindow engine;
        AddParagraphs(engine, {test.Text});
        PlaceCaret(engine, test.Caret, 0);
        const std::string before = Selection(engine);
        CHECK(Find(engine, test.Options, test.Pattern) == (test.Found ? 1 : 0));
        CHECK(Selection(engine) == (test.Found ? test.Found : before));
        CHECK(Check(engine).empty());
    }
}

TEST_CASE("searching again goes on to the next hit, over lines and in both directions, and stops at the ends") {
    const EngineWindow engine;
    AddParagraphs(engine, {L"one ab", L"", L"ab two ab"});
    const struct {
        WPARAM Options;
        const char* Selected;  // afterwards; null where nothing is found and all stays as it was
    } steps[] = {
        {kFromStart, "0:4 to 0:6"}, {kNext, "2:0 to 2:2"},     {kNext, "2:7 to 2:9"}, {kNext, nullptr},
        {kPrevious, "2:0 to 2:2"},  {kPrevious, "0:4 to 0:6"}, {kPrevious, nullptr},  {kFromEnd, "2:7 to 2:9"},
    };
    std::string selected = Selection(engine);
    for (const auto& [options, expected] : steps) {
        CAPTURE(options);
        CHECK(Find(engine, options, L"ab") == (expected ? 1 : 0));
        if (expected) selected = expected;
        CHECK(Selection(engine) == selected);
    }

    // The context keeps the last hit.
    HeldRow row(engine.Window());
    CHECK(row->Find.HitLine == 2);
    CHECK(row->Find.HitColumn == 7);
    CHECK(row->Find.HitLength == 2);
}

TEST_CASE("backward from the first line's start, and forward from the document's end mark, nothing is found") {
    const EngineWindow engine;
    REQUIRE(engine.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ab\rab ab")) == 1);
    PlaceCaret(engine, 0, 0);
    CHECK(Find(engine, kPrevious, L"ab") == 0);
    CHECK(Find(engine, kPrevious | kWholeWords | kIgnoreCase, L"ab") == 0);
    CHECK(Selection(engine) == "0:0");
    // The last line holds the end mark, which is not searched.
    PlaceCaret(engine, 3, 1);
    CHECK(Find(engine, kNext, L"ab") == 0);
    PlaceCaret(engine, 5, 1);
    CHECK(Find(engine, kAtCaret, L"ab") == 0);
    CHECK(Find(engine, kFromStart, L"b\xA4") == 0);
    CHECK(Find(engine, kFromEnd, L"ab") == 1);
    CHECK(Selection(engine) == "1:3 to 1:5");
}

TEST_CASE("a null or empty pattern, a field or object edited in place, and refused memory find nothing") {
    EngineWindow engine;
    AddParagraphs(engine, {L"ab"});
    for (const WPARAM options : {kFromStart, kNext, kPrevious, kFromEnd}) {
        CAPTURE(options);
        CHECK(Find(engine, options, nullptr) == 0);
        CHECK(Find(engine, options, L"") == 0);
    }
    struct Lock {
        StateFlag State;
        OptionFlag Option;
    };
    for (const Lock lock : {Lock{StateFlag::Locked, {}}, Lock{{}, OptionFlag::EditPending}}) {
        {
            HeldRow row(engine.Window());
            row->View.StateFlags.Set(lock.State);
            row->View.OptionFlags.Set(lock.Option);
        }
        CHECK(Find(engine, kFromStart, L"ab") == 0);
        HeldRow row(engine.Window());
        row->View.StateFlags.Clear(lock.State);
        row->View.OptionFlags.Clear(lock.Option);
    }
    // The search does not ask for a ready document.
    {
        HeldRow row(engine.Window());
        row->View.StateFlags.Clear(StateFlag::Ready);
    }
    CHECK(Find(engine, kFromStart, L"b") == 1);
    CHECK(Selection(engine) == "0:1 to 0:2");
    {
        HeldRow row(engine.Window());
        row->View.StateFlags.Set(StateFlag::Ready);
    }
    engine.TakeCodes();
    SharedStandin().FailAllocation(1);
    CHECK(Find(engine, kFromStart, L"ab") == 0);
    CHECK(Contains(engine.TakeCodes(), WLN_FAILED));
    CHECK(Selection(engine) == "0:1 to 0:2");
}

TEST_CASE("the last occurrence is the last of those that a search from the start finds without overlapping") {
    const struct {
        const wchar_t* Text;
        const wchar_t* Pattern;
        int Found;  // offset, or -1 for none
    } cases[] = {
        {L"abxab", L"ab", 3}, {L"aaaa", L"aa", 2}, {L"aaa", L"aa", 0}, {L"abc", L"x", -1}, {L"abc", L"", -1},
    };
    for (const auto& [text, pattern, found] : cases) {
        CAPTURE(QuotedText(text));
        CAPTURE(QuotedText(pattern));
        const wchar_t* last = FindLastOccurrence(text, pattern);
        CHECK((last ? last - text : -1) == found);
    }
}

TEST_CASE("a single star stretches a hit over the letters and digits beside it") {
    struct Case {
        const wchar_t* Line;
        u16 Column;  // of the literal occurrence
        const wchar_t* Pattern;
        HitExtent Extent;
        bool WholeWord;
    };
    const Case cases[] = {
        {L"xab*cd ef", 1, L"ab*", {1, 5}, false},  // a trailing star reaches forward, never back
        {L"x ab*cd", 2, L"ab*", {2, 5}, true},
        {L"xy*ab z", 2, L"*ab", {0, 5}, true},  // a leading one reaches back to the line's start
        {L"xy*abz", 2, L"*ab", {0, 5}, false},
        {L"1a*b2", 1, L"a*b", {1, 3}, false},   // an inner one ends with the part after it
        {L"q*q*q", 0, L"q*q*", {0, 4}, false},  // two stars stretch nothing
        {L"x*y", 1, L"*", {0, 3}, true},
        {L"a??b", 0, L"a??b", {0, 3}, true},  // the word ends behind the text matched
    };
    for (const Case& test : cases) {
        CAPTURE(QuotedText(test.Line));
        CAPTURE(QuotedText(test.Pattern));
        const PatternShape shape = PatternShapeOf(test.Pattern);
        CHECK(FindCheckWord(test.Line, test.Column, shape) == test.Extent);
        CHECK(FindCheckWholeWord(test.Line, test.Column, shape).has_value() == test.WholeWord);
    }
    // Through the message the stretched hit is what is selected.
    const EngineWindow engine;
    AddParagraphs(engine, {L"xab*cd ef"});
    CHECK(Find(engine, kFromStart, L"ab*") == 1);
    CHECK(Selection(engine) == "0:1 to 0:6");
}

TEST_CASE("an open preview is drawn again after a search") {
    EngineWindow engine;
    AddParagraphs(engine, {L"ab"});
    const HWND preview = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50,
                                         engine.Parent().Handle(), nullptr, nullptr, nullptr);
    REQUIRE(preview);
    ValidateRect(preview, nullptr);
    {
        HeldRow row(engine.Window());
        row->View.PreviewWindow = preview;
    }
    CHECK(Find(engine, kFromStart, L"zz") == 0);
    CHECK(GetUpdateRect(preview, nullptr, FALSE));
    HeldRow row(engine.Window());
    row->View.PreviewWindow = nullptr;
}
