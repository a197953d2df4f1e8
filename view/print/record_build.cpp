// Each run becomes the record of its kind, and each record is drawn by the player of its kind.
#include "view/print/record_items.h"
#include "view/print/record_parts.h"

namespace {

PageRecord* BuildByType(Engine& engine, const LineRef& line, const RunRef& run) {
    switch (run->Type) {
    case RunType::Text:
    case RunType::MarkedText: return RecBuildText(engine, line, run);
    case RunType::Tab: return RecBuildTab(engine, line, run);
    case RunType::ObjectRecord: return RecBuildLines(engine, run);
    case RunType::Picture: return RecBuildPicture6(engine, run);
    case RunType::Object: return RecBuildObject7(engine, run);
    default: break;
    }
    if (IsFieldRun(run->Type)) return RecBuildField(engine, run);
    // Runs of the types between have no content to print; they take their character and nothing more.
    PageRecord* record = PrintRecordMake(engine);
    if (record) record->Type = PageRecordType::Skip;
    return record;
}

}  // namespace

PageRecord* RecordBuildRun(Engine& engine, const LineRef& line, const RunRef& run) {
    PageRecord* record = BuildByType(engine, line, run);
    if (!record) return nullptr;
    record->RunType = static_cast<u16>(run->Type);
    PrintState& print = engine.View.Print;
    print.Column = static_cast<u16>(print.Column + run->Length);
    return record;
}

void RecordDrawItem(Engine& engine, PageRecord& record) {
    switch (record.Type) {
    case PageRecordType::Text: TextRecordDraw(engine, record); break;
    case PageRecordType::Bitmap:
    case PageRecordType::StretchedBitmap:
    case PageRecordType::FittedBitmap: BitmapRecordDraw(engine, record); break;
    case PageRecordType::Metafile:
    case PageRecordType::StretchedMetafile:
    case PageRecordType::FittedMetafile: MetafileRecordDraw(record); break;
    case PageRecordType::Lines: LineRecordDraw(engine, record); break;
    default: break;
    }
}
