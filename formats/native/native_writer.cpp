#include "formats/native/native_writer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/document/record_ref.h"
#include "core/upcalls.h"
#include "edit/range_checks.h"
#include "formats/native/native_format.h"
#include "formats/native/native_write_parts.h"

namespace {

// The selection's lines: from the first of its two lines, one line for each between them. The line it ends on is not
// written unless it is the one it starts on.
struct SelectedLines {
    u32 First = 0;
    u32 Difference = 0;
};

SelectedLines SelectedLinesOf(const Engine& engine) {
    if (!engine.View.StateFlags.Has(StateFlag::Selection)) return {engine.View.CaretLine, 0};
    const SelBlock& selection = engine.Selection;
    const u32 anchor = selection.AnchorLine;
    const u32 end = selection.EndLine;
    return {std::min(anchor, end), anchor > end ? anchor - end : end - anchor};
}

std::optional<NativeLineSpan> SpanOf(Engine& engine, Flags<NativeWriteOption> options) {
    NativeLineSpan span{.FromMarkedLine = options.Has(NativeWriteOption::FromMarkedLine)};
    if (options.Has(NativeWriteOption::Selection)) {
        const SelectedLines selected = SelectedLinesOf(engine);
        const std::optional<LineAddr> first = LineOfIndex(engine, selected.First);
        if (!first) return std::nullopt;
        span.First = *first;
        span.Limit = selected.Difference;
        return span;
    }
    const LineRef closing = LineAt(engine, kClosingLine);
    if (!closing) return std::nullopt;
    span.First = closing->Next;
    return span;
}

// A header that counts other than the lines written is given their number, where it stands.
bool PatchLineCount(FileStream& stream, u32 headerAt, u32 written) {
    std::array<u8, kRecordHeadSize> head{};
    if (!StreamSeek(stream, headerAt, StreamOrigin::Start) || !StreamRead(stream, head)) return false;
    const u16 tag = static_cast<u16>(head[0] | (head[1] << 8));
    if (tag != WLF_TAG_HEADER && tag != WLF_TAG_APPENDHEADER) return true;
    NativeOut out(stream);
    out.U32(written);
    return out.Ok();
}

// The records in front of the lines. Fonts may be realised meanwhile and the panes are asked for their documents,
// and either may let the parent destroy the window.
bool WriteFront(Engine& engine, NativeOut& out, u16 headerTag, u32 counted) {
    return NativeWriteOpening(engine, out, headerTag, counted) && NativeWriteTables(engine, out) &&
           !EngineGone(engine) && NativeWritePanes(engine, out);
}

// Everything from the header to the end record. Answers the length of what was written.
std::optional<u32> WriteDocument(Engine& engine, FileStream& stream, Flags<NativeWriteOption> options) {
    const std::optional<NativeLineSpan> span = SpanOf(engine, options);
    if (!span) return std::nullopt;
    // The header counts the lines to be written, and is put right at the end when other lines were.
    const u32 counted = span->Limit.value_or(engine.View.LineCount);
    NativeSaveProgress progress(engine, counted);
    if (EngineGone(engine)) return std::nullopt;
    NativeOut out(stream);
    const u32 headerAt = StreamPosition(stream);
    const u16 headerTag = options.Has(NativeWriteOption::AppendHeader) ? WLF_TAG_APPENDHEADER : WLF_TAG_HEADER;
    if (!WriteFront(engine, out, headerTag, counted)) return std::nullopt;
    const std::optional<u32> written = NativeWriteLines(engine, out, *span, progress);
    if (!written || !out.Record(WLF_TAG_END, 0) || !out.Ok()) return std::nullopt;
    const u32 end = StreamPosition(stream);
    if (*written != counted && !PatchLineCount(stream, headerAt, *written)) return std::nullopt;
    return end - headerAt;
}

// The stream is closed whatever happened, and only a close that succeeds ends a good write.
std::optional<u32> WriteAndClose(Engine& engine, FileStream& stream, Flags<NativeWriteOption> options) {
    const std::optional<u32> length = WriteDocument(engine, stream, options);
    const bool closed = StreamClose(stream);
    return closed ? length : std::nullopt;
}

SaveStatus WriteFile(Engine& engine, HostFileMode mode, const wchar_t* file, Flags<NativeWriteOption> options) {
    SafeSave save;
    if (const SaveStatus status = save.Begin(file, mode); status != SaveStatus::Ok) return status;
    FileStream stream;
    const StreamFile target{save.Path(), mode, options.Has(NativeWriteOption::AppendHeader)};
    if (!StreamOpen(stream, target)) return SaveStatus::Failed;
    if (!WriteAndClose(engine, stream, options)) return SaveStatus::Failed;
    return save.Commit();
}

// A caller gets a whole image or none: the block of a failed write is freed.
SaveStatus WriteImage(Engine& engine, HGLOBAL* slot, Flags<NativeWriteOption> options, u32& size) {
    FileStream stream;
    if (!slot || !StreamOpen(stream, StreamTargetBlock{slot})) return SaveStatus::Failed;
    const std::optional<u32> length = WriteAndClose(engine, stream, options);
    if (!length) {
        GlobalFree(std::exchange(*slot, nullptr));
        return SaveStatus::Failed;
    }
    size = *length;
    return SaveStatus::Ok;
}

}  // namespace

SaveStatus NativeDocWrite(Engine& engine, HostFileMode mode, const NativeTarget& target,
                          Flags<NativeWriteOption> options) {
    u32 size = 0;
    const SaveStatus status = options.Has(NativeWriteOption::Memory) ? WriteImage(engine, target.Block, options, size)
                                                                     : WriteFile(engine, mode, target.File, options);
    if (status != SaveStatus::Ok || EngineGone(engine)) return status;
    // The parent hears that the document is saved from the command that asked for the save.
    engine.View.StateFlags.Clear(StateFlag::Modified);
    engine.View.SavedImageSize = size;
    return status;
}
