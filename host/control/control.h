// The instance of one control window: its children, its memory, its setting and the state that its messages share.
//
// The record lies zero-filled in a memory context of its own, which owns every string and table the control makes,
// so the whole of it goes at once when the context is destroyed. The window reaches it through the property "RTC".
#pragma once

#include <windows.h>

#include <array>

#include "base/flags.h"
#include "include/create_block.h"
#include "include/host_shared.h"
#include "include/integers.h"
#include "include/print_spec.h"

struct FindState;
struct RtcFieldTable;

enum class ControlFlag : u32 {
    FieldsBound = 1 << 0,  // the input fields are bound to grid columns
    PopMenu = 1 << 1,      // the pop-up menu takes the place of the right-button event
    HScrollBar = 1 << 2,
    VScrollBar = 1 << 3,
    HeaderFooter = 1 << 4,         // the engine has header and footer panes; fixed at creation
    DesignerClickNotice = 1 << 5,  // the designer window hears of each click before its record is filled
    RowsShared = 1 << 6,           // the document repeats for the rows of shared grid data
    Printing = 1 << 7,             // a print job of the control is running
    Embedded = 1 << 8,             // the presentation of a host report control
    DisplayOnly = 1 << 9,
    DataLoaded = 1 << 10,      // the host grid has reported its data loaded
    FixedTextWidth = 1 << 11,  // otherwise, with word wrap on, the text width follows the window
    SavedTabBar = 1 << 12,     // the three tool windows shown before the preview or header editing hid them
    SavedIconBar = 1 << 13,
    SavedRuler = 1 << 14,
    PageDownAtEnd = 1 << 15,    // the next page-down moves on to the next row
    PreviewChanging = 1 << 16,  // the control is opening or closing the preview itself
};

// The words that the parent reads with RCM_GETEVENTARGS during an event. Some carry pointers.
constexpr size_t kEventArgCount = 6;

// The report designer's entries, fetched by name when the control is shown in the designer.
constexpr size_t kDesignerEntryCount = 25;

struct RtcControl {
    HWND Window = nullptr;  // the control window itself
    HWND Engine = nullptr;  // the engine child, IDC_ENGINE
    HWND Ruler = nullptr;   // each tool window is null while hidden
    HWND IconBar = nullptr;
    HWND TabBar = nullptr;
    HWND BoundGrid = nullptr;             // the report control whose rows feed the input fields
    HINSTANCE WindowInstance = nullptr;   // children are created with it
    HINSTANCE LibraryInstance = nullptr;  // strings, the menu and the dialogs come from it
    RtcFieldTable* Fields = nullptr;
    HBRUSH Background = nullptr;  // of BackColor, null until it is set
    HMENU PopupMenu = nullptr;    // the shown part of MenuResource
    HMENU MenuResource = nullptr;
    GridObject* ComputedFields = nullptr;  // heads of the host's object chains
    GridObject* Columns = nullptr;
    HostContext* Context = nullptr;
    HostPool* Pool = nullptr;  // goes with the context to every allocation
    i32 CurrentRow = 0;        // of the bound grid data, 0 for none
    COLORREF BackColor = 0;
    i32 PrintPage = 0;  // counted over all rows
    i32 PrintPageCount = 0;
    u32 FindOptions = 0;   // of the last search, for the next
    i32 CurrentField = 0;  // grid column of the current input field when embedded, 0 for none
    i32 ColumnCount = 0;
    Flags<ControlFlag> Options;
    GridObject* GridData = nullptr;
    wchar_t* NameBuffer = nullptr;        // kNameBufferLength units: field names and their keys
    DesignerContext* Designer = nullptr;  // set only in the designer
    wchar_t* Pointer = nullptr;           // the pointer's name
    std::array<LPARAM, kEventArgCount> EventArgs{};
    RtcPrintSpec Print{};
    wchar_t* FindText = nullptr;
    HMODULE DesignerLibrary = nullptr;
    HMODULE SystemLibrary = nullptr;
    std::array<FARPROC, kDesignerEntryCount> DesignerEntries{};
    FindState* Find = nullptr;
    void* PreviewSave = nullptr;           // the page settings while the print preview is open
    FARPROC UpdateHeaderFooter = nullptr;  // the designer's last entry
    void* ClickRecord = nullptr;           // what this control put under "RTC_CLICK" of its parent, if anything

    // A host may destroy the control inside any event. The record then outlives WM_DESTROY until the last message
    // that holds it has returned; see ControlHold.
    int Holds = 0;
    bool Destroyed = false;

    bool Gone() const { return Destroyed; }
};

// 260 UTF-16 units: a name with its braces and terminator.
constexpr size_t kNameBufferLength = 260;

// The header and footer panes of the engine, both null without them. Asked each time: a load or a reset makes new ones.
struct ControlPaneWindows {
    HWND Header = nullptr;
    HWND Footer = nullptr;
};
ControlPaneWindows ControlPanes(const RtcControl& control);

// The engine window's whole style, from the control's scroll bars and panes alone.
DWORD ControlEngineStyle(const RtcControl& control);

// A message's hold on the control of a window. The hold that ends last after WM_DESTROY releases the memory context,
// and the record with it. Empty for a window without a control.
class [[nodiscard]] ControlHold {
public:
    explicit ControlHold(HWND window);
    explicit ControlHold(RtcControl* control);
    ~ControlHold();
    ControlHold(const ControlHold&) = delete;
    ControlHold& operator=(const ControlHold&) = delete;

    explicit operator bool() const { return control_ != nullptr; }
    RtcControl& operator*() const { return *control_; }
    RtcControl* operator->() const { return control_; }

private:
    RtcControl* control_;
};

// Marks the record destroyed; the memory goes now, or when the last hold ends.
void ControlRelease(RtcControl& control);
