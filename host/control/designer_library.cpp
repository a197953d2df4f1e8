/*
 * Loads the two libraries that serve the designer and fetches their functions by name into the
 * control's record. The entries form a table indexed by DesignerEntry, with the system library's
 * entry in the first slot and the header and footer update in a field of its own. Loading stops at
 * the first library that fails, and an entry that was not found is null, so the callers here test
 * it before the call.
 */
#include "host/control/designer_library.h"

#include <algorithm>
#include <utility>

#include "host/control/control.h"
#include "include/host_shared.h"

namespace {

constexpr wchar_t kDesignerLibrary[] = L"qxtsp100.dll";
constexpr wchar_t kSystemLibrary[] = L"qxsys100.dll";

constexpr char kHelpEntry[] = "QX_HelpForDialogEx";
constexpr char kUpdateHeaderFooterEntry[] = "QTS_RTE_UpdateHeaderFooter";

// In the order of DesignerEntry, after the system library's one.
constexpr const char* kDesignerEntryNames[] = {
    "QTS_RTE_SetNeedSave",
    "QTS_RTE_GeneralInit",
    "QTS_RTE_GeneralUpdate",
    "QTS_RTE_PrintSpecInit",
    "QTS_RTE_PrintSpecUpdate",
    "QTS_RTE_PtrGet",
    "QTS_RTE_PtrUpdate",
    "QTS_RTE_GetColumnAttributes",
    "QTS_RTE_GetColumnWidth",
    "QTS_RTE_GetComputeExpression",
    "QTS_RTE_GetComputeAttributes",
    "QTS_RTE_GetComputeWidth",
    "QTS_RTE_VerifyComputeName",
    "QTS_RTE_VerifyExpr",
    "QTS_RTE_ModifyExpr",
    "QTS_RTE_ModifyCompute",
    "QTS_RTE_ModifyColumn",
    "QTS_RTE_DeleteCompute",
    "QTS_RTE_AddCompute",
    "QTS_RTE_ValidationPropSheet",
    "QTS_RTE_FormatPropSheet",
    "QTS_RTE_BackColorUpdate",
    "QTS_RTE_IFBackColorUpdate",
    "QTS_RTE_RedoView",
};
// 24 names and the system library's entry make 25 slots. The check catches a missing or extra
// name, but not two names in the wrong order, which would call the wrong function.
static_assert(std::size(kDesignerEntryNames) + 1 == kDesignerEntryCount);

void FetchEntries(RtcControl& control) {
    auto& entries = control.DesignerEntries;
    entries[static_cast<size_t>(DesignerEntry::HelpForDialogEx)] = GetProcAddress(control.SystemLibrary, kHelpEntry);
    for (size_t i = 0; i < std::size(kDesignerEntryNames); ++i) {
        // Shifted by one past the system library's slot: name 0, SetNeedSave, goes to slot 1 and
        // name 23, RedoView, to slot 24.
        entries[i + 1] = GetProcAddress(control.DesignerLibrary, kDesignerEntryNames[i]);
    }
    control.UpdateHeaderFooter = GetProcAddress(control.DesignerLibrary, kUpdateHeaderFooterEntry);
}

}  // namespace

// A library planted in the current folder must not be taken for the host's, so that folder is not searched.
HMODULE RtcLoadHostLibrary(const wchar_t* name) {
    // A library that the host's own search does not find is not tried with the loader at all.
    if (!HostShrFindLibrary(name)) return nullptr;
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

int RtcLoadPainterLib(RtcControl& control) {
    control.DesignerLibrary = RtcLoadHostLibrary(kDesignerLibrary);
    if (!control.DesignerLibrary) return -1;
    control.SystemLibrary = RtcLoadHostLibrary(kSystemLibrary);
    // The designer library stays loaded on this return, with its entries still null;
    // RtcFreePainterLib lets it go later.
    if (!control.SystemLibrary) return -1;
    FetchEntries(control);
    return 0;
}

// The entries of the system library stay good, since it stays loaded.
void RtcFreePainterLib(RtcControl& control) {
    if (!control.DesignerLibrary) return;
    // Starts at slot 1 to spare the system library's entry. The others are cleared before the
    // library goes, as they would point into unloaded code.
    std::fill(control.DesignerEntries.begin() + 1, control.DesignerEntries.end(), nullptr);
    control.UpdateHeaderFooter = nullptr;
    // The handle is null afterwards, so a second call returns at the top and does not free the
    // library twice.
    FreeLibrary(std::exchange(control.DesignerLibrary, nullptr));
}

void RtcDesignerHelp(const RtcControl& control, u32 helpContext, u32 topic) {
    const auto entry =
        EntryAs<QxHelpForDialogEx>(control.DesignerEntries[static_cast<size_t>(DesignerEntry::HelpForDialogEx)]);
    // A help context of 0 opens nothing.
    if (entry && helpContext != 0) entry(helpContext, topic);
}

void RtcDesignerUpdateHeaderFooter(const RtcControl& control, BOOL headerFooter) {
    const auto entry = EntryAs<QtsUpdateHeaderFooter>(control.UpdateHeaderFooter);
    if (entry) entry(RtcDesignerHandle(control), headerFooter);
}
