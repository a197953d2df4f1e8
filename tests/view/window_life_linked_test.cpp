/*
 * Checks what engine windows leave behind when they are reset or destroyed: swap files, atoms,
 * global memory and heap blocks. Each test makes real windows, drives them with messages, and
 * looks into their instance data through HeldInstance. The swap file tests first redirect the
 * temporary folder, since the redirection has to be in force when a window makes its heap.
 */
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "include/engine/styles.h"
#include "standin/shared/testing.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

std::wstring SwapFileOf(HWND window) {
    // The name is copied into a string of its own, so callers can still look for the file once the
    // window and its heap are gone.
    return HeldInstance(window)->OwnHeap.Swap.Name.data();
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Heaps made meanwhile keep their swap files in a folder of their own, which no other test process writes to.
class PrivateTempFolder {
public:
    // folder_ and saved_ are initialised before this body runs, so the old value of TMP is read
    // before it is replaced.
    PrivateTempFolder() : saved_(Variable()) { SetEnvironmentVariableW(L"TMP", folder_.PathOf(L"").c_str()); }
    // An empty saved_ stands for a variable that was not set; passing null removes it again. This
    // runs before folder_ is destroyed, so TMP stops naming the folder first.
    ~PrivateTempFolder() { SetEnvironmentVariableW(L"TMP", saved_.empty() ? nullptr : saved_.c_str()); }
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    size_t FileCount() const { return folder_.FileCount(); }

private:
    static std::wstring Variable() {
        wchar_t value[MAX_PATH]{};
        return GetEnvironmentVariableW(L"TMP", value, MAX_PATH) ? value : L"";
    }

    ScratchFolder folder_;
    std::wstring saved_;
};

// A pane of an engine window, as the window makes them: its child with a pane's id.
HWND CreatePane(HWND body, int id) {
    // For a child window the menu argument carries the control id, hence the cast.
    return CreateWindowExW(0, kEngineClass, L"", WS_CHILD, 0, 0, 100, 50, body,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

TEST_CASE("a thousand windows made and destroyed leave no swap file and no atom behind") {
    const PrivateTempFolder temporary;
    ParentWindow parent;
    // The document's face names are atoms of the process, which the system's own may join; only new ones count.
    const std::set<std::wstring> atoms = AtomNames();
    for (int round = 0; round < 1000; ++round) {
        const HWND window = parent.CreateChild(kEngineClass, IDC_ENGINE, {0, 0, 200, 100});
        REQUIRE(window);
        // Odd rounds also replace the document, so both a first heap and a later one go through
        // destruction. The name is read only afterwards, because a reset changes the swap file.
        if (round % 2) SendMessageW(window, WLM_RESETDOC, 0, 0);
        const std::wstring swap = SwapFileOf(window);
        REQUIRE(FileExists(swap));
        DestroyWindow(window);
        REQUIRE(!FileExists(swap));
    }
    CHECK(temporary.FileCount() == 0);
    std::set<std::wstring> added;
    // Both sets are sorted, as set_difference needs. An atom that vanished meanwhile does not
    // count, only one that was added.
    std::ranges::set_difference(AtomNames(), atoms, std::inserter(added, added.end()));
    CHECK(added.empty());
}

TEST_CASE("a swap file that could not be deleted is reported, and only then") {
    const PrivateTempFolder temporary;
    EngineWindow engine;
    const std::wstring swap = SwapFileOf(engine.Window());
    engine.Send(WLM_RESETDOC);
    CHECK(!Contains(engine.TakeCodes(), WLN_SWAPDELETEFAILED));
    CHECK(!FileExists(swap));

    const std::wstring kept = SwapFileOf(engine.Window());
    // The old file's name was taken beforehand, since the reset gives the window a new one. The
    // next file open is made to fail, which here is the one needed for the deletion.
    SharedStandin().FailFileOpen(1);
    engine.Send(WLM_RESETDOC);
    CHECK(Contains(engine.TakeCodes(), WLN_SWAPDELETEFAILED));
    CHECK(FileExists(kept));
    CHECK(engine.Send(WLM_GETLINECOUNT) == 1);
    // The file that stayed behind and the one of the new heap.
    CHECK(temporary.FileCount() == 2);
}

TEST_CASE("a pane uses the field table of its window, and its release leaves the table to the window") {
    const EngineWindow body;
    const HWND pane = CreatePane(body.Window(), IDC_HEADERPANE);
    REQUIRE(pane);
    HGLOBAL table = nullptr;
    {
        const HeldInstance owner(body.Window());
        table = owner->Doc.FieldTable;
        CHECK(table == owner->Doc.OwnFields.Get());
        CHECK(GlobalSize(table) == 10);
        const HeldInstance held(pane);
        CHECK(!held->Doc.FieldTable);
        CHECK(held->View.MainWindow == body.Window());
        // The pane starts without a table, so the test lends it the window's by hand. Both holds
        // end with this block, before the pane is reset.
        held->Doc.FieldTable = table;
    }
    SendMessageW(pane, WLM_RESETDOC, 0, 0);
    CHECK(GlobalSize(table) == 10);
    // Lent a second time, so that destruction, like the reset before it, meets a table that
    // belongs to the other window.
    HeldInstance(pane)->Doc.FieldTable = table;
    DestroyWindow(pane);
    CHECK(GlobalSize(table) == 10);
    CHECK(HeldInstance(body.Window())->Doc.FieldTable == table);
}

TEST_CASE("a window that shows another's heap gives its records back to that heap at every release") {
    const EngineWindow owner;
    VMemHeap& heap = HeldInstance(owner.Window())->OwnHeap;
    // Declared after the owner and therefore destroyed before it, while the borrowed heap still
    // exists.
    const EngineWindow shared(WLS_SHAREDHEAP, &heap);
    REQUIRE(shared.Window());
    CHECK(HeldInstance(shared.Window())->View.Heap == &heap);
    CHECK(shared.Send(WLM_GETLINECOUNT) == 1);
    const size_t blocks = heap.Blocks.size();
    for (int round = 0; round < 50; ++round) shared.Send(WLM_RESETDOC);
    // A block lost at each reset would add 50; two are allowed for.
    CHECK(heap.Blocks.size() <= blocks + 2);
    CHECK(shared.Send(WLM_GETLINECOUNT) == 1);
    CHECK(owner.Send(WLM_GETLINECOUNT) == 1);

    // Asking for a shared heap without giving one falls back to the window's own, and the mode
    // flag stays off.
    const EngineWindow own(WLS_SHAREDHEAP, nullptr);
    const HeldInstance held(own.Window());
    CHECK(!held->View.ModeFlags.Has(ModeFlag::SharedDoc));
    CHECK(held->View.Heap == &held->OwnHeap);
}

TEST_CASE("only a window that is not in input mode keeps a spare buffer") {
    const EngineWindow text;
    const EngineWindow input(WLS_INPUTMODE);
    CHECK(HeldInstance(text.Window())->Doc.Spare);
    CHECK(!HeldInstance(input.Window())->Doc.Spare);
}
