/*
 * Sets up an engine window's document from cleared state to a formatted first line, and replaces
 * the present one on a reset. DocSetup runs the steps in a fixed order and stops at the first that
 * answers false; EngineReset ends a field edit, frees the old document, calls DocSetup and then
 * brings the screen and scroll bars up to date. The steps share the engine's View and Doc, so
 * later ones build on what earlier ones left there. The parent may destroy the window while it
 * handles a notification, so EngineGone is asked before the work goes on.
 */
#include "view/lifecycle.h"

#include "base/user.h"
#include "core/device/page_values.h"
#include "core/document/line_storage.h"
#include "core/format/caret_format.h"
#include "core/format/color_table.h"
#include "core/format/run_format.h"
#include "core/pages/repaginate.h"
#include "core/time_stamp.h"
#include "core/upcalls.h"
#include "edit/field_edit.h"
#include "edit/undo.h"
#include "include/control_ids.h"
#include "include/engine_notifications.h"
#include "include/preview_messages.h"
#include "view/header_footer.h"

namespace {

constexpr size_t kSpareBytes = 8192;
constexpr size_t kWidthEntries = 128;
constexpr size_t kJustifyEntries = 129;
constexpr u16 kFieldEntryBytes = 10;
constexpr int kCreationTime = 6;  // of the document information's texts
constexpr VHandle kTabsNeverReported{0xFFFFFFFF};

// The state that a set-up leaves as it was; the rest starts cleared.
constexpr Flags<StateFlag> kStateKept{StateFlag::Selection,      StateFlag::Modified,  StateFlag::OwnVScroll,
                                      StateFlag::InputMode,      StateFlag::OwnsCaret, StateFlag::TabsOwed,
                                      StateFlag::CursorReplaced, StateFlag::OwnHScroll};
// Ready is already set while the first line is still to be formatted; EngineSetupFailed takes it
// away again if a later step fails.
constexpr Flags<StateFlag> kStateOfNewDocument{StateFlag::Redraw, StateFlag::Ready, StateFlag::CaretStale};

bool IsPane(HWND window) {
    const int id = GetDlgCtrlID(window);
    return id == IDC_HEADERPANE || id == IDC_FOOTERPANE;
}

// Set-up steps, in order.

bool SetUpHeap(Engine& engine) {
    EngineView& view = engine.View;
    view.DocInfo = {};
    // A window on a shared document starts no heap here, but its document information has still
    // been cleared.
    if (view.ModeFlags.Has(ModeFlag::SharedDoc)) return true;
    if (VMemInit(engine.Window, engine.Heap)) return true;
    // Set-up goes on, and fails when it first needs the heap.
    EngineSetupFailed(engine, WLN_SWAPFAILED);
    // A heap failure alone does not stop set-up here: the answer is false only if the parent
    // destroyed the window on being told.
    return !EngineGone(engine);
}

// A new document counts as saved once. The creation time is stored through the heap, so this must
// follow SetUpHeap.
bool StampDocument(Engine& engine) {
    DocumentInfo& info = engine.View.DocInfo;
    info.SaveCount = 1;
    info.Version = kFormatVersion;
    return DocInfoStampTime(engine.Heap, info.Texts[kCreationTime]);
}

bool AllocateWorkTables(Engine& engine) {
    EngineDoc& doc = engine.Doc;
    // In input mode no spare block is allocated, and doc.Spare stays as it was.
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
    // OwnFields owns the block and FieldTable only points into it, so whoever replaces the block
    // must set the pointer again. The first block has room for one entry of 10 bytes.
    doc.FieldTable = doc.OwnFields.Get();
    view.FieldTableSize = kFieldEntryBytes;
    return doc.FieldTable != nullptr;
}

void ResetWorkCounts(EngineView& view) {
    view.WidthArrayCapacity = kWidthEntries;
    view.JustifyCount = 0;
    // The capacity is given as 128 although AllocateWorkTables made 129 spaces, so one entry lies
    // beyond the stated limit.
    view.JustifyCapacity = kWidthEntries;
}

// The cursor belongs to the window class, so putting it back affects all windows of that class.
// Clearing the flag makes a second call do nothing.
void RestoreClassCursor(Engine& engine) {
    EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::CursorReplaced)) return;
    SetClassLongPtrW(engine.Window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(view.SavedClassCursor));
    view.StateFlags.Clear(StateFlag::CursorReplaced);
}

// Leaves one page and one line, with the caret at its start. Both line addresses name the closing
// line, which FormatFirstLine formats next.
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
    // Only masks the old flags before With adds the new ones. For example, Selection, InputMode
    // and TopLine-independent Ready come in; Only keeps the first two, With adds Redraw, Ready and
    // CaretStale, and the last Clear below drops Selection.
    view.StateFlags = view.StateFlags.Only(kStateKept).With(kStateOfNewDocument);
    view.ModeFlags.Clear({ModeFlag::FrameShown});
    view.ModeFlags.Clear(ModeFlag::Reserved7);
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

// The closing line's end mark gets the current format, and the caret its size.
bool FormatFirstLine(Engine& engine, LineSpacing spacing, Alignment align) {
    EngineView& view = engine.View;
    if (!RunInsertFormatted(engine, kClosingLine, 1)) return false;
    const LineRef line = CaretLineOf(engine);
    view.CaretHeight = line ? line->Height() : 0;
    view.CaretWidth = kThinCaret;
    // DocSetup read these two values before any step ran, so the new document goes on with the
    // spacing and alignment of the old one.
    view.CurSpacing = spacing;
    view.CurAlign = align;
    // The document is a single line, so its height is that line's height, or 0 if the line could
    // not be fetched.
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

}  // namespace

bool EngineSetupFailed(Engine& engine, WORD code) {
    // Ready goes first, so a parent that sends messages back while being told already finds the
    // bit cleared.
    engine.View.StateFlags.Clear(StateFlag::Ready);
    NotifyParent(engine, code);
    return false;
}

// Expects the old document to be released already, as EngineReset does. A false answer undoes
// nothing: what earlier steps allocated stays in the engine, and telling the parent is left to the
// caller.
bool DocSetup(Engine& engine) {
    EngineView& view = engine.View;
    EngineDoc& doc = engine.Doc;
    const LineSpacing spacing = view.CurSpacing;
    const Alignment align = view.CurAlign;
    if (view.DeviceIndex == kNoDeviceEntry || !SetUpHeap(engine)) return false;
    if (!StampDocument(engine) || !AllocateWorkTables(engine)) return false;
    doc.Fonts = FontTableCreate();
    if (!doc.Fonts || !SetUpFieldTable(engine)) return false;
    UndoListSetUp(engine);
    doc.Views = {};
    DocClearPictures(doc);
    if (!ColorTableReset(engine)) return false;
    ResetWorkCounts(view);
    if (!DocSetupRecords(engine)) return false;
    RestoreClassCursor(engine);
    ResetCaretAndView(view);
    ViewTakeDevicePage(view, engine.Device());
    if (!DocSetDefaults(engine, DefaultsMode::Document) || !FormatFirstLine(engine, spacing, align)) return false;
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (EngineGone(engine)) return false;
    // The header and footer layout is ended and made anew, and either call may cost the window,
    // hence a test after each.
    if (view.PaneFlags.Has(PaneFlag::Broadcast)) {
        HeaderFooterEndLayout(engine);
        if (!EngineGone(engine)) HeaderFooterCreate(engine);
        if (EngineGone(engine)) return false;
    }
    SetEditTarget(view.PaneFlags, EditTarget::Body);
    if (!AnnounceDocument(engine)) return false;
    // Takes the place of the None that ResetCaretAndView stored, once the announcements are over.
    view.ReportedTabs = kTabsNeverReported;
    view.HasDocument = true;
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (EngineGone(engine)) return false;
    ViewCalcPageBody(view, 0, 0);
    ViewMarkRepaginateFromStart(engine);
    return true;
}

LRESULT EngineReset(Engine& engine) {
    const auto wait = ShowWaitCursor();
    EngineView& view = engine.View;
    // Saved now because ResetCaretAndView sets the offset to 0.
    const i32 offset = view.HScrollOffset;
    // A value typed in place goes into the old document, or its refusal keeps the document.
    if (!FieldEditEnd(engine, false) || EngineGone(engine)) return 0;
    // A failed release is reported, but does not keep the new document from being set up.
    if (!EngineFree(engine)) NotifyParent(engine, WLN_SWAPDELETEFAILED);
    if (EngineGone(engine)) return 0;
    if (!DocSetup(engine)) {
        if (!EngineGone(engine)) EngineSetupFailed(engine, WLN_CREATEFAILED);
        return 0;
    }
    ViewRepaint(engine, Erase::Yes);
    StatusShowPosition(engine);
    if (view.HScrollOffset != offset && !EngineGone(engine)) {
        // The last value is the distance moved: from an old offset of 40 to a new one of 0 it is
        // 40 - 0 = 40.
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, offset - view.HScrollOffset});
        if (EngineGone(engine)) return 0;
        ViewSyncHScroll(engine);
    }
    ViewSyncVScroll(engine);
    // IsWindow answers false for a null handle as well as for a preview that has been closed.
    if (IsWindow(view.PreviewWindow)) SendMessageW(view.PreviewWindow, PVM_REPAINT, 0, 0);
    return 0;
}
