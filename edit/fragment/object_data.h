// The objects of a line as a fragment carries them: behind an object run's record come the object's own bytes, and
// an input field's text goes to the text block in place of its one character.
#pragma once

#include <span>

#include "core/engine/engine.h"
#include "core/fields/field_data.h"
#include "edit/fragment/span_writer.h"

// Every object run of a fragment holds one character of the document; the text block has this one in its place.
wchar_t ObjectPlaceholder(RunType type);

// An input field's record, locked, and the text behind its head: a table field's name, an inline field's value. The
// text is cut to what the record holds.
struct FieldObjView {
    VMemView<FieldObj> Head;
    std::span<const wchar_t> Text;
};
FieldObjView FieldObjOf(Engine& engine, const RunRec& run);

// Writes the bytes that follow the record of an object run. False when the object's record cannot be read; a picture
// whose metafile or bitmap cannot be read goes with no data.
[[nodiscard]] bool ObjectDataWrite(Engine& engine, const RunRec& run, ScrapWriter& scrap);
