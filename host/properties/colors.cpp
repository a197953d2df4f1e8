// The host's colour values, and the control's background colour.
#include <algorithm>

#include "host/properties/properties.h"
#include "host/properties/property_access.h"
#include "include/engine/pane_messages.h"

namespace {

// A host colour names a system colour by one of its high bits; the first of these that is set wins.
struct SystemColorBit {
    u32 Bit;
    int Index;
};

constexpr SystemColorBit kSystemColorBits[] = {
    {1U << 30, COLOR_WINDOW},
    {1U << 25, COLOR_WINDOWTEXT},
    {1U << 28, COLOR_APPWORKSPACE},
    {1U << 26, COLOR_BTNFACE},
};

// With this bit the low four bits are the index of the system colour.
constexpr u32 kIndexedSystemColor = 1U << 27;
constexpr u32 kSystemColorIndexMask = 0xF;
constexpr u32 kRgbMask = 0xFFFFFF;

void Repaint(HWND window) {
    if (window) InvalidateRect(window, nullptr, TRUE);
}

// The engine asks for the brush each time it paints its background; the panes ask through it.
void SetBackground(RtcControl& control, COLORREF color) {
    if (control.Background) DeleteObject(control.Background);
    control.Background = CreateSolidBrush(color);
    control.BackColor = color;
    Repaint(control.Engine);
    if (SendMessageW(control.Engine, WLM_ISHEADERFOOTERACTIVE, 0, 0) && !control.Gone()) {
        const ControlPaneWindows panes = ControlPanes(control);
        Repaint(panes.Header);
        Repaint(panes.Footer);
    }
    if (!control.Gone()) UpdateWindow(control.Engine);
}

}  // namespace

COLORREF RtcMapSysColor(u32 hostColor) {
    const auto named =
        std::ranges::find_if(kSystemColorBits, [&](const SystemColorBit& row) { return (hostColor & row.Bit) != 0; });
    if (named != std::end(kSystemColorBits)) return GetSysColor(named->Index);
    if (hostColor & kIndexedSystemColor) return GetSysColor(static_cast<int>(hostColor & kSystemColorIndexMask));
    return hostColor & kRgbMask;
}

int RtcAttrBackColor(HWND window, LPARAM& value, PropertyAccess access) {
    return WithControl(window, [&](RtcControl& control) {
        if (access == PropertyAccess::Get) {
            value = static_cast<LPARAM>(control.BackColor);
        } else {
            SetBackground(control, static_cast<COLORREF>(value));
        }
    });
}
