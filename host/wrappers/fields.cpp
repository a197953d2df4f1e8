#include "host/wrappers/fields.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <string_view>

#include "base/host_memory.h"
#include "base/scoped.h"
#include "base/text.h"
#include "core/fields/field_table.h"
#include "host/control/control.h"
#include "host/control/layout.h"
#include "host/fields/field_names.h"
#include "host/wrappers/engine_request.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"

namespace {

constexpr int kDone = 1;
constexpr int kRefused = -1;

// The host's field data stops short of this many characters.
constexpr size_t kDataLimit = 16000;

// WLM_DELETEFIELD's wParam: repaint once the field is gone.
constexpr WPARAM kDeleteAndRepaint = 0x100;

// WLM_GOTOFIELD's wParam: the engine reads the search code from bits 8 to 15, so 0x100 searches forward and both 0
// and 1 backward. Every search goes round the document's end and never stops at the caret's own field.
constexpr WPARAM kNextField = 0x100;
constexpr WPARAM kPriorField = 0;
constexpr WPARAM kEachFieldOfId = 1;

constexpr LPARAM kLockData = 0;

// The engine takes a field search's list as a count followed by that many ids. A list that names no field finds none,
// so it is never sent.
class FieldIdList {
public:
    static FieldIdList Of(u32 id) {
        FieldIdList list;
        list.ok_ = id != 0 && list.words_.Append(u16{1}) && list.words_.Append(static_cast<u16>(id));
        return list;
    }

    // Every id of the control's table, in table order.
    static FieldIdList OfTable(const RtcControl& control) {
        FieldIdList list;
        const std::span<const RtcFieldEntry> entries =
            control.Fields ? control.Fields->InUse() : std::span<const RtcFieldEntry>();
        const size_t count = std::min<size_t>(entries.size(), 0xFFFF);
        list.ok_ = count > 0 && list.words_.Reserve(count + 1) && list.words_.Append(static_cast<u16>(count));
        for (const RtcFieldEntry& entry : entries.first(list.ok_ ? count : 0)) {
            list.ok_ = list.ok_ && list.words_.Append(static_cast<u16>(entry.Id));
        }
        return list;
    }

    // False for a list that names no field, or that memory was refused for.
    bool Usable() const { return ok_; }
    bool Holds(u32 id) const {
        const std::span<const u16> ids = words_.Span().subspan(ok_ ? 1 : words_.size());
        return id != 0 && std::ranges::find(ids, static_cast<u16>(id)) != ids.end();
    }
    LPARAM Argument() const { return reinterpret_cast<LPARAM>(words_.data()); }

private:
    FieldIdList() = default;

    HostVector<u16> words_;
    bool ok_ = false;
};

// The id that the control's table gives the key of `name`, entered under a new id when the table lacks it and `mode`
// asks for that. 0 for a null or empty name, or when the key cannot be entered.
u32 FieldIdOf(RtcControl& control, const wchar_t* name, FieldLookup mode) {
    if (!name || *name == L'\0' || !control.NameBuffer) return 0;
    return RtcFieldLookup(control, RtcFieldKey(control, name), mode);
}

// The engine locks a field's text until it is told otherwise, and counts the document as not ready meanwhile.
struct FieldTextUnlock {
    HWND Engine = nullptr;
    u32 Id = 0;
    void operator()(const wchar_t*) const { SendMessageW(Engine, WLM_UNLOCKFIELDTEXT, Id, 0); }
};
using LockedFieldText = Scoped<const wchar_t*, FieldTextUnlock>;

LockedFieldText LockData(const RtcControl& control, u32 id) {
    if (!id) return {};
    const auto* text = reinterpret_cast<const wchar_t*>(SendEngine(control, WLM_LOCKFIELDTEXT, id, kLockData));
    // The engine wants its unlock even when it had no text to give.
    if (!text) SendEngine(control, WLM_UNLOCKFIELDTEXT, id);
    return LockedFieldText(text, {control.Engine, id});
}

// The name that the host sees: the key without its braces, cut to what the name buffer holds.
std::wstring_view NameOfKey(std::wstring_view key) {
    if (key.starts_with(L'{')) key.remove_prefix(1);
    if (key.ends_with(L'}')) key.remove_suffix(1);
    return key.substr(0, kNameBufferLength - 3);
}

std::wstring_view CurrentKey(const RtcControl& control) {
    const wchar_t* key = RtcFieldName(control, RtcFieldAtCaret(control));
    return key ? std::wstring_view(key) : std::wstring_view();
}

// Whether the caret came to a listed field: by the search, or because it stood on one already.
bool MovedToField(RtcControl& control, const FieldIdList& list, WPARAM direction, bool caretCounts) {
    if (caretCounts && list.Holds(RtcFieldAtCaret(control))) return true;
    if (control.Gone()) return false;
    return SendEngine(control, WLM_GOTOFIELD, direction, list.Argument()) != 0;
}

}  // namespace

u32 RtcFieldAtCaret(const RtcControl& control) {
    const auto type = static_cast<u32>(SendEngine(control, WLM_GETRUNTYPE));
    return type >= kFirstFieldId && type <= 0xFFFF ? type : 0;
}

int RtcFieldInsert(HWND window, u16 attributes, const wchar_t* name) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const u32 id = FieldIdOf(*control, name, FieldLookup::Add);
    if (!id) return kRefused;
    // The table's own copy of the key, which no message sent meanwhile can change as it can the name buffer.
    const FieldInsertBlock field{
        .Id = static_cast<WORD>(id), .Attributes = attributes, .Name = RtcFieldName(*control, id)};
    if (!SendEngine(*control, WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&field))) return kRefused;
    if (!control->Gone()) RtcRedraw(window, true);
    return kDone;
}

int RtcFieldSetData(HWND window, const wchar_t* name, const wchar_t* data) {
    const ControlHold control(window);
    if (!control || !data || wcsnlen(data, kDataLimit) >= kDataLimit) return kRefused;
    const u32 id = FieldIdOf(*control, name, FieldLookup::Add);
    if (!id || !SendEngine(*control, WLM_SETFIELDDATA, id, reinterpret_cast<LPARAM>(data))) return kRefused;
    if (!control->Gone()) SendEngine(*control, WM_SETREDRAW, TRUE);
    return kDone;
}

int RtcFieldDataLength(HWND window, const wchar_t* name) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const LockedFieldText text = LockData(*control, FieldIdOf(*control, name, FieldLookup::Add));
    return text ? static_cast<int>(wcslen(text.Get())) : 0;
}

int RtcFieldCopyData(HWND window, const wchar_t* name, std::span<wchar_t> buffer) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const LockedFieldText text = LockData(*control, FieldIdOf(*control, name, FieldLookup::Add));
    const std::wstring_view data = text ? std::wstring_view(text.Get()) : std::wstring_view();
    CopyTruncated(buffer, data);
    return static_cast<int>(data.size());
}

int RtcFieldCurrentNameLength(HWND window) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const std::wstring_view key = CurrentKey(*control);
    return key.empty() ? 0 : static_cast<int>(NameOfKey(key).size() + 2);
}

int RtcFieldCopyCurrentName(HWND window, std::span<wchar_t> buffer) {
    const ControlHold control(window);
    if (!control) return kRefused;
    const size_t length = CopyTruncated(buffer, NameOfKey(CurrentKey(*control)));
    CharLowerBuffW(buffer.data(), static_cast<DWORD>(length));
    return kDone;
}

int RtcFieldDeleteCurrent(HWND window) {
    const ControlHold control(window);
    if (!control) return kRefused;
    // Asking for the run type first brings the engine's idea of the caret's run up to date.
    SendEngine(*control, WLM_GETRUNTYPE);
    if (control->Gone()) return kRefused;
    return SendEngine(*control, WLM_DELETEFIELD, kDeleteAndRepaint) ? kDone : kRefused;
}

int RtcFieldDeleteByName(HWND window, wchar_t* name) {
    const ControlHold control(window);
    if (!control || !name) return kRefused;
    CharUpperW(name);
    const u32 id = FieldIdOf(*control, name, FieldLookup::Find);
    if (!id) return kRefused;
    const FieldIdList list = FieldIdList::Of(id);
    if (!list.Usable()) return kRefused;
    // The search passes over the field at the caret, which is therefore deleted first. A deletion that the engine
    // refuses would find the same field again, so it ends the walk.
    while (MovedToField(*control, list, kEachFieldOfId, true) && !control->Gone()) {
        if (!SendEngine(*control, WLM_DELETEFIELD, kDeleteAndRepaint) || control->Gone()) break;
    }
    return kDone;
}

int RtcFieldLocate(HWND window, FieldLocateMode mode, const wchar_t* name) {
    constexpr int kFound = -1;
    constexpr int kNotFound = 1;
    const ControlHold control(window);
    if (!control) return kRefused;
    const FieldIdList list =
        name && *name ? FieldIdList::Of(FieldIdOf(*control, name, FieldLookup::Add)) : FieldIdList::OfTable(*control);
    // First and last start at the document's start or end, where the caret goes also when there is nothing to find.
    // There it may stand on the very field sought, which the search passes over.
    const bool fromEdge = mode == FieldLocateMode::First || mode == FieldLocateMode::Last;
    if (fromEdge) SendEngine(*control, mode == FieldLocateMode::First ? WLM_GOTODOCSTART : WLM_GOTODOCEND);
    if (!list.Usable() || control->Gone()) return kNotFound;
    const bool forward = mode == FieldLocateMode::Next || mode == FieldLocateMode::First;
    return MovedToField(*control, list, forward ? kNextField : kPriorField, fromEdge) ? kFound : kNotFound;
}
