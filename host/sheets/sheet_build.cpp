/*
 * Prepares the record of a property sheet, collects its pages and shows them. RtcSheetBegin has to
 * come before the pages are added, because adding them reads RunTime and Library from the record.
 * Each added page takes the next place in a fixed array, and Run passes that array to the host.
 * The pages only point to the record, the blocks and the titles, so all of these must live until
 * Run returns.
 */
#include "host/sheets/sheet_build.h"

#include "host/control/control.h"
#include "host/sheets/font_page.h"
#include "include/designer.h"
#include "resources/sheet_ids.h"

void RtcSheetBegin(const RtcControl& control, PropPageData& data, u32 templateId, HostPageUpdate PropPageData::*slot,
                   HostPageUpdate update) {
    data.Engine = control.Engine;
    data.Control = control.Window;
    // The slot must be the member that the page's PageKind names as its Update; otherwise the
    // frame finds no callback there and Apply writes nothing.
    data.*slot = update;
    data.Context = control.Context;
    data.Pool = control.Pool;
    data.Library = control.LibraryInstance;
    data.Template = templateId;
    if (!control.Designer) {
        data.RunTime = TRUE;
        data.HelpContext = 0;
        return;
    }
    data.RunTime = FALSE;
    data.Designer = control.Designer->Handle;
    data.HelpContext = control.Designer->HelpContext;
    if (control.Designer->Caption)
        data.Caption = HostShrStrDup(control.Context, control.Designer->Caption, control.Pool);
}

// Does not check for room itself: callers compare count_ with kMost first and drop the page when
// the array is full.
PROPSHEETPAGEW& SheetPages::Next() {
    PROPSHEETPAGEW& page = pages_[count_++];
    page.dwSize = sizeof(PROPSHEETPAGEW);
    return page;
}

void SheetPages::AddOwn(u32 templateId, DLGPROC procedure, bool titled) {
    if (count_ == kMost) return;
    PROPSHEETPAGEW& page = Next();
    // The help button appears only in the designer, since the help context is 0 at run time.
    page.dwFlags = (titled ? PSP_USETITLE : 0) | (data_.RunTime ? 0 : PSP_HASHELP);
    page.hInstance = data_.Library;
    page.pszTemplate = MAKEINTRESOURCEW(templateId);
    page.pfnDlgProc = procedure;
    // A title without text: the tab shows the template's caption.
    page.pszTitle = nullptr;
    page.lParam = reinterpret_cast<LPARAM>(&data_);
}

void SheetPages::AddHost(u32 templateId, DLGPROC procedure, u32 title, void* block) {
    if (count_ == kMost) return;
    // Taken before Next raises count_, so title and page share an index: the third page uses
    // titles_[2] and pages_[2]. The text is a member because pszTitle keeps only its address.
    std::array<wchar_t, kTitleLength>& text = titles_[count_];
    LoadStringW(data_.Library, title, text.data(), static_cast<int>(text.size()));
    PROPSHEETPAGEW& page = Next();
    page.dwFlags = PSP_USETITLE | (data_.RunTime ? 0 : PSP_HASHELP);
    page.hInstance = HostShrPageModule();
    page.pszTemplate = MAKEINTRESOURCEW(templateId);
    page.pfnDlgProc = procedure;
    page.pszTitle = text.data();
    // A host page gets its own block here, where the sheet's own pages get the record.
    page.lParam = reinterpret_cast<LPARAM>(block);
}

void SheetPages::AddFont(PropPageData& data) {
    RtcFontPageBuild(data, fontBlock_, font_);
    AddHost(kHostFontPageTemplate, HostShrFontPageProc, IDS_SHEET_FONT_PAGE, &fontBlock_);
}

void SheetPages::AddPointer(HostPointerPageBlock& block) {
    AddHost(kHostPointerPageTemplate, HostShrPointerPageProc, IDS_SHEET_POINTER_PAGE, &block);
}

void SheetPages::AddDesigner(const PROPSHEETPAGEW& page) {
    // A structure with size 0 or without a procedure stands for no page and is passed over.
    if (count_ == kMost || page.dwSize == 0 || !page.pfnDlgProc) return;
    pages_[count_++] = page;
}

int SheetPages::Run(const RtcControl& control, PropPageData& data, u32 caption) {
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_PROPSHEETPAGE;
    header.hwndParent = control.Window;
    header.hInstance = data.Library;
    header.pszCaption = MAKEINTRESOURCEW(caption);
    header.nPages = static_cast<UINT>(count_);
    header.ppsp = pages_.data();
    const INT_PTR result = HostShrPropertySheet(&header);
    // Apply followed by Cancel still gives 1 through Applied. A result other than 1, -1 included,
    // otherwise gives 0.
    return result == 1 || data.Applied ? 1 : 0;
}
