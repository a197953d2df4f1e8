// Input fields: the field table, the data the host reads and writes by id, and the look of all fields.
#include "base/drawing.h"
#include "core/fields/field_data_set.h"
#include "core/fields/field_table.h"
#include "core/upcalls.h"
#include "edit/field_insert.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "view/background.h"
#include "view/dispatch.h"

namespace {

u16 IdArgument(const MessageArgs& args) {
    return static_cast<u16>(args.WParam);
}

const wchar_t* TextArgument(const MessageArgs& args) {
    return reinterpret_cast<const wchar_t*>(args.LParam);
}

LRESULT OnGetFieldId(Engine& engine, const MessageArgs& args) {
    return FieldTableIdAt(engine, args.WParam);
}

// -1 for a table of no entries.
LRESULT OnGetLastFieldIndex(Engine& engine, const MessageArgs&) {
    return static_cast<LRESULT>(engine.View.FieldTableSize / 10) - 1;
}

LRESULT OnSetFieldName(Engine& engine, const MessageArgs& args) {
    return FieldTableSetName(engine, TextArgument(args), kUntilNul, IdArgument(args));
}

// A null text counts as empty.
LRESULT OnSetFieldData(Engine& engine, const MessageArgs& args) {
    const wchar_t* text = TextArgument(args);
    if (!FieldDataSet(engine, IdArgument(args), text ? std::wstring_view(text) : std::wstring_view())) return 0;
    ViewRepaint(engine, Erase::No);
    return 1;
}

LRESULT OnLockFieldText(Engine& engine, const MessageArgs& args) {
    return reinterpret_cast<LRESULT>(FieldTableTextLock(engine, IdArgument(args), args.LParam != 0));
}

LRESULT OnUnlockFieldText(Engine& engine, const MessageArgs&) {
    FieldTableTextUnlock(engine);
    return 0;
}

// A pane takes its window's table, which it never frees.
LRESULT OnSetFieldTable(Engine& engine, const MessageArgs& args) {
    engine.Doc.FieldTable = reinterpret_cast<HGLOBAL>(args.LParam);
    engine.View.FieldTableSize = static_cast<u16>(args.WParam);
    return 0;
}

// Every window that shares the table counts the entry that was added.
LRESULT OnFieldTableGrown(Engine& engine, const MessageArgs& args) {
    engine.View.FieldTableSize = static_cast<u16>(engine.View.FieldTableSize + args.WParam);
    for (const HWND pane : {engine.View.HeaderPane, engine.View.FooterPane}) {
        if (IsWindow(pane)) SendMessageW(pane, WLM_FIELDTABLEGROWN, args.WParam, 0);
    }
    return 0;
}

// The new field has the current format, and the caret goes on past it.
LRESULT InsertField(Engine& engine, u16 id, u16 attributes, const wchar_t* name) {
    const FieldRequest request{.Id = id, .Name = name, .Format = engine.View.CurFormat(), .Flags = attributes};
    if (!FieldCreate(engine, request, AnnounceField::Yes)) return 0;
    if (EngineGone(engine)) return 1;
    ViewRepaint(engine, Erase::No);
    SendMessageW(engine.Window, WLM_MOVECARETBY, 1, 0);
    return 1;
}

LRESULT OnInsertField(Engine& engine, const MessageArgs& args) {
    return InsertField(engine, LOBYTE(args.WParam), HIBYTE(LOWORD(args.WParam)), TextArgument(args));
}

LRESULT OnInsertFieldEx(Engine& engine, const MessageArgs& args) {
    const auto* block = reinterpret_cast<const FieldInsertBlock*>(args.LParam);
    return block ? InsertField(engine, block->Id, block->Attributes, block->Name) : 0;
}

LRESULT OnSetFieldBackColor(Engine& engine, const MessageArgs& args) {
    ViewSetFieldBackground(engine, static_cast<COLORREF>(args.LParam));
    ViewRepaint(engine, Erase::Yes);
    return 0;
}

// Light gray until a colour is set; black is a colour like any other.
LRESULT OnGetFieldBackColor(Engine& engine, const MessageArgs&) {
    return engine.View.FieldBrush ? engine.View.FieldColor : kLightGrey;
}

constexpr MessageRow kFieldRows[] = {
    {WLM_GETFIELDID, Gate::None, OnGetFieldId},
    {WLM_GETLASTFIELDINDEX, Gate::None, OnGetLastFieldIndex},
    {WLM_SETFIELDNAME, Gate::Common, OnSetFieldName},
    {WLM_SETFIELDDATA, Gate::Common, OnSetFieldData},
    {WLM_LOCKFIELDTEXT, Gate::Common, OnLockFieldText},
    {WLM_UNLOCKFIELDTEXT, Gate::Unlocked, OnUnlockFieldText},
    {WLM_INSERTFIELD, Gate::Common, OnInsertField},
    {WLM_INSERTFIELDEX, Gate::Common, OnInsertFieldEx},
    {WLM_SETFIELDTABLE, Gate::None, OnSetFieldTable},
    {WLM_FIELDTABLEGROWN, Gate::None, OnFieldTableGrown},
    {WLM_SETFIELDBACKCOLOR, Gate::None, OnSetFieldBackColor},
    {WLM_GETFIELDBACKCOLOR, Gate::None, OnGetFieldBackColor},
};

}  // namespace

MessageFamily FieldMessages() {
    return kFieldRows;
}
