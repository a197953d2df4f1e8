// The properties of input fields and objects: of the one at the caret, or of every field of an id list, and the
// search for the next field.
#include "edit/field_props.h"

#include "core/upcalls.h"
#include "edit/field_edit.h"
#include "edit/view_commands.h"
#include "include/engine/field_messages.h"
#include "include/engine/option_messages.h"
#include "view/dispatch.h"

namespace {

// What the host passes in wParam: a value of 16 bits, or one of 8 in bits 8 to 15.
u16 WordArgument(const MessageArgs& args) {
    return LOWORD(args.WParam);
}
u8 HighByteArgument(const MessageArgs& args) {
    return HIBYTE(LOWORD(args.WParam));
}

const u8* ByteList(const MessageArgs& args) {
    return reinterpret_cast<const u8*>(args.LParam);
}
const u16* WordList(const MessageArgs& args) {
    return reinterpret_cast<const u16*>(args.LParam);
}

LRESULT Answer(bool done) {
    return done ? 1 : 0;
}

// A change that the view shows.
LRESULT Repainted(Engine& engine, bool done) {
    if (done && !EngineGone(engine)) ViewRepaint(engine, Erase::Yes);
    return Answer(done);
}

LRESULT OnGetFieldWidth(Engine& engine, const MessageArgs&) {
    return FieldWidthGet(engine);
}

LRESULT OnSetFieldWidth(Engine& engine, const MessageArgs& args) {
    return Answer(FieldWidthSet(engine, WordArgument(args), true));
}

LRESULT OnSetMatchingWidth(Engine& engine, const MessageArgs& args) {
    FieldsSetWidthBytes(engine, ByteList(args), WordArgument(args), true, true);
    return 0;
}

LRESULT OnSetListedWidth(Engine& engine, const MessageArgs& args) {
    FieldsSetWidth(engine, FieldIdList::FromWords(WordList(args)), WordArgument(args), true, true);
    return 0;
}

LRESULT OnDeleteField(Engine& engine, const MessageArgs& args) {
    const bool deleted = FieldDeleteAtCaret(engine);
    return HighByteArgument(args) != 0 ? Repainted(engine, deleted) : Answer(deleted);
}

LRESULT OnGetObjectFlags(Engine& engine, const MessageArgs&) {
    return ObjectFlagsGet(engine);
}

// The buffer holds the text and its terminator.
LRESULT OnGetFieldText(Engine& engine, const MessageArgs& args) {
    return FieldTextGet(engine, reinterpret_cast<wchar_t*>(args.LParam));
}

LRESULT OnGetFieldTextLength(Engine& engine, const MessageArgs&) {
    return FieldTextLength(engine);
}

LRESULT OnFillField(Engine& engine, const MessageArgs& args) {
    return Repainted(engine, FieldFillChar(engine, static_cast<wchar_t>(LOBYTE(args.WParam))));
}

LRESULT OnGetFieldByte(Engine& engine, const MessageArgs&) {
    return FieldByteGet(engine);
}

LRESULT OnSetFieldByte(Engine& engine, const MessageArgs& args) {
    return Answer(FieldByteSet(engine, LOBYTE(args.WParam)));
}

LRESULT OnSetFieldNamesVisible(Engine& engine, const MessageArgs& args) {
    ViewSetFieldNamesVisible(engine, args.WParam != 0);
    return 0;
}

LRESULT OnSetFieldViewFlag(Engine& engine, const MessageArgs& args) {
    ViewSetFieldNumbersVisible(engine, args.WParam != 0);
    return 0;
}

// The flags of the field at the caret, given whole in wParam.
template <AttrMode Mode>
LRESULT OnCaretFieldFlags(Engine& engine, const MessageArgs& args) {
    return Repainted(engine, ObjectFormatSet(engine, WordArgument(args), Mode));
}

// The flags of the fields of a byte list, given in bits 8 to 15 or whole.
template <AttrMode Mode>
LRESULT OnMatchingFlags(Engine& engine, const MessageArgs& args) {
    return Answer(ObjectsFormatRangeBytes(engine, ByteList(args), HighByteArgument(args), Mode));
}
LRESULT OnRemoveMatchingFlags(Engine& engine, const MessageArgs& args) {
    return Answer(ObjectsFormatRangeBytes(engine, ByteList(args), WordArgument(args), AttrMode::Remove));
}

// The flags of the fields of a word list, given whole or in bits 8 to 15.
LRESULT OnAssignListedFlags(Engine& engine, const MessageArgs& args) {
    return Answer(
        ObjectsFormatRange(engine, FieldIdList::FromWords(WordList(args)), WordArgument(args), AttrMode::Assign));
}
template <AttrMode Mode>
LRESULT OnListedFlags(Engine& engine, const MessageArgs& args) {
    return Answer(ObjectsFormatRange(engine, FieldIdList::FromWords(WordList(args)), HighByteArgument(args), Mode));
}

// A search runs only once an edit in place has ended.
bool EditEnded(Engine& engine) {
    return FieldEditEnd(engine, true) && !EngineGone(engine);
}

// The caret goes to what was found, a text area making marked text the current run.
u16 GoTo(Engine& engine, const FieldFound& found) {
    if (found.Answer == 0 || !ViewCaretToLineCol(engine, found.Column, found.Line)) return 0;
    if (found.Answer == kFoundTextArea) engine.View.CurRunType = RunType::MarkedText;
    return found.Answer;
}

LRESULT OnFindField(Engine& engine, const MessageArgs& args) {
    if (!EditEnded(engine)) return 0;
    return LOBYTE(GoTo(engine, FieldFindNextBytes(engine, ByteList(args), HighByteArgument(args))));
}

LRESULT OnGoToField(Engine& engine, const MessageArgs& args) {
    if (!EditEnded(engine)) return 0;
    return GoTo(engine, FieldFindNext(engine, FieldIdList::FromWords(WordList(args)), HighByteArgument(args)));
}

// The text getters answer -1 while the document is not ready.
constexpr LRESULT kNoText = -1;

constexpr MessageRow kFieldPropertyRows[] = {
    {WLM_GETFIELDWIDTH, Gate::None, OnGetFieldWidth},
    {WLM_SETFIELDWIDTH, Gate::None, OnSetFieldWidth},
    {WLM_SETMATCHINGWIDTH, Gate::None, OnSetMatchingWidth},
    {WLM_SETLISTEDWIDTH, Gate::None, OnSetListedWidth},
    {WLM_DELETEFIELD, Gate::Common, OnDeleteField},
    {WLM_GETOBJECTFLAGS, Gate::Common, OnGetObjectFlags},
    {WLM_GETFIELDTEXT, Gate::Ready, OnGetFieldText, kNoText},
    {WLM_GETFIELDTEXTLENGTH, Gate::Ready, OnGetFieldTextLength, kNoText},
    {WLM_FILLFIELD, Gate::None, OnFillField},
    {WLM_GETFIELDBYTE, Gate::Common, OnGetFieldByte},
    {WLM_SETFIELDBYTE, Gate::Common, OnSetFieldByte},
    {WLM_SETFIELDNAMESVISIBLE, Gate::Unlocked, OnSetFieldNamesVisible},
    {WLM_SETFIELDVIEWFLAG, Gate::Unlocked, OnSetFieldViewFlag},
    {WLM_SETOBJECTATTRS, Gate::Common, OnCaretFieldFlags<AttrMode::Assign>},
    {WLM_ADDOBJECTATTRS, Gate::Common, OnCaretFieldFlags<AttrMode::Add>},
    {WLM_REMOVEOBJECTATTRS, Gate::Common, OnCaretFieldFlags<AttrMode::Remove>},
    {WLM_SETMATCHINGATTRS, Gate::Common, OnMatchingFlags<AttrMode::Assign>},
    {WLM_ADDMATCHINGATTRS, Gate::Common, OnMatchingFlags<AttrMode::Add>},
    {WLM_REMOVEMATCHINGATTRS, Gate::Common, OnRemoveMatchingFlags},
    {WLM_ASSIGNRANGEOBJATTRS, Gate::Common, OnAssignListedFlags},
    {WLM_SETRANGEOBJATTRS, Gate::Common, OnListedFlags<AttrMode::Add>},
    {WLM_CLEARRANGEOBJATTRS, Gate::Common, OnListedFlags<AttrMode::Remove>},
    {WLM_FINDFIELD, Gate::Ready, OnFindField},
    {WLM_GOTOFIELD, Gate::Ready, OnGoToField},
};

}  // namespace

MessageFamily FieldPropertyMessages() {
    return kFieldPropertyRows;
}
