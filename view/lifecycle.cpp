#include "view/lifecycle.h"

#include <algorithm>

#include "base/global_memory.h"
#include "base/module.h"
#include "base/user.h"
#include "core/device/device_table.h"
#include "core/device/page_values.h"
#include "core/device/printer_select.h"
#include "core/document/line_storage.h"
#include "core/engine/doc_modified.h"
#include "core/fonts/font_description.h"
#include "core/fonts/font_find.h"
#include "core/format/caret_format.h"
#include "core/format/color_table.h"
#include "core/format/run_format.h"
#include "core/number_text.h"
#include "core/time_stamp.h"
#include "core/upcalls.h"
#include "include/control_ids.h"
#include "include/engine/styles.h"
#include "include/engine_notifications.h"
#include "include/preview_messages.h"
#include "resources/engine_ids.h"
#include "view/background.h"
#include "view/engine_instance.h"
#include "view/notify.h"
#include "view/page_units.h"
#include "view/view_dc.h"

namespace {

constexpr u16 kDefaultTab = 1500;  // in units of 2540 per inch
constexpr int kPointsOfBaseLine = 12;
constexpr int kScrollInches = 22;
constexpr int kVScrollRange = 100;
constexpr size_t kSpareBytes = 8192;
constexpr size_t kWidthEntries = 128;
constexpr size_t kJustifyEntries = 129;
constexpr u16 kFieldEntryBytes = 10;
constexpr int kCreationTime = 6;  // of the document information's texts
constexpr VHandle kTabsNeverReported{0xFFFFFFFF};

// The default font: Tahoma at 10 points, of variable pitch, in the family that documents have always named for it.
constexpr wchar_t kDefaultFace[] = L"Tahoma";
constexpr u16 kDefaultQuarterPoints = 40;
constexpr BYTE kDefaultPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
constexpr BYTE kDefaultCharSet = DEFAULT_CHARSET;
constexpr BYTE kDefaultPrecision = OUT_TT_PRECIS;

// The display flags that the display defaults leave as they were.
constexpr Flags<DisplayFlag> kDisplayKept = Flags<DisplayFlag>::FromBits(0xE000).With(
    {DisplayFlag::Insert, DisplayFlag::WordWrap, DisplayFlag::FieldBackground, DisplayFlag::ShowFieldNames});

// The state that a set-up leaves as it was; the rest starts cleared.
constexpr Flags<StateFlag> kStateKept{StateFlag::Selection,      StateFlag::Modified,  StateFlag::OwnVScroll,
                                      StateFlag::InputMode,      StateFlag::OwnsCaret, StateFlag::TabsOwed,
                                      StateFlag::CursorReplaced, StateFlag::OwnHScroll};
constexpr Flags<StateFlag> kStateOfNewDocument{StateFlag::Redraw, StateFlag::Ready, StateFlag::CaretStale};
// A mode bit of the view's that nothing else names; a new document starts without it.
constexpr Flags<ModeFlag> kModeUnnamed7 = Flags<ModeFlag>::FromBits(1 << 7);

bool Failed(Engine& engine, WORD code) {
    engine.View.StateFlags.Clear(StateFlag::Ready);
    NotifyParent(engine, code);
    return false;
}

bool HasStyle(DWORD style, DWORD bit) {
    return (style & bit) != 0;
}

bool IsPane(HWND window) {
    const int id = GetDlgCtrlID(window);
    return id == IDC_HEADERPANE || id == IDC_FOOTERPANE;
}

// The values that creation takes from the window's style.
void TakeStyle(EngineView& view, DWORD style) {
    view.OptionFlags.Clear(OptionFlag::CutOnReplace);
    view.PaneFlags.Set({PaneFlag::ReplaceSelection, PaneFlag::ScrollIndicator});
    view.OptionFlags.Set(OptionFlag::InputNotify, HasStyle(style, WLS_INPUTNOTIFY));
    view.OptionFlags.Set(OptionFlag::UndoEnabled, HasStyle(style, WLS_UNDO));
    view.PaneFlags.Set(PaneFlag::Broadcast, HasStyle(style, WLS_BROADCAST));
}

void TakeInputStyle(EngineView& view, DWORD style) {
    const bool input = HasStyle(style, WLS_INPUTMODE);
    view.StateFlags.Set(StateFlag::InputMode, input);
    if (input) {
        view.ModeFlags.Set(ModeFlag::RedrawCaretLine, HasStyle(style, WLS_LINEREDRAW));
        view.OptionFlags.Set(OptionFlag::MultiLine, HasStyle(style, WLS_MULTILINE));
        view.ModeFlags.Clear(ModeFlag::BlackDefault);
        view.TextCursor = nullptr;
        view.MarkChar = kInputMarkChar;
    } else {
        view.ModeFlags.Set(ModeFlag::BlackDefault, HasStyle(style, WLS_BLACKTEXT));
        view.TextCursor = LoadCursorW(ThisModule(), MAKEINTRESOURCEW(IDR_TEXT_CURSOR));
        view.MarkChar = kMarkChar;
    }
}

void TakeScrollBars(Engine& engine, DWORD style) {
    EngineView& view = engine.View;
    view.StateFlags.Set(StateFlag::OwnVScroll, HasStyle(style, WS_VSCROLL));
    view.StateFlags.Set(StateFlag::OwnHScroll, HasStyle(style, WS_HSCROLL));
    if (HasStyle(style, WS_VSCROLL)) SetScrollRange(engine.Window, SB_VERT, 0, kVScrollRange, FALSE);
    if (HasStyle(style, WS_HSCROLL)) SetScrollRange(engine.Window, SB_HORZ, 0, view.HScrollRange, FALSE);
}

void MeasureScreen(Engine& engine) {
    const ViewDC dc(engine);
    EngineView& view = engine.View;
    view.BaseLineHeight = static_cast<u8>(GetDeviceCaps(dc.Get(), LOGPIXELSY) * kPointsOfBaseLine / kPointsPerInch);
    view.HScrollRange = static_cast<u16>(GetDeviceCaps(dc.Get(), LOGPIXELSX) * kScrollInches);
}

// Every window of one module shares a printer entry, and the first of them selects the default printer for it.
// Without an entry there is no reference device and no document.
bool AcquireDevice(Engine& engine, HINSTANCE module) {
    const auto entry = DeviceTableAcquire(module);
    if (!entry) return false;
    engine.View.DeviceIndex = entry->first;
    engine.DeviceChanged();
    if (entry->second == Acquired::New && !PrinterSelectDefault(engine).Ok) NotifyParent(engine, WLN_NODEFAULTPRINTER);
    return !EngineGone(engine);
}

// Set-up steps, in order.

bool SetUpHeap(Engine& engine) {
    EngineView& view = engine.View;
    view.DocInfo = {};
    if (view.ModeFlags.Has(ModeFlag::SharedDoc)) return true;
    if (VMemInit(engine.Window, engine.Heap)) return true;
    // Set-up goes on, and fails when it first needs the heap.
    Failed(engine, WLN_SWAPFAILED);
    return !EngineGone(engine);
}

bool StampDocument(Engine& engine) {
    DocumentInfo& info = engine.View.DocInfo;
    info.SaveCount = 1;
    info.Version = kFormatVersion;
    return DocInfoStampTime(engine.Heap, info.Texts[kCreationTime]);
}

bool AllocateWorkTables(Engine& engine) {
    EngineDoc& doc = engine.Doc;
    if (!engine.View.StateFlags.Has(StateFlag::InputMode)) {
        doc.Spare = GlobalAllocate(kSpareBytes);
        if (!doc.Spare) return false;
    }
    doc.HostHeap = 0;
    return doc.Widths.Resize(kWidthEntries) && doc.Justify.Spaces.Resize(kJustifyEntries);
}

// A pane uses the field table of the window that owns it, which hands it over later.
bool SetUpFieldTable(Engine& engine) {
    EngineView& view = engine.View;
    EngineDoc& doc = engine.Doc;
    const bool pane = IsPane(engine.Window);
    view.MainWindow = pane ? GetParent(engine.Window) : engine.Window;
    view.HeaderPane = nullptr;
    view.FooterPane = nullptr;
    if (pane) return true;
    doc.OwnFields = GlobalAllocate(kFieldEntryBytes);
    doc.Fields = doc.OwnFields.Get();
    view.FieldTableSize = kFieldEntryBytes;
    return doc.Fields != nullptr;
}

void ClearPictures(EngineDoc& doc) {
    doc.Metafiles.FreeAll();
    doc.Dibs.FreeAll();
    doc.Objects.Clear();
}

void ResetWorkCounts(EngineView& view) {
    view.WidthArrayCapacity = kWidthEntries;
    view.JustifyCount = 0;
    view.JustifyCapacity = kWidthEntries;
}

void RestoreClassCursor(Engine& engine) {
    EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::CursorReplaced)) return;
    SetClassLongPtrW(engine.Window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(view.SavedClassCursor));
    view.StateFlags.Clear(StateFlag::CursorReplaced);
}

void ResetCaretAndView(EngineView& view) {
    view.CaretPage = 0;
    view.PageCount = 1;
    view.CaretColumn = 0;
    view.CaretX = 0;
    view.CaretLine = 0;
    view.CaretY = 0;
    view.LineCount = 1;
    view.CaretLineTop = 0;
    view.TopLineTop = 0;
    view.TopLineSkip = 0;
    view.TopLine = 0;
    view.SetTopLineAddr(kClosingLine);
    view.SetCaretLineAddr(kClosingLine);
    view.OptionFlags.Clear(OptionFlag::EditPending);
    view.StateFlags = view.StateFlags.Only(kStateKept).With(kStateOfNewDocument);
    view.ModeFlags.Clear({ModeFlag::FrameShown});
    view.ModeFlags.Clear(kModeUnnamed7);
    view.ModeFlags.Set(ModeFlag::ParagraphBarrier);
    view.CurRunType = RunType::Text;
    view.CurStyle = 0;
    view.CurColor = 0;
    view.CurFont = 0;
    view.HScrollOffset = 0;
    view.ReportedTabs = VHandle::None;
    // No selection survives the document it was made in.
    view.StateFlags.Clear({StateFlag::Modified, StateFlag::Selection});
}

FontParam DefaultFontParam() {
    FontParam param{};
    LOGFONTW font{};
    font.lfHeight = kDefaultQuarterPoints;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = kDefaultCharSet;
    font.lfOutPrecision = kDefaultPrecision;
    font.lfPitchAndFamily = kDefaultPitchAndFamily;
    std::ranges::copy(kDefaultFace, font.lfFaceName);
    SetDescription(param, font);
    return param;
}

// The default font becomes the current one, and with WLS_BLACKTEXT black the current colour.
bool TakeDefaultFormat(Engine& engine) {
    EngineView& view = engine.View;
    const FontParam param = DefaultFontParam();
    const u16 font =
        FontTableFindOrAdd(engine, &param, Flags<CharStyle>::FromBits(view.CurStyle), FontSizeMode::QuarterPoints);
    if (font == kFontFailed) return false;
    view.CurFont = font;
    if (view.ModeFlags.Has(ModeFlag::BlackDefault)) {
        const int black = ColorFindIndex(engine, RGB(0, 0, 0));
        if (black >= 0) view.CurColor = static_cast<u8>(black);
    }
    return true;
}

// The closing line's end mark gets the current format, and the caret its size.
bool FormatFirstLine(Engine& engine, LineSpacing spacing, Alignment align) {
    EngineView& view = engine.View;
    if (!RunInsertFormatted(engine, kClosingLine, 1)) return false;
    const LineRef line = CaretLineOf(engine);
    view.CaretHeight = line ? line->Height() : 0;
    view.CaretWidth = 2;
    view.CurSpacing = spacing;
    view.CurAlign = align;
    view.DocHeight = view.CaretHeight;
    return true;
}

// What a new document tells its parent. False once the parent has destroyed the window.
bool AnnounceDocument(Engine& engine) {
    for (const WORD code : {WLN_FONTINFOCHANGED, WLN_CHARFORMATCHANGED, WLN_DOCREADY, WLN_TABWIDTHCHANGED}) {
        NotifyParent(engine, code);
        if (EngineGone(engine)) return false;
    }
    return true;
}

// Release steps, in order.

void ResetWindowDC(Engine& engine) {
    const ViewDC dc(engine);
    if (!dc) return;
    SelectObject(dc.Get(), GetStockObject(SYSTEM_FONT));
    SelectClipRgn(dc.Get(), nullptr);
}

void DestroyChild(Engine& engine, HWND& child) {
    if (IsWindow(child)) {
        const auto busy = OverrideFlags(engine.View.StateFlags, StateFlag::Busy, true);
        DestroyWindow(child);
    }
    child = nullptr;
}

void DestroyChildren(Engine& engine) {
    EngineView& view = engine.View;
    DestroyChild(engine, view.FieldEditor);
    DestroyChild(engine, view.HeaderPane);
    DestroyChild(engine, view.FooterPane);
    SetEditTarget(view.PaneFlags, EditTarget::Body);
    if (IsWindow(view.SplitterPane)) ShowWindow(view.SplitterPane, SW_HIDE);
}

void FreeTables(EngineDoc& doc) {
    doc.Fonts.reset();
    doc.Views = {};
    doc.Colors = {};
    doc.Widths = {};
    doc.Justify.Spaces = {};
    ClearPictures(doc);
    doc.Spare.Reset();
    doc.OwnFields.Reset();
    doc.Fields = nullptr;
    doc.Lines.Clear();
    doc.Runs.Clear();
}

// A document in another window's heap gives back what it holds there, which would otherwise stay until that heap
// goes. A paragraph's lines share one tab table, so each table is freed at the paragraph's last line.
void FreeRecordsInHeap(Engine& engine) {
    VMemHeap& heap = engine.Heap;
    for (LineRef& line : AllLines(engine)) {
        for (RunRef& run : RunsOf(engine, *line)) RunFreeObject(engine, run->Type, run->Object());
        if (line->Text != VHandle::None) VMemFree(heap, line->Text);
        if (line->Has(LineFlag::HasExtra)) VMemFree(heap, line->Extra);
        const LineRef next = LineAt(engine, line->Next);
        const bool lastOfTable = line.Address().IsClosing() || !next || next->TabTable != line->TabTable;
        if (line->TabTable != VHandle::None && lastOfTable) VMemFree(heap, line->TabTable);
    }
    const auto freeBlocks = [&heap](const auto& pool) {
        for (u16 block = 0; block < pool.BlockCount(); ++block) VMemFree(heap, pool.BlockHandle(block));
    };
    freeBlocks(engine.Doc.Lines);
    freeBlocks(engine.Doc.Runs);
    if (const FontTable* fonts = engine.Doc.Fonts.get()) {
        for (const FontEntry& entry : fonts->Entries()) VMemFree(heap, entry.Record);
    }
    for (VHandle& text : engine.View.DocInfo.Texts) {
        if (text != VHandle::None) VMemFree(heap, std::exchange(text, VHandle::None));
    }
}

}  // namespace

void EngineChooseHeap(EngineInstance& instance, const CREATESTRUCTW& creation) {
    const bool shared = HasStyle(static_cast<DWORD>(creation.style), WLS_SHAREDHEAP) && creation.lpCreateParams;
    instance.View.ModeFlags.Set(ModeFlag::SharedDoc, shared);
    instance.View.Heap = shared ? static_cast<VMemHeap*>(creation.lpCreateParams) : &instance.OwnHeap;
}

bool EngineCreate(Engine& engine, const CREATESTRUCTW& creation) {
    const auto wait = ShowWaitCursor();
    EngineView& view = engine.View;
    const DWORD style = static_cast<DWORD>(creation.style);
    TakeStyle(view, style);
    view.ClipRegion = CreateRectRgnIndirect(&view.TextRect);
    view.ReportedResourceLevel = EngineView::kNoLevel;
    view.DecimalSep = DecimalSeparator();
    MeasureScreen(engine);
    TakeScrollBars(engine, style);
    TakeInputStyle(view, style);
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS);
    if (!AcquireDevice(engine, creation.hInstance)) {
        if (!EngineGone(engine)) Failed(engine, WLN_CREATEFAILED);
        return false;
    }
    if (!DocSetDefaults(engine, DefaultsMode::Display)) return false;
    if (DocSetup(engine)) return true;
    return Failed(engine, WLN_CREATEFAILED);
}

bool DocSetDefaults(Engine& engine, DefaultsMode mode) {
    NotifyParent(engine, WLN_DEFAULTSSET);
    if (EngineGone(engine)) return false;
    EngineView& view = engine.View;
    if (mode == DefaultsMode::Display) {
        view.Unit = kUnitsCm2540;
        view.DisplayFlags = view.DisplayFlags.Only(kDisplayKept).With(DisplayFlag::FieldBackground);
        SetClassLongPtrW(engine.Window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(GetStockObject(WHITE_BRUSH)));
        return true;
    }
    // The pixels are computed in the default unit, and the values then given back in the view's own.
    const u16 unit = view.Unit;
    DocConvertUnits(view, kUnitsCm2540);
    view.DefaultTab = kDefaultTab;
    view.DisplayFlags.Set({DisplayFlag::Insert, DisplayFlag::WordWrap});
    view.DisplayFlags.Clear(DisplayFlag::ShowFieldNames);
    ViewComputePixels(engine);
    if (IsDocumentUnit(unit)) DocConvertUnits(view, unit);
    return TakeDefaultFormat(engine);
}

bool DocSetup(Engine& engine) {
    EngineView& view = engine.View;
    EngineDoc& doc = engine.Doc;
    const LineSpacing spacing = view.CurSpacing;
    const Alignment align = view.CurAlign;
    if (view.DeviceIndex == kNoDeviceEntry || !SetUpHeap(engine)) return false;
    if (!StampDocument(engine) || !AllocateWorkTables(engine)) return false;
    doc.Fonts = FontTableCreate();
    if (!doc.Fonts || !SetUpFieldTable(engine)) return false;
    doc.Views = {};
    ClearPictures(doc);
    if (!ColorTableReset(engine)) return false;
    ResetWorkCounts(view);
    if (!DocSetupRecords(engine)) return false;
    RestoreClassCursor(engine);
    ResetCaretAndView(view);
    ViewTakeDevicePage(view, engine.Device());
    if (!DocSetDefaults(engine, DefaultsMode::Document) || !FormatFirstLine(engine, spacing, align)) return false;
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (EngineGone(engine)) return false;
    SetEditTarget(view.PaneFlags, EditTarget::Body);
    if (!AnnounceDocument(engine)) return false;
    view.ReportedTabs = kTabsNeverReported;
    view.HasDocument = true;
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    return !EngineGone(engine);
}

bool EngineFree(Engine& engine) {
    EngineView& view = engine.View;
    view.HasDocument = false;
    view.StateFlags.Clear(StateFlag::Ready);
    ResetWindowDC(engine);
    if (RunningPrintJobs() <= 0) DeviceDeleteDCs(view.DeviceIndex);
    ViewDeleteBrushes(view);
    DestroyChildren(engine);
    if (view.ModeFlags.Has(ModeFlag::SharedDoc)) FreeRecordsInHeap(engine);
    FreeTables(engine.Doc);
    view.DocInfo = {};
    return view.ModeFlags.Has(ModeFlag::SharedDoc) || VMemDestroy(engine.Heap);
}

LRESULT EngineReset(Engine& engine) {
    const auto wait = ShowWaitCursor();
    EngineView& view = engine.View;
    const i32 offset = view.HScrollOffset;
    if (!EngineFree(engine)) NotifyParent(engine, WLN_SWAPDELETEFAILED);
    if (EngineGone(engine)) return 0;
    if (!DocSetup(engine)) {
        if (!EngineGone(engine)) Failed(engine, WLN_CREATEFAILED);
        return 0;
    }
    ViewRepaint(engine, Erase::Yes);
    StatusShowPosition(engine);
    if (view.HScrollOffset != offset && !EngineGone(engine)) {
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, offset - view.HScrollOffset});
    }
    if (IsWindow(view.PreviewWindow)) SendMessageW(view.PreviewWindow, PVM_REPAINT, 0, 0);
    return 0;
}

void EngineRelease(EngineInstance& instance) {
    Engine engine = EngineOf(instance.Window, instance);
    EngineView& view = engine.View;
    if (!EngineFree(engine)) {
        NotifyDetachedParent(instance.Parent, instance.ControlId, instance.Window, WLN_SWAPDELETEFAILED);
    }
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(view.ClipRegion), static_cast<HGDIOBJ>(view.BackBitmap),
                           static_cast<HGDIOBJ>(view.RedrawSnapshot)}) {
        if (object) DeleteObject(object);
    }
    view.ClipRegion = nullptr;
    view.BackBitmap = nullptr;
    view.RedrawSnapshot = nullptr;
    DeviceTableRelease(view.DeviceIndex);
    view.DeviceIndex = kNoDeviceEntry;
}
