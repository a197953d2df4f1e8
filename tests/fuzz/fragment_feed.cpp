// A fragment reaches its reader as a host pastes one: a pair of global blocks handed to the window with undo. A paste
// must leave a sound document, and either change nothing or be undone to the text it found; typing and undoing after
// it must keep the document sound.
#include "base/global_memory.h"
#include "edit/undo_list.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"
#include "tests/fuzz/fuzz_document.h"
#include "tests/fuzz/readers.h"

namespace {

UniqueGlobal BlockOf(const std::vector<u8>& bytes) {
    return bytes.empty() ? UniqueGlobal() : GlobalCopyOf(std::span<const u8>(bytes));
}

std::string Checked(HWND window, const char* after) {
    const std::string fault = DocumentFault(window);
    return fault.empty() ? fault : std::string(after) + ": " + fault;
}

bool NewestUndoIsInsertion(const EngineWindow& window) {
    return window.Send(WLM_GETUNDOTYPE, 0) == static_cast<LRESULT>(UndoType::Insertion);
}

// Undoing an insertion brings back the text it found. One that replaced a selection is only undone: whether the
// deletion comes back is for the deletion's own record.
std::string UndoPaste(const EngineWindow& window, const StartingDocument& start, const std::wstring& before) {
    window.Send(WLM_UNDO);
    if (std::string fault = Checked(window.Window(), "after undoing the paste"); !fault.empty()) return fault;
    if (!start.Selected && DocumentCharacters(window.Window()) != before) {
        return "undoing the paste did not bring the text back";
    }
    return {};
}

// After a paste, a character typed and taken back again.
std::string TypeAndUndo(const EngineWindow& window) {
    window.Send(WM_CHAR, L'x', 1);
    window.Send(WLM_UNDO);
    return Checked(window.Window(), "after typing and undoing");
}

}  // namespace

FeedResult FeedFragment(EngineWindow& window, const FuzzInput& input, u32 index) {
    const StartingDocument start = PutStartingDocument(window.Window(), index);
    const std::wstring before = DocumentCharacters(window.Window());
    const UniqueGlobal text = BlockOf(input.Text);
    const UniqueGlobal scrap = BlockOf(input.Scrap);
    HGLOBAL pair[] = {text.Get(), scrap.Get()};
    const bool pasted = window.Send(WLM_PASTEHANDLES, 1, reinterpret_cast<LPARAM>(pair)) != 0;
    if (std::string fault = Checked(window.Window(), "after the paste"); !fault.empty()) return {pasted, fault};
    const bool changed = DocumentCharacters(window.Window()) != before;
    if (!pasted && changed) return {pasted, "a refused paste changed the text"};
    const bool recorded = NewestUndoIsInsertion(window);
    if (changed && !recorded && !start.Selected) return {pasted, "a paste that changed the text left no undo record"};

    if (std::string fault = TypeAndUndo(window); !fault.empty()) return {pasted, fault};
    // Typing that moves text between lines lets the older records go, the paste's among them.
    if (!recorded || !NewestUndoIsInsertion(window)) return {pasted, {}};
    return {pasted, UndoPaste(window, start, before)};
}
