// The host's Pointer page: the name of the mouse pointer in a HostPointerPageBlock, chosen from the names the
// control knows or typed.
#include <windows.h>

#include <commctrl.h>

#include "base/text.h"
#include "include/host_shared.h"
#include "standin/shared/page_ids.h"
#include "standin/shared/sheet_pages.h"

namespace {

constexpr const wchar_t* kPointerNames[] = {
    L"ARROW!",    L"BEAM!",   L"CROSS!",  L"HOURGLASS!", L"IBEAM!",       L"ICON!", L"SIZE!", L"SIZENWSE!",
    L"SIZENESW!", L"SIZEWE!", L"SIZENS!", L"UPARROW!",   L"APPSTARTING!", L"HELP!", L"NO!",   L"HYPERLINK!",
};

void Fill(HWND page, void* parameter) {
    const auto& block = *static_cast<const HostPointerPageBlock*>(parameter);
    const HWND combo = GetDlgItem(page, IDC_HOST_POINTER_NAME);
    // Leaves room for the terminator, so the buffer of the same length in ReadBack holds whatever
    // can be typed.
    SendMessageW(combo, CB_LIMITTEXT, kHostPointerNameLength - 1, 0);
    for (const wchar_t* name : kPointerNames) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // The list finds a name whatever its case.
    const auto index =
        SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(block.Name));
    // The position comes from the search and not from the order of kPointerNames, so it also holds
    // in a combo that sorts. A block holding "arrow!" selects and shows "ARROW!", and that
    // spelling is what a later Apply reads back.
    if (index != CB_ERR) {
        SendMessageW(combo, CB_SETCURSEL, index, 0);
    } else {
        // A name outside the list is shown as typed text, so opening the page does not lose it.
        SetWindowTextW(combo, block.Name);
    }
}

void ReadBack(HWND page, void* parameter) {
    auto& block = *static_cast<HostPointerPageBlock*>(parameter);
    wchar_t name[kHostPointerNameLength]{};
    GetDlgItemTextW(page, IDC_HOST_POINTER_NAME, name, kHostPointerNameLength);
    CopyTruncated(block.Name, name);
}

HostPageUpdate UpdateOf(const void* block) {
    return static_cast<const HostPointerPageBlock*>(block)->Update;
}

// Without a Valid function any text is accepted, an empty one included. Naming the combo makes
// typing count as a change; otherwise Apply would skip ReadBack for a name that was only typed.
constexpr HostPageKind kPointerPage{Fill, nullptr, ReadBack, UpdateOf, IDC_HOST_POINTER_NAME};

}  // namespace

extern "C" INT_PTR CALLBACK HostShrPointerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunHostPage(kPointerPage, page, message, wParam, lParam);
}
