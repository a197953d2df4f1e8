// Requests on input fields: the field at the caret, whose name and data the host reads and whose data it sets, and
// fields named by the host. Strings answered are new strings of the control's memory context, which the caller may
// free and which otherwise go with the control.
#include "host/wrappers/fields.h"

#include <cwchar>
#include <new>
#include <span>

#include "base/scoped.h"
#include "host/control/requests/requests.h"
#include "host/fields/data_link.h"
#include "host/fields/field_names.h"
#include "include/control_messages.h"
#include "include/engine/field_messages.h"

namespace {

constexpr wchar_t kPictureName[] = L"bitmap";
constexpr wchar_t kTextName[] = L"rte text";

constexpr LPARAM kLockData = 0;

wchar_t* NewString(const RtcControl& control, const wchar_t* text) {
    return HostShrStrDup(control.Context, text, control.Pool);
}

LRESULT StringAnswer(wchar_t* text) {
    return reinterpret_cast<LRESULT>(text);
}

struct ContextFree {
    HostContext* Context = nullptr;
    void operator()(void* block) const { HostShrFree(Context, block); }
};
template <typename T>
using ContextBlock = Scoped<T*, ContextFree>;

// Runs `use` on the data text of field `id`, or on null when it has none. The engine counts its document as not
// ready while the text is locked, so `use` sends it nothing and the lock ends here.
template <typename Use>
auto WithFieldData(const RtcControl& control, u16 id, Use use) {
    const Finally unlock([&control, id] { SendEngine(control, WLM_UNLOCKFIELDTEXT, id); });
    return use(PointerArgument<const wchar_t>(SendEngine(control, WLM_LOCKFIELDTEXT, id, kLockData)));
}

// The field's name as the host writes it, lower-case and without braces; on a picture or in text a word for what is
// there.
LRESULT OnFieldName(RtcControl& control, const ControlMessage&) {
    const CaretObject run = RtcCaretObject(control);
    if (run.IsPicture()) return StringAnswer(NewString(control, kPictureName));
    if (!run.InField()) return StringAnswer(NewString(control, kTextName));
    const std::span<wchar_t> name(control.NameBuffer, kNameBufferLength);
    name.front() = L'\0';
    RtcFieldCopyCurrentName(control.Window, name);
    return StringAnswer(NewString(control, name.data()));
}

LRESULT OnFieldData(RtcControl& control, const ControlMessage&) {
    const CaretObject run = RtcCaretObject(control);
    if (!run.InField()) return StringAnswer(NewString(control, L""));
    return StringAnswer(WithFieldData(
        control, run.FieldId(), [&control](const wchar_t* data) { return NewString(control, data ? data : L""); }));
}

// Only while a row of bound data is current.
LRESULT OnFieldDataLength(RtcControl& control, const ControlMessage&) {
    if (control.CurrentRow <= 0) return -1;
    const CaretObject run = RtcCaretObject(control);
    if (!run.InField()) return 0;
    return WithFieldData(control, run.FieldId(),
                         [](const wchar_t* data) { return data ? static_cast<LRESULT>(std::wcslen(data)) : 0; });
}

LRESULT OnSetFieldData(RtcControl& control, const ControlMessage& message) {
    const CaretObject run = RtcCaretObject(control);
    if (!run.InField()) return -1;
    if (!SendEngine(control, WLM_SETFIELDDATA, run.FieldId(), message.LParam)) return -1;
    if (!control.Gone()) SendEngine(control, WM_SETREDRAW, TRUE);
    return 1;
}

LRESULT OnInsertField(RtcControl& control, const ControlMessage& message) {
    RtcFieldInsert(control.Window, static_cast<u16>(message.WParam), PointerArgument<const wchar_t>(message.LParam));
    return 0;
}

// The routine upper-cases the name it is given, and the caller's string may not be writable, so it gets a copy.
LRESULT OnDeleteFieldByName(RtcControl& control, const ControlMessage& message) {
    const auto* name = PointerArgument<const wchar_t>(message.LParam);
    if (!name) return 0;
    const ContextBlock<wchar_t> copy(NewString(control, name), {control.Context});
    if (copy) RtcFieldDeleteByName(control.Window, copy.Get());
    return 0;
}

// A copy of an optional text of the block, owned until it is handed over.
struct TextCopy {
    ContextBlock<wchar_t> Copy;
    bool Failed = false;  // a text was given and memory refused its copy

    TextCopy(const RtcControl& control, const wchar_t* text)
        : Copy(text ? NewString(control, text) : nullptr, {control.Context}), Failed(text && !Copy) {}
};

// The computed record of a field the designer added: copies of the block's texts, kept by the field's table entry.
// A name the table does not know gets nothing.
LRESULT OnSetFieldRecord(RtcControl& control, const ControlMessage& message) {
    const auto* block = PointerArgument<const RtcComputeBlock>(message.LParam);
    if (!block) return 0;
    const u32 id = RtcFieldLookup(control, RtcFieldKey(control, block->Name), FieldLookup::Find);
    if (id == 0) return 0;
    TextCopy name(control, block->Name);
    TextCopy expression(control, block->Expression);
    TextCopy extra(control, block->Extra);
    ContextBlock<void> memory(HostShrAlloc(control.Context, sizeof(RtcComputeBlock), control.Pool), {control.Context});
    if (!memory || name.Failed || expression.Failed || extra.Failed) return 0;
    auto* record = new (memory.Get()) RtcComputeBlock{
        .Name = name.Copy.Get(), .Expression = expression.Copy.Get(), .Spare = {}, .Extra = extra.Copy.Get()};
    if (RtcFieldSetRecord(control, id, record) != 0) return 0;
    // The entry owns the record and its texts now.
    memory.Release();
    name.Copy.Release();
    expression.Copy.Release();
    extra.Copy.Release();
    return 0;
}

// Stores a value into the report column that feeds the field, when one does. Without a value there is nothing to
// store.
LRESULT OnSetFieldValue(RtcControl& control, const ControlMessage& message) {
    const auto id = static_cast<u32>(message.WParam);
    const auto* value = PointerArgument<const wchar_t>(message.LParam);
    const i16 column = RtcFieldColumn(control, id);
    if (column > 0 && value) RtcGridStoreValue(control, column, id, value, 0, 0);
    return 0;
}

constexpr ControlRow kFieldRequests[] = {
    {RCM_SETFIELDDATA, OnSetFieldData},
    {RCM_INSERTFIELD, OnInsertField},
    {RCM_DELETEFIELDBYNAME, OnDeleteFieldByName},
    {RCM_SETFIELDRECORD, OnSetFieldRecord},
    {RCM_FIELDNAME, OnFieldName},
    {RCM_FIELDDATA, OnFieldData},
    {RCM_FIELDDATALENGTH, OnFieldDataLength},
    {RCM_SETFIELDVALUE, OnSetFieldValue},
};

}  // namespace

ControlFamily FieldRequests() {
    return kFieldRequests;
}
