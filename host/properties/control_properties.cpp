// The properties that the control keeps itself, or that are the presence of a child window.
#include "base/text.h"
#include "host/control/layout.h"
#include "host/properties/properties.h"
#include "host/properties/property_access.h"

namespace {

int AccessFlag(HWND window, LPARAM& value, PropertyAccess access, ControlFlag flag) {
    return WithControl(window, [&](RtcControl& control) {
        if (access == PropertyAccess::Get) {
            value = control.Options.Has(flag);
        } else {
            control.Options.Set(flag, value != 0);
        }
    });
}

// The engine is given its whole style again, as at creation, and takes the new frame at once.
void ApplyScrollBars(const RtcControl& control) {
    SetWindowLongPtrW(control.Engine, GWL_STYLE, static_cast<LONG_PTR>(ControlEngineStyle(control)));
    if (control.Gone()) return;
    constexpr UINT kFrameOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    SetWindowPos(control.Engine, nullptr, 0, 0, 0, 0, kFrameOnly);
}

int AccessScrollBar(HWND window, LPARAM& value, PropertyAccess access, ControlFlag bar) {
    return WithControl(window, [&](RtcControl& control) {
        if (access == PropertyAccess::Get) {
            value = control.Options.Has(bar);
            return;
        }
        control.Options.Set(bar, value != 0);
        ApplyScrollBars(control);
    });
}

int AccessToolWindow(HWND window, LPARAM& value, PropertyAccess access, ToolWindow which) {
    return WithControl(window, [&](RtcControl& control) {
        if (access == PropertyAccess::Get) {
            value = RtcHasToolWindow(control, which);
        } else {
            RtcShowToolWindow(control, which, value != 0);
        }
    });
}

i32* MarginOf(RtcPrintSpec& print, MarginIndex index) {
    switch (index) {
    case MarginIndex::Right: return &print.MarginRight;
    case MarginIndex::Left: return &print.MarginLeft;
    case MarginIndex::Top: return &print.MarginTop;
    case MarginIndex::Bottom: return &print.MarginBottom;
    }
    return nullptr;
}

}  // namespace

int RtcAttrPopMenu(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessFlag(control, value, access, ControlFlag::PopMenu);
}

// The panes are made with the engine, so a set changes nothing.
int RtcAttrHeaderFooter(HWND window, LPARAM& value, PropertyAccess access) {
    return WithControl(window, [&](const RtcControl& control) {
        if (access == PropertyAccess::Get) value = ControlPanes(control).Header != nullptr;
    });
}

int RtcAttrHScrollBar(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessScrollBar(control, value, access, ControlFlag::HScrollBar);
}

int RtcAttrVScrollBar(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessScrollBar(control, value, access, ControlFlag::VScrollBar);
}

int RtcAttrTabBar(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessToolWindow(control, value, access, ToolWindow::TabBar);
}

int RtcAttrRulerBar(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessToolWindow(control, value, access, ToolWindow::Ruler);
}

int RtcAttrToolBar(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessToolWindow(control, value, access, ToolWindow::IconBar);
}

// The print settings' margins; the screen keeps its own until the next print or preview.
int RtcAttrMargin(HWND window, LPARAM& value, MarginIndex index, PropertyAccess access) {
    return WithControl(window, [&](RtcControl& control) {
        i32* margin = MarginOf(control.Print, index);
        if (!margin) return;
        if (access == PropertyAccess::Get) {
            value = *margin;
        } else {
            *margin = static_cast<i32>(value);
        }
    });
}

// The name the spooler shows for the control's print jobs. A copy that memory refuses keeps the old name.
int RtcAttrDocumentName(HWND window, std::span<wchar_t> text, PropertyAccess access) {
    return WithControl(window, [&](RtcControl& control) {
        wchar_t*& name = control.Print.DocumentName;
        if (access == PropertyAccess::Get) {
            CopyTruncated(text, name ? name : L"");
            return;
        }
        wchar_t* copy = HostShrStrDup(control.Context, text.empty() ? L"" : text.data(), control.Pool);
        if (!copy) return;
        if (name) HostShrFree(control.Context, name);
        name = copy;
    });
}
