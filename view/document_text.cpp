/*
 * Reads and writes document text as plain characters, for the whole document or for one line.
 * Whole-document reads walk the lines and add up or copy their text; a replacement selects
 * everything, deletes it without undo and inserts the new string while redraw is off and
 * notifications are held. The single-line functions start from the caret line, so their result
 * depends on where the caret stands.
 */
#include "view/document_text.h"

#include <algorithm>

#include "base/user.h"
#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/fragment/fragment_writer.h"
#include "edit/range_delete.h"
#include "edit/text_insert.h"
#include "edit/view_commands.h"

namespace {

constexpr size_t kLineBreakChars = 2;  // CR LF
constexpr size_t kPageBreakChars = 1;  // form feed

// Five characters that end a paragraph before a manual page break count 5 + 2 + 1 = 8. A line with
// none of these flags adds its text alone.
size_t PlainLength(Engine& engine, const LineRec& line) {
    size_t length = LineTextLength(engine, line);
    if (line.LineFlags().HasAny({LineFlag::Wrapped, LineFlag::ParagraphEnd})) length += kLineBreakChars;
    if (line.Has(LineFlag::ManualPageBreak)) length += kPageBreakChars;
    return length;
}

// Each line is written as far as it fits, with a NUL behind it that the next line overwrites.
size_t PutDocument(Engine& engine, std::span<wchar_t> buffer) {
    size_t written = 0;
    for (LineRef& line : AllLines(engine)) {
        // A line is begun only with at least two places free, so a buffer of one character
        // receives just the NUL, and an empty one is left untouched.
        if (buffer.size() - written < kLineBreakChars) break;
        written += LineGetText(engine, *line, ReachableLength(line), buffer.subspan(written));
    }
    if (written < buffer.size()) buffer[written] = L'\0';
    return written + 1;
}

// The caret's format, held by value because deleting the old text can change the current one.
struct SavedFormat {
    u16 Font;
    u8 Color;
    u8 Style;
    LineSpacing Spacing;
    Alignment Align;
};

SavedFormat TakeFormat(const EngineView& view) {
    return {view.CurFont, view.CurColor, view.CurStyle, view.CurSpacing, view.CurAlign};
}

void GiveFormat(EngineView& view, const SavedFormat& format) {
    view.CurFont = format.Font;
    view.CurColor = format.Color;
    view.CurStyle = format.Style;
    view.CurSpacing = format.Spacing;
    view.CurAlign = format.Align;
}

constexpr Flags<ModeFlag> kOwedNotifications{ModeFlag::OweCharFormat, ModeFlag::OweFontInfo, ModeFlag::OweFont,
                                             ModeFlag::OweParagraph, ModeFlag::OweSpacing};
constexpr Flags<StateFlag> kRedrawBits{StateFlag::Redraw, StateFlag::NotifyHeld};

// The new text replaces the old without the parent hearing of each step, and the format of the caret survives the
// deletion.
bool ReplaceAll(Engine& engine, std::wstring_view text) {
    EngineView& view = engine.View;
    const SavedFormat format = TakeFormat(view);
    // When selecting everything leaves no selection, there is nothing to delete and the insertion
    // follows directly.
    if (ViewSelectAll(engine) && view.StateFlags.Has(StateFlag::Selection)) {
        if (TextDeleteRange(engine, Announce::No, WithUndo::No) == DeleteOutcome::Failed) return false;
    }
    GiveFormat(view, format);
    // The view keeps its text width in scaled pixels, so the scale is taken out before the width
    // goes to the insertion.
    const InsertOptions options{.WrapWidth = UnscaleByFactorX(engine.Device().Scale(), view.TextWidthPx)};
    return TextInsertString(engine, text, options);
}

}  // namespace

// The document's last line holds the end mark and a paragraph end, which plain text leaves out.
size_t DocGetTextLength(Engine& engine) {
    size_t length = 0;
    for (LineRef& line : AllLines(engine)) length += PlainLength(engine, *line);
    // The last line's CR LF comes off the sum: 12 answers 10. A sum below 2 answers 0, where the
    // unsigned subtraction would wrap to a huge length.
    return length >= kLineBreakChars ? length - kLineBreakChars : 0;
}

// A one-field editor is read too often for a wait cursor.
size_t DocGetText(Engine& engine, std::span<wchar_t> buffer) {
    if (engine.View.StateFlags.Has(StateFlag::InputMode)) return PutDocument(engine, buffer);
    const auto wait = ShowWaitCursor();
    return PutDocument(engine, buffer);
}

bool DocSetText(Engine& engine, std::wstring_view text) {
    EngineView& view = engine.View;
    // Both bits are remembered as they were on entry, so a caller that had already turned redraw
    // off finds it still off afterwards.
    const Flags<StateFlag> redraw = view.StateFlags.Only(kRedrawBits);
    view.StateFlags.Clear(StateFlag::Redraw);
    view.StateFlags.Set(StateFlag::NotifyHeld);
    const bool done = ReplaceAll(engine, text);
    if (EngineGone(engine)) return done;
    // Format reports that became due during the replacement are dropped before the hold is lifted,
    // or the parent would hear of the intermediate steps.
    view.ModeFlags.Clear(kOwedNotifications);
    view.StateFlags.Copy(redraw, kRedrawBits);
    ViewRepaint(engine, Erase::Yes);
    return done;
}

u16 LineLengthAt(Engine& engine, u32 index) {
    const i64 distance = i64{index} - engine.View.CaretLine;
    const CountWalk walk = LineWalkCount(engine, static_cast<i32>(distance), WalkLines::Shown);
    const LineRef line = LineAt(engine, walk.Line);
    return line ? ReachableLength(line) : 0;
}

size_t LineCopyTextFrom(Engine& engine, std::span<wchar_t> buffer, u16 start) {
    const LineRef line = CaretLineOf(engine);
    const VMemView<wchar_t> text = line ? LineTextOf(engine, *line) : VMemView<wchar_t>();
    const size_t length = line ? std::min<size_t>(line->Count, text.Span().size()) : 0;
    if (buffer.empty() || start >= length) {
        if (!buffer.empty()) buffer[0] = L'\0';
        return 0;
    }
    const size_t rest = length - start;
    // One place is kept for the NUL. With 10 characters, start 4 and a buffer of 4, the rest is 6,
    // three are copied and the answer is 4; a buffer of 20 takes all six and answers 7.
    const size_t count = std::min(rest, buffer.size() - 1);
    std::copy_n(text.Span().begin() + start, count, buffer.begin());
    buffer[count] = L'\0';
    return std::min(buffer.size(), rest + 1);
}

bool LineOverwriteChars(Engine& engine, std::span<const wchar_t> characters) {
    EngineView& view = engine.View;
    {
        // The inner block ends the holds on the line and its text before the redraw and the
        // modified mark, which can reach the parent.
        const LineRef line = CaretLineOf(engine);
        // At column 3, five characters need a reachable length of 8; with 7 nothing is written.
        if (!line || size_t{view.CaretColumn} + characters.size() > ReachableLength(line)) return false;
        const VMemView<wchar_t> text = LineTextOf(engine, *line);
        if (!text) return false;
        std::ranges::copy(characters, text.Span().begin() + view.CaretColumn);
    }
    ViewRedrawLines(engine, nullptr, view.CaretLineAddr(), view.CaretY, view.CaretLine, LineRedraw::One);
    DocSetModified(engine, true);
    return true;
}
