// What the field properties share: the object or input field at the caret, a field's value, the widths of text on
// the reference device, and a field's flags as its line follows them.
#pragma once

#include <optional>
#include <string_view>

#include "core/document/record_ref.h"
#include "core/engine/engine.h"
#include "core/fields/field_data.h"
#include "core/measure/field_text.h"

// A run that owns an object record, and where it stands.
struct ObjectPlace {
    LineAddr Line;
    RunAddr Run;
    u16 Column = 0;
    RunType Type = RunType::Text;
    VHandle Object = VHandle::None;

    u16 Id() const { return static_cast<u16>(Type); }
};

// The run holding the caret column when it owns an object record (type 5 and up).
std::optional<ObjectPlace> CaretObject(Engine& engine);

// The same when it is an input field (type 8 and up) with a whole field record. Pictures and other objects keep other
// values where a field keeps its flags and its number, so nothing that changes those reaches them.
std::optional<ObjectPlace> CaretField(Engine& engine);

// Marks the document modified, which the parent may hear of, and finds the field at the caret again.
std::optional<ObjectPlace> CaretFieldOnceModified(Engine& engine);

// The longest text that a field record holds behind its head in one piece of the heap.
size_t FieldOwnTextCapacity();

// Replaces the text behind the field's record head, resizing the record when the length changes; the run keeps the
// record wherever it moves. False, with the field as it was, when the record cannot grow.
[[nodiscard]] bool FieldSetOwnText(Engine& engine, const ObjectPlace& field, std::wstring_view text);

// Widths on the reference device in a font of the document.
int DeviceTextWidth(Engine& engine, u16 font, std::wstring_view text);
int DeviceCharWidth(Engine& engine, u16 font, wchar_t character);

// Whether the field's width applies: a fixed-width field, or one with an inline value.
bool HasSettableWidth(const FieldObj& field);

// The field's flags become `flags`. A field that hides its line while it is disabled, before or after, hides the
// line or shows it again; the document's closing line is never hidden.
void FieldSetFlags(LineRef& line, FieldObj& field, u16 flags);

// Measures the line again; its height change goes into the document's height.
void LineMeasureAgain(Engine& engine, LineAddr at);
