#include "tests/fuzz/fuzz_document.h"

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"
#include "tests/support/check_document.h"
#include "view/engine_instance.h"

namespace {

constexpr wchar_t kStartingText[] = L"Alpha beta gamma\r\nA second paragraph\r\nthird";
constexpr WPARAM kCaretColumn = 6;
constexpr LPARAM kCaretLine = 1;
constexpr WPARAM kSelectedCharacters = 4;
constexpr u32 kSelectEvery = 3;

}  // namespace

StartingDocument PutStartingDocument(HWND window, u32 index) {
    SendMessageW(window, WLM_RESETDOC, 0, 0);
    SendMessageW(window, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(kStartingText));
    SendMessageW(window, WLM_CLEARUNDO, 0, 0);
    SendMessageW(window, WLM_SETCARETPOS, kCaretColumn, kCaretLine);
    const bool selected = index % kSelectEvery == 0;
    if (selected) SendMessageW(window, WLM_SELECTFROMCARET, kSelectedCharacters, 0);
    return {selected};
}

std::string DocumentFault(HWND window) {
    const InstanceHold hold(EngineInstanceOf(window));
    if (!hold) return "the window has lost its instance";
    Engine engine = EngineOf(window, *hold);
    return CheckDocument(engine);
}

std::wstring DocumentCharacters(HWND window) {
    const InstanceHold hold(EngineInstanceOf(window));
    if (!hold) return {};
    Engine engine = EngineOf(window, *hold);
    std::wstring characters;
    for (const LineRef& line : AllLines(engine)) {
        const VMemView<wchar_t> text = LineTextOf(engine, *line);
        characters.append(text.Span().data(), std::min<size_t>(line->Count, text.Span().size()));
    }
    return characters;
}
