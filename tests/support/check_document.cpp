/*
 * Walks a document's records and reports the first broken rule as text. CheckDocument starts with
 * the ring of lines, where CheckRing has CheckRuns look at each line it passes, and goes on to the
 * pools of lines and runs. The checks share one Findings and stop at the first failure. The count
 * of heap locks comes last, when the locks taken on the way have been given back.
 */
#include "tests/support/check_document.h"

#include <sstream>

#include "core/document/line_storage.h"

static std::ostream& operator<<(std::ostream& stream, LineAddr line) {
    return stream << "(" << line.Block << ", " << line.Offset << ")";
}

namespace {

// Keeps the first message and drops later ones, which may merely follow from it. Fail returns
// false so that a check can report and give up in one statement.
class Findings {
public:
    template <typename... Parts>
    bool Fail(const Parts&... parts) {
        if (text_.tellp() == 0) (text_ << ... << parts);
        return false;
    }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
};

bool CheckRuns(Engine& engine, const LineRec& line, LineAddr at, Findings& findings) {
    u32 covered = 0;
    u32 runs = 0;
    for (const RunRef& run : RunsOf(engine, line)) {
        covered += run->Length;
        // A chain cannot be longer than the number of records in the pool, so a higher count means
        // that it came back to a run already seen.
        if (++runs > engine.Doc.Runs.BlockCount() * RunPool::kPerBlock) {
            return findings.Fail("line ", at, ": its runs form a loop");
        }
    }
    // A line without runs passes. Runs of 3 and 4 on a line of 8 characters are reported as
    // covering 7 of 8.
    if (runs > 0 && covered != line.Count) {
        return findings.Fail("line ", at, ": runs cover ", covered, " characters of ", line.Count);
    }
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    if (line.Count > 0 && text.Span().size() < line.Count) {
        return findings.Fail("line ", at, ": ", line.Count, " characters in a buffer of ", text.Span().size());
    }
    return true;
}

bool CheckRing(Engine& engine, Findings& findings) {
    const LineRef closing = LineAt(engine, kClosingLine);
    if (!closing) return findings.Fail("the closing line cannot be locked");
    // The test for an empty line comes first, since Count - 1 would be no valid index there.
    if (closing->Count == 0 || LineTextOf(engine, *closing).Span()[closing->Count - 1] != engine.View.MarkChar) {
        return findings.Fail("the closing line does not end with the end mark");
    }
    u32 lines = 0;
    // The first line of the ring links back to the closing line.
    LineAddr expectedPrev = kClosingLine;
    for (const LineRef& line : AllLines(engine)) {
        // Ends a walk that never gets back to its start. With a LineCount of 3 it gives up at the
        // fifth line; a fourth is left for the comparison after the loop.
        if (++lines > engine.View.LineCount + 1) return findings.Fail("the ring holds more than ", lines - 1, " lines");
        if (line->Prev != expectedPrev) {
            return findings.Fail("line ", line.Address(), " links back to ", line->Prev, ", not ", expectedPrev);
        }
        if (!CheckRuns(engine, *line, line.Address(), findings)) return false;
        expectedPrev = line.Address();
    }
    if (lines != engine.View.LineCount)
        return findings.Fail("LineCount is ", engine.View.LineCount, ", the ring ", lines);
    return true;
}

// Counts the free records of each block afresh and compares the result with the block's own count.
// Records in front of kFirstUsable are left out.
template <typename Record>
bool CheckPool(Engine& engine, const RecordPool<Record>& pool, const char* name, Findings& findings) {
    for (size_t block = 0; block < pool.BlockCount(); ++block) {
        const VMemView<Record> records(engine.Heap, pool.Entry(block).Block);
        u32 free = 0;
        for (size_t index = RecordPool<Record>::kFirstUsable; index < pool.Entry(block).Records; ++index) {
            free += RecordPool<Record>::IsFree(records.Span()[index]) ? 1 : 0;
        }
        if (free != pool.Entry(block).Free) {
            return findings.Fail(name, " block ", block, " counts ", pool.Entry(block).Free, " free records of ", free);
        }
    }
    return true;
}

}  // namespace

std::string CheckDocument(Engine& engine) {
    Findings findings;
    CheckRing(engine, findings) && CheckPool(engine, engine.Doc.Lines, "line", findings) &&
        CheckPool(engine, engine.Doc.Runs, "run", findings);
    // Runs even after a failed check. A lock that the caller still holds counts too, so references
    // to lines have to be released before the call.
    if (const int locks = VMemLockCount(engine.Heap)) findings.Fail(locks, " heap locks are left");
    return findings.Text();
}
