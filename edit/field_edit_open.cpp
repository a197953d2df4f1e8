// Opening the field editor over the field at the caret: the editor made on first use, given the field's value, font
// and place, and shown with the focus.
#include <algorithm>
#include <array>

#include "base/global_memory.h"
#include "core/fonts/font_info.h"
#include "core/fonts/font_realise.h"
#include "core/measure/field_text.h"
#include "core/number_text.h"
#include "core/upcalls.h"
#include "edit/field_caret.h"
#include "edit/field_edit.h"
#include "edit/field_edit_window.h"
#include "include/control_ids.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "include/engine/view_messages.h"
#include "include/window_classes.h"

namespace {

// A bordered child in input mode that shows a document in its owner's heap.
constexpr DWORD kEditorStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | WLS_INPUTMODE | WLS_SHAREDHEAP;

// Without a fixed width, an editor does not wrap and its text runs on this far to the right.
constexpr WPARAM kUnwrappedWidth = 4096;

// WLM_SETFONTEX: no repaint, and the font's height is in pixels of the reference device.
constexpr LPARAM kDeviceFontNoRedraw = MAKELPARAM(0, 1);

// An editor that someone else destroyed is made again.
HWND EditorOf(Engine& engine) {
    EngineView& view = engine.View;
    if (view.FieldEditor && !IsWindow(view.FieldEditor)) view.FieldEditor = nullptr;
    if (view.FieldEditor || view.StateFlags.Has(StateFlag::InputMode)) return view.FieldEditor;
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_FIELDEDITOR));
    const auto module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(engine.Window, GWLP_HINSTANCE));
    view.FieldEditor =
        CreateWindowExW(0, kFieldEditorClass, L"", kEditorStyle, 0, 0, 0, 0, engine.Window, id, module, &engine.Heap);
    return view.FieldEditor;
}

// The field as the editor takes it: what it looks like and the value to start from, NUL-terminated.
struct EditedField {
    Flags<FieldFlag> Flags;
    CharFormat Format;
    bool Numbered = false;  // an inline field in field-number mode, edited as its number
    UniqueGlobal Value;
};

// A single-line field shows and edits its value up to the first line end.
UniqueGlobal ValueOf(Engine& engine, const ObjectPlace& field, const VMemView<FieldObj>& head) {
    const FieldText value(engine, field.Id(), field.Object);
    const bool multiLine = head->FieldFlags().Has(FieldFlag::MultiLine);
    const std::wstring_view text = multiLine ? value.Value() : FieldFirstLine(value.Value());
    return GlobalCopyOf(std::span(text.data(), text.size()), 1);
}

UniqueGlobal NumberOf(const FieldObj& head) {
    std::array<wchar_t, kNumberTextSize> digits{};
    const std::wstring_view number = IntToText(digits, head.Number);
    return GlobalCopyOf(std::span(number.data(), number.size()), 1);
}

// In field-number mode an inline field is edited as its number whatever its flags say.
bool MayEdit(const EngineView& view, const EditedField& field) {
    if (field.Numbered) return true;
    if (!field.Flags.HasAll({FieldFlag::AcceptsInput, FieldFlag::Enabled})) return false;
    return !field.Flags.Has(FieldFlag::Table) || !view.DisplayFlags.Has(DisplayFlag::ShowFieldNames);
}

// Nothing for a field that may not be edited in place, which beeps, or when its record cannot be read.
std::optional<EditedField> EditedFieldOf(Engine& engine, const ObjectPlace& field) {
    const EngineView& view = engine.View;
    const VMemView<FieldObj> head(engine.Heap, field.Object);
    if (!head) return std::nullopt;
    const Flags<FieldFlag> flags = head->FieldFlags();
    const bool numbered = !flags.Has(FieldFlag::Table) && view.OptionFlags.Has(OptionFlag::FieldView);
    EditedField edited{flags, head->Format, numbered, {}};
    if (!MayEdit(view, edited)) {
        MessageBeep(0);
        return std::nullopt;
    }
    edited.Value = numbered ? NumberOf(*head) : ValueOf(engine, field, head);
    if (!edited.Value) return std::nullopt;
    return edited;
}

bool IsEmpty(const UniqueGlobal& value) {
    const GlobalView<const wchar_t> text(value.Get());
    return !text || text.Span().front() == L'\0';
}

// How the editor redraws and takes line breaks.
void SetEditorMode(const EngineView& view, const EditedField& field) {
    const bool fixed = field.Flags.Has(FieldFlag::FixedWidth);
    SendEditor(view, WLM_SETLINEREDRAW, field.Flags.Has(FieldFlag::Table) && !fixed);
    if (!field.Numbered) SendEditor(view, WLM_SETMULTILINE, field.Flags.Has(FieldFlag::MultiLine));
}

// How the editor, once in place, wraps its text and shows paragraph marks.
void SetEditorWrap(const EngineView& view, const EditedField& field) {
    const bool wraps = !field.Numbered && field.Flags.HasAll({FieldFlag::FixedWidth, FieldFlag::MultiLine});
    SendEditor(view, WLM_SETWORDWRAP, wraps);
    SendEditor(view, WLM_SETHORZMARGINEX, wraps ? view.CaretWidth : kUnwrappedWidth);
    SendEditor(view, WLM_SETRETURNSVISIBLE, view.DisplayFlags.Has(DisplayFlag::ShowParagraphs));
}

// A space opens the edit on the whole value, selected; any other character replaces it, so the value is not put in.
void PutValue(const EngineView& view, const EditedField& field, wchar_t character) {
    const bool selected = SendEditor(view, WLM_SELECTALL) != 0;
    if (IsEmpty(field.Value)) {
        if (selected) SendEditor(view, WM_CLEAR);
        return;
    }
    if (character != L' ') return;
    const GlobalView<const wchar_t> text(field.Value.Get());
    if (text) SendEditor(view, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.Span().data()));
}

struct EditorBox {
    EditorCorner Corner;
    SIZE Size{};
};

EditorBox PlaceEditor(Engine& engine, const EditedField& field) {
    const EngineView& view = engine.View;
    int fontHeight = 0;
    if (const VMemView<FontRec> font = FontTableLockRecord(engine, field.Format.Font)) {
        fontHeight = font->Screen().Metrics.tmAscent + font->Screen().Metrics.tmDescent;
    }
    const EditorBox box{EditorCornerOf(engine),
                        {view.CaretWidth + kEditorExtraWidth, view.CaretHeight + fontHeight / 4}};
    MoveWindow(view.FieldEditor, box.Corner.Client.x, box.Corner.Client.y, box.Size.cx, box.Size.cy, TRUE);
    return box;
}

// The pixels that the editor is about to cover, to be put back when it closes without storing.
void TakeSnapshot(Engine& engine, const EditorBox& box) {
    EngineView& view = engine.View;
    SnapshotDrop(view);
    const WindowDC owner = ClientDC(engine.Window);
    if (!owner) return;
    UniqueBitmap bitmap(CreateCompatibleBitmap(owner.Get(), box.Size.cx, box.Size.cy));
    const UniqueDC memory(CreateCompatibleDC(owner.Get()));
    if (!bitmap || !memory) return;
    const GdiSelection selected = SelectInto(memory.Get(), bitmap.Get());
    const POINT from{box.Corner.Client.x - box.Corner.Origin.x, box.Corner.Client.y - box.Corner.Origin.y};
    BitBlt(memory.Get(), 0, 0, box.Size.cx, box.Size.cy, owner.Get(), from.x, from.y, SRCCOPY);
    view.FieldSnapshot = bitmap.Release();
}

// Characters typed behind the first that are still waiting go to the editor in their order.
void PassWaitingCharacters(const Engine& engine) {
    MSG waiting;
    while (PeekMessageW(&waiting, engine.Window, WM_CHAR, WM_CHAR, PM_REMOVE)) {
        SendEditor(engine.View, WM_CHAR, waiting.wParam, waiting.lParam);
    }
}

void Open(Engine& engine, const EditedField& field, wchar_t character) {
    EngineView& view = engine.View;
    SetEditorMode(view, field);
    PutValue(view, field, character);
    const EditorBox box = PlaceEditor(engine, field);
    SetEditorWrap(view, field);
    HideCaret(engine.Window);
    TakeSnapshot(engine, box);
    const UniqueFont font = FontTableCreateFont(engine, field.Format.Font, FontSide::Device);
    view.StateFlags.Set(StateFlag::Locked);
    SetFocus(view.FieldEditor);
    if (EngineGone(engine)) return;
    SendEditor(view, WLM_SELECTALL);
    if (character != L' ') SendEditor(view, WM_CLEAR);
    SendEditor(view, WLM_SETFONTEX, reinterpret_cast<WPARAM>(font.Get()), kDeviceFontNoRedraw);
    if (character != L' ') SendEditor(view, WM_CHAR, character);
    ShowWindow(view.FieldEditor, SW_SHOW);
    SendEditor(view, WLM_SETVIEWORIGIN, 1, MAKELPARAM(1, box.Corner.Lift));
    ValidateRect(engine.Window, nullptr);
}

}  // namespace

bool FieldEditBegin(Engine& engine, wchar_t character) {
    // A character that reaches the owner during an edit belongs to the value being typed.
    if (engine.View.StateFlags.Has(StateFlag::Locked)) {
        SendEditor(engine.View, WM_CHAR, character);
        return true;
    }
    if (!EditorOf(engine)) return false;
    const std::optional<ObjectPlace> field = CaretField(engine);
    const std::optional<EditedField> edited = field ? EditedFieldOf(engine, *field) : std::nullopt;
    if (!edited) return false;
    Open(engine, *edited, character);
    if (EngineGone(engine)) return false;
    PassWaitingCharacters(engine);
    return true;
}
