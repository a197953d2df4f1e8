// A new input field at the caret: its placeholder character, its run and its object record, with its id entered in
// the field table.
#pragma once

#include <string_view>

#include "core/engine/engine.h"

struct FieldRequest {
    u16 Id = 0;                     // 10 and up
    const wchar_t* Name = nullptr;  // NUL-terminated; null for none
    CharFormat Format;
    u16 Flags = 0;  // FieldFlag bits and others; a new field is always a table field
};

// Whether WLN_FIELDCREATED is sent.
enum class AnnounceField : bool { No, Yes };

// Puts the field in front of the caret, replacing or ending a selection first as typing does. The field takes its
// id's data from the table, "??" for an id that is new. Afterwards the undo list is empty, since records made before
// would name characters that have moved. False for an id below 10, when the selection could not go and when memory is
// refused.
[[nodiscard]] bool FieldCreate(Engine& engine, const FieldRequest& request, AnnounceField announce);
