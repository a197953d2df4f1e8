/*
 * Checks that a target keeps its old bytes until a save is committed, and that a refused or
 * dropped save leaves no extra file. A save runs as Begin on the target, a write to the file that
 * Path names, then Commit. The helper does the first two steps, so the tests decide how the save
 * ends, and the folder's file count shows whether a working file remains.
 */
#include <doctest/doctest.h>

#include "base/file.h"
#include "formats/safe_save.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr HostFileMode kCreate = HostFileMode::SharedCreate;

void BeginAndWrite(SafeSave& save, const std::wstring& target, HostFileMode mode) {
    REQUIRE(save.Begin(target.c_str(), mode) == SaveStatus::Ok);
    REQUIRE(FileWrite(OpenHostFile(save.Path(), mode).Get(), AsBytes("new")));
}

}  // namespace

TEST_CASE("the target changes only when a save is committed") {
    const ScratchFolder folder;
    const std::wstring target = folder.Write(L"letter", "old text");
    {
        SafeSave abandoned;
        BeginAndWrite(abandoned, target, kCreate);
    }
    CHECK(FileContents(target) == "old text");
    CHECK(folder.FileCount() == 1);

    // Update starts from the old bytes, so "new" written over "old text" gives "new text";
    // SharedCreate starts empty and gives "new".
    for (const auto& [name, mode, expected] : {std::tuple{L"letter", HostFileMode::Update, "new text"},
                                               {L"letter", kCreate, "new"},
                                               {L"\u65B0 letter", kCreate, "new"}}) {
        SafeSave save;
        BeginAndWrite(save, folder.PathOf(name), mode);
        CHECK(save.Commit() == SaveStatus::Ok);
        CHECK(FileContents(folder.PathOf(name)) == expected);
    }
    CHECK(folder.FileCount() == 2);
}

TEST_CASE("a target in use is told apart from one that cannot be written, and neither is touched") {
    const ScratchFolder folder;
    const std::wstring target = folder.Write(L"letter", "old text");
    {
        SafeSave overtaken;
        BeginAndWrite(overtaken, target, kCreate);
        // Opened after Begin has passed, so that Commit itself meets the other handle.
        const UniqueFile other = OpenHostFile(target.c_str(), static_cast<HostFileMode>(OF_SHARE_DENY_WRITE));
        CHECK(SafeSave().Begin(target.c_str(), kCreate) == SaveStatus::InUse);
        CHECK(overtaken.Commit() == SaveStatus::InUse);
    }
    CHECK(SafeSave().Begin(folder.PathOf(L"no folder\\letter").c_str(), kCreate) == SaveStatus::Failed);
    CHECK(SafeSave().Begin(folder.PathOf(L"absent").c_str(), HostFileMode::Update) == SaveStatus::Failed);
    CHECK(FileContents(target) == "old text");
    CHECK(folder.FileCount() == 1);
}
