// What a test can ask of the stand-in qxshr100.dll: to fail on cue, to answer for the user, and to count what is live.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

class SharedControls {
public:
    // Refuses one request for memory, be it a block, a resize, a context or a pool: 1 is the next, 0 is none.
    virtual void FailAllocation(int nth) = 0;
    // Whether the request named by FailAllocation is still to come.
    virtual bool AllocationFailurePending() const = 0;

    // Fails one call of HostShrFileOpen with `error`: 1 is the next, 0 is none.
    virtual void FailFileOpen(int nth, WORD error = ERROR_ACCESS_DENIED) = 0;
    // Fails one call of HostShrFileWriteText, likewise.
    virtual void FailTextWrite(int nth) = 0;
    // Gives one file that HostShrFileOpen creates a handle that cannot write, so that every write to it fails: 1 is
    // the next such open, 0 is none.
    virtual void FailFileWrites(int nth) = 0;

    // Blocks of the heap and of all contexts.
    virtual int LiveBlocks() const = 0;
    virtual int LiveContexts() const = 0;

    // Makes an installed printer the default for this process alone; null leaves the process without one.
    virtual void OverrideDefaultPrinter(const wchar_t* device) = 0;

    // From now on the file dialog answers with this path and does not show; null cancels it.
    virtual void PresetFileDialog(const wchar_t* path) = 0;

    // From now on the print dialog answers without showing: that printer, with those copies and collation. A null
    // device cancels it.
    virtual void PresetPrinterSetup(const wchar_t* device, int copies, bool collate) = 0;

    // HostShrFindLibrary answers 0 for that file name (as "qxtsp100.dll"), until Reset.
    virtual void HideLibrary(const wchar_t* fileName) = 0;

    // Calls `hook` once with the next property sheet that HostShrPropertySheet shows, once its first page is up,
    // inside the sheet's own message loop. There the test may set the pages' controls and press the sheet's buttons
    // (PropSheet_PressButton); a sheet that the hook leaves open is cancelled after it.
    using SheetHook = void (*)(HWND sheet, void* context);
    virtual void OnNextSheet(SheetHook hook, void* context) = 0;

    // Takes back every failure, override and preset.
    virtual void Reset() = 0;

protected:
    ~SharedControls() = default;
};

// Found by name, so that the import library holds nothing that a real host lacks.
inline SharedControls& SharedStandin() {
    static const FARPROC entry = GetProcAddress(LoadLibraryW(L"qxshr100.dll"), "GetSharedControls");
    return *reinterpret_cast<SharedControls* (*)()>(reinterpret_cast<void*>(entry))();
}

// OnNextSheet with any callable taking the sheet, which must outlive the sheet.
template <typename Action>
void OnNextSheet(Action& action) {
    SharedStandin().OnNextSheet([](HWND sheet, void* context) { (*static_cast<Action*>(context))(sheet); }, &action);
}

// A sheet as a person sees it.
inline std::wstring SheetCaption(HWND sheet) {
    wchar_t text[256]{};
    GetWindowTextW(sheet, text, ARRAYSIZE(text));
    return text;
}

inline std::vector<std::wstring> SheetTabTitles(HWND sheet) {
    const HWND tabs = PropSheet_GetTabControl(sheet);
    std::vector<std::wstring> titles;
    const int count = TabCtrl_GetItemCount(tabs);
    for (int index = 0; index < count; ++index) {
        wchar_t text[256]{};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = ARRAYSIZE(text);
        TabCtrl_GetItem(tabs, index, &item);
        titles.emplace_back(text);
    }
    return titles;
}

// Brings the page at `index` to the front, as a click on its tab would, and answers its window; null when the sheet
// refused to leave the page shown.
inline HWND ShowSheetPage(HWND sheet, int index) {
    PropSheet_SetCurSel(sheet, nullptr, index);
    return PropSheet_GetCurrentPageHwnd(sheet) == PropSheet_IndexToHwnd(sheet, index)
               ? PropSheet_GetCurrentPageHwnd(sheet)
               : nullptr;
}
