// Property sheets and the services of their pages, and the host's lists.
//
// The stand-in watches each sheet it runs by subclassing it: it learns there whether the sheet was closed with OK,
// and when a page is told unchanged (PSM_UNCHANGED), it forgets that page's changes.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/module.h"
#include "standin/shared/sheet_pages.h"
#include "standin/shared/state.h"

namespace {

constexpr UINT_PTR kSheetSubclass = 1;

// One sheet that HostShrPropertySheet runs.
struct RunningSheet {
    PFNPROPSHEETCALLBACK OwnCallback = nullptr;  // the caller's, called as well
    bool Confirmed = false;                      // the last button that closes was OK
};

// The innermost sheet being run, and those around it. Sheets run on one thread.
std::vector<RunningSheet*> running;

// What the stand-in keeps of one page.
struct PageState {
    void* Parameter = nullptr;
    bool Changed = false;
};
std::unordered_map<HWND, PageState> pages;

UINT HookMessage() {
    static const UINT message = RegisterWindowMessageW(L"HostShrSheetHook");
    return message;
}

// A hook that leaves the sheet open would leave the test waiting for a person: the sheet is cancelled then.
void RunHook(HWND sheet) {
    const auto hook = std::exchange(cues.SheetHook, nullptr);
    void* context = std::exchange(cues.SheetHookContext, nullptr);
    if (!hook) return;
    hook(sheet, context);
    if (IsWindow(sheet) && PropSheet_GetCurrentPageHwnd(sheet)) PropSheet_PressButton(sheet, PSBTN_CANCEL);
}

void Closing(RunningSheet& state, int button) {
    if (button == IDOK) state.Confirmed = true;
    if (button == IDCANCEL) state.Confirmed = false;
}

LRESULT CALLBACK SheetProcedure(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto& state = *reinterpret_cast<RunningSheet*>(data);
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0 || HIWORD(wParam) == BN_CLICKED) Closing(state, LOWORD(wParam));
        break;
    case PSM_PRESSBUTTON:
        if (wParam == PSBTN_OK) Closing(state, IDOK);
        if (wParam == PSBTN_CANCEL) Closing(state, IDCANCEL);
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) Closing(state, IDCANCEL);
        break;
    case PSM_UNCHANGED:
        if (const auto page = pages.find(reinterpret_cast<HWND>(wParam)); page != pages.end())
            page->second.Changed = false;
        break;
    case WM_NCDESTROY: RemoveWindowSubclass(sheet, SheetProcedure, kSheetSubclass); break;
    default:
        if (message == HookMessage()) {
            RunHook(sheet);
            return 0;
        }
    }
    return DefSubclassProc(sheet, message, wParam, lParam);
}

void Watch(HWND sheet) {
    if (running.empty() || !sheet) return;
    // Subclassing again with the same procedure only sets the data again.
    SetWindowSubclass(sheet, SheetProcedure, kSheetSubclass, reinterpret_cast<DWORD_PTR>(running.back()));
}

int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM lParam) {
    if (message == PSCB_INITIALIZED) {
        Watch(sheet);
        // Posted, so that the hook runs once the sheet and its first page are up.
        if (cues.SheetHook) PostMessageW(sheet, HookMessage(), 0, 0);
    }
    const PFNPROPSHEETCALLBACK own = running.empty() ? nullptr : running.back()->OwnCallback;
    return own ? own(sheet, message, lParam) : 0;
}

}  // namespace

void MarkPageChanged(HWND page) {
    const auto state = pages.find(page);
    if (state == pages.end()) return;
    state->second.Changed = true;
    SendMessageW(GetParent(page), PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0);
}

extern "C" {

INT_PTR WINAPI HostShrPropertySheet(PROPSHEETHEADERW* header) {
    if (!header || header->dwSize < PROPSHEETHEADERW_V1_SIZE) return -1;
    PROPSHEETHEADERW copy{};
    std::memcpy(&copy, header, std::min<size_t>(header->dwSize, sizeof(copy)));
    RunningSheet state;
    if (copy.dwFlags & PSH_USECALLBACK) state.OwnCallback = copy.pfnCallback;
    copy.dwFlags |= PSH_USECALLBACK;
    copy.pfnCallback = SheetCallback;
    copy.dwFlags &= ~static_cast<DWORD>(PSH_MODELESS);
    running.push_back(&state);
    const INT_PTR result = PropertySheetW(&copy);
    running.pop_back();
    if (result < 0) return -1;
    return state.Confirmed ? 1 : 0;
}

void* WINAPI HostShrPageAttach(HWND page, void* parameter) {
    if (!page) return nullptr;
    pages[page] = PageState{parameter, false};
    Watch(GetParent(page));
    return parameter;
}

void* WINAPI HostShrPageGetData(HWND page) {
    const auto state = pages.find(page);
    return state == pages.end() ? nullptr : state->second.Parameter;
}

// What a page's controls do while it is being filled is no change of the user's. A page that goes is forgotten.
void WINAPI HostShrPageRelease(HWND page, UINT message) {
    const auto state = pages.find(page);
    if (state == pages.end()) return;
    if (message == WM_INITDIALOG) state->second.Changed = false;
    if (message == WM_DESTROY || message == WM_NCDESTROY) pages.erase(state);
}

void WINAPI HostShrPageCommand(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND || lParam == 0) return;
    const WORD code = HIWORD(wParam);
    if (code == EN_CHANGE || code == BN_CLICKED || code == CBN_SELCHANGE) MarkPageChanged(page);
}

BOOL WINAPI HostShrPageCanApply(HWND page) {
    const auto state = pages.find(page);
    return state != pages.end() && state->second.Changed;
}

HINSTANCE WINAPI HostShrPageModule() {
    return ThisModule();
}

void WINAPI HostShrPrepareString(wchar_t* text) {
    if (!text) return;
    size_t length = std::wcslen(text);
    while (length > 0 && std::iswspace(text[length - 1])) --length;
    text[length] = L'\0';
}

HostList* WINAPI HostShrListCreate(HostContext* context, HostPool* pool) {
    auto* list = static_cast<HostList*>(HostShrAlloc(context, sizeof(HostList), pool));
    if (!list) return nullptr;
    *list = HostList{nullptr, nullptr, context, pool};
    return list;
}

BOOL WINAPI HostShrListAppend(HostList* list, void* entry) {
    if (!list) return FALSE;
    auto* node = static_cast<HostListNode*>(HostShrAlloc(list->Context, sizeof(HostListNode), list->Pool));
    if (!node) return FALSE;
    *node = HostListNode{nullptr, entry};
    if (list->Last) {
        list->Last->Next = node;
    } else {
        list->First = node;
    }
    list->Last = node;
    return TRUE;
}
}
