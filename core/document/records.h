// The records that a document's text is made of: a ring of lines, each with a chain of runs that cut its text into
// pieces of one format or one object. Records live in pool blocks of the document heap and link to each other by
// (block, offset) addresses, which stay valid when blocks move or are swapped out.
#pragma once

#include "base/flags.h"
#include "core/memory/vmem.h"
#include "include/integers.h"

// A line record's place: the index of its block in the line-block table and its byte offset there.
//
// The ring of lines is closed by the closing line at (0, 0), which is always the document's last line and holds its
// end mark. Its successor is the first line, whose predecessor is (0, 0) again: a walk forward ends on reaching (0, 0),
// a walk backward at a line whose previous line is (0, 0).
struct LineAddr {
    u16 Block = 0;
    u16 Offset = 0;

    constexpr bool IsClosing() const { return Block == 0 && Offset == 0; }
    constexpr bool operator==(const LineAddr&) const = default;
};

constexpr LineAddr kClosingLine{};

// A run record's place. Record 0 of a run block is never handed out, so offset 0 means "no run".
struct RunAddr {
    u16 Block = 0;
    u16 Offset = 0;

    constexpr bool IsNone() const { return Offset == 0; }
    explicit constexpr operator bool() const { return !IsNone(); }
    constexpr bool operator==(const RunAddr&) const = default;
};

enum class LineFlag : u16 {
    Shown = 0x0004,            // walks and counts consider the line; every laid-out line has it, wrapped ones too
    Wrapped = 0x0008,          // ends in an automatic line break; with ParagraphEnd, a break within the paragraph
    ParagraphEnd = 0x0010,     // a hard break ends the line; without Wrapped it ends the paragraph
    ManualPageBreak = 0x0020,  // a page break follows the line
    SplitMark = 0x0040,        // carries no behaviour; a split and old fragments clear it
    HasTabTable = 0x0080,
    Hidden = 0x0400,
    AutoPageBreak = 0x0800,  // pagination put a page break after the line
    Protected = 0x1000,      // the paragraph cannot be edited
    ScreenOnly = 0x2000,     // the paragraph is neither printed nor exported
    HasExtra = 0x4000,       // the line owns paragraph extra data
};

constexpr Flags<LineFlag> kPageBreakFlags{LineFlag::ManualPageBreak, LineFlag::AutoPageBreak};

enum class Alignment : u8 { Left, Right, Centre, Justify };
enum class LineSpacing : u8 { Single, OneAndHalf, Double };

// The paragraph kinds that walks, layout and pagination tell apart, as the Kind byte of a line holds them. Other
// values pass through the level test unchanged and are treated as none of these.
namespace ParaKind {
enum : u8 {
    Plain = 0,           // walks pass it, and text moves up out of it
    Heading = 1,         // a heading for the level test, at level 0 whatever the limit
    PlainFixed = 2,      // walks pass it as they pass Plain, but text does not move up out of it
    GroupEnd = 3,        // ends the group of lines that a heading keeps together
    GroupContinues = 4,  // carries the group on
    Opening = 5,         // a paragraph that text may move up out of; wrapping makes it Opened and Continuing
    LevelHeading = 6,    // a heading for the level test only up to the limit
    Opened = 7,          // a wrapped Opening paragraph's first line
    Continuing = 8,      // its last line; the lines between are Plain
};
}  // namespace ParaKind

// Text moves up into the line before only out of lines of these kinds.
constexpr bool LetsTextMoveUp(u8 kind) {
    return kind == ParaKind::Plain || kind == ParaKind::Opening || kind == ParaKind::Opened ||
           kind == ParaKind::Continuing;
}

// A line of these kinds wraps into a Continuing line.
constexpr bool WrapsIntoContinuing(u8 kind) {
    return kind == ParaKind::Opening || kind == ParaKind::Continuing;
}

// 38 bytes, so that 431 fill a heap block: the pools, and the files that record line counts, depend on that size.
#pragma pack(push, 2)
struct LineRec {
    LineAddr Next;
    LineAddr Prev;
    u16 Count;   // characters of text
    u16 Ascent;  // screen pixels
    u16 Descent;
    u16 FlagWord;  // LineFlag bits, the alignment in bits 0-1 and the spacing in bits 8-9
    u8 Level;
    u8 Kind;             // a ParaKind; with Level, what the level test reads
    u16 FirstRunOffset;  // the first run's address, stored offset first
    u16 FirstRunBlock;
    VHandle TabTable;  // shared by the lines of a paragraph
    VHandle Text;      // UTF-16, its capacity a multiple of 16 characters
    u32 Spare;         // zero; nothing reads it
    VHandle Extra;     // paragraph extra data, with HasExtra

    Flags<LineFlag> LineFlags() const { return Flags<LineFlag>::FromBits(FlagWord & kFlagBits); }
    bool Has(LineFlag flag) const { return LineFlags().Has(flag); }
    void Set(Flags<LineFlag> flags, bool on = true) {
        Flags<LineFlag> bits = LineFlags();
        bits.Set(flags, on);
        FlagWord = static_cast<u16>((FlagWord & ~kFlagBits) | bits.Bits());
    }

    Alignment Align() const { return static_cast<Alignment>(FlagWord & kAlignBits); }
    void SetAlign(Alignment align) { FlagWord = static_cast<u16>((FlagWord & ~kAlignBits) | static_cast<u16>(align)); }
    LineSpacing Spacing() const { return static_cast<LineSpacing>((FlagWord & kSpacingBits) >> kSpacingShift); }
    void SetSpacing(LineSpacing spacing) {
        FlagWord = static_cast<u16>((FlagWord & ~kSpacingBits) | (static_cast<u16>(spacing) << kSpacingShift));
    }

    u16 Height() const { return static_cast<u16>(Ascent + Descent); }
    bool BreaksPage() const { return LineFlags().HasAny(kPageBreakFlags); }
    // The line after this one starts a paragraph.
    bool EndsParagraph() const { return Has(LineFlag::ParagraphEnd) && !Has(LineFlag::Wrapped); }

    RunAddr FirstRun() const { return {FirstRunBlock, FirstRunOffset}; }
    void SetFirstRun(RunAddr run) {
        FirstRunBlock = run.Block;
        FirstRunOffset = run.Offset;
    }

    static constexpr u16 kAlignBits = 0x0003;
    static constexpr u16 kSpacingBits = 0x0300;
    static constexpr int kSpacingShift = 8;
    static constexpr u16 kFlagBits = static_cast<u16>(~(kAlignBits | kSpacingBits));
};
#pragma pack(pop)
static_assert(sizeof(LineRec) == 38);

// What a run stands for. From FirstField on, the type is the id of the input field.
enum class RunType : u16 {
    Text = 0,
    Tab = 1,
    MarkedText = 2,  // merges only with its own kind; the caret format takes it between the marks 2 and 3 of a tab run
    ObjectRecord = 5,
    Picture = 6,  // its character in the text is the placeholder 4
    Object = 7,
    FirstField = 8,
};

constexpr bool IsTextRun(RunType type) {
    return type == RunType::Text || type == RunType::MarkedText;
}
// A run of this type owns an object record, which goes with it.
constexpr bool IsObjectRun(RunType type) {
    return static_cast<u16>(type) >= static_cast<u16>(RunType::ObjectRecord);
}
constexpr bool IsFieldRun(RunType type) {
    return static_cast<u16>(type) >= static_cast<u16>(RunType::FirstField);
}

// A character format: style bits (CharStyle), colour-table index and font-table index.
struct CharFormat {
    u8 Style = 0;
    u8 Color = 0;
    u16 Font = 0;

    constexpr bool operator==(const CharFormat&) const = default;
};

// How every object record begins.
#pragma pack(push, 2)
struct ObjectHead {
    CharFormat Format;
    u16 Width;  // a picture's in screen pixels, a field's on the reference device
};
#pragma pack(pop)

// 12 bytes, so that 1365 fill a heap block.
#pragma pack(push, 2)
struct RunRec {
    RunAddr Next;
    RunType Type;
    u16 Length;  // characters; an object run has one
    // An object run keeps its format in its object record, and the record's handle in these four bytes.
    union {
        CharFormat Format;
        VHandle ObjectHandle;
    };

    bool IsText() const { return IsTextRun(Type); }
    bool IsObject() const { return IsObjectRun(Type); }
    VHandle Object() const { return IsObject() ? ObjectHandle : VHandle::None; }
};
#pragma pack(pop)
static_assert(sizeof(RunRec) == 12);

// The characters that stand in a line's text for what is not text.
namespace Placeholder {
constexpr wchar_t Field = 1;
constexpr wchar_t MarkOpen = 2;  // as a tab run's character: marked text follows
constexpr wchar_t MarkClose = 3;
constexpr wchar_t Picture = 4;
constexpr wchar_t Object = 5;  // 5 and 6 stand for the other kinds of object
constexpr wchar_t OtherObject = 6;
}  // namespace Placeholder

constexpr bool IsPlaceholder(wchar_t character) {
    return character == Placeholder::Field || character == Placeholder::Picture || character == Placeholder::Object ||
           character == Placeholder::OtherObject;
}
