#include "formats/commands/doc_formats.h"

#include <algorithm>
#include <array>

#include "formats/rtf/bridge/rtf_export.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "include/engine/document_messages.h"

namespace {

struct DocReaderRow {
    UINT Message;
    DocReader Read;
};

const wchar_t* FileOf(const DocCommand& command) {
    return reinterpret_cast<const wchar_t*>(command.LParam);
}

// The converter may give up part-way through a file, and its answer does not say how far it got; the import has set
// the default tab before it reads. So a failure may always have left something of the file behind.
template <ImportMode Mode>
ReadResult ReadRtf(Engine& engine, const DocCommand& command) {
    const wchar_t* file = FileOf(command);
    const RtfImportResult result = file ? RtfImportFile(engine, file, Mode) : RtfImportResult::Failed;
    return {static_cast<u16>(result), result != RtfImportResult::Ok};
}

// The RTF writer creates its file whatever open mode the message gives.
SaveStatus WriteRtf(Engine& engine, const DocCommand& command, u32) {
    const wchar_t* file = FileOf(command);
    return file ? RtfExportFile(engine, {.File = file}) : SaveStatus::Failed;
}

constexpr std::array kLoadReaders{
    DocReaderRow{WLM_LOADRTFFILE, ReadRtf<ImportMode::Load>},
};

constexpr std::array kInsertReaders{
    DocReaderRow{WLM_INSERTRTFFILE, ReadRtf<ImportMode::Insert>},
};

constexpr std::array kWriters{
    DocWriterRow{WLM_SAVERTFFILE, SaveTarget::File, WriteRtf},
};

template <typename Row, size_t Count>
const Row* RowOf(const std::array<Row, Count>& rows, UINT message) {
    const auto* row = std::ranges::find(rows, message, &Row::Message);
    return row == rows.end() ? nullptr : row;
}

template <size_t Count>
DocReader ReaderOf(const std::array<DocReaderRow, Count>& rows, UINT message) {
    const DocReaderRow* row = RowOf(rows, message);
    return row ? row->Read : nullptr;
}

}  // namespace

DocReader DocLoadReader(UINT message) {
    return ReaderOf(kLoadReaders, message);
}

DocReader DocInsertReader(UINT message) {
    return ReaderOf(kInsertReaders, message);
}

const DocWriterRow* DocWriterFor(UINT message) {
    return RowOf(kWriters, message);
}
