// The lines of the document in chain order, each as its paragraph kind, its text, its runs and objects, its tab table
// when it starts one, and the record that ends it.
#include <algorithm>
#include <type_traits>

#include "base/byte_reader.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_indents.h"
#include "edit/fragment/object_data.h"
#include "formats/native/native_format.h"
#include "formats/native/native_write_parts.h"
#include "resources/progress_ids.h"

namespace {

constexpr u32 kPercent = 100;

// Lines of these kinds say so in a record of their own; plain ones need none.
bool HasParaInfo(const LineRec& line) {
    return line.Kind != ParaKind::Plain && line.Kind != ParaKind::PlainFixed;
}

// The line that a save from the marked line starts with: a heading of level 0.
bool IsMarkedLine(const LineRec& line) {
    return line.Level == 0 && line.Kind == ParaKind::Heading;
}

// The paragraph data begins with its own size, which the record carries whole.
bool WriteParaInfo(Engine& engine, NativeOut& out, const LineRec& line) {
    VMemView<const u8> extra;
    std::span<const u8> bytes;
    if (line.Has(LineFlag::HasExtra) && line.Extra != VHandle::None) {
        extra = VMemView<const u8>(engine.Heap, line.Extra);
        const std::span<const u8> held = extra.Span();
        const u32 size = held.size() >= sizeof(u32) ? ByteReader(held).U32() : 0;
        if (size < sizeof(u32) || size > held.size()) return false;
        bytes = held.first(size);
    }
    if (!out.Record(WLF_TAG_PARAINFO, 2 + bytes.size())) return false;
    out.U8(line.Level);
    out.U8(line.Kind);
    out.Bytes(bytes);
    return out.Ok();
}

// The closing line's last character is the end mark, which is not document text.
bool WriteText(Engine& engine, NativeOut& out, const LineRec& line, bool closing) {
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    if (text.Span().size() < line.Count) return false;
    const size_t count = closing && line.Count > 0 ? line.Count - 1u : line.Count;
    if (!out.Record(WLF_TAG_LINE, sizeof(u16) + count)) return false;
    out.U16(line.FlagWord);
    out.Text({text.Span().data(), count});
    return out.Ok();
}

bool WriteTextRun(Engine& engine, NativeOut& out, const RunRec& run, bool holdsEndMark) {
    const u16 length = holdsEndMark && run.Length > 0 ? static_cast<u16>(run.Length - 1) : run.Length;
    if (!out.Record(WLF_TAG_TEXTRUN, kTextRunRecordSize)) return false;
    out.U16(static_cast<u16>(run.Type));
    out.U16(length);
    out.U8(run.Format.Style);
    out.U8(NativeStoredColor(engine, run.Format.Color));
    out.U16(run.Format.Font);
    return out.Ok();
}

// The object record's first eleven bytes, with the length of the text that the record really holds.
bool WriteObjectRun(Engine& engine, NativeOut& out, const RunRec& run) {
    const FieldObjView field = FieldObjOf(engine, run);
    if (!field.Head) return false;
    const FieldObj& head = *field.Head;
    if (!out.Record(WLF_TAG_OBJECTRUN, kObjectRunHeadSize + field.Text.size())) return false;
    out.U16(static_cast<u16>(run.Type));
    out.U8(head.Format.Style);
    out.U8(NativeStoredColor(engine, head.Format.Color));
    out.U16(head.Format.Font);
    out.U16(head.Width);
    out.U16(static_cast<u16>(field.Text.size()));
    out.U16(head.FlagWord);
    out.U8(head.Lines);
    out.Text({field.Text.data(), field.Text.size()});
    return out.Ok();
}

// Objects of run type 7 have no record in the format.
bool WriteRun(Engine& engine, NativeOut& out, const RunRec& run, bool holdsEndMark) {
    if (static_cast<u16>(run.Type) < static_cast<u16>(RunType::ObjectRecord))
        return WriteTextRun(engine, out, run, holdsEndMark);
    if (run.Type == RunType::Picture) return NativeWritePicture(engine, out, run.Object());
    return run.Type == RunType::Object || WriteObjectRun(engine, out, run);
}

bool WriteTabs(Engine& engine, NativeOut& out, VHandle table) {
    const TabTableView view(engine.Heap, table);
    const std::span<const TabStop> stops = view.Stops();
    if (!out.Record(WLF_TAG_TABS, 2 + stops.size() * kTabStopRecordSize)) return false;
    out.U8(static_cast<u8>(stops.size()));
    out.U8(0);
    for (const TabStop& stop : stops) {
        out.U32(static_cast<u32>(stop.Pixels));
        out.U32(static_cast<u32>(stop.Units));
        out.U8(static_cast<u8>(stop.Kind));
        out.U8(stop.Spare);
    }
    return out.Ok();
}

// A reference moved along from record to record keeps its block locked while the walk stays in it, so that the
// heap need not bring a block back for every line.
template <typename Record>
bool Reach(Engine& engine, RecordRef<Record>& ref, typename RecordRef<Record>::Addr at) {
    if (ref) return ref.MoveTo(at);
    if constexpr (std::is_same_v<Record, LineRec>) {
        ref = LineAt(engine, at);
    } else {
        ref = RunAt(engine, at);
    }
    return static_cast<bool>(ref);
}

class LineWriter {
public:
    LineWriter(Engine& engine, NativeOut& out) : engine_(engine), out_(out) {}

    bool Write(const LineRec& line, bool closing) {
        if (HasParaInfo(line) && !WriteParaInfo(engine_, out_, line)) return false;
        if (!WriteText(engine_, out_, line, closing)) return false;
        for (RunAddr at = line.FirstRun(); at; at = run_->Next) {
            if (!Reach(engine_, run_, at) || !WriteRun(engine_, out_, *run_, closing && run_->Next.IsNone())) {
                return false;
            }
        }
        if (!WriteTable(line)) return false;
        return out_.Record(WLF_TAG_LINEEND, 0) && out_.Ok();
    }

    // Before the parent hears of anything.
    void LetGo() { run_.Reset(); }

private:
    // The lines of a paragraph share its table, which is written after its first line.
    bool WriteTable(const LineRec& line) {
        if (!line.Has(LineFlag::HasTabTable)) {
            tableWritten_ = false;
            return true;
        }
        // The record is packed, so the handle is read out whole.
        const VHandle table = line.TabTable;
        if (tableWritten_ && lastTable_ == table) return true;
        tableWritten_ = true;
        lastTable_ = table;
        return WriteTabs(engine_, out_, table);
    }

    Engine& engine_;
    NativeOut& out_;
    RunRef run_;
    bool tableWritten_ = false;  // by the line before, which had lastTable_
    VHandle lastTable_ = VHandle::None;
};

}  // namespace

NativeSaveProgress::NativeSaveProgress(Engine& engine, u32 lines)
    : engine_(engine), display_(engine, IDS_SAVE_LABEL), step_(std::max<u32>(1, lines / kPercent)) {}

bool NativeSaveProgress::ShowsNext() const {
    return (done_ + 1) % step_ == 0;
}

bool NativeSaveProgress::LineDone() {
    if (++done_ % step_ == 0) {
        const u32 all = std::max<u32>(1, engine_.View.LineCount);
        display_.Show(static_cast<unsigned>(std::min<u64>(u64{done_} * kPercent / all, kPercent)));
    }
    return !EngineGone(engine_);
}

std::optional<u32> NativeWriteLines(Engine& engine, NativeOut& out, const NativeLineSpan& span,
                                    NativeSaveProgress& progress) {
    LineWriter writer(engine, out);
    LineRef line;
    bool started = !span.FromMarkedLine;
    u32 written = 0;
    for (LineAddr at = span.First;; at = line->Next) {
        if (!Reach(engine, line, at)) return std::nullopt;
        started = started || IsMarkedLine(*line);
        if (started && !writer.Write(*line, at.IsClosing())) return std::nullopt;
        written += started ? 1 : 0;
        const bool last = at.IsClosing() || (span.Limit && progress.Done() + 1 >= std::max<u32>(1, *span.Limit));
        // The parent may change the document while it hears of the progress, so no record is held meanwhile; the
        // next line is found again from where this one was.
        if (progress.ShowsNext()) {
            writer.LetGo();
            line.Reset();
        }
        if (!progress.LineDone()) return std::nullopt;
        if (last) return written;
        if (!Reach(engine, line, at)) return std::nullopt;
    }
}
