// A line as plain text, which is also how a copy gives fields: by the text they hold.
#include <algorithm>

#include "core/document/line_storage.h"
#include "edit/fragment/fragment_writer.h"
#include "edit/fragment/object_data.h"

namespace {

constexpr wchar_t kLineEnd[] = {L'\r', L'\n'};
constexpr wchar_t kFormFeed = 12;
// What must be left, the NUL included, for one more character, a line end or a form feed to go in.
constexpr size_t kCharRoom = 2;
constexpr size_t kLineEndRoom = 3;
constexpr size_t kFormFeedRoom = 2;

// Writes while room is left for a NUL behind what it holds.
class RoomWriter {
public:
    explicit RoomWriter(std::span<wchar_t> out) : out_(out) {}

    size_t Written() const { return written_; }
    size_t Room() const { return out_.size() - written_; }

    // As much of the text as leaves room for the NUL.
    void Put(std::span<const wchar_t> text) {
        const size_t count = std::min(text.size(), Room() > 0 ? Room() - 1 : 0);
        std::copy_n(text.begin(), count, out_.begin() + static_cast<std::ptrdiff_t>(written_));
        written_ += count;
    }
    void Terminate() {
        if (Room() > 0) out_[written_] = L'\0';
    }

private:
    std::span<wchar_t> out_;
    size_t written_ = 0;
};

// Text and tab runs give their characters and fields their texts; the other objects stand in the line by
// placeholders, which plain text leaves out.
void PutRuns(Engine& engine, const LineRec& line, u16 end, RoomWriter& out) {
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    const std::span<const wchar_t> all = text.Span();
    const std::span<const wchar_t> chars = all.first(std::min<size_t>({end, line.Count, all.size()}));
    size_t offset = 0;
    for (const RunRef& run : RunsOf(engine, line)) {
        if (offset >= chars.size() || out.Room() < kCharRoom) break;
        const size_t length = std::min<size_t>(run->Length, chars.size() - offset);
        if (IsFieldRun(run->Type)) {
            out.Put(FieldObjOf(engine, *run).Text);
        } else if (!run->IsObject()) {
            out.Put(chars.subspan(offset, length));
        }
        offset += length;
    }
}

}  // namespace

size_t LineGetText(Engine& engine, const LineRec& line, u16 endColumn, std::span<wchar_t> out) {
    RoomWriter writer(out);
    PutRuns(engine, line, endColumn, writer);
    if (endColumn == line.Count) {
        if (line.Has(LineFlag::ParagraphEnd) && writer.Room() >= kLineEndRoom) writer.Put(kLineEnd);
        if (line.Has(LineFlag::ManualPageBreak) && writer.Room() >= kFormFeedRoom) writer.Put({&kFormFeed, 1});
    }
    writer.Terminate();
    return writer.Written();
}

// Each object stands in the text by one character: a field gives its text in its place, the others nothing.
size_t LineTextLength(Engine& engine, const LineRec& line) {
    size_t length = line.Count;
    for (const RunRef& run : RunsOf(engine, line)) {
        if (!run->IsObject() || length == 0) continue;
        --length;
        if (IsFieldRun(run->Type)) length += FieldObjOf(engine, *run).Text.size();
    }
    return length;
}
