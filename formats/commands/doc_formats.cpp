#include "formats/commands/doc_formats.h"

#include <algorithm>
#include <array>

#include "formats/native/native_reader.h"
#include "formats/native/native_writer.h"
#include "formats/rtf/bridge/rtf_export.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "formats/text/text_file.h"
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

template <TextCharset Charset>
ReadResult ReadText(Engine& engine, const DocCommand& command) {
    const wchar_t* file = FileOf(command);
    return file ? TextLoadFile(engine, file, Charset) : ReadResult{static_cast<u16>(NativeReadCode::Failed), false};
}

// The file messages give the reader's options in wParam.
template <NativeReadMode Mode>
ReadResult ReadNativeFile(Engine& engine, const DocCommand& command) {
    const auto options = Flags<NativeReadOption>::FromBits(static_cast<u32>(command.WParam));
    return NativeDocRead(engine, {.File = FileOf(command)}, Mode, options.Without(NativeReadOption::Memory));
}

// A native image in the global block of lParam, which stays the sender's.
template <NativeReadMode Mode>
ReadResult ReadNativeImage(Engine& engine, const DocCommand& command) {
    const auto block = reinterpret_cast<HGLOBAL>(command.LParam);
    return NativeDocRead(engine, {.Block = block}, Mode, NativeReadOption::Memory);
}

template <HostTextEncoding Encoding>
SaveStatus WriteText(Engine& engine, const DocCommand& command, u32) {
    const wchar_t* file = FileOf(command);
    return file ? TextSaveToHost(engine, static_cast<HostFileMode>(command.WParam), file, Encoding)
                : SaveStatus::Failed;
}

SaveStatus WriteNativeFile(Engine& engine, const DocCommand& command, u32 options) {
    const wchar_t* file = FileOf(command);
    const auto flags = Flags<NativeWriteOption>::FromBits(options).Without(NativeWriteOption::Memory);
    return file ? NativeDocWrite(engine, static_cast<HostFileMode>(command.WParam), {.File = file}, flags)
                : SaveStatus::Failed;
}

// The image goes into a new block, whose handle lands in the sender's variable at lParam.
SaveStatus WriteNativeImage(Engine& engine, const DocCommand& command, u32) {
    auto* slot = reinterpret_cast<HGLOBAL*>(command.LParam);
    // A block has no open mode.
    return slot ? NativeDocWrite(engine, HostFileMode::Read, {.Block = slot}, NativeWriteOption::Memory)
                : SaveStatus::Failed;
}

constexpr std::array kLoadReaders{
    DocReaderRow{WLM_LOADTEXTFILE, ReadText<TextCharset::Ansi>},
    DocReaderRow{WLM_LOADNATIVEFILE, ReadNativeFile<NativeReadMode::Load>},
    DocReaderRow{WLM_LOADOEMFILE, ReadText<TextCharset::Oem>},
    DocReaderRow{WLM_LOADRTFFILE, ReadRtf<ImportMode::Load>},
    DocReaderRow{WLM_LOADPART, ReadNativeImage<NativeReadMode::Load>},
};

constexpr std::array kInsertReaders{
    DocReaderRow{WLM_INSERTTEXTFILE, ReadText<TextCharset::Ansi>},
    DocReaderRow{WLM_INSERTNATIVEFILE, ReadNativeFile<NativeReadMode::Insert>},
    DocReaderRow{WLM_INSERTOEMFILE, ReadText<TextCharset::Oem>},
    DocReaderRow{WLM_INSERTRTFFILE, ReadRtf<ImportMode::Insert>},
    DocReaderRow{WLM_INSERTDOCEX, ReadNativeImage<NativeReadMode::Insert>},
};

constexpr std::array kWriters{
    DocWriterRow{WLM_SAVETEXTFILE, SaveTarget::File, WriteText<HostTextEncoding::Ansi>},
    DocWriterRow{WLM_SAVENATIVEFILE, SaveTarget::File, WriteNativeFile},
    DocWriterRow{WLM_SAVETEXTFILE2, SaveTarget::File, WriteText<HostTextEncoding::Ansi>},
    DocWriterRow{WLM_SAVETEXTMODE4, SaveTarget::File, WriteText<HostTextEncoding::Utf8>},
    DocWriterRow{WLM_SAVETEXTMODE8, SaveTarget::File, WriteText<HostTextEncoding::Utf16LittleEndian>},
    DocWriterRow{WLM_SAVETEXTMODE9, SaveTarget::File, WriteText<HostTextEncoding::Utf16BigEndian>},
    DocWriterRow{WLM_SAVERTFFILE, SaveTarget::File, WriteRtf},
    DocWriterRow{WLM_SAVEPART, SaveTarget::Memory, WriteNativeImage},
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
