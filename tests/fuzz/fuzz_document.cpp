#include "tests/fuzz/fuzz_document.h"

#include <iterator>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"
#include "tests/support/check_document.h"
#include "view/engine_instance.h"

namespace {

constexpr wchar_t kParagraphs[] = L"Alpha beta gamma\r\nA second paragraph\r\nthird";
// Near the longest line that typing allows, so that a paste into it must split it first.
const std::wstring kLongLine = L"Alpha\r\n" + std::wstring(8150, L'w') + L"\r\nthird";

// Where an input finds the caret: a column of a line, and the selection from there, if any, as WLM_SELECTFROMCARET
// takes it.
struct StartingPlace {
    const wchar_t* Text;
    bool Wrap;
    WPARAM Column;
    LPARAM Line;
    WPARAM SelectColumns;
    LPARAM SelectLines;
};

const StartingPlace kPlaces[] = {
    {kParagraphs, true, 6, 1, 0, 0},   // inside a line
    {kParagraphs, true, 6, 1, 4, 0},   // a few characters of it selected
    {kParagraphs, true, 0, 0, 0, 0},   // at the start of the document
    {kParagraphs, true, 3, 0, 5, 1},   // a selection across a paragraph end
    {kParagraphs, true, 5, 2, 0, 0},   // at the end mark
    {kParagraphs, true, 40, 1, 0, 0},  // beyond the end of a line
    {L"", true, 0, 0, 0, 0},           // in an empty document
    {kLongLine.c_str(), false, 4000, 1, 0, 0},
};

}  // namespace

StartingDocument PutStartingDocument(HWND window, u32 index) {
    const StartingPlace& place = kPlaces[index % std::size(kPlaces)];
    SendMessageW(window, WLM_RESETDOC, 0, 0);
    SendMessageW(window, WLM_SETWORDWRAP, place.Wrap, 0);
    SendMessageW(window, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(place.Text));
    SendMessageW(window, WLM_CLEARUNDO, 0, 0);
    SendMessageW(window, WLM_SETCARETPOS, place.Column, place.Line);
    const bool selected = place.SelectColumns != 0 || place.SelectLines != 0;
    if (selected) SendMessageW(window, WLM_SELECTFROMCARET, place.SelectColumns, place.SelectLines);
    return {selected};
}

u32 StartingPlaceCount() {
    return static_cast<u32>(std::size(kPlaces));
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
        std::wstring_view held(text.Span().data(), std::min<size_t>(line->Count, text.Span().size()));
        characters += held.substr(0, held.find_last_not_of(L' ') + 1);
    }
    return characters;
}
