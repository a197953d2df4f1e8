/*
 * Builds an engine on a real heap without a window and lets tests write and read its lines. The
 * constructor sets up the heap and then the records. AddLine links a new line into the ring and
 * passes it to FillLineText, which replaces text and runs. RunsOfLine and TextOfLine copy the
 * contents out again for comparison.
 */
#include "tests/support/document_fixture.h"

#include <doctest/doctest.h>

#include "core/document/line_storage.h"

namespace {

EngineView ViewOn(VMemHeap& heap) {
    EngineView view;
    view.Heap = &heap;
    return view;
}

}  // namespace

// ViewOn just takes the heap's address, which is why the view can be made before VMemInit has run.
// The records need the heap, so they are set up after it.
DocumentFixture::DocumentFixture() : View(ViewOn(Heap)), engine(nullptr, View, Doc, Selection, Find) {
    REQUIRE(VMemInit(nullptr, Heap));
    REQUIRE(DocSetupRecords(engine));
}

DocumentFixture::~DocumentFixture() = default;

std::ostream& operator<<(std::ostream& stream, const std::vector<RunSpec>& runs) {
    for (const RunSpec& run : runs) {
        stream << "{type " << static_cast<int>(run.Type) << ", length " << run.Length << ", style "
               << static_cast<int>(run.Format.Style) << "}";
    }
    return stream;
}

LineAddr DocumentFixture::AddLine(const std::wstring& text, const std::vector<RunSpec>& runs, LineAddr before) {
    const std::optional<LineAddr> added = LineRecInsertBefore(engine, before, before);
    REQUIRE(added);
    // Kept in step by hand, because CheckDocument compares it with the number of lines in the
    // ring. With the default `before`, lines stand in the order in which they were added.
    ++View.LineCount;
    LineAt(engine, *added)->Set(LineFlag::Shown);
    FillLine(*added, text, runs);
    return *added;
}

void DocumentFixture::FillLine(LineAddr at, const std::wstring& text, const std::vector<RunSpec>& runs) {
    FillLineText(engine, at, text, runs);
}

// The length is stored in 16 bits, so the text may have at most 65535 characters. The lengths of
// the runs are not checked against it here; CheckDocument reports a mismatch unless there are no
// runs at all.
void FillLineText(Engine& engine, LineAddr at, const std::wstring& text, const std::vector<RunSpec>& runs) {
    LineRef line = LineAt(engine, at);
    const VHandle buffer = TextBufAlloc(engine, line->Text, static_cast<u16>(text.size()));
    REQUIRE(buffer != VHandle::None);
    // The handle and the count are stored before the copy, since LineTextOf finds the buffer
    // through the line.
    line->Text = buffer;
    line->Count = static_cast<u16>(text.size());
    std::ranges::copy(text, LineTextOf(engine, *line).Span().begin());
    // Takes off the first run until none is left, reading the line's first run afresh each time.
    for (RunAddr run = line->FirstRun(); run; run = line->FirstRun()) RunRecUnlink(engine, at, {}, RunPlace::First);
    line.Reset();
    // Empty for the first run, which goes to the front; each later one goes behind the run before
    // it, so the order of `runs` is kept.
    RunAddr last{};
    for (const RunSpec& spec : runs) {
        const std::optional<RunAddr> run =
            RunRecInsertAfter(engine, at, last, last, last ? RunPlace::After : RunPlace::First);
        REQUIRE(run);
        RunRef record = RunAt(engine, *run);
        record->Type = spec.Type;
        record->Length = spec.Length;
        record->Format = spec.Format;
        last = *run;
    }
}

std::vector<RunSpec> DocumentFixture::RunsOfLine(LineAddr at) {
    std::vector<RunSpec> runs;
    const LineRef line = LineAt(engine, at);
    for (const RunRef& run : RunsOf(engine, *line)) runs.push_back({run->Type, run->Length, run->Format});
    return runs;
}

std::wstring DocumentFixture::TextOfLine(LineAddr at) {
    const LineRef line = LineAt(engine, at);
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    // The length comes from Count, as the buffer may be larger than the text.
    return std::wstring(text.Span().data(), line->Count);
}
