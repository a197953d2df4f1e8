// The steps that the five sheet builders share: the common part of the sheet's record, the page records and the
// sheet around them.
#pragma once

#include <windows.h>

#include <prsht.h>

#include <array>

#include "host/sheets/page_data.h"

struct RtcControl;

// Fills what every sheet's record holds for the control: its windows, memory and library, the template of the sheet's
// own page and that page's update callback in `slot`, and the setting: at run time the run-time flag; in the designer
// the designer's handle, its help context and a copy of its caption.
void RtcSheetBegin(const RtcControl& control, PropPageData& data, u32 templateId, HostPageUpdate PropPageData::*slot,
                   HostPageUpdate update);

// The pages of one sheet, in the order they are added, and the sheet that shows them.
class SheetPages {
public:
    explicit SheetPages(const PropPageData& data) : data_(data) {}

    // A page of the library's own, on `data` of the constructor. Untitled pages show their template's caption.
    void AddOwn(u32 templateId, DLGPROC procedure, bool titled = true);
    // The host's Font page, on a block of its own filled from the engine and the control for `data`.
    void AddFont(PropPageData& data);
    // The host's Pointer page, on its block, which must outlive the sheet.
    void AddPointer(HostPointerPageBlock& block);
    // A page that a designer entry filled; one it left empty is not added.
    void AddDesigner(const PROPSHEETPAGEW& page);

    // Runs the sheet with that caption: 1 when it was closed with OK or any page was applied, else 0.
    int Run(const RtcControl& control, PropPageData& data, u32 caption);

private:
    static constexpr size_t kMost = 4;
    static constexpr size_t kTitleLength = 32;

    PROPSHEETPAGEW& Next();
    void AddHost(u32 templateId, DLGPROC procedure, u32 title, void* block);

    const PropPageData& data_;
    std::array<PROPSHEETPAGEW, kMost> pages_{};
    std::array<std::array<wchar_t, kTitleLength>, kMost> titles_{};
    size_t count_ = 0;
    HostFontPageBlock fontBlock_{};
    LOGFONTW font_{};
};
