// The control's own sheet: General, the host's Pointer page and Print Specifications.
#include <algorithm>
#include <cwchar>

#include "base/scoped.h"
#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/sheets/general_page.h"
#include "host/sheets/pointer_page.h"
#include "host/sheets/print_spec_page.h"
#include "host/sheets/sheet_build.h"
#include "host/sheets/sheets.h"
#include "include/control_messages.h"
#include "include/host_grid.h"
#include "resources/control_page_ids.h"
#include "resources/sheet_ids.h"

namespace {

// The properties the General page shows, in the order they are asked for.
constexpr GeneralSwitch kSwitchReads[] = {
    {RCP_WORDWRAP, &PropPageData::WordWrap},
    {RCP_RETURNSVISIBLE, &PropPageData::ReturnsVisible},
    {RCP_SPACESVISIBLE, &PropPageData::SpacesVisible},
    {RCP_TABSVISIBLE, &PropPageData::TabsVisible},
    {RCP_HEADERFOOTER, &PropPageData::HeaderFooter},
    {RCP_INPUTFIELDSVISIBLE, &PropPageData::FieldsVisible},
    {RCP_PICTUREFRAME, &PropPageData::PictureFrame},
    {RCP_INPUTFIELDNAMESVISIBLE, &PropPageData::FieldNamesVisible},
    {RCP_POPMENU, &PropPageData::PopMenu},
    {RCP_DISPLAYONLY, &PropPageData::DisplayOnly},
    {RCP_TOOLBAR, &PropPageData::ToolBar},
    {RCP_TABBAR, &PropPageData::TabBar},
    {RCP_RULERBAR, &PropPageData::RulerBar},
};

LRESULT Property(const RtcControl& control, UINT property) {
    return control.Gone() ? 0 : SendMessageW(control.Window, RCM_GETPROPERTY, property, 0);
}

void TakePrintSpec(PropPageData& data, const RtcPrintSpec& spec) {
    if (spec.DocumentName) {
        const size_t length = std::min(wcslen(spec.DocumentName), kSheetDocumentNameLength - 1);
        std::copy_n(spec.DocumentName, length, data.DocumentName);
        data.DocumentName[length] = L'\0';
    }
    data.MarginLeft = spec.MarginLeft;
    data.MarginRight = spec.MarginRight;
    data.MarginTop = spec.MarginTop;
    data.MarginBottom = spec.MarginBottom;
    data.PaperSize = spec.PaperSize;
    data.PaperSource = spec.PaperSource;
    data.Orientation = static_cast<u16>(spec.Orientation);
    data.Prompt = static_cast<u16>(spec.PromptBeforePrinting);
}

void ReadRunning(const RtcControl& control, PropPageData& data) {
    for (const GeneralSwitch& read : kSwitchReads) data.*read.Field = Property(control, read.Id) != 0;
    data.Unit = static_cast<u16>(Property(control, RCP_UNIT));
    data.FieldBackColor = static_cast<COLORREF>(Property(control, RCP_INPUTFIELDBACKCOLOR));
    data.BackColor = static_cast<COLORREF>(Property(control, RCP_BACKCOLOR));
    if (!data.Embedded) {
        TakePrintSpec(data, control.Print);
        return;
    }
    RtcPrintSpec report{};
    if (HostGridGetPrintSpec(control.Window, &report)) TakePrintSpec(data, report);
}

void ReadDesigner(const RtcControl& control, PropPageData& data) {
    RtcDesignerCall<DesignerEntry::GeneralInit>(
        control, &data.WordWrap, &data.PopMenu, &data.HeaderFooter, &data.FieldNamesVisible, &data.FieldsVisible,
        &data.TabsVisible, &data.PictureFrame, &data.SpacesVisible, &data.ReturnsVisible, &data.RulerBar, &data.TabBar,
        &data.ToolBar, &data.DisplayOnly, &data.Unit, &data.FieldBackColor, &data.BackColor);
    RtcDesignerCall<DesignerEntry::PrintSpecInit>(control, static_cast<wchar_t*>(data.DocumentName), &data.MarginLeft,
                                                  &data.MarginRight, &data.MarginTop, &data.MarginBottom,
                                                  &data.Orientation, &data.PaperSize, &data.PaperSource, &data.Prompt);
    // The designer fills a name of 32 units; one that it left open is cut there.
    data.DocumentName[kSheetDocumentNameLength - 1] = L'\0';
}

int RunControlSheet(RtcControl& control) {
    PropPageData data{};
    RtcSheetBegin(control, data, IDD_GENERAL_PAGE, &PropPageData::GeneralUpdate, RTC_GeneralUpdate);
    data.PrintSpecUpdate = RTC_PrintSpecUpdate;
    data.BoundGrid = control.BoundGrid;
    data.Embedded = control.Options.Has(ControlFlag::Embedded);
    // The paper lists are made afresh each time the sheet opens; a pool of the sheet's own takes them down with it.
    HostPool* lists = HostShrCreatePool(control.Context);
    const Finally dropLists([&control, lists] {
        if (lists) HostShrDestroyPool(control.Context, lists);
    });
    if (lists) data.Pool = lists;
    if (data.RunTime)
        ReadRunning(control, data);
    else
        ReadDesigner(control, data);
    if (control.Gone()) return 0;
    HostPointerPageBlock pointer{};
    RtcPointerPageBegin(control, data, pointer);

    SheetPages pages(data);
    pages.AddOwn(IDD_GENERAL_PAGE, RTC_DlgGeneralProc);
    pages.AddPointer(pointer);
    pages.AddOwn(IDD_PRINT_SPEC_PAGE, RTC_DlgPrintSpecProc, false);
    const int result = pages.Run(control, data, IDS_SHEET_CONTROL);
    // The designer's libraries go with the control.
    if (!control.Gone()) RtcDesignerUpdateHeaderFooter(control, data.HeaderFooter);
    return result;
}

}  // namespace

int RtcControlSheetOpen(HWND window) {
    const ControlHold control(window);
    return control ? RunControlSheet(*control) : 0;
}
