#include "core/engine/selection_mode.h"

#include "include/host_shared.h"

void SelectionSetMode(Engine& engine, bool on) {
    EngineView& view = engine.View;
    view.StateFlags.Set(StateFlag::Selection, on);
    if (on) return;
    view.StateFlags.Clear(StateFlag::Consent);
    for (SelBlock* block = engine.Selection.Next; block;) {
        SelBlock* const next = block->Next;
        HostShrHeapFree(block);
        block = next;
    }
    engine.Selection.Next = nullptr;
}
