// The data of one document: its records, tables and the memory that editing may fall back on.
#pragma once

#include <windows.h>

#include "base/global_memory.h"
#include "base/host_memory.h"
#include "core/document/record_pool.h"
#include "core/engine/saved_view.h"
#include "core/fonts/font_table.h"
#include "core/memory/base_object.h"
#include "core/memory/garray.h"
#include "core/memory/handle_array.h"
#include "include/integers.h"

// The blanks of the line last prepared for full justification, with their natural and justified widths.
struct JustifySpace {
    u32 ScreenNatural = 0;
    u32 ScreenJustified = 0;
    u32 DeviceNatural = 0;
    u32 DeviceJustified = 0;
    u16 Index = 0;  // the blank's character index in its line
};

struct JustifyTable {
    LineAddr Line;  // the line it describes, while Prepared
    bool Prepared = false;
    u32 ScreenBlanks = 0;  // the natural widths of all blanks
    u32 ScreenExtra = 0;   // what the blanks share out beyond that
    u32 DeviceBlanks = 0;
    u32 DeviceExtra = 0;
    HostVector<JustifySpace> Spaces;
};

struct EngineDoc {
    HostPtr<FontTable> Fonts;
    HostPtr<BaseObject> Undo;     // the UndoList of edit/undo.h, made at set-up when the window's undo is on
    HostVector<SavedView> Views;  // the view-state stack, newest last
    MetaArray Metafiles;          // of pictures
    HandleArray Dibs;
    GArray<VHandle> Objects;  // records of objects of run type 7
    LinePool Lines;
    RunPool Runs;
    UniqueGlobal Spare;  // given back first when memory runs short; none in input mode
    u32 HostHeap = 0;    // the context handed to the host's allocator: always its default
    HostVector<COLORREF> Colors;
    HGLOBAL FieldTable = nullptr;             // the field table; a header or footer pane uses its window's
    UniqueGlobal OwnFields;                   // the field table this document made, which only it frees
    VHandle LockedFieldText = VHandle::None;  // a field's text that the host holds locked
    HostVector<u32> Widths;                   // screen widths of the characters of the line being painted
    HostVector<i32> PrintAdvances;            // device widths of the characters of the text being printed
    JustifyTable Justify;

    u16 ColorCount() const { return static_cast<u16>(Colors.size()); }
    // An index past the table, as old documents may hold, reads as entry 0.
    COLORREF ColorAt(u8 index) const {
        return index < Colors.size() ? Colors[index] : (Colors.empty() ? 0 : Colors[0]);
    }
};
