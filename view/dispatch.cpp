/*
 * Finds the handler for each message and decides whether it may run. Private messages are looked
 * up in a table indexed by number, standard ones by searching a few short families. For a private
 * message the order is row, document, gate, handler, and each step that fails has its own answer.
 */
#include "view/dispatch.h"

#include <algorithm>
#include <array>

namespace {

// The engine's own messages. The numbers from WM_USER up to here belong to nobody.
constexpr UINT kFirstPrivate = 1044;
// Both ends are included, so the table has 2023 - 1044 + 1 = 980 places.
constexpr UINT kLastPrivate = 2023;

using RowTable = std::array<const MessageRow*, kLastPrivate - kFirstPrivate + 1>;

// A private family must be listed here for its rows to be found.
constexpr MessageFamily (*kFamilies[])() = {
    CaretMessages,         ClipboardMessages, DocumentMessages, FieldEditMessages,    FieldMessages,
    FieldPropertyMessages, FormatMessages,    KeyMessages,      NotificationMessages, OptionMessages,
    PageMessages,          PaneMessages,      PictureMessages,  PreviewMessages,      PrintJobMessages,
    PrintMessages,         RtfMessages,       TextMessages,     UndoMessages,         ViewMessages,
};

RowTable BuildTable() {
    RowTable table{};
    for (const auto family : kFamilies) {
        for (const MessageRow& row : family()) {
            // Message 1044 goes to place 0. Numbers outside the range are dropped, and if two rows
            // share a number the later one stays. The table keeps pointers, so the families' rows
            // must live as long as it does.
            if (row.Message >= kFirstPrivate && row.Message <= kLastPrivate) table[row.Message - kFirstPrivate] = &row;
        }
    }
    return table;
}

// Built on the first lookup and kept from then on.
const RowTable& Table() {
    static const RowTable table = BuildTable();
    return table;
}

constexpr MessageFamily (*kStandardFamilies[])() = {StandardMessages, ClipboardWindowMessages, FocusMessages,
                                                    InputMessages};

// The first match wins here, so the order of the families matters if two of them list the same
// message.
const MessageRow* StandardRow(UINT message) {
    for (const auto family : kStandardFamilies) {
        const MessageFamily rows = family();
        const auto row = std::ranges::find(rows, message, &MessageRow::Message);
        if (row != rows.end()) return &*row;
    }
    return nullptr;
}

// Instance rows run even on a view without a document; the others need one.
bool CanRun(const MessageRow& row, const EngineView& view) {
    return row.Scope == Needs::Instance || view.HasDocument;
}

}  // namespace

bool GatePasses(Gate gate, const EngineView& view) {
    const bool unlocked = !view.StateFlags.Has(StateFlag::Locked) && !view.OptionFlags.Has(OptionFlag::EditPending);
    switch (gate) {
    case Gate::Common: return unlocked && view.IsReady();
    case Gate::Unlocked: return unlocked;
    case Gate::Input: return unlocked && view.StateFlags.Has(StateFlag::InputMode);
    case Gate::Ready: return view.IsReady();
    case Gate::None:
    // Neither is tested here: None has no condition, and the handler of an Own row checks for
    // itself.
    case Gate::Own: break;
    }
    return true;
}

const MessageRow* EngineMessageRow(UINT message) {
    if (message < kFirstPrivate || message > kLastPrivate) return nullptr;
    // Null for a number in the range that no family lists.
    return Table()[message - kFirstPrivate];
}

LRESULT EngineMsgDispatch(Engine& engine, UINT message, WPARAM wParam, LPARAM lParam, ReplyCell& reply) {
    const MessageRow* row = EngineMessageRow(message);
    if (!row) return DefWindowProcW(engine.Window, message, wParam, lParam);
    // Tested before the gate, so a missing document gives the general answer and not the row's
    // refusal.
    if (!CanRun(*row, engine.View)) return EngineAnswerWithoutDocument(engine.Window, message, wParam, lParam);
    if (!GatePasses(row->Check, engine.View)) return row->Refusal;
    return row->Handler(engine, {message, wParam, lParam, reply});
}

// Uses neither the gate nor the refusal of a row. A message without a row, or one whose document
// is missing, gets the system's default handling.
LRESULT EngineStdMsgProc(Engine& engine, UINT message, WPARAM wParam, LPARAM lParam, ReplyCell& reply) {
    const MessageRow* row = StandardRow(message);
    if (!row || !CanRun(*row, engine.View)) return DefWindowProcW(engine.Window, message, wParam, lParam);
    return row->Handler(engine, {message, wParam, lParam, reply});
}

LRESULT EngineAnswerWithoutDocument(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Within the private range the answer is 0, as for 1500; WM_CLOSE, for one, still reaches
    // DefWindowProcW.
    const bool engineOwn = message >= kFirstPrivate && message <= kLastPrivate;
    return engineOwn ? 0 : DefWindowProcW(window, message, wParam, lParam);
}
