// Ending an edit in place: the editor's text stored as the field's value, by the engine or by the parent, and the
// editor closed with the caret back in the owner.
#include "edit/field_edit.h"

#include <algorithm>

#include "base/global_memory.h"
#include "base/host_memory.h"
#include "base/scoped.h"
#include "core/document/line_storage.h"
#include "core/engine/doc_modified.h"
#include "core/measure/field_text.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/number_text.h"
#include "core/upcalls.h"
#include "edit/field_caret.h"
#include "edit/field_edit_window.h"
#include "edit/field_props.h"
#include "include/engine/field_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine_notifications.h"

namespace {

constexpr wchar_t kCarriageReturn = L'\r';
constexpr wchar_t kLineFeed = L'\n';
constexpr int kLargestFieldNumber = 0xFF;

std::span<const wchar_t> TextBeforeNul(std::span<const wchar_t> text) {
    return {text.begin(), std::ranges::find(text, L'\0')};
}

bool NumberMode(const EngineView& view) {
    return view.OptionFlags.Has(OptionFlag::FieldView);
}

// The editor's text in a block of its own, NUL-terminated; null when the editor holds none. Nothing when the copy
// failed.
std::optional<UniqueGlobal> TypedText(const EngineView& view) {
    if (!SendEditor(view, WLM_SELECTALL)) return UniqueGlobal();
    HGLOBAL copy = nullptr;
    if (!SendEditor(view, WLM_COPYSELECTION, 0, reinterpret_cast<LPARAM>(&copy))) return std::nullopt;
    return UniqueGlobal(copy);
}

struct FieldLook {
    Flags<FieldFlag> Flags;
    bool Numbered = false;  // an inline field edited as its field number
};

std::optional<FieldLook> LookOf(Engine& engine, const ObjectPlace& field) {
    const VMemView<FieldObj> head(engine.Heap, field.Object);
    if (!head) return std::nullopt;
    const Flags<FieldFlag> flags = head->FieldFlags();
    return FieldLook{flags, !flags.Has(FieldFlag::Table) && NumberMode(engine.View)};
}

enum class Rest : u8 { None, Kept, Lost };

// A single-line field shows and edits its value up to the first CR; what follows is kept behind the typed text. Lost
// when memory is refused, and then nothing may be stored.
Rest KeepRest(Engine& engine, const ObjectPlace& field, UniqueGlobal& typed) {
    const FieldText value(engine, field.Id(), field.Object);
    if (!value) return Rest::Lost;
    const std::wstring_view rest = value.Value().substr(FieldFirstLine(value.Value()).size());
    if (rest.empty()) return Rest::None;
    HostVector<wchar_t> joined;
    {
        const GlobalView<const wchar_t> text(typed.Get());
        const std::span<const wchar_t> first = text ? TextBeforeNul(text.Span()) : std::span<const wchar_t>();
        if (!joined.Resize(first.size() + rest.size() + 1)) return Rest::Lost;
        std::ranges::copy(rest, std::ranges::copy(first, joined.begin()).out);
    }
    UniqueGlobal block = GlobalCopyOf(std::span<const wchar_t>(joined.Span()));
    if (!block) return Rest::Lost;
    typed = std::move(block);
    return Rest::Kept;
}

// A value as the field keeps it: lines end in a CR alone.
bool TextOfBlock(HGLOBAL block, HostVector<wchar_t>& text) {
    const GlobalView<const wchar_t> view(block);
    const std::span<const wchar_t> typed = view ? TextBeforeNul(view.Span()) : std::span<const wchar_t>();
    if (!text.Reserve(typed.size())) return false;
    for (size_t index = 0; index < typed.size(); ++index) {
        const bool lineEnd = typed[index] == kLineFeed && index > 0 && typed[index - 1] == kCarriageReturn;
        if (!lineEnd && !text.Resize(text.size() + 1)) return false;
        if (!lineEnd) text.back() = typed[index];
    }
    return true;
}

// The number of an inline field in field-number mode: digits alone, up to 255.
bool StoreNumber(Engine& engine, std::wstring_view text) {
    const bool digits = !text.empty() && std::ranges::all_of(text, [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    if (!digits || text.size() > 3) return false;
    const int number = TextToFixed(text, 0).Whole;
    const std::optional<ObjectPlace> field = CaretField(engine);
    if (number > kLargestFieldNumber || !field) return false;
    const VMemView<FieldObj> head(engine.Heap, field->Object);
    if (!head) return false;
    head->Number = static_cast<u8>(number);
    return true;
}

bool StoreBlock(Engine& engine, HGLOBAL block, bool numbered) {
    HostVector<wchar_t> text;
    if (!TextOfBlock(block, text)) return false;
    const std::wstring_view value(text.data(), text.size());
    if (numbered) return StoreNumber(engine, value);
    return FieldReplaceText(engine, value, engine.View.DisplayFlags.Has(DisplayFlag::ShowFieldNames));
}

// The parent stores the typed value and answers the text the field is to show. The typed block stays the engine's;
// a shown block that the parent hands over is freed here, once, even when it is the typed block itself.
bool StoreThroughParent(Engine& engine, const UniqueGlobal& typed, bool numbered) {
    const LRESULT answer = NotifyParent(engine, WLN_FIELDVALUE, {.First = reinterpret_cast<LPARAM>(typed.Get())});
    if (EngineGone(engine)) return false;
    const auto* reply = reinterpret_cast<const FieldValueAnswer*>(answer);
    if (!reply || !reply->Text) return false;
    const HGLOBAL shown = reply->Text;
    const UniqueGlobal handedOver(reply->FreeText && shown != typed.Get() ? shown : nullptr);
    return StoreBlock(engine, shown, numbered);
}

void ReportStored(Engine& engine) {
    UniqueGlobal copy;
    if (const std::optional<ObjectPlace> field = CaretField(engine)) {
        if (const VMemView<FieldObj> head(engine.Heap, field->Object); head) {
            const std::wstring_view text = FieldOwnText(head);
            copy = GlobalCopyOf(std::span(text.data(), text.size()), 1);
        }
    }
    NotifyParent(engine, WLN_FIELDSTORED, {.First = reinterpret_cast<LPARAM>(copy.Get())});
}

// The caret as the owner shows it again: measured at its place, in view and made anew for the window with the focus.
void RenewCaret(Engine& engine) {
    EngineView& view = engine.View;
    view.StateFlags.Set(StateFlag::CaretStale);
    if (LineRef line = CaretLineOf(engine)) {
        view.CaretX = LineCharToX(engine, line, view.CaretColumn);
        view.DocHeight += LineCalcHeight(engine, *line);
    }
    const i32 offset = view.HScrollOffset;
    if (!ViewCaretVisible(view)) {
        ViewRepaint(engine, Erase::No);
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, static_cast<i16>(offset - view.HScrollOffset)});
        if (EngineGone(engine)) return;
        ViewSyncHScroll(engine);
    }
    if (GetFocus() == engine.Window) view.StateFlags.Set(StateFlag::OwnsCaret);
    CaretUpdate(engine);
}

}  // namespace

bool FieldEditSetValue(Engine& engine, bool& changed) {
    const std::optional<ObjectPlace> field = CaretField(engine);
    const std::optional<FieldLook> look = field ? LookOf(engine, *field) : std::nullopt;
    if (!look) return false;
    // What could not be copied is lost, and the field keeps its value; so does an editor that is gone.
    if (!IsWindow(engine.View.FieldEditor)) return true;
    std::optional<UniqueGlobal> typed = TypedText(engine.View);
    if (!typed) return true;
    if (!look->Numbered && !look->Flags.Has(FieldFlag::MultiLine)) {
        const Rest rest = KeepRest(engine, *field, *typed);
        if (rest == Rest::Lost) return false;
        if (rest == Rest::Kept) changed = true;
    }
    DocSetModified(engine, true);
    const LRESULT parentStores = NotifyParent(engine, WLN_FIELDVALUEQUERY);
    if (EngineGone(engine)) return false;
    const bool stored = parentStores ? StoreThroughParent(engine, *typed, look->Numbered)
                                     : StoreBlock(engine, typed->Get(), look->Numbered);
    if (!stored) return false;
    if (engine.View.DisplayFlags.Has(DisplayFlag::WordWrap)) changed = true;
    return true;
}

void FieldEditStore(Engine& engine, bool caretAnew) {
    EngineView& view = engine.View;
    {
        const auto busy = OverrideFlags(view.StateFlags, StateFlag::Busy, true);
        SendEditor(view, WLM_SETWORDWRAP, 0);
        ShowWindow(view.FieldEditor, SW_HIDE);
        view.StateFlags.Clear(StateFlag::Locked);
    }
    const RECT covered = SnapshotPlace(engine);
    ValidateRect(engine.Window, IsRectEmpty(&covered) ? nullptr : &covered);
    if (const LineRef line = CaretLineOf(engine)) view.CurRunType = LineRunTypeAt(engine, *line, view.CaretColumn);
    if (!NumberMode(view) && IsFieldRun(view.CurRunType)) {
        ReportStored(engine);
        if (EngineGone(engine)) return;
    }
    if (caretAnew) RenewCaret(engine);
}

bool FieldEditEnd(Engine& engine, bool repaint) {
    EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::Locked)) return true;
    bool changed = false;
    if (!FieldEditSetValue(engine, changed) || EngineGone(engine)) return false;
    FieldEditStore(engine, true);
    if (EngineGone(engine)) return false;
    FieldEditPaint(engine, true, changed);
    if (!repaint) return true;
    const HWND main = view.MainWindow ? view.MainWindow : engine.Window;
    if (SendMessageW(main, WLM_ISHEADERFOOTERACTIVE, 0, 0)) {
        SendMessageW(main, WLM_REPAINTPANES, 0, 0);
    } else if (!EngineGone(engine)) {
        ViewRepaint(engine, Erase::No);
    }
    return true;
}

// What the editor covered has moved with the text, so its old pixels are of no use any more.
void FieldEditMove(EngineView& view, int dx, int dy) {
    if (!view.StateFlags.Has(StateFlag::Locked) || !IsWindow(view.FieldEditor)) return;
    SnapshotDrop(view);
    RECT place{};
    GetWindowRect(view.FieldEditor, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(view.FieldEditor), reinterpret_cast<POINT*>(&place), 2);
    MoveWindow(view.FieldEditor, place.left + dx, place.top + dy, place.right - place.left, place.bottom - place.top,
               TRUE);
}
