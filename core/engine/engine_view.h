// The view state of one engine window: page values, caret, scrolling, the current format and the flag words.
//
// Vertical positions are screen pixels, and those summed over the document are Pos64. Page values are kept in
// document units and again in pixels of the reference device. The view is anchored at the caret: the caret line's
// top is at CaretY in the window, and the first line shown is found by walking back from it.
#pragma once

#include <windows.h>

#include <array>

#include "base/flags.h"
#include "core/device/device_info.h"
#include "core/document/records.h"
#include "core/engine/print_state.h"
#include "core/engine/view_flags.h"
#include "core/pages/pagination_state.h"
#include "core/units.h"
#include "include/integers.h"
#include "include/status_panes.h"

struct VMemHeap;

// The end mark that closes the last line: a blank in input mode, a currency sign otherwise.
constexpr wchar_t kMarkChar = 0xA4;
constexpr wchar_t kInputMarkChar = L' ';

// The version of the engine's formats, as native documents and clipboard fragments carry it: major in the high word,
// then a byte for the minor version and one for a letter.
constexpr u32 kFormatVersion = 0x000400DF;

// The caret's width in screen pixels in text; at an object it takes the object's width.
constexpr u16 kThinCaret = 2;

// What the last notification left for its getter messages. Each field keeps its value until a notification of a kind
// that fills it comes.
struct NotifyArea {
    LPARAM Handle = 0;  // a global block or a typed value
    LPARAM Tabs = 0;    // a ParaTabBlock, good during its notification only
    u16 Extra = 0;
    i16 ScrollDelta = 0;
    u16 VRange = 0;
    u16 VPos = 0;
    u16 VPos2 = 0;
    i16 HDelta = 0;  // old offset less new
    u16 HRange = 0;
    u16 HPos = 0;
    u16 HWidth = 0;  // the visible width
    u16 FieldValue = 0;
    u16 TextLen = 0;
    i16 Type = 0;
    u16 WParam = 0;
    u32 LParam = 0;
    u16 PageCount = 0;
    u16 Zero = 0;
    u32 CallerValue = 0;
};

// The status text of WLN_STATUSTEXT holds at most this many characters before its terminator.
constexpr size_t kNotifyTextCapacity = 80;

// The document's title, subject, operator, author, keywords and comment, and its three times, as heap texts.
struct DocumentInfo {
    std::array<VHandle, 9> Texts{};
    u32 SaveCount = 0;
    u32 Version = 0;
};

// A text area's values, in document units or in device pixels.
struct PageValues {
    u16 TextWidth = 0;   // the wrap width
    u16 TextHeight = 0;  // the page height less both margins
    u16 DefaultTab = 0;  // in document units 0 means the default, 1500
    u16 LeftMargin = 0;
    u16 TopMargin = 0;
};

struct RtfImportState;

// The RTF conversion that runs in this window, for the length of one message.
struct RtfExchange {
    HWND Converter = nullptr;
    HGLOBAL MemoryText = nullptr;      // what the converter handed over at the end of a memory export, until taken
    RtfImportState* Import = nullptr;  // from PageSetupDefaults to RtfImportFinish; freed by RtfImportDiscard
};

struct EngineView {
    // Page values in pixels of the reference device; DefaultTabPx is at least 1.
    u16 TextWidthPx = 0;
    u16 TextHeightPx = 0;
    u16 DefaultTabPx = 0;
    u16 LeftMarginPx = 0;
    u16 TopMarginPx = 0;
    // The same in document units.
    u16 TextWidth = 0;
    u16 TextHeight = 0;
    u16 DefaultTab = 0;
    u16 LeftMargin = 0;
    u16 TopMargin = 0;

    i32 HScrollOffset = 0;  // pixels
    i32 SavedHScroll = 0;   // the offset when redraw went off, reported when it comes back on
    i32 HeaderScrollOffset = 0;
    i32 FooterScrollOffset = 0;

    Pos64 CaretLineTop = 0;  // the caret line's top, counted from the top of the document
    RECT TextRect{};         // the visible text, from (0, 0)
    HRGN ClipRegion = nullptr;

    u16 CaretPage = 0;  // pages, lines and columns count from 0
    u16 PageCount = 1;
    u16 CaretColumn = 0;
    i32 CaretX = 0;      // relative to the view
    i32 KeptCaretX = 0;  // what vertical caret movement aims at
    u8 KeyCameUp = 0;    // 1 once a key of this window has come up
    u32 CaretLine = 0;
    u16 CaretY = 0;  // the caret line's top in the view
    u16 CaretLineOffset = 0;
    u16 CaretLineBlock = 0;

    u32 LineCount = 1;
    Pos64 DocHeight = 0;  // all lines
    u32 TopLine = 0;
    u16 TopLineOffset = 0;
    u16 TopLineBlock = 0;
    Pos64 TopLineTop = 0;
    u16 TopLineSkip = 0;  // pixels of the first line shown that lie above the view

    u16 BaseLineHeight = 0;  // 12 points in screen pixels, kept to its low byte: the unit of wider spacing

    // The current format: what typing gives new characters, and what the caret stands on.
    RunType CurRunType = RunType::Text;
    u8 CurStyle = 0;  // CharStyle bits
    u8 CurColor = 0;
    LineSpacing CurSpacing = LineSpacing::Single;
    Alignment CurAlign = Alignment::Left;
    u16 CurFont = 0;
    u16 FormatWork = 0;

    wchar_t MarkChar = kMarkChar;
    wchar_t DecimalSep = L',';  // the first character of the user's decimal separator
    u8 CaretStep = 1;           // characters per Left or Right step
    u16 CaretHeight = 0;
    u16 CaretWidth = kThinCaret;
    u16 HScrollRange = 0;  // 22 inches in screen pixels
    u16 Unit = 2540;       // document units per inch: 1000 or 2540
    i16 SplitPos = 0;
    u32 SavedStyle = 0;  // window style taken away while the header and footer layout or the preview is shown

    Flags<DisplayFlag> DisplayFlags;
    Flags<StateFlag> StateFlags;
    Flags<ModeFlag> ModeFlags;
    Flags<OptionFlag> OptionFlags;
    Flags<PaneFlag> PaneFlags;

    HWND VScrollPartner = nullptr;
    HWND HScrollPartner = nullptr;
    HWND FieldEditor = nullptr;
    HWND PendingEdit = nullptr;  // the object edited in place, which takes the scroll-bar messages meanwhile
    HWND StatusWindow = nullptr;
    HWND PreviewWindow = nullptr;
    HWND ClipViewWindow = nullptr;
    HWND ClipViewer = nullptr;  // the clipboard viewer that last asked this window to paint or size its data
    HWND MainWindow = nullptr;  // this window, or for a header or footer pane the window that owns it
    HWND HeaderPane = nullptr;
    HWND FooterPane = nullptr;
    HWND SplitterPane = nullptr;
    HDC PaintDC = nullptr;         // an outside DC held for painting; null: the window's own
    StatusPanes* Panes = nullptr;  // the status window's, while StatusWindow is set

    HBITMAP BackBitmap = nullptr;
    HBITMAP RedrawSnapshot = nullptr;
    HBITMAP FieldSnapshot = nullptr;  // what the field editor covers, taken as it opened
    // One pixel high and as wide as the text area, for the page-break rows; made when first needed.
    HBITMAP DotBitmap = nullptr;
    HBITMAP DashBitmap = nullptr;
    SIZE TabMarkSize{};    // of the process's tab-mark bitmap
    SIZE BreakMarkSize{};  // of its line-break mark bitmap
    RECT DragRect{};       // where the drag rectangle is drawn, while OptionFlag::DragRectShown
    // The frame around the object at the caret, in view pixels, while ModeFlag::FrameShown; its top is a view y like
    // CaretY's. FrameHitCode is the FrameHit under the mouse, FrameGrab the offset from the point that took a handle
    // to the handle's edge, and FrameAnchor the point where the last drag step stood.
    RECT FrameRect{};
    i16 FrameWidthOnly = 0;  // 1: the frame of an input field, which changes its width alone
    u16 FrameHitCode = 0;
    POINT FrameGrab{};
    POINT FrameAnchor{};
    HCURSOR TextCursor = nullptr;
    HCURSOR SavedClassCursor = nullptr;
    HCURSOR CustomCursor = nullptr;
    HBRUSH NearestBrush = nullptr;
    COLORREF NearestColor = 0;
    HBRUSH FieldBrush = nullptr;
    COLORREF FieldColor = 0;  // 0: not set

    u16 WidthArrayCapacity = 0;
    u16 FieldTableSize = 0;  // bytes
    u16 JustifyCount = 0;
    u16 JustifyCapacity = 0;
    u16 DeviceIndex = kNoDeviceEntry;
    u16 ReportedResourceLevel = kNoLevel;  // the free percentage last reported with WLN_LOWRESOURCES
    i16 TypeAheadCount = 0;
    VHandle ReportedTabs = VHandle::None;  // the tab table last reported with WLN_RULERTABS
    VMemHeap* Heap = nullptr;              // the window's own heap, or the shared document's

    bool HasDocument = false;  // a set-up succeeded and no release followed: the document's tables exist
    // The final release leaves the records to the shared heap, which goes with its owner's document.
    bool RecordsGoWithHeap = false;
    NotifyArea Notify;
    // The spare buffer was given up during the message; the parent is told once no record is held any more.
    bool OweSpareGone = false;
    std::array<wchar_t, kNotifyTextCapacity> NotifyText{};
    DocumentInfo DocInfo;
    u32 SavedImageSize = 0;  // bytes of the last native image written into memory; 0 after a file
    RtfExchange Rtf;

    PaginationState Pages;
    PrintState Print;

    static constexpr u16 kNoLevel = 0xFFFF;

    LineAddr CaretLineAddr() const { return {CaretLineBlock, CaretLineOffset}; }
    void SetCaretLineAddr(LineAddr line) {
        CaretLineBlock = line.Block;
        CaretLineOffset = line.Offset;
    }
    LineAddr TopLineAddr() const { return {TopLineBlock, TopLineOffset}; }
    void SetTopLineAddr(LineAddr line) {
        TopLineBlock = line.Block;
        TopLineOffset = line.Offset;
    }

    PageValues Units() const { return {TextWidth, TextHeight, DefaultTab, LeftMargin, TopMargin}; }
    PageValues Pixels() const { return {TextWidthPx, TextHeightPx, DefaultTabPx, LeftMarginPx, TopMarginPx}; }

    CharFormat CurFormat() const { return {CurStyle, CurColor, CurFont}; }
    EditTarget Target() const { return EditTargetOf(PaneFlags); }
    bool IsReady() const { return StateFlags.Has(StateFlag::Ready); }
};
