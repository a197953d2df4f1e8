// The record buffer of printed output, and the work array that text records keep their advance widths in.
#include <algorithm>

#include "view/print/record_items.h"
#include "view/print/record_parts.h"

namespace {

constexpr size_t kAdvanceStep = 128;

size_t RecordBytes(u16 count) {
    return kPageRecordSize + size_t{count} * sizeof(wchar_t);
}

// Records of text, tabs and fields carry a font of their own; the others a handle that their picture owns, or none.
bool OwnsFont(const PageRecord& record) {
    const auto type = static_cast<RunType>(record.RunType);
    return IsTextRun(type) || type == RunType::Tab || IsFieldRun(type);
}

bool HoldsAdvances(const PageRecord& record) {
    return record.Type == PageRecordType::Text || record.Type == PageRecordType::Skip;
}

}  // namespace

PageRecord* PrintRecordMake(Engine& engine) {
    PrintRecordFree(engine);
    PrintState& print = engine.View.Print;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, RecordBytes(0));
    void* data = block ? GlobalLock(block) : nullptr;
    if (!data) {
        if (block) GlobalFree(block);
        return nullptr;
    }
    print.Record = block;
    print.RecordData = data;
    auto* record = static_cast<PageRecord*>(data);
    record->Target = print.Output;
    record->Body = print.Body;
    record->Y = print.Y;
    return record;
}

PageRecord* PrintRecordCurrent(Engine& engine) {
    return static_cast<PageRecord*>(engine.View.Print.RecordData);
}

void PrintRecordFree(Engine& engine) {
    PrintState& print = engine.View.Print;
    if (PageRecord* record = PrintRecordCurrent(engine)) PrintRecordDeleteFont(*record);
    if (print.Record) {
        if (print.RecordData) GlobalUnlock(print.Record);
        GlobalFree(print.Record);
    }
    print.Record = nullptr;
    print.RecordData = nullptr;
}

void PrintRecordReleaseAdvances(Engine& engine) {
    PageRecord* record = PrintRecordCurrent(engine);
    if (record && HoldsAdvances(*record)) record->Advances = nullptr;
    engine.Doc.PrintAdvances.Clear();
}

void PrintRecordDeleteFont(PageRecord& record) {
    if (!OwnsFont(record) || !record.Handle) return;
    DeleteObject(record.Handle);
    record.Handle = nullptr;
}

PageRecord* PrintRecordGrow(Engine& engine, u16 count) {
    PrintState& print = engine.View.Print;
    if (!print.Record) return nullptr;
    GlobalUnlock(print.Record);
    HGLOBAL grown = GlobalReAlloc(print.Record, RecordBytes(count), GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (grown) print.Record = grown;
    print.RecordData = GlobalLock(print.Record);
    auto* record = static_cast<PageRecord*>(print.RecordData);
    if (!grown || !record) return nullptr;
    record->Count = count;
    return record;
}

i32* PrintAdvancesFor(Engine& engine, u16 count) {
    HostVector<i32>& advances = engine.Doc.PrintAdvances;
    // A full array grows by whole steps, so that a page of text lines of similar length reallocates rarely.
    const size_t wanted = (size_t{count} + kAdvanceStep - 1) / kAdvanceStep * kAdvanceStep;
    if (!advances.Reserve(std::max(wanted, kAdvanceStep)) || !advances.Resize(count)) return nullptr;
    return advances.data();
}
