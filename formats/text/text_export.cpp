// The document as plain text: every line's text runs and field values in order, CR LF after a hard break and a form
// feed after a page break. Pictures and other objects give nothing, and the end mark stays out.
#include <algorithm>
#include <array>

#include "base/file.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/measure/field_text.h"
#include "core/progress_display.h"
#include "core/upcalls.h"
#include "formats/file_stream.h"
#include "formats/text/context_text.h"
#include "formats/text/text_file.h"
#include "resources/progress_ids.h"

namespace {

constexpr std::wstring_view kLineEnd = L"\r\n";
constexpr std::wstring_view kFormFeed = L"\f";
constexpr size_t kGatheredUnits = 4096;

// Where the pieces of the text go, in document order.
class PieceSink {
public:
    [[nodiscard]] virtual bool Put(std::wstring_view text) = 0;

protected:
    ~PieceSink() = default;
};

// A table field gives its entry's data, nothing when the table has none; an inline field its own text, unless it has
// no width.
std::wstring_view FieldValue(const FieldText& field) {
    if (field.Has(FieldFlag::Table)) return field.Data();
    return field.Head().Width != 0 ? field.Own() : std::wstring_view();
}

// A text or a field record that cannot be read fails the line: a file with less than the line holds would lose text.
bool PutRuns(Engine& engine, const LineRec& line, bool closing, PieceSink& sink) {
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    const std::span<const wchar_t> chars = text.Span();
    if (chars.size() < line.Count) return false;
    // The closing line's last character is the end mark.
    size_t end = line.Count;
    if (closing && end > 0) --end;
    size_t index = 0;
    for (const RunRef& run : RunsOf(engine, line)) {
        const size_t start = index;
        index += run->Length;
        if (IsFieldRun(run->Type)) {
            const FieldText field(engine, *run);
            if (!field || !sink.Put(FieldValue(field))) return false;
        } else if (!run->IsObject() && start < end) {
            if (!sink.Put({chars.data() + start, std::min(index, end) - start})) return false;
        }
    }
    return true;
}

// A wrapped line goes on in the next without a break, and the closing line has none after it.
bool PutLine(Engine& engine, const LineRec& line, bool closing, PieceSink& sink) {
    if (!PutRuns(engine, line, closing, sink)) return false;
    if (!closing && line.Has(LineFlag::ParagraphEnd) && !sink.Put(kLineEnd)) return false;
    return !line.Has(LineFlag::ManualPageBreak) || sink.Put(kFormFeed);
}

// Every line from the first to the closing one. The progress, shown before each line, may tell the parent, so no
// record is held while it is. False when a piece was refused, a line could not be read or the window went away.
bool PutDocument(Engine& engine, PieceSink& sink) {
    ProgressDisplay progress(engine, IDS_SAVE_LABEL);
    LineAddr at;
    {
        const LineRef closing = LineAt(engine, kClosingLine);
        if (!closing) return false;
        at = closing->Next;
    }
    for (;;) {
        progress.LineDone();
        if (EngineGone(engine)) return false;
        const LineRef line = LineAt(engine, at);
        if (!line || !PutLine(engine, *line, at.IsClosing(), sink)) return false;
        if (at.IsClosing()) return true;
        at = line->Next;
    }
}

// Gathers the pieces for the host's writer, so that a long document takes few calls. The writer encodes each call
// on its own, so a call never ends between the two halves of a surrogate pair.
class HostSink final : public PieceSink {
public:
    HostSink(const ControlMemory& memory, HFILE file, HostTextEncoding encoding)
        : memory_(memory), file_(file), encoding_(encoding) {}

    bool Put(std::wstring_view text) override {
        while (!text.empty()) {
            const size_t taken = std::min(text.size(), buffer_.size() - used_);
            std::copy_n(text.begin(), taken, buffer_.begin() + static_cast<std::ptrdiff_t>(used_));
            used_ += taken;
            text.remove_prefix(taken);
            if (used_ == buffer_.size() && !Write(KeepPair::Yes)) return false;
        }
        return true;
    }

    [[nodiscard]] bool Finish() { return Write(KeepPair::No); }

private:
    enum class KeepPair : bool { No, Yes };

    bool Write(KeepPair keep) {
        size_t count = used_;
        if (keep == KeepPair::Yes && count > 0 && IS_HIGH_SURROGATE(buffer_[count - 1])) --count;
        if (!TextWriteToHost(memory_, file_, {buffer_.data(), count}, encoding_)) return false;
        std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(count),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(used_), buffer_.begin());
        used_ -= count;
        return true;
    }

    const ControlMemory& memory_;
    HFILE file_;
    HostTextEncoding encoding_;
    std::array<wchar_t, kGatheredUnits> buffer_{};
    size_t used_ = 0;
};

class StreamSink final : public PieceSink {
public:
    explicit StreamSink(FileStream& stream) : stream_(stream) {}
    bool Put(std::wstring_view text) override { return StreamWriteW(stream_, text); }

private:
    FileStream& stream_;
};

// A text file is always written whole from its start, whatever access the mode asks for, so that nothing of an older
// file can stay behind the text. The mode's sharing is kept.
HostFileMode CreatingMode(HostFileMode mode) {
    constexpr u32 kSharing = OF_SHARE_EXCLUSIVE | OF_SHARE_DENY_WRITE | OF_SHARE_DENY_NONE;
    return static_cast<HostFileMode>((static_cast<u32>(mode) & kSharing) | static_cast<u32>(HostFileMode::Create));
}

bool Close(UniqueFile& file) {
    return _lclose(file.Release()) != HFILE_ERROR;
}

}  // namespace

bool TextWriteToHost(const ControlMemory& memory, HFILE file, std::wstring_view text, HostTextEncoding encoding) {
    if (text.empty()) return true;
    const ContextText copy = ContextTextAlloc(memory, text.size());
    if (!copy) return false;
    std::ranges::copy(text, copy.Get());
    copy.Get()[text.size()] = L'\0';
    u32 state = 0;
    return HostShrFileWriteText(memory.Context(), file, copy.Get(), static_cast<u32>(text.size()), &state, 0,
                                encoding) != FALSE;
}

SaveStatus TextSaveToHost(Engine& engine, HostFileMode mode, const wchar_t* file, HostTextEncoding encoding) {
    const ControlMemory memory(engine.Window);
    if (!memory) return SaveStatus::Failed;
    const HostFileMode creating = CreatingMode(mode);
    SafeSave save;
    if (const SaveStatus status = save.Begin(file, creating); status != SaveStatus::Ok) return status;
    UniqueFile target = OpenHostFile(save.Path(), creating);
    if (!target) return SaveStatus::Failed;
    HostSink sink(memory, target.Get(), encoding);
    const bool written = PutDocument(engine, sink) && sink.Finish();
    if (!Close(target) || !written) return SaveStatus::Failed;
    const SaveStatus status = save.Commit();
    if (status == SaveStatus::Ok) DocSetModified(engine, false);
    return status;
}

SaveStatus TextSaveFile(Engine& engine, HostFileMode mode, const wchar_t* file) {
    const HostFileMode creating = CreatingMode(mode);
    SafeSave save;
    if (const SaveStatus status = save.Begin(file, creating); status != SaveStatus::Ok) return status;
    FileStream stream;
    if (!StreamOpen(stream, StreamFile{.Name = save.Path(), .Mode = creating})) return SaveStatus::Failed;
    StreamSink sink(stream);
    const bool written = PutDocument(engine, sink);
    if (!StreamClose(stream) || !written) return SaveStatus::Failed;
    const SaveStatus status = save.Commit();
    // Unlike a save by message, this one does not tell the parent.
    if (status == SaveStatus::Ok) engine.View.StateFlags.Clear(StateFlag::Modified);
    return status;
}
