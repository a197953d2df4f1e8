/*
 * Keeps a record's address in a small global block whose handle is the window property's value, so
 * a lookup goes from property to block to record. The window owns the block, never the record:
 * replacing or removing a property frees the block alone.
 */
#include "host/control/control_instance.h"

#include "base/global_memory.h"
#include "include/window_classes.h"

namespace {

const wchar_t* NameOf(ControlProperty which) {
    switch (which) {
    case ControlProperty::Control: return kControlProperty;
    case ControlProperty::ClickRecord: return kClickRecordProperty;
    case ControlProperty::FindDialog: return kFindDialogProperty;
    }
    return kControlProperty;
}

}  // namespace

void* RtcPropRecord(HWND window, ControlProperty which) {
    const GlobalView<void*> record(GetPropW(window, NameOf(which)));
    return record ? *record : nullptr;
}

RtcControl* RtcFromWindow(HWND window) {
    return static_cast<RtcControl*>(RtcPropRecord(window, ControlProperty::Control));
}

bool RtcSetProp(HWND window, void* record, ControlProperty which) {
    UniqueGlobal block = GlobalAllocate(sizeof(void*));
    {
        const GlobalView<void*> view(block.Get());
        if (!view) return false;
        *view = record;
    }
    // Read before SetPropW overwrites the handle, or the old block could not be found again to be
    // freed.
    const HANDLE replaced = GetPropW(window, NameOf(which));
    if (!SetPropW(window, NameOf(which), block.Get())) return false;
    // The property owns the block from here on; on the earlier returns UniqueGlobal still frees
    // it.
    block.Release();
    if (replaced) GlobalFree(replaced);
    return true;
}

void RtcRemoveProp(HWND window, ControlProperty which) {
    // RemovePropW hands back the handle, and the block is freed as this local ends.
    const UniqueGlobal block(RemovePropW(window, NameOf(which)));
}

void RtcRemoveProp(HWND window) {
    RtcRemoveProp(window, ControlProperty::Control);
}
