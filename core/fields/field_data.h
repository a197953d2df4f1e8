// The records of input fields as layout reads them: the head of a field run's object record, and the data text that
// the document's field table keeps for a field id.
#pragma once

#include "base/flags.h"
#include "core/engine/engine.h"

enum class FieldFlag : u16 {
    RightAligned = 0x0001,  // of the two alignment bits, the one that is used
    AcceptsInput = 0x0004,  // it can be edited in place
    Table = 0x0008,         // the value is the field table's data text of the field's id
    Enabled = 0x0020,       // it may be edited in place, and the caret keys stop on it
    HidesLine = 0x0040,     // its line is hidden while it is not enabled
    FixedWidth = 0x0080,    // the width applies; an inline field always has it
    MultiLine = 0x0100,     // without it only the text before the first CR is shown
};

// The alignment code of a field's text, in its two lowest flag bits.
constexpr u16 kFieldAlignmentBits = 0x0003;

// The fixed part of a field run's object record, the FieldObj; its text follows it in the same heap piece.
#pragma pack(push, 2)
struct FieldObj {
    CharFormat Format;
    u16 Width;       // pixels of the reference device
    u16 TextLength;  // characters of the text that follows the head: a table field's name, an inline field's value
    u16 FlagWord;    // FieldFlag bits among others that are kept as they are
    u8 Lines;        // lines of its value as last measured; 1 when made
    u8 Number;

    Flags<FieldFlag> FieldFlags() const { return Flags<FieldFlag>::FromBits(FlagWord); }
};
#pragma pack(pop)
static_assert(sizeof(FieldObj) == 12);

// The heap text holding the data of field `id`, NUL-terminated; None when the table has no such field.
VHandle FieldTableDataHandle(Engine& engine, u16 id);
