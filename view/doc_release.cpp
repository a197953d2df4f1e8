// Releasing a document: at a reset or a load, and for good once its window is gone.
#include <utility>

#include "core/device/device_table.h"
#include "core/document/line_storage.h"
#include "core/fields/field_table.h"
#include "core/upcalls.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "include/control_ids.h"
#include "include/engine_notifications.h"
#include "view/background.h"
#include "view/engine_instance.h"
#include "view/lifecycle.h"
#include "view/notify.h"
#include "view/paint_marks.h"
#include "view/print/page_output.h"
#include "view/view_dc.h"

namespace {

void ResetWindowDC(Engine& engine) {
    const ViewDC dc(engine);
    if (!dc) return;
    SelectObject(dc.Get(), GetStockObject(SYSTEM_FONT));
    SelectClipRgn(dc.Get(), nullptr);
}

void DestroyChild(Engine& engine, HWND& child) {
    if (IsWindow(child)) {
        const auto busy = OverrideFlags(engine.View.StateFlags, StateFlag::Busy, true);
        DestroyWindow(child);
    }
    child = nullptr;
}

void DestroyChildren(Engine& engine) {
    EngineView& view = engine.View;
    DestroyChild(engine, view.FieldEditor);
    DestroyChild(engine, view.HeaderPane);
    DestroyChild(engine, view.FooterPane);
    SetEditTarget(view.PaneFlags, EditTarget::Body);
    if (IsWindow(view.SplitterPane)) ShowWindow(view.SplitterPane, SW_HIDE);
}

void FreeTables(EngineDoc& doc) {
    doc.Fonts.reset();
    doc.Undo.reset();
    doc.Views = {};
    doc.Colors = {};
    doc.Widths = {};
    doc.Justify.Spaces = {};
    DocClearPictures(doc);
    doc.Spare.Reset();
    doc.OwnFields.Reset();
    doc.FieldTable = nullptr;
    doc.Lines.Clear();
    doc.Runs.Clear();
}

// A document in another window's heap gives back what it holds there, which would otherwise stay until that heap
// goes. A paragraph's lines share one tab table, so each table is freed at the paragraph's last line.
void FreeRecordsInHeap(Engine& engine) {
    VMemHeap& heap = engine.Heap;
    for (LineRef& line : AllLines(engine)) {
        for (RunRef& run : RunsOf(engine, *line)) RunFreeObject(engine, run->Type, run->Object());
        if (line->Text != VHandle::None) VMemFree(heap, line->Text);
        if (line->Has(LineFlag::HasExtra)) VMemFree(heap, line->Extra);
        const LineRef next = LineAt(engine, line->Next);
        const bool lastOfTable = line.Address().IsClosing() || !next || next->TabTable != line->TabTable;
        if (line->TabTable != VHandle::None && lastOfTable) VMemFree(heap, line->TabTable);
    }
    const auto freeBlocks = [&heap](const auto& pool) {
        for (u16 block = 0; block < pool.BlockCount(); ++block) VMemFree(heap, pool.BlockHandle(block));
    };
    freeBlocks(engine.Doc.Lines);
    freeBlocks(engine.Doc.Runs);
    if (const FontTable* fonts = engine.Doc.Fonts.get()) {
        for (const FontEntry& entry : fonts->Entries()) VMemFree(heap, entry.Record);
    }
    for (VHandle& text : engine.View.DocInfo.Texts) {
        if (text != VHandle::None) VMemFree(heap, std::exchange(text, VHandle::None));
    }
}

}  // namespace

void DocClearPictures(EngineDoc& doc) {
    doc.Metafiles.FreeAll();
    doc.Dibs.FreeAll();
    doc.Objects.Clear();
}

bool EngineFree(Engine& engine) {
    EngineView& view = engine.View;
    view.HasDocument = false;
    view.StateFlags.Clear(StateFlag::Ready);
    ResetWindowDC(engine);
    if (RunningPrintJobs() <= 0) DeviceDeleteDCs(view.DeviceIndex);
    ViewDeleteBrushes(view);
    DestroyChildren(engine);
    if (!view.RecordsGoWithHeap) {
        // The host's lock on a field text ends with the document.
        FieldTableTextUnlock(engine);
        if (view.ModeFlags.Has(ModeFlag::SharedDoc)) FreeRecordsInHeap(engine);
    }
    view.StateFlags.Clear(StateFlag::Ready);
    FreeTables(engine.Doc);
    view.DocInfo = {};
    return view.ModeFlags.Has(ModeFlag::SharedDoc) || VMemDestroy(engine.Heap);
}

void EngineRelease(EngineInstance& instance) {
    Engine engine = EngineOf(instance.Window, instance);
    EngineView& view = engine.View;
    // A header or footer pane is destroyed by its body just before the body's heap goes, or after it: when the pane
    // was inside a message, its release waited for that message, and the body may have renewed or freed the heap
    // meanwhile.
    view.RecordsGoWithHeap = instance.ControlId == IDC_HEADERPANE || instance.ControlId == IDC_FOOTERPANE;
    PrintRangeAbandon(engine);
    if (!EngineFree(engine)) {
        NotifyDetachedParent(instance.Parent, instance.ControlId, instance.Window, WLN_SWAPDELETEFAILED);
    }
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(view.ClipRegion), static_cast<HGDIOBJ>(view.BackBitmap),
                           static_cast<HGDIOBJ>(view.RedrawSnapshot), static_cast<HGDIOBJ>(view.FieldSnapshot)}) {
        if (object) DeleteObject(object);
    }
    view.ClipRegion = nullptr;
    view.BackBitmap = nullptr;
    view.RedrawSnapshot = nullptr;
    view.FieldSnapshot = nullptr;
    ViewDeletePatternBitmaps(view);
    DeviceTableRelease(view.DeviceIndex);
    view.DeviceIndex = kNoDeviceEntry;
    RtfImportDiscard(view);
}
