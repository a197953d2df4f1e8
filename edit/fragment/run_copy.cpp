#include "edit/fragment/run_copy.h"

#include <algorithm>
#include <optional>

#include "core/document/line_storage.h"
#include "edit/fragment/fragment.h"
#include "edit/fragment/object_data.h"

namespace {

constexpr size_t kNextOffsetAt = 2;  // in a run record, behind the next block

bool WithConsent(const Engine& engine) {
    return engine.View.StateFlags.Has(StateFlag::Consent);
}

// Without the consent flag, marked text is pasted as plain text and its marks are left out.
RunType StoredType(const Engine& engine, RunType type) {
    return type == RunType::MarkedText && !WithConsent(engine) ? RunType::Text : type;
}

bool IsDroppedMark(const Engine& engine, const RunRec& run, std::span<const wchar_t> cut) {
    return !WithConsent(engine) && run.Type == RunType::Tab && cut.size() == 1 &&
           (cut.front() == Placeholder::MarkOpen || cut.front() == Placeholder::MarkClose);
}

class RunCopier {
public:
    RunCopier(Engine& engine, ScrapWriter* scrap, TextWriter& text) : engine_(engine), scrap_(scrap), text_(text) {}

    bool Copy(const RunRec& run, std::span<const wchar_t> cut) {
        if (IsDroppedMark(engine_, run, cut)) {
            ++dropped_;
            return true;
        }
        if (run.IsObject()) return CopyObject(run);
        Record(run, static_cast<u16>(cut.size()));
        text_.Put(cut);
        return true;
    }

    // A part that copied no run still has a record: the run it stands in, or zeros once its marks were left out.
    void CopyNothing(RunAddr at) {
        if (!scrap_ || last_) return;
        const RunRef run = RunAt(engine_, at);
        if (run && !run->IsObject() && dropped_ == 0) return Record(*run, 0);
        last_ = scrap_->Position();
        scrap_->Fill(kFragmentRunSize);
    }

    // Only the line's last record has a next offset of 0, whatever runs were left out before or after it.
    void Finish() {
        if (scrap_ && last_) scrap_->PatchU16(*last_ + kNextOffsetAt, 0);
    }

    u16 Dropped() const { return dropped_; }

private:
    void Record(const RunRec& run, u16 length) {
        if (!scrap_) return;
        last_ = scrap_->Position();
        scrap_->U16(run.Next.Block);
        scrap_->U16(run.Next.Offset);
        scrap_->U16(static_cast<u16>(StoredType(engine_, run.Type)));
        scrap_->U16(length);
        if (run.IsObject()) return scrap_->U32(static_cast<u32>(run.ObjectHandle));
        scrap_->U8(run.Format.Style);
        scrap_->U8(run.Format.Color);
        scrap_->U16(run.Format.Font);
    }

    // A field gives its text, in a text copy too; the other objects their placeholder, and only to a fragment.
    bool CopyObject(const RunRec& run) {
        if (IsFieldRun(run.Type)) {
            const FieldObjView field = FieldObjOf(engine_, run);
            if (!field.Head) return false;
            text_.Put(field.Text);
        } else if (scrap_) {
            text_.Put(ObjectPlaceholder(run.Type));
        }
        if (!scrap_) return true;
        Record(run, 1);
        return ObjectDataWrite(engine_, run, *scrap_);
    }

    Engine& engine_;
    ScrapWriter* scrap_;
    TextWriter& text_;
    std::optional<size_t> last_;  // where the last record written starts
    u16 dropped_ = 0;
};

}  // namespace

CopiedRuns RunsCopy(Engine& engine, const LineRec& line, std::span<const wchar_t> chars, u16 from, u16 to,
                    ScrapWriter* scrap, TextWriter& text) {
    RunCopier copier(engine, scrap, text);
    const RunPosition first = LineFindRun(engine, line, from);
    size_t start = first.Start;
    for (RunRef& run : RunRange(from < to && first.Run ? RunAt(engine, first.Run) : RunRef())) {
        if (start >= to) break;
        const size_t end = start + run->Length;
        const size_t cutFrom = std::max<size_t>(from, start);
        const size_t cutTo = std::min({size_t{to}, end, chars.size()});
        if (cutTo > cutFrom && !copier.Copy(*run, chars.subspan(cutFrom, cutTo - cutFrom))) return {};
        start = end;
    }
    copier.CopyNothing(first.Run);
    copier.Finish();
    return {.Ok = true, .Dropped = copier.Dropped()};
}
