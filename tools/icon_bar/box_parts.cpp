/*
 * Puts its own window procedures in front of the edit fields of two combo boxes and the list of
 * the name box. The fields turn Tab, Enter and Escape into messages to the bar, and the list
 * answers questions about its texts from a FontListCtx. What a hook does not handle goes on to the
 * procedure it replaced. The list window holds a bare pointer to the context in a property, so the
 * context must live as long as that property.
 */
#include "tools/icon_bar/box_parts.h"

#include "base/text.h"
#include "base/window_instance.h"
#include "include/tool_messages.h"
#include "include/window_classes.h"
#include "tools/icon_bar/icon_bar.h"

namespace {

// The same for every bar.
WNDPROC plainField = nullptr;
WNDPROC plainList = nullptr;

WNDPROC Subclass(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

bool IsBarKey(WPARAM key) {
    return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE;
}

// The bar counts as navigating from the press of an arrow key until its release.
void TrackArrowKey(HWND box, UINT message, WPARAM key) {
    if (key != VK_UP && key != VK_DOWN) return;
    if (const WindowInstance<IconBar> bar{GetParent(box)}) bar->Fonts().SetNavigating(message == WM_KEYDOWN);
}

// Backspace acts when the key goes down, so the character that was made of it must not act again.
void DeleteBackward(HWND field, LPARAM keyData) {
    MSG queued;
    // A filter on the parent window also covers its children, so this finds the character posted
    // to the field.
    PeekMessageW(&queued, GetParent(field), WM_CHAR, WM_CHAR, PM_REMOVE);
    SendMessageW(field, WM_CHAR, VK_BACK, keyData);
}

void SendKeyToBar(HWND box, UINT message, WPARAM key) {
    // Lives only while the message is being sent, so the receiver must not keep the pointer.
    const IconBarEditKey released = {box, static_cast<UINT>(key)};
    SendMessageW(GetParent(box), message, static_cast<WPARAM>(GetDlgCtrlID(box)), reinterpret_cast<LPARAM>(&released));
}

LRESULT FieldProcedure(UINT keyMessage, HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    // Keeps the dialog manager from taking Tab, Enter and Escape for itself.
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
    const bool isKey = message == WM_KEYDOWN || message == WM_KEYUP;
    // These three keys have the same codes as their characters, so one test serves both kinds of
    // message. The press and the character are swallowed and only the release is reported, so a
    // key held down counts once.
    if ((isKey || message == WM_CHAR) && IsBarKey(wParam)) {
        if (message == WM_KEYUP) SendKeyToBar(GetParent(field), keyMessage, wParam);
        return 0;
    }
    if (message == WM_KEYDOWN && wParam == VK_BACK) {
        DeleteBackward(field, lParam);
        return 0;
    }
    if (isKey) TrackArrowKey(GetParent(field), message, wParam);
    return CallWindowProcW(plainField, field, message, wParam, lParam);
}

// Null until SubclassBoxParts has set the property, and again after WM_NCDESTROY.
FontListCtx* ListOf(HWND window) {
    return static_cast<FontListCtx*>(GetPropW(window, kLoParamProperty));
}

// The length of a name, which is also copied when there is a buffer.
LRESULT ReadName(const FontListCtx* list, WPARAM index, wchar_t* buffer) {
    if (!list) return 0;
    const FontNameEntry* face = list->NameAt(static_cast<int>(index));
    if (!face) return LB_ERR;
    const std::wstring_view name = TextIn(face->Name);
    // The message carries no buffer size, so the caller must provide the length and one more: 6
    // characters for "Arial".
    if (buffer) CopyTruncated({buffer, name.size() + 1}, name);
    return std::ssize(name);
}

// A find also makes the face the current one; a miss leaves the current face as it was. The name
// must match in full for either find message.
LRESULT FindName(FontListCtx* list, const wchar_t* name) {
    if (!list) return 0;
    const int index = FontListFindName(*list, name);
    if (index != kNoItem) list->CurrentName = index;
    return index;
}

}  // namespace

COMBOBOXINFO PartsOf(HWND box) {
    COMBOBOXINFO parts = {};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(box, &parts);
    return parts;
}

// Call once for a pair of boxes. A second call would take the hooks themselves for the plain
// procedures, and they would then call themselves without end.
void SubclassBoxParts(HWND nameBox, HWND sizeBox, FontListCtx& list) {
    const COMBOBOXINFO nameParts = PartsOf(nameBox);
    plainField = Subclass(nameParts.hwndItem, WLIconNameComboWndFn);
    // The result is not needed: both fields are edit controls, so plainField serves the two of
    // them.
    Subclass(PartsOf(sizeBox).hwndItem, WLIconSizeComboWndFn);
    plainList = Subclass(nameParts.hwndList, WLIconNameListWndFn);
    SetPropW(nameParts.hwndList, kLoParamProperty, &list);
}

LRESULT CALLBACK WLIconNameComboWndFn(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    return FieldProcedure(IBM_NAMEEDITKEY, field, message, wParam, lParam);
}

LRESULT CALLBACK WLIconSizeComboWndFn(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    return FieldProcedure(IBM_SIZEEDITKEY, field, message, wParam, lParam);
}

LRESULT CALLBACK WLIconNameListWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* text = reinterpret_cast<wchar_t*>(lParam);
    switch (message) {
    case LB_GETTEXT: return text ? ReadName(ListOf(window), wParam, text) : 0;
    case LB_GETTEXTLEN: return ReadName(ListOf(window), wParam, nullptr);
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        if (text) return FindName(ListOf(window), text);
        break;
    case WM_NCDESTROY: RemovePropW(window, kLoParamProperty); break;
    }
    return CallWindowProcW(plainList, window, message, wParam, lParam);
}
