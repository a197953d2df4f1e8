#include "formats/commands/command_entry.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "core/document/line_walks.h"
#include "core/engine/doc_modified.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/caret_move.h"
#include "edit/caret_places.h"
#include "edit/field_edit.h"
#include "edit/upcalls.h"
#include "include/engine/option_messages.h"
#include "include/engine_notifications.h"
#include "include/preview_messages.h"

namespace {

struct ReadError {
    u16 Code;
    WORD Notification;
};

// A file error (0xFFFE) and the codes of no reader name no notification.
constexpr std::array<ReadError, 4> kReadErrors{{
    {0xFFFB, WLN_LOADERROR5},  // not RTF
    {0xFFFC, WLN_LOADERROR4},  // not a native document
    {0xFFFD, WLN_LOADERROR3},  // a newer version
    {0xFFFF, WLN_LOADERROR1},  // reading failed
}};

bool IsLocked(const EngineView& view) {
    return view.StateFlags.Has(StateFlag::Locked) || view.OptionFlags.Has(OptionFlag::EditPending);
}

// A hidden line or one laid out as none is no place for the caret.
void CaretToShownLine(Engine& engine) {
    {
        const LineRef line = CaretLineOf(engine);
        if (!line || IsVisibleLine(engine, *line)) return;
    }
    LinePlace place = CaretPlaceOf(engine);
    if (LineStepVisible(engine, place, Direction::Forward)) CaretToPlace(engine, place);
}

}  // namespace

bool DocCommandEnter(Engine& engine) {
    const bool repaint = engine.View.DisplayFlags.Has(DisplayFlag::WordWrap);
    if (!FieldEditEnd(engine, repaint) || EngineGone(engine)) return false;
    if (!ViewEndPendingEdit(engine)) return false;
    return !IsLocked(engine.View);
}

bool DocRenew(Engine& engine, WaitCursor& wait) {
    if (!EngineFree(engine)) NotifyParent(engine, WLN_SWAPDELETEFAILED);
    if (EngineGone(engine)) return false;
    if (DocSetup(engine)) return true;
    if (EngineGone(engine)) return false;
    wait.End();
    engine.View.StateFlags.Clear(StateFlag::Ready);
    NotifyParent(engine, WLN_CREATEFAILED);
    return false;
}

void NotifyReadError(Engine& engine, u16 code) {
    const auto* error = std::ranges::find(kReadErrors, code, &ReadError::Code);
    if (error != kReadErrors.end()) NotifyParent(engine, error->Notification);
}

bool LayoutAfterRead(Engine& engine) {
    if (!engine.View.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        ViewCaretToStart(engine, TakeFormat::Yes);
        return true;
    }
    ViewCaretToStart(engine, TakeFormat::No);
    return FormatDocument(engine, DocumentScope::All) != LayoutResult::Failed;
}

void CaretAfterRead(Engine& engine) {
    ViewMarkRepaginate(engine.View, CaretPlaceOf(engine));
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (!EngineGone(engine)) CaretToShownLine(engine);
}

void DocMarkUnmodified(Engine& engine) {
    DocSetModified(engine, false);
    const EngineView& view = engine.View;
    if (!view.PaneFlags.Has(PaneFlag::Broadcast)) return;
    for (HWND pane : {view.HeaderPane, view.FooterPane}) {
        if (pane) SendMessageW(pane, WLM_SETMODIFIED, 0, 0);
    }
}

void RepaintPreview(const EngineView& view) {
    if (IsWindow(view.PreviewWindow)) SendMessageW(view.PreviewWindow, PVM_REPAINT, 0, 0);
}
