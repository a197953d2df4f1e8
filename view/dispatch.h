// The engine window's messages as tables: each family of messages lists its rows, and the dispatchers look a message
// up, apply its row's gate and call its handler.
#pragma once

#include <windows.h>

#include <span>
#include <type_traits>

#include "core/engine/engine.h"
#include "include/reply_cell.h"

// What must hold for a message to run; otherwise it changes nothing and answers its row's refusal.
enum class Gate : u8 {
    Common,    // the document is ready, no field is edited in place and no edit is pending
    Unlocked,  // no field is edited in place and no edit is pending
    Input,     // as Unlocked, in input mode
    Ready,     // the document is ready
    None,
    Own,  // the handler tests a condition of its own
};

// Most messages need the document's tables. A few work as well on an instance whose set-up failed.
enum class Needs : u8 { Document, Instance };

struct MessageArgs {
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
    ReplyCell& Reply;  // for the messages that answer two values: they fill it and answer its address
};

using MessageHandler = LRESULT (*)(Engine& engine, const MessageArgs& args);

struct MessageRow {
    UINT Message;
    Gate Check;
    MessageHandler Handler;
    LRESULT Refusal = 0;  // the answer when the gate fails
    Needs Scope = Needs::Document;
};

using MessageFamily = std::span<const MessageRow>;

// The handler of a message that answers one field of the view, widened as its type is.
template <auto Field>
LRESULT AnswerViewField(Engine& engine, const MessageArgs&) {
    const auto value = engine.View.*Field;
    if constexpr (std::is_pointer_v<decltype(value)>) {
        return reinterpret_cast<LRESULT>(value);
    } else {
        return static_cast<LRESULT>(value);
    }
}

// The families of private messages, each defined in view/messages/.
MessageFamily CaretMessages();
MessageFamily ClipboardMessages();
MessageFamily DocumentMessages();
MessageFamily FieldEditMessages();
MessageFamily FieldMessages();
MessageFamily FieldPropertyMessages();
MessageFamily FormatMessages();
MessageFamily KeyMessages();
MessageFamily NotificationMessages();
MessageFamily OptionMessages();
MessageFamily PageMessages();
MessageFamily PaneMessages();
MessageFamily PictureMessages();
MessageFamily PreviewMessages();
MessageFamily PrintJobMessages();
MessageFamily PrintMessages();
MessageFamily RtfMessages();
MessageFamily TextMessages();
MessageFamily UndoMessages();
MessageFamily ViewMessages();

// The standard messages that the engine answers itself; the rest go to DefWindowProcW.
MessageFamily StandardMessages();
MessageFamily ClipboardWindowMessages();
MessageFamily FocusMessages();
MessageFamily InputMessages();

bool GatePasses(Gate gate, const EngineView& view);

// The private messages, from WM_USER on. A number without a row goes to DefWindowProcW.
LRESULT EngineMsgDispatch(Engine& engine, UINT message, WPARAM wParam, LPARAM lParam, ReplyCell& reply);

// The messages below WM_USER.
LRESULT EngineStdMsgProc(Engine& engine, UINT message, WPARAM wParam, LPARAM lParam, ReplyCell& reply);

// The answer of a window without an instance, or of one whose instance holds no document, for a message that needs it.
LRESULT EngineAnswerWithoutDocument(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The row of a private message, or null. For the tests: every number has one row at most.
const MessageRow* EngineMessageRow(UINT message);
