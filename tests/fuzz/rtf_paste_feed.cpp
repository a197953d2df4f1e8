// RTF reaches the engine's import as a host pastes it: a global block of text, each byte as the character of its
// value, pasted into a small document. The document must be sound afterwards, and take typing and an undo.
#include <string>

#include "base/global_memory.h"
#include "include/engine/document_messages.h"
#include "include/engine/undo_messages.h"
#include "tests/fuzz/fuzz_document.h"
#include "tests/fuzz/readers.h"

namespace {

std::string Checked(HWND window, const char* after) {
    const std::string fault = DocumentFault(window);
    return fault.empty() ? fault : std::string(after) + ": " + fault;
}

}  // namespace

FeedResult FeedRtfPaste(EngineWindow& window, const FuzzInput& input, u32 index) {
    PutStartingDocument(window.Window(), index);
    std::wstring text(input.Scrap.begin(), input.Scrap.end());
    const UniqueGlobal block = GlobalCopyOf(std::span<const wchar_t>(text.c_str(), text.size() + 1));
    const bool pasted = window.Send(WLM_PASTERTF, 0, reinterpret_cast<LPARAM>(block.Get())) != 0;
    if (std::string fault = Checked(window.Window(), "after the paste"); !fault.empty()) return {pasted, fault};
    window.Send(WM_CHAR, L'x', 1);
    window.Send(WLM_UNDO);
    return {pasted, Checked(window.Window(), "after typing and undoing")};
}
