// What one reading of a native document keeps from record to record, and the loop that hands each record to the
// handler of its tag. The current reader and the reader of old versions are two tables of handlers over this state.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "base/host_memory.h"
#include "core/engine/engine.h"
#include "core/progress_display.h"
#include "formats/native/native_format.h"
#include "formats/native/native_reader.h"
#include "include/font_param.h"

// Pixels per inch of a device, as a file stores them and as the window has them now.
struct Resolution {
    u16 X = 0;
    u16 Y = 0;
};

// A value measured at `from` pixels per inch, at `to`; a resolution of 0 leaves it as it is.
i32 Rescaled(i32 value, u16 from, u16 to);

// One font of the file, resolved into the document's font table on first use.
struct FontSlot {
    static constexpr u16 kUnresolved = 0xFFFF;

    u16 Index = kUnresolved;
    FontParam Reference{};
    FontParam Screen{};
    u8 FlagByte = 0;
    bool HasScreen = false;
};

// A run as the file gave it, kept until its line ends. An object run owns its record until the line takes it.
struct PendingRun {
    RunType Type = RunType::Text;
    u16 Length = 0;
    CharFormat Format;
    VHandle Object = VHandle::None;
    bool Rest = false;  // a run of the oldest files, which kept no length: it takes the characters no run claims
};

// The line being read: its record comes first, then its runs and its tab table, and its end puts it in the document.
struct PendingLine {
    bool Open = false;
    u16 FlagWord = 0;
    u8 Level = 0;
    u8 Kind = 0;
    HostVector<wchar_t> Text;
    HostVector<PendingRun> Runs;
    VHandle Tabs = VHandle::None;   // a table of its own, owned until the line takes it
    VHandle Extra = VHandle::None;  // paragraph data, owned until the first line made of it takes it
};

struct NativeReadState {
    NativeReadState(Engine& engine, FileStream& stream, NativeReadMode mode, Flags<NativeReadOption> options);
    NativeReadState(const NativeReadState&) = delete;
    NativeReadState& operator=(const NativeReadState&) = delete;
    ~NativeReadState();

    Engine& Row;  // the window read into
    NativeRecordReader Records;
    NativeReadMode Mode;
    Flags<NativeReadOption> Options;
    NativeVersion Version;
    u32 FileLines = 0;

    Resolution Reference;  // the window's reference device and screen
    Resolution Screen;
    Resolution FileReference;  // as the file says they were when it was written
    Resolution FileScreen;

    HostVector<FontSlot> Fonts;
    size_t FontsFilled = 0;
    std::array<u16, 4> Selector{};  // the document fonts that old runs choose by two bits

    PendingLine Line;
    VHandle LastTabs = VHandle::None;  // the table that the next line with the tab flag shares
    u8 NextKind = 0;                   // the paragraph kind that the next line takes
    bool MergeNext = false;            // the next line goes behind the caret, into the line it splits
    u16 MergeColumn = 0;
    u32 LinesRead = 0;
    bool LastLineEmpty = false;

    // What the window had before the read, given back at its end.
    u16 PreviousUnit = 0;
    RunType SavedType = RunType::Text;
    CharFormat SavedFormat;

    std::optional<ProgressDisplay> Progress;

    bool Loading() const { return Mode == NativeReadMode::Load; }
    // Frees what the line being read owns and forgets it.
    void DropLine();
};

// A handler answers false when the reading must stop with part of the file in the document.
using RecordHandler = bool (*)(NativeReadState& state, const NativeRecord& record);

struct RecordRow {
    u16 First;
    u16 Last;
    RecordHandler Handle;
};

// Hands every record up to the closing one to its row's handler; records of no row are passed over. False when the
// stream ended first, a handler failed or the window went.
[[nodiscard]] bool ReadRecords(NativeReadState& state, std::span<const RecordRow> rows);

// The result of a reading that stopped after it began changing the document.
constexpr ReadResult kReadBroken{static_cast<u16>(NativeReadCode::Failed), true};
