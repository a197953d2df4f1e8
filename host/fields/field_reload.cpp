#include "host/fields/field_reload.h"

#include <algorithm>
#include <string_view>

#include "base/scoped.h"
#include "host/control/control.h"
#include "host/fields/field_names.h"
#include "include/engine/field_messages.h"

namespace {

constexpr int kReloaded = 1;
constexpr int kIncomplete = -1;

// The engine's entry 0 is an empty one that every document has.
constexpr LRESULT kFirstEngineEntry = 1;
constexpr LPARAM kLockName = 1;

struct ContextFree {
    HostContext* Context = nullptr;
    void operator()(wchar_t* text) const { HostShrFree(Context, text); }
};
using NameCopy = Scoped<wchar_t*, ContextFree>;

// A copy of the engine's name for `id`, empty when the field has none or memory is refused. The engine counts its
// document as not ready while the name is locked, so the lock ends here.
NameCopy CopyEngineName(const RtcControl& control, u32 id) {
    const HWND engine = control.Engine;
    const Finally unlock([engine] { SendMessageW(engine, WLM_UNLOCKFIELDTEXT, 0, 0); });
    const auto* name = reinterpret_cast<const wchar_t*>(SendMessageW(engine, WLM_LOCKFIELDTEXT, id, kLockName));
    if (!name || *name == L'\0') return {};
    return NameCopy(HostShrStrDup(control.Context, name, control.Pool), ContextFree{control.Context});
}

// Whether the document names its field `id` with `key`, regardless of case as the engine compares names.
bool EngineNames(const RtcControl& control, u32 id, std::wstring_view key) {
    const NameCopy name = CopyEngineName(control, id);
    if (!name) return false;
    CharUpperW(name.Get());
    return key == name.Get();
}

// Once the ids have run out, an entry that must give up its id keeps 0, which no field has.
void GiveId(RtcFieldTable& table, RtcFieldEntry& entry, u32 id) {
    entry.Id = id;
    table.LargestId = std::max(table.LargestId, id);
}

// Makes the table agree with the document's field `id` named `name`, which is upper-cased in place.
bool MatchField(RtcControl& control, u32 id, wchar_t* name) {
    RtcFieldTable& table = *control.Fields;
    CharUpperW(name);
    const std::wstring_view key = name;
    const auto same = [id, key](const RtcFieldEntry& entry) { return entry.Id == id && key == entry.Name; };
    if (std::ranges::any_of(table.InUse(), same)) return true;
    // An entry holding the id under another name would make two names share this field's data.
    for (RtcFieldEntry& entry : table.InUse()) {
        if (entry.Id == id) GiveId(table, entry, RtcFieldNextId(control));
    }
    // An entry of this name under another id follows the document, unless the document gives the name to that id too.
    RtcFieldEntry* named = RtcFieldEntryNamed(control, key);
    if (named && !EngineNames(control, named->Id, key)) {
        GiveId(table, *named, id);
        return true;
    }
    // The add answers 0 also when the table cannot grow, so the count tells.
    const u32 count = table.Count;
    return RtcFieldAdd(control, name, id) == 0 && table.Count > count;
}

bool ReloadField(RtcControl& control, LRESULT index) {
    const auto id = static_cast<u32>(SendMessageW(control.Engine, WLM_GETFIELDID, index, 0));
    const NameCopy name = CopyEngineName(control, id);
    return name && MatchField(control, id, name.Get());
}

}  // namespace

int RtcFieldsReload(HWND window, FieldReload mode) {
    const ControlHold control(window);
    if (!control || !control->Fields) return kIncomplete;
    if (mode == FieldReload::Reset && !RtcFieldTableReset(*control)) return kIncomplete;
    const LRESULT last = SendMessageW(control->Engine, WLM_GETLASTFIELDINDEX, 0, 0);
    bool whole = true;
    for (LRESULT index = kFirstEngineEntry; index <= last; ++index) whole = ReloadField(*control, index) && whole;
    return whole ? kReloaded : kIncomplete;
}
