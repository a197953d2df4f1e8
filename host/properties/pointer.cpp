// The mouse pointer over the text, chosen by name.
#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "host/properties/properties.h"
#include "host/properties/property_access.h"
#include "include/engine/view_messages.h"
#include "resources/pointer_ids.h"

namespace {

enum class CursorSource { System, Library };

struct PointerName {
    std::wstring_view Name;
    const wchar_t* Cursor;
    CursorSource Source = CursorSource::System;
};

constexpr wchar_t kArrowName[] = L"ARROW!";

// Compared without regard to case; the first match wins.
const PointerName kPointerNames[] = {
    {kArrowName, IDC_ARROW},
    {L"BEAM!", IDC_IBEAM},
    {L"CROSS!", IDC_CROSS},
    {L"HOURGLASS!", IDC_WAIT},
    {L"IBEAM!", IDC_IBEAM},
    {L"ICON!", IDC_ARROW},
    {L"SIZE!", IDC_SIZEALL},
    {L"SIZENWSE!", IDC_SIZENWSE},
    {L"SIZENESW!", IDC_SIZENESW},
    {L"SIZEWE!", IDC_SIZEWE},
    {L"SIZENS!", IDC_SIZENS},
    {L"UPARROW!", IDC_UPARROW},
    {L"APPSTARTING!", IDC_APPSTARTING},
    {L"HELP!", IDC_HELP},
    {L"NO!", IDC_NO},
    {L"HYPERLINK!", MAKEINTRESOURCEW(IDR_HYPERLINK_CURSOR), CursorSource::Library},
};

// An unknown name shows the arrow.
HCURSOR CursorNamed(const RtcControl& control, std::wstring_view name) {
    const auto row = std::ranges::find_if(kPointerNames, [&](const PointerName& entry) {
        return CompareStringOrdinal(entry.Name.data(), static_cast<int>(entry.Name.size()), name.data(),
                                    static_cast<int>(name.size()), TRUE) == CSTR_EQUAL;
    });
    if (row == std::end(kPointerNames)) return LoadCursorW(nullptr, IDC_ARROW);
    return LoadCursorW(row->Source == CursorSource::Library ? control.LibraryInstance : nullptr, row->Cursor);
}

// The name, upper-cased, in the control's memory, in place of the one kept before. Memory refused keeps that one.
void KeepName(RtcControl& control, const wchar_t* name) {
    wchar_t* copy = HostShrStrDup(control.Context, name, control.Pool);
    if (!copy) return;
    CharUpperW(copy);
    if (control.Pointer) HostShrFree(control.Context, control.Pointer);
    control.Pointer = copy;
}

}  // namespace

int RtcSetPointer(HWND window, const wchar_t* name) {
    const ControlHold control(window);
    if (!control) return -1;
    const wchar_t* shown = name ? name : kArrowName;
    // The name may be the one kept, which goes when the new copy is kept.
    const HCURSOR cursor = CursorNamed(*control, shown);
    KeepName(*control, shown);
    SendMessageW(control->Engine, WLM_SETMOUSECURSOR, reinterpret_cast<WPARAM>(cursor), 0);
    return 1;
}

int RtcAttrPointer(HWND window, std::span<wchar_t> text, PropertyAccess access) {
    if (access == PropertyAccess::Set) return RtcSetPointer(window, text.empty() ? nullptr : text.data()) == 1 ? 0 : -1;
    return WithControl(
        window, [&](const RtcControl& control) { CopyTruncated(text, control.Pointer ? control.Pointer : L""); });
}
