#include "view/field_editor_window.h"

#include "base/user.h"
#include "view/engine_window.h"

namespace {

// Ctrl+S, which stores the edit.
constexpr WPARAM kStoreCharacter = 19;

bool EndsEdit(UINT message, WPARAM wParam) {
    if (message == WM_CHAR) return wParam == kStoreCharacter;
    if (message != WM_KEYDOWN && message != WM_KEYUP) return false;
    return wParam == VK_ESCAPE || wParam == VK_TAB || (wParam == VK_RETURN && !IsKeyDown(VK_CONTROL));
}

}  // namespace

// The owner takes the keys that end an edit. It gets their release as well, since what it holds back while such a key
// is down is sent when the key comes up.
LRESULT CALLBACK ProtectEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!EndsEdit(message, wParam)) return WordloomWndFn(window, message, wParam, lParam);
    SendMessageW(GetParent(window), message, wParam, lParam);
    return 0;
}
