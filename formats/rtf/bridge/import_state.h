// What one RTF import keeps between the converter's notifications: the maps from the RTF's fonts and colours to the
// document's, the page values as the RTF states them, the field being read, and where in the RTF's groups the reader
// stands. It lives in EngineView::Rtf.Import from PageSetupDefaults to RtfImportFinish.
#pragma once

#include <windows.h>

#include "base/flags.h"
#include "base/host_memory.h"
#include "core/engine/engine.h"
#include "formats/rtf/bridge/import_fonts.h"
#include "include/converter_messages.h"
#include "include/tab_table.h"

class ProgressDisplay;

enum class ImportFlag : u16 {
    Insert = 1 << 0,             // the document keeps its colour table
    ParaPending = 1 << 1,        // a tab stop or indent was set in this paragraph, so a break carries the table on
    PagePending = 1 << 2,        // the page values wait to be applied
    InInstruction = 1 << 3,      // inside a field's instruction
    InResult = 1 << 4,           // inside a field's result
    HeaderContent = 1 << 5,      // the header pane takes the content codes
    FooterContent = 1 << 6,      // the footer pane takes them
    Ignorable = 1 << 7,          // inside a destination that may be skipped
    MultiLine = 1 << 8,          // the field being read holds lines
    NumberText = 1 << 9,         // inside a paragraph number's text
    InstructionNamed = 1 << 10,  // the instruction holds the text of its first piece
    ResultStarted = 1 << 11,     // the result holds the format of its first piece
};

// The page as the RTF states it, in twips.
struct RtfPage {
    u16 PaperWidth = 0;
    u16 PaperHeight = 0;
    u16 Left = 0;
    u16 Top = 0;
    u16 Right = 0;
    u16 Bottom = 0;
};

// The instruction or the result of the field being read: its text so far and the format of its first piece.
struct FieldPart {
    HostVector<wchar_t> Text;
    CvTextRun Format{};
};

struct RtfImportState {
    HWND Converter = nullptr;
    HDC PrinterIC = nullptr;  // the reference device's, for telling its own fonts
    HostPtr<ImportFontTable> Fonts;
    // The engine colour of each RTF colour index up to Highest; kUnsetColor where the RTF's table gave none.
    HostVector<u8> ColorMap;
    u16 HighestColor = 0;
    RtfPage Page;
    TabKind PendingTab = TabKind::Left;
    u16 FieldWidthPx = 0;  // 0: the field's width is its own
    i16 HeaderDepth = 0;
    i16 FooterDepth = 0;
    i16 StyleDepth = 0;
    i16 FieldDepth = 0;
    Flags<ImportFlag> Flags;
    FieldPart Instruction;
    FieldPart Result;
    LOGFONTW FontAnswer{};  // what the last CVN_F was answered with, read by the converter after the answer
    ProgressDisplay* Progress = nullptr;  // the file import's, while it reads
    // The import that a parent started this one from inside of, which goes on with its own state once this ends.
    RtfImportState* Outer = nullptr;
    // Notifications being handled with this state, and whether it has left the view meanwhile: a window destroyed
    // from inside a handler frees its imports, and this state then lives until the last handler is done with it.
    u16 Handling = 0;
    bool Retired = false;
};

// Keeps the state alive while one notification is handled with it.
class ImportStateHold {
public:
    explicit ImportStateHold(RtfImportState& state) : state_(state) { ++state_.Handling; }
    ImportStateHold(const ImportStateHold&) = delete;
    ImportStateHold& operator=(const ImportStateHold&) = delete;
    ~ImportStateHold();

private:
    RtfImportState& state_;
};

// The state of the import running in this window, or null.
inline RtfImportState* ImportStateOf(Engine& engine) {
    return engine.View.Rtf.Import;
}

// The value of the notification being handled, or the record it points to (null for none).
LRESULT ImportEventValue(const RtfImportState& state);
template <typename Record>
const Record* ImportEventRecord(const RtfImportState& state) {
    return reinterpret_cast<const Record*>(ImportEventValue(state));
}

// Gives the view the page values that the RTF stated, in document units and in pixels. Margins that leave no text
// area keep the page as it was.
void PageMetricsFromTwips(Engine& engine, RtfImportState& state);

// What the engine answers to the converter's failures, which then end an import from a file and become its result.
constexpr LRESULT kOpenErrorAnswer = 4;
constexpr LRESULT kBadFormatAnswer = 11;

// A window with both panes sends them the header's and footer's content and what they share with the body.
inline bool ImportHasPanes(const EngineView& view) {
    return view.PaneFlags.Has(PaneFlag::Broadcast) && view.HeaderPane && view.FooterPane;
}

// Outside every header and footer group: content is the document's.
inline bool OutsideHeaderFooter(const RtfImportState& state) {
    return state.HeaderDepth == 0 && state.FooterDepth == 0;
}
