#include "host/control/designer_window.h"

#include <algorithm>
#include <array>

#include "host/control/control.h"
#include "include/control_messages.h"
#include "include/engine/text_messages.h"

namespace {

// The buffer that the string is loaded into, terminator included; a long name is cut to fit it.
constexpr size_t kStatusLength = 255;
constexpr WORD kDesignerNoticeId = 1;

}  // namespace

HWND RtcDesignerWindow(const RtcControl& control) {
    if (!control.Designer) return nullptr;
    const HWND parent = GetParent(control.Window);
    return parent ? GetParent(parent) : nullptr;
}

void RtcDesignerStatusText(const RtcControl& control, DesignerStatus status, std::wstring_view name) {
    const HWND designer = RtcDesignerWindow(control);
    if (!designer) return;
    std::array<wchar_t, kStatusLength> text{};
    const int loaded = std::max(
        0, LoadStringW(control.LibraryInstance, static_cast<UINT>(status), text.data(), static_cast<int>(text.size())));
    const size_t room = text.size() - 1 - static_cast<size_t>(loaded);
    const size_t copied = std::min(room, name.size());
    std::ranges::copy_n(name.begin(), static_cast<std::ptrdiff_t>(copied), text.begin() + loaded);
    text[static_cast<size_t>(loaded) + copied] = L'\0';
    SendMessageW(designer, HPM_STATUSTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
}

void RtcDesignerSelectionStatus(const RtcControl& control) {
    if (!control.Designer) return;
    const bool text = SendMessageW(control.Engine, WLM_CANCOPY, 0, 0) != 0;
    RtcDesignerStatusText(control, text ? DesignerStatus::Text : DesignerStatus::Nothing);
}

LRESULT RtcDesignerNotice(const RtcControl& control, WORD code) {
    const HWND designer = RtcDesignerWindow(control);
    if (!designer) return 0;
    return SendMessageW(designer, WM_COMMAND, MAKEWPARAM(kDesignerNoticeId, code),
                        reinterpret_cast<LPARAM>(control.Window));
}
