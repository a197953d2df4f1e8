// The control window's size, its background and the property messages.
#include "include/engine/view_messages.h"

#include <algorithm>

#include "host/control/control.h"
#include "host/control/layout.h"
#include "host/control/window_proc.h"
#include "host/properties/properties.h"
#include "include/control_events.h"
#include "include/control_messages.h"
#include "include/host_grid.h"

namespace {

// The report hears of the new size unless it refuses the size type.
void RaiseSize(const RtcControl& control, const ControlMessage& message) {
    if (!HostGridSetEventArg(control.Window, 0, static_cast<LPARAM>(message.WParam))) return;
    HostGridSetEventArg(control.Window, 1, LOWORD(message.LParam));
    HostGridSetEventArg(control.Window, 2, HIWORD(message.LParam));
    HostGridFireEvent(control.Window, RCE_SIZE);
}

LRESULT OnSize(RtcControl& control, const ControlMessage& message) {
    RtcLayout(control);
    if (!control.Gone()) RtcFollowWindowWidth(control);
    if (!control.Gone() && control.Options.Has(ControlFlag::Embedded)) RaiseSize(control, message);
    return 0;
}

// The engine asks with WM_CTLCOLOREDIT for the brush of its background, and its panes ask through it.
LRESULT OnBackground(RtcControl& control, const ControlMessage&) {
    return reinterpret_cast<LRESULT>(control.Background);
}

enum class ColorValue { Plain, HostColor };

struct PropertyRow {
    UINT Id;
    PropertyRoutine Routine;
    ColorValue Value = ColorValue::Plain;  // a host colour is mapped before it is set
};

constexpr PropertyRow kProperties[] = {
    {RCP_WORDWRAP, RtcAttrWordWrap},
    {RCP_RETURNSVISIBLE, RtcAttrReturnsVisible},
    {RCP_SPACESVISIBLE, RtcAttrSpacesVisible},
    {RCP_TABSVISIBLE, RtcAttrTabsVisible},
    {RCP_HEADERFOOTER, RtcAttrHeaderFooter},
    {RCP_INPUTFIELDSVISIBLE, RtcAttrInputFieldsVisible},
    {RCP_PICTUREFRAME, RtcAttrPictureFrame},
    {RCP_INPUTFIELDNAMESVISIBLE, RtcAttrInputFieldNamesVisible},
    {RCP_POPMENU, RtcAttrPopMenu},
    {RCP_UNIT, RtcAttrUnit},
    {RCP_BACKCOLOR, RtcAttrBackColor, ColorValue::HostColor},
    {RCP_INPUTFIELDBACKCOLOR, RtcAttrInputFieldBackColor, ColorValue::HostColor},
    {RCP_TABBAR, RtcAttrTabBar},
    {RCP_RULERBAR, RtcAttrRulerBar},
    {RCP_TOOLBAR, RtcAttrToolBar},
    {RCP_DISPLAYONLY, RtcAttrDisplayOnly},
};

const PropertyRow* PropertyOf(WPARAM id) {
    const auto row = std::ranges::find(kProperties, id, &PropertyRow::Id);
    return row == std::end(kProperties) ? nullptr : &*row;
}

// The answer means nothing.
LRESULT OnSetProperty(RtcControl& control, const ControlMessage& message) {
    const PropertyRow* row = PropertyOf(message.WParam);
    if (!row) return 0;
    LPARAM value = message.LParam;
    if (row->Value == ColorValue::HostColor) value = static_cast<LPARAM>(RtcMapSysColor(static_cast<u32>(value)));
    return row->Routine(control.Window, value, PropertyAccess::Set);
}

LRESULT OnGetProperty(RtcControl& control, const ControlMessage& message) {
    const PropertyRow* row = PropertyOf(message.WParam);
    return row ? RtcPropertyValue(control.Window, row->Routine) : 0;
}

constexpr ControlRow kViewMessages[] = {
    {WM_SIZE, OnSize},
    {WM_CTLCOLORMSGBOX, OnBackground},
    {WM_CTLCOLOREDIT, OnBackground},
    {RCM_SETPROPERTY, OnSetProperty},
    {RCM_GETPROPERTY, OnGetProperty},
};

}  // namespace

ControlFamily ControlViewMessages() {
    return kViewMessages;
}
