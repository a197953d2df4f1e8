#include "host/control/file_dialog.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "include/host_shared.h"
#include "resources/control_menu_ids.h"

namespace {

constexpr size_t kFilterLength = 128;
constexpr size_t kTitleLength = 64;
constexpr wchar_t kStartPattern[] = L"*.rtf";
constexpr wchar_t kDefaultExtension[] = L"rtf";

// The request without the fields that later versions of the dialog added: 76 bytes in the 32-bit build.
const auto kRequestSize = static_cast<DWORD>(OPENFILENAME_SIZE_VERSION_400W);

// The string resource's fields are separated by tabs, which become the terminators that the dialog expects.
std::array<wchar_t, kFilterLength> LoadFilter(HINSTANCE instance) {
    std::array<wchar_t, kFilterLength> filter{};
    LoadStringW(instance, IDS_CONTROL_FILE_FILTER, filter.data(), static_cast<int>(filter.size()));
    std::ranges::replace(filter, L'\t', L'\0');
    return filter;
}

}  // namespace

int RtcFileDialog(HINSTANCE instance, HWND owner, std::span<wchar_t> path) {
    const std::array<wchar_t, kFilterLength> filter = LoadFilter(instance);
    std::array<wchar_t, kTitleLength> title{};
    LoadStringW(instance, IDS_CONTROL_FILE_TITLE, title.data(), static_cast<int>(title.size()));
    std::array<wchar_t, kFileDialogPathLength> file{};
    CopyTruncated(file, kStartPattern);
    std::array<wchar_t, kFileDialogPathLength> fileTitle{};
    OPENFILENAMEW request{
        .lStructSize = kRequestSize,
        .hwndOwner = owner,
        .hInstance = instance,
        .lpstrFilter = filter.data(),
        .lpstrFile = file.data(),
        .nMaxFile = static_cast<DWORD>(file.size()),
        .lpstrFileTitle = fileTitle.data(),
        .nMaxFileTitle = static_cast<DWORD>(fileTitle.size()),
        .lpstrInitialDir = kStartPattern,
        .lpstrTitle = title.data(),
        .Flags = OFN_ENABLEHOOK | OFN_EXTENSIONDIFFERENT,
        .lpstrDefExt = kDefaultExtension,
        .lpfnHook = RtcFileDlgHook,
    };
    if (!HostShrFileDialog(&request)) return 0;
    CopyTruncated(path, TextIn(file));
    return 1;
}

UINT_PTR CALLBACK RtcFileDlgHook(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) HostShrDialogInit(dialog);
    return 0;
}

void RtcFileExt(std::wstring_view name, std::span<wchar_t, kFileExtLength> extension) {
    // A dot in a folder's name is not the file's.
    const size_t folder = name.find_last_of(L"\\/");
    const size_t dot = name.find_last_of(L'.');
    const bool hasDot = dot != std::wstring_view::npos && (folder == std::wstring_view::npos || dot > folder);
    CopyTruncated(extension, hasDot ? name.substr(dot + 1) : std::wstring_view());
}
