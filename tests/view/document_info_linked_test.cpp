/*
 * Tests the document information that an engine window keeps, through WLM_SETDOCINFO,
 * WLM_GETDOCINFO and the dialog that shows and stores it. SetInfo lends the engine pointers to
 * texts, while GetInfo receives global memory blocks, which it reads and frees before returning
 * plain strings. A caller can set the first kDocInfoUserTexts texts; the later ones, the save
 * counter and the version are the engine's own, and a set must leave them alone. Two cases also
 * look behind the messages through HeldInstance, to count heap blocks and to plant a handle that
 * cannot be read.
 */
#include <array>
#include <optional>
#include <string>

#include "base/global_memory.h"
#include "core/engine/engine_view.h"
#include "include/doc_info.h"
#include "resources/dialog_ids.h"
#include "tests/support/modal_dialog.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"
#include "tools/dialogs/doc_info_dialog.h"

namespace {

// Index of the creation time in Texts, right after the six texts, 0 to 5, that a caller can set.
constexpr int kCreated = 6;

// What WLM_GETDOCINFO answered, each block read and freed as a caller must; an absent text is nullopt.
struct ReadInfo {
    LRESULT Answer = 0;
    std::array<std::optional<std::wstring>, kDocInfoTexts> Texts;
    u32 SaveCount = 0;
    u32 Version = 0;
};

// A block holds the text and one terminator, no more, and is left unlocked.
std::wstring TakeBlock(HGLOBAL block) {
    // The lock count is looked at before GlobalView locks the block itself, so a count other than
    // 0 would be the engine's.
    CHECK((GlobalFlags(block) & GMEM_LOCKCOUNT) == 0);
    std::wstring text;
    if (const GlobalView<const wchar_t> view{block}) {
        // The span covers the whole block: "Plan" comes as five characters, of which the last is
        // the terminator and is dropped. Another zero in the rest would mean that the block was
        // larger than its text.
        text.assign(view.Span().begin(), view.Span().end());
        CHECK(text.back() == L'\0');
        text.pop_back();
        CHECK(text.find(L'\0') == std::wstring::npos);
    }
    // GlobalFree answers null when it succeeds. The view's scope has ended by now, so the block is
    // no longer locked.
    CHECK(GlobalFree(block) == nullptr);
    return text;
}

ReadInfo GetInfo(const EngineWindow& engine) {
    DocInfoBlock block;
    for (void*& text : block.Texts) text = reinterpret_cast<void*>(1);  // every field must be written
    ReadInfo read;
    read.Answer = engine.Send(WLM_GETDOCINFO, 0, reinterpret_cast<LPARAM>(&block));
    for (int index = 0; index < kDocInfoTexts; ++index) {
        // A null field is a text that the document does not have and stays nullopt. An empty text
        // does have a block, holding just the terminator, and reads as an empty string.
        if (block.Texts[index]) read.Texts[index] = TakeBlock(block.Texts[index]);
    }
    read.SaveCount = block.SaveCount;
    read.Version = block.Version;
    return read;
}

using UserTexts = std::array<const wchar_t*, kDocInfoUserTexts>;

// The fields after the sixth point at texts too, which must not be read.
LRESULT SetInfo(const EngineWindow& engine, const UserTexts& texts) {
    DocInfoBlock block{};
    for (int index = 0; index < kDocInfoTexts; ++index) {
        block.Texts[index] = const_cast<wchar_t*>(index < kDocInfoUserTexts ? texts[index] : L"x");
    }
    // Values that the engine must ignore: the reads after a set still expect a save counter of 1
    // and kFormatVersion.
    block.SaveCount = 77;
    block.Version = 77;
    return engine.Send(WLM_SETDOCINFO, 0, reinterpret_cast<LPARAM>(&block));
}

std::array<std::optional<std::wstring>, kDocInfoUserTexts> UserTextsOf(const ReadInfo& read) {
    std::array<std::optional<std::wstring>, kDocInfoUserTexts> texts;
    std::copy_n(read.Texts.begin(), kDocInfoUserTexts, texts.begin());
    return texts;
}

// The hold lasts for this one expression, so the messages sent between two counts find the
// instance free.
size_t HeapBlocks(const EngineWindow& engine) {
    return HeldInstance(engine.Window())->View.Heap->Blocks.size();
}

}  // namespace

TEST_CASE("a new document has only its creation time, a save counter of 1 and the engine's version") {
    const EngineWindow engine;
    const ReadInfo read = GetInfo(engine);
    CHECK(read.Answer == 1);
    for (int index = 0; index < kDocInfoTexts; ++index) CHECK(read.Texts[index].has_value() == (index == kCreated));
    REQUIRE(read.Texts[kCreated]);
    const std::wstring& created = *read.Texts[kCreated];
    // The time itself differs from run to run, so the checks go by its shape: 19 characters, with
    // a hyphen at index 4 and a full stop at index 13.
    CHECK(created.size() == 19);
    CHECK(created.substr(4, 1) == L"-");
    CHECK(created.substr(13, 1) == L".");
    CHECK(read.SaveCount == 1);
    CHECK(read.Version == kFormatVersion);
    // Each answer is a new set of blocks.
    CHECK(GetInfo(engine).Texts[kCreated] == created);
}

TEST_CASE("the six texts are stored and read back, an empty one as its terminator, and a null one is removed") {
    const EngineWindow engine;
    // Kept as a copy to compare with after each set, which must not change the creation time.
    const std::wstring created = *GetInfo(engine).Texts[kCreated];
    CHECK(SetInfo(engine, {L"Plan", L"Budget", L"Ops", L"Ann", L"", L"line 1\r\nline 2"}) == 1);
    ReadInfo read = GetInfo(engine);
    CHECK(read.Answer == 1);
    CHECK(UserTextsOf(read) == std::array<std::optional<std::wstring>, kDocInfoUserTexts>{
                                   L"Plan", L"Budget", L"Ops", L"Ann", L"", L"line 1\r\nline 2"});
    CHECK(read.Texts[kCreated] == created);
    // SetInfo pointed this field at "x" as well, so finding it still absent shows that the set did
    // not read past the sixth text.
    CHECK_FALSE(read.Texts[kCreated + 1]);
    CHECK(read.SaveCount == 1);
    CHECK(read.Version == kFormatVersion);

    // A set replaces all six at once, and null does not mean "leave as it is": "Budget" and "Ann"
    // were stored before and are gone after this call.
    CHECK(SetInfo(engine, {L"New plan", nullptr, L"Ops", nullptr, L"k", nullptr}) == 1);
    CHECK(UserTextsOf(GetInfo(engine)) == std::array<std::optional<std::wstring>, kDocInfoUserTexts>{
                                              L"New plan", std::nullopt, L"Ops", std::nullopt, L"k", std::nullopt});

    CHECK(SetInfo(engine, {}) == 1);
    read = GetInfo(engine);
    CHECK(read.Answer == 1);
    CHECK(UserTextsOf(read) == std::array<std::optional<std::wstring>, kDocInfoUserTexts>{});
    CHECK(read.Texts[kCreated] == created);
}

TEST_CASE("a replaced or removed text gives its room back to the heap") {
    const EngineWindow engine;
    const std::wstring big(2000, L'b');
    const UserTexts texts{big.c_str(), big.c_str(), big.c_str(), big.c_str(), big.c_str(), big.c_str()};
    CHECK(SetInfo(engine, texts) == 1);
    // Counted with six texts of 2000 characters stored. The hundred rounds that follow store 12000
    // characters each, so room that was not given back would push the number of blocks above this.
    const size_t blocks = HeapBlocks(engine);
    for (int round = 0; round < 100; ++round) {
        CHECK(SetInfo(engine, texts) == 1);
        CHECK(SetInfo(engine, {}) == 1);
    }
    // The last round ends with the texts removed, so the heap may hold fewer blocks than at the
    // first count, but not more.
    CHECK(HeapBlocks(engine) <= blocks);
}

TEST_CASE("a text that cannot be stored or copied answers 0, and the others are still stored and copied") {
    const EngineWindow engine;
    CHECK(SetInfo(engine, {L"Plan", L"Budget", nullptr, nullptr, nullptr, nullptr}) == 1);
    // Too long for any piece of the heap: the old subject goes all the same.
    const std::wstring tooLong(20000, L'z');
    // The answer of 0 speaks for the whole call, yet the engine goes on after the text that
    // failed: "Plan 2" before it and "Ann" after it are both stored, and the second text is left
    // absent, not as "Budget".
    CHECK(SetInfo(engine, {L"Plan 2", tooLong.c_str(), nullptr, L"Ann", nullptr, nullptr}) == 0);
    ReadInfo read = GetInfo(engine);
    // The failed store leaves nothing behind that would spoil a read: a text that is absent does
    // not count as a failure.
    CHECK(read.Answer == 1);
    CHECK(UserTextsOf(read) == std::array<std::optional<std::wstring>, kDocInfoUserTexts>{
                                   L"Plan 2", std::nullopt, std::nullopt, L"Ann", std::nullopt, std::nullopt});

    // A stored text that cannot be read gives 0 in its field.
    constexpr auto kUnreadable = static_cast<VHandle>(0x7FFF0010);
    HeldInstance(engine.Window())->View.DocInfo.Texts[1] = kUnreadable;
    read = GetInfo(engine);
    // The field is put back to None, which it held since its text failed to be stored, before a
    // check can fail or the window is destroyed with the planted handle still in it.
    HeldInstance(engine.Window())->View.DocInfo.Texts[1] = VHandle::None;
    CHECK(read.Answer == 0);
    CHECK(read.Texts[0] == L"Plan 2");
    CHECK_FALSE(read.Texts[1]);
    CHECK(read.Texts[3] == L"Ann");
    CHECK(read.Texts[kCreated]);
    CHECK(read.SaveCount == 1);

    // Without a block in lParam both messages answer 0.
    CHECK(engine.Send(WLM_GETDOCINFO) == 0);
    CHECK(engine.Send(WLM_SETDOCINFO) == 0);
}

TEST_CASE("the information dialog shows an engine window's texts and stores what is typed") {
    const EngineWindow engine;
    CHECK(SetInfo(engine, {L"Plan", nullptr, nullptr, nullptr, nullptr, nullptr}) == 1);
    DocInfoDlgBlock block{engine.Window()};
    // The dialog is modal, so DocInfoDialogBox does not return until the second function has
    // looked at the fields, typed the author and clicked OK. The reads and clicks therefore happen
    // inside this call, and the stored result can be checked after it.
    const INT_PTR chosen = ModalDialog::Run([&] { return DocInfoDialogBox(nullptr, &block); },
                                            [](const ModalDialog& dialog) {
                                                CHECK(dialog.Text(IDC_INFO_TITLE) == L"Plan");
                                                CHECK(dialog.Text(IDC_INFO_SAVE_COUNT) == L"1");
                                                CHECK(!dialog.Text(IDC_INFO_CREATED).empty());
                                                CHECK(dialog.Text(IDC_INFO_SAVED).empty());
                                                dialog.Type(IDC_INFO_AUTHOR, L"Ann");
                                                dialog.Click(IDOK);
                                            });
    CHECK(chosen == TRUE);
    // The dialog sends every field, an empty one as an empty text.
    CHECK(UserTextsOf(GetInfo(engine)) ==
          std::array<std::optional<std::wstring>, kDocInfoUserTexts>{L"Plan", L"", L"", L"Ann", L"", L""});
}
