// What the host reads and changes of the input field or object at the caret, or of every field whose id is in a
// list: width, flags, text, number byte and format, deletion, and the search for the next field.
//
// The object at the caret is the run holding the caret column when it is of type 5 or above; a field is such a run of
// type 8 or above. A field's width applies when it has a fixed width or an inline value.
#pragma once

#include <windows.h>

#include <array>
#include <span>
#include <string_view>

#include "core/engine/engine.h"
#include "core/format/char_format.h"
#include "core/upcalls.h"  // FieldApplyFormat, which the format requests call from below

// A list of field ids: u16 count, then that many u16 ids. The byte form (u8 count, u8 ids) is widened to it in a
// copy of its own, which no more than 255 ids fill, so that no list ever waits on memory.
class FieldIdList {
public:
    // Null for no list.
    static FieldIdList FromWords(const u16* words);
    static FieldIdList FromBytes(const u8* bytes);

    bool Empty() const { return !present_; }
    bool Holds(u16 id) const;
    std::span<const u16> Ids() const { return {words_ ? words_ : widened_.data(), count_}; }

private:
    bool present_ = false;
    const u16* words_ = nullptr;  // the caller's ids; none when they were widened
    u16 count_ = 0;
    std::array<u16, 0xFF> widened_{};
};

// How AttrBitsApply treats the bits given.
enum class AttrMode : u8 { Assign = 0, Add = 1, Remove = 2 };

// The object's flags after the bits are applied in the mode; the fixed-width bit changes only on a table field.
u16 AttrBitsApply(u16 flags, u16 bits, AttrMode mode);

// In document units; -1 when the caret stands on no field with a width that applies.
int FieldWidthGet(Engine& engine);
[[nodiscard]] bool FieldWidthSet(Engine& engine, int width, bool inUnits);
void FieldsSetWidth(Engine& engine, const FieldIdList& list, int width, bool inUnits, bool redraw);
void FieldsSetWidthBytes(Engine& engine, const u8* list, int width, bool inUnits, bool redraw);

[[nodiscard]] bool FieldDeleteAtCaret(Engine& engine);

// 0xFFFF when the caret stands on no object.
u16 ObjectFlagsGet(Engine& engine);
// The buffer must hold the length and a NUL; -1 when the caret stands on no field.
int FieldTextGet(Engine& engine, wchar_t* buffer);
int FieldTextLength(Engine& engine);
// 0xFF when the caret stands on no field.
u8 FieldByteGet(Engine& engine);
[[nodiscard]] bool FieldByteSet(Engine& engine, u8 value);
[[nodiscard]] bool FieldFillChar(Engine& engine, wchar_t character);

[[nodiscard]] bool ObjectFormatSet(Engine& engine, u16 bits, AttrMode mode);
[[nodiscard]] bool ObjectsFormatRange(Engine& engine, const FieldIdList& list, u16 bits, AttrMode mode);
[[nodiscard]] bool ObjectsFormatRangeBytes(Engine& engine, const u8* list, u16 bits, AttrMode mode);

void ViewSetFieldNamesVisible(Engine& engine, bool on);
void ViewSetFieldNumbersVisible(Engine& engine, bool on);

// The bits of a field search code.
enum class FieldSearch : u8 {
    Forward = 0x01,
    InputOnly = 0x02,
    TextAreas = 0x04,
    EnabledOnly = 0x10,
    NoWrap = 0x20,
};

// What a search that stopped in a text area answers.
constexpr u16 kFoundTextArea = 2;

struct FieldFound {
    u16 Answer = 0;  // the field's id, kFoundTextArea, or 0 for none
    u16 Column = 0;
    u32 Line = 0;  // index from the first line
};

// Searches from the caret; the caret does not move.
FieldFound FieldFindNext(Engine& engine, const FieldIdList& list, u8 code);
FieldFound FieldFindNextBytes(Engine& engine, const u8* list, u8 code);

// The value typed into the field at the caret. False when the caret stands on no field or the value was not stored.
[[nodiscard]] bool FieldReplaceText(Engine& engine, std::wstring_view text, bool namesShown);

// Whether the line's first run is an inline field of width 0.
bool LineStartsWithEmptyField(Engine& engine, const LineRec& line);
