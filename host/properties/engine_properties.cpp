// The properties that the engine keeps: each is read back from it on every query.
#include "host/properties/properties.h"
#include "host/properties/property_access.h"
#include "include/engine/field_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/undo_messages.h"
#include "include/host_grid.h"
#include "include/tool_messages.h"

namespace {

enum class ValueKind { Switch, Number };

struct EngineSetting {
    UINT Get;
    UINT Set;  // takes the value in wParam
    ValueKind Kind;
};

constexpr EngineSetting kWordWrap{WLM_GETWORDWRAP, WLM_SETWORDWRAP, ValueKind::Switch};
constexpr EngineSetting kReturnsVisible{WLM_GETRETURNSVISIBLE, WLM_SETRETURNSVISIBLE, ValueKind::Switch};
constexpr EngineSetting kSpacesVisible{WLM_GETSPACESVISIBLE, WLM_SETSPACESVISIBLE, ValueKind::Switch};
constexpr EngineSetting kTabsVisible{WLM_GETTABSVISIBLE, WLM_SETTABSVISIBLE, ValueKind::Switch};
constexpr EngineSetting kFieldsVisible{WLM_GETFIELDSVISIBLE, WLM_SETFIELDSVISIBLE, ValueKind::Switch};
constexpr EngineSetting kFieldNamesVisible{WLM_GETFIELDNAMESVISIBLE, WLM_SETFIELDNAMESVISIBLE, ValueKind::Switch};
constexpr EngineSetting kPictureFrame{WLM_GETPICTFRAME, WLM_SETPICTFRAME, ValueKind::Switch};
constexpr EngineSetting kModified{WLM_GETMODIFIED, WLM_SETMODIFIED, ValueKind::Switch};
constexpr EngineSetting kUndoDepth{WLM_GETUNDODEPTH, WLM_SETUNDODEPTH, ValueKind::Number};

int AccessEngine(HWND window, LPARAM& value, PropertyAccess access, const EngineSetting& setting) {
    return WithControl(window, [&](const RtcControl& control) {
        if (access == PropertyAccess::Get) {
            value = SendMessageW(control.Engine, setting.Get, 0, 0);
            return;
        }
        const auto sent = setting.Kind == ValueKind::Switch ? AsSwitch(value) : static_cast<WPARAM>(value);
        SendMessageW(control.Engine, setting.Set, sent, 0);
    });
}

}  // namespace

int RtcAttrWordWrap(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessEngine(control, value, access, kWordWrap);
}

int RtcAttrReturnsVisible(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessEngine(control, value, access, kReturnsVisible);
}

int RtcAttrSpacesVisible(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessEngine(control, value, access, kSpacesVisible);
}

int RtcAttrTabsVisible(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessEngine(control, value, access, kTabsVisible);
}

int RtcAttrInputFieldsVisible(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessEngine(control, value, access, kFieldsVisible);
}

int RtcAttrInputFieldNamesVisible(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessEngine(control, value, access, kFieldNamesVisible);
}

int RtcAttrPictureFrame(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessEngine(control, value, access, kPictureFrame);
}

int RtcAttrModified(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessEngine(control, value, access, kModified);
}

// The engine keeps at least one record, whatever it is given.
int RtcAttrUndoDepth(HWND control, LPARAM& value, PropertyAccess access) {
    return AccessEngine(control, value, access, kUndoDepth);
}

int RtcAttrInputFieldBackColor(HWND window, LPARAM& value, PropertyAccess access) {
    return WithControl(window, [&](const RtcControl& control) {
        if (access == PropertyAccess::Get) {
            value = SendMessageW(control.Engine, WLM_GETFIELDBACKCOLOR, 0, 0);
            return;
        }
        SendMessageW(control.Engine, WLM_SETFIELDBACKCOLOR, 0, value);
        if (!control.Gone()) SendMessageW(control.Engine, WLM_SETFIELDSVISIBLE, TRUE, 0);
    });
}

// The engine says whether the document may be changed; the control keeps the flag to answer with.
int RtcAttrDisplayOnly(HWND window, LPARAM& value, PropertyAccess access) {
    return WithControl(window, [&](RtcControl& control) {
        if (access == PropertyAccess::Get) {
            value = control.Options.Has(ControlFlag::DisplayOnly);
            return;
        }
        SendMessageW(control.Engine, WLM_SETREADONLY, AsSwitch(value), 0);
        control.Options.Set(ControlFlag::DisplayOnly, value != 0);
    });
}

// A unit other than 1000 or 2540 goes on unchanged: the engine and the bars judge it.
int RtcAttrUnit(HWND window, LPARAM& value, PropertyAccess access) {
    return WithControl(window, [&](const RtcControl& control) {
        if (access == PropertyAccess::Get) {
            value = SendMessageW(control.Engine, WLM_GETUNITS, 0, 0);
            return;
        }
        const auto unit = static_cast<WPARAM>(value);
        SendMessageW(control.Engine, WLM_SETUNITS, unit, 0);
        if (!control.Gone() && control.TabBar) SendMessageW(control.TabBar, TAM_SETUNIT, unit, 0);
        if (!control.Gone() && control.Ruler) SendMessageW(control.Ruler, RLM_SETUNIT, unit, 0);
        if (!control.Gone() && control.Options.Has(ControlFlag::Embedded)) {
            HostGridSetUnits(control.Window, static_cast<int>(value));
        }
    });
}
