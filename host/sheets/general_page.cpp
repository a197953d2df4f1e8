#include "host/sheets/general_page.h"

#include <array>

#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/sheets/page_frame.h"
#include "include/control_messages.h"
#include "resources/control_page_ids.h"

namespace {

constexpr u16 kInch = 1000;
constexpr u16 kCentimeter = 2540;

// Help topic of the page.
constexpr u32 kGeneralHelp = 247;

// The switches that the page shows as check boxes. InputFieldsVisible has none: the page leaves it as it was.
constexpr std::array kSwitchBoxes = {
    GeneralSwitch{IDC_GENERAL_HEADERFOOTER, &PropPageData::HeaderFooter},
    GeneralSwitch{IDC_GENERAL_DISPLAYONLY, &PropPageData::DisplayOnly},
    GeneralSwitch{IDC_GENERAL_POPMENU, &PropPageData::PopMenu},
    GeneralSwitch{IDC_GENERAL_PICTUREFRAME, &PropPageData::PictureFrame},
    GeneralSwitch{IDC_GENERAL_WORDWRAP, &PropPageData::WordWrap},
    GeneralSwitch{IDC_GENERAL_TOOLBAR, &PropPageData::ToolBar},
    GeneralSwitch{IDC_GENERAL_TABBAR, &PropPageData::TabBar},
    GeneralSwitch{IDC_GENERAL_RULERBAR, &PropPageData::RulerBar},
    GeneralSwitch{IDC_GENERAL_FIELDNAMES, &PropPageData::FieldNamesVisible},
    GeneralSwitch{IDC_GENERAL_RETURNS, &PropPageData::ReturnsVisible},
    GeneralSwitch{IDC_GENERAL_TABS, &PropPageData::TabsVisible},
    GeneralSwitch{IDC_GENERAL_SPACES, &PropPageData::SpacesVisible},
};

// The properties written back at run time, in the order the control takes them.
constexpr std::array kSwitchWrites = {
    GeneralSwitch{RCP_WORDWRAP, &PropPageData::WordWrap},
    GeneralSwitch{RCP_POPMENU, &PropPageData::PopMenu},
    GeneralSwitch{RCP_DISPLAYONLY, &PropPageData::DisplayOnly},
    GeneralSwitch{RCP_PICTUREFRAME, &PropPageData::PictureFrame},
    GeneralSwitch{RCP_HEADERFOOTER, &PropPageData::HeaderFooter},
    GeneralSwitch{RCP_INPUTFIELDNAMESVISIBLE, &PropPageData::FieldNamesVisible},
    GeneralSwitch{RCP_INPUTFIELDSVISIBLE, &PropPageData::FieldsVisible},
    GeneralSwitch{RCP_TABSVISIBLE, &PropPageData::TabsVisible},
    GeneralSwitch{RCP_SPACESVISIBLE, &PropPageData::SpacesVisible},
    GeneralSwitch{RCP_RETURNSVISIBLE, &PropPageData::ReturnsVisible},
};
constexpr std::array kBarWrites = {
    GeneralSwitch{RCP_RULERBAR, &PropPageData::RulerBar},
    GeneralSwitch{RCP_TABBAR, &PropPageData::TabBar},
    GeneralSwitch{RCP_TOOLBAR, &PropPageData::ToolBar},
};

bool IsColorList(UINT item) {
    return item == IDC_GENERAL_BACKCOLOR || item == IDC_GENERAL_FIELDCOLOR;
}

void FillGeneral(HWND page, PropPageData& data) {
    for (const GeneralSwitch& box : kSwitchBoxes)
        CheckDlgButton(page, box.Id, data.*box.Field ? BST_CHECKED : BST_UNCHECKED);
    // The panes are made with the control, so at run time they stay as they are.
    if (data.RunTime) EnableWindow(GetDlgItem(page, IDC_GENERAL_HEADERFOOTER), FALSE);
    CheckDlgButton(page, data.Unit == kInch ? IDC_GENERAL_INCH : IDC_GENERAL_CENTIMETER, BST_CHECKED);
    HostShrColorComboFill(data.HelpContext, GetDlgItem(page, IDC_GENERAL_FIELDCOLOR), data.FieldBackColor, 0);
    HostShrColorComboFill(data.HelpContext, GetDlgItem(page, IDC_GENERAL_BACKCOLOR), data.BackColor, 0);
}

// The colour of the list's selection; without one the colour stays.
void ReadColor(HWND page, int item, COLORREF& color) {
    const LRESULT chosen = SendDlgItemMessageW(page, item, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR) return;
    color = static_cast<COLORREF>(SendDlgItemMessageW(page, item, CB_GETITEMDATA, chosen, 0));
}

bool ReadGeneral(HWND page, PropPageData& data) {
    for (const GeneralSwitch& box : kSwitchBoxes) data.*box.Field = IsDlgButtonChecked(page, box.Id) == BST_CHECKED;
    data.Unit = IsDlgButtonChecked(page, IDC_GENERAL_INCH) == BST_CHECKED ? kInch : kCentimeter;
    ReadColor(page, IDC_GENERAL_BACKCOLOR, data.BackColor);
    ReadColor(page, IDC_GENERAL_FIELDCOLOR, data.FieldBackColor);
    if (!data.RunTime) {
        const ControlHold control(data.Control);
        if (control) RtcDesignerCall<DesignerEntry::SetNeedSave>(*control);
    }
    return true;
}

// The colour lists are drawn by the host; the host also hears of both messages as it hears of commands.
void OtherGeneral(HWND page, PropPageData&, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_MEASUREITEM && message != WM_DRAWITEM) return;
    if (!IsColorList(static_cast<UINT>(wParam))) return;
    if (message == WM_DRAWITEM) HostShrColorComboDraw(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    HostShrPageCommand(page, message, wParam, lParam);
}

constexpr PageKind kGeneralPage = {
    .HelpTopic = kGeneralHelp,
    .Update = &PropPageData::GeneralUpdate,
    .Fill = FillGeneral,
    .ReadBack = ReadGeneral,
    .Command = nullptr,
    .Other = OtherGeneral,
};

// The host may take the control down in what a property sets off; the rest is then not sent.
void Send(const RtcControl& control, UINT property, LPARAM value) {
    if (!control.Gone()) SendMessageW(control.Window, RCM_SETPROPERTY, property, value);
}

void UpdateRunning(const RtcControl& control, const PropPageData& data) {
    for (const GeneralSwitch& write : kSwitchWrites) Send(control, write.Id, data.*write.Field);
    Send(control, RCP_UNIT, static_cast<i16>(data.Unit));
    Send(control, RCP_BACKCOLOR, static_cast<LPARAM>(data.BackColor));
    Send(control, RCP_INPUTFIELDBACKCOLOR, static_cast<LPARAM>(data.FieldBackColor));
    for (const GeneralSwitch& write : kBarWrites) Send(control, write.Id, data.*write.Field);
}

void UpdateDesigner(const RtcControl& control, const PropPageData& data) {
    RtcDesignerCall<DesignerEntry::GeneralUpdate>(
        control, data.WordWrap, data.PopMenu, data.HeaderFooter, data.FieldNamesVisible, data.FieldsVisible,
        data.TabsVisible, data.PictureFrame, data.SpacesVisible, data.ReturnsVisible, data.RulerBar, data.TabBar,
        data.ToolBar, data.DisplayOnly, static_cast<int>(data.Unit), data.FieldBackColor, data.BackColor);
}

}  // namespace

INT_PTR CALLBACK RTC_DlgGeneralProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    // The lists measure their items as the page is made, before it has its data.
    if (message == WM_MEASUREITEM && IsColorList(static_cast<UINT>(wParam)))
        HostShrColorComboMeasure(page, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    return RtcPageProcedure(kGeneralPage, page, message, wParam, lParam);
}

int WINAPI RTC_GeneralUpdate(void* parameter) {
    auto& data = *static_cast<PropPageData*>(parameter);
    data.Applied = TRUE;
    const ControlHold control(data.Control);
    if (!control) return 1;
    if (data.RunTime)
        UpdateRunning(*control, data);
    else
        UpdateDesigner(*control, data);
    return 1;
}
