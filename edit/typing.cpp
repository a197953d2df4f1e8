#include "edit/typing.h"

#include <windows.h>

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/engine/selection_mode.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/format/run_format.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/line_chars.h"
#include "edit/range_delete.h"
#include "edit/typed_run.h"
#include "edit/typing_rules.h"
#include "edit/typing_view.h"
#include "edit/undo.h"

namespace {

// Characters typed from the queue before the layout follows, however many keys wait.
constexpr i16 kTypeAheadBurst = 100;

bool InsertMode(const EngineView& view) {
    return view.DisplayFlags.Has(DisplayFlag::Insert);
}

// What the caret stood on before a split that made room, to be put back on the first part.
struct CaretPlace {
    u16 Column;
    i32 X;
    u16 Y;
    Pos64 Top;
    u32 Line;
    i32 HScrollOffset;
    RunType Type;
    CharFormat Format;
};

CaretPlace CaretPlaceOf(const EngineView& view) {
    return {view.CaretColumn, view.CaretX,        view.CaretY,     view.CaretLineTop,
            view.CaretLine,   view.HScrollOffset, view.CurRunType, view.CurFormat()};
}

void RestoreFormat(EngineView& view, const CaretPlace& place) {
    view.CurRunType = place.Type;
    view.CurStyle = place.Format.Style;
    view.CurColor = place.Format.Color;
    view.CurFont = place.Format.Font;
}

// The caret goes back to where it stood, which is now the end of the first part.
void BackOntoFirstPart(Engine& engine, const CaretPlace& place) {
    EngineView& view = engine.View;
    LineAddr first;
    {
        const LineRef second = CaretLineOf(engine);
        first = second->Prev;
    }
    view.SetCaretLineAddr(first);
    view.CaretColumn = place.Column;
    view.CaretX = place.X;
    view.CaretY = place.Y;
    view.CaretLineTop = place.Top;
    view.CaretLine = place.Line;
    view.HScrollOffset = place.HScrollOffset;
    ViewTopLineFromCaret(engine);
}

enum class Room : u8 { Ready, Split, Refused, Failed };

// Whether the character fits into the caret line as it stands or the line must first be split at the caret. A caret so
// far past the text that no line can hold the character is refused, and so is a split in a locked paragraph.
Room RoomFor(Engine& engine) {
    const EngineView& view = engine.View;
    const LineRef caret = CaretLineOf(engine);
    if (!caret) return Room::Failed;
    const u32 column = view.CaretColumn;
    const u32 reach = ReachableLength(caret);
    const bool grows = InsertMode(view) || column >= reach;
    if (std::max<u32>(caret->Count, column) < kTypedLineLimit || !grows) return Room::Ready;
    if (column > reach && column >= kTypedLineLimit) return Room::Refused;
    return IsLockedParagraph(view, *caret) ? Room::Refused : Room::Split;
}

// Splits the line at the caret. Typing goes on at the end of the first part, or at the start of the second when the
// first is full already.
Room MakeRoom(Engine& engine) {
    EngineView& view = engine.View;
    const CaretPlace place = CaretPlaceOf(view);
    // The split is a real one in overwrite mode too.
    const bool overwrite = !InsertMode(view);
    view.DisplayFlags.Set(DisplayFlag::Insert);
    // Going back onto the first part, the view stays where it was: the break must not report a move to the left edge.
    const bool back = place.Column < kTypedLineLimit;
    if (back) view.HScrollOffset = 0;
    const u32 lines = view.LineCount;
    const bool split = TextInsertBreak(engine, {});
    view.DisplayFlags.Set(DisplayFlag::Insert, !overwrite);
    if (!split) {
        view.HScrollOffset = place.HScrollOffset;
        return Room::Failed;
    }
    // No line was added when the window went away meanwhile.
    if (view.LineCount == lines) return Room::Refused;
    if (back) BackOntoFirstPart(engine, place);
    RestoreFormat(view, place);
    ViewRepaint(engine, Erase::No);
    return Room::Ready;
}

// What stands in the character's way: a line that refuses typed text (with a beep), a selection that typing replaces
// (a refused deletion stops the character as quietly as it refused) and the line's limit.
Room ClearTheWay(Engine& engine, WithUndo undo) {
    EngineView& view = engine.View;
    {
        const LineRef caret = CaretLineOf(engine);
        if (!caret) return Room::Failed;
        if (RefusesTypedText(view, *caret)) {
            BeepRefusal();
            return Room::Refused;
        }
    }
    if (view.StateFlags.Has(StateFlag::Selection)) {
        const DeleteOutcome replaced = InputReplaceSelection(engine, undo);
        if (replaced == DeleteOutcome::Failed) return Room::Failed;
        if (replaced == DeleteOutcome::Refused || EngineGone(engine)) return Room::Refused;
    }
    const Room room = RoomFor(engine);
    if (room == Room::Refused) BeepRefusal();
    return room;
}

// Puts the character into the text and its runs; in overwrite mode it takes the place of the one at the caret,
// except at the end. False, with the text as it was, when the runs cannot follow.
bool StoreCharacter(Engine& engine, wchar_t character, bool replaces, FormatChange& change) {
    EngineView& view = engine.View;
    const LineAddr at = view.CaretLineAddr();
    const u16 column = view.CaretColumn;
    if (!replaces && !LineOpenText(engine, at, column, 1)) return false;
    if (!TypedRunFit(engine, replaces, change)) {
        if (!replaces) LineCloseText(engine, at, column, 1);
        return false;
    }
    LineWriteText(engine, at, column, {&character, 1});
    ++view.CaretColumn;
    return true;
}

int ScreenWidthOf(Engine& engine, wchar_t character) {
    const VMemView<FontRec> record = FontTableLockRecord(engine, engine.View.CurFont);
    if (!record) return 0;
    CharWidths widths(engine, *record);
    const bool blankShown = character == L' ' && engine.View.DisplayFlags.Has(DisplayFlag::ShowSpaces);
    return widths.Width(FontSide::Screen, blankShown ? L'\u00B7' : character);
}

// On a left-aligned wrapped line the caret moves on by the character; elsewhere the line decides.
void AdvanceCaretX(Engine& engine, wchar_t character) {
    EngineView& view = engine.View;
    bool leftAligned = false;
    {
        const LineRef caret = CaretLineOf(engine);
        leftAligned = caret && caret->Align() == Alignment::Left;
    }
    if (leftAligned && view.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        view.CaretX += ScreenWidthOf(engine, character);
    } else {
        CaretXFromColumn(engine);
    }
}

// The next waiting character, taken from the queue when typing would take it. A control character stays there, with
// all behind it, for the character handler, which gives it its own meaning.
bool TakeWaitingCharacter(HWND window, MSG& message) {
    if (!PeekMessageW(&message, window, WM_CHAR, WM_CHAR, PM_NOREMOVE)) return false;
    if (!IsTypedCharacter(static_cast<wchar_t>(message.wParam))) return false;
    return PeekMessageW(&message, window, WM_CHAR, WM_CHAR, PM_REMOVE);
}

// The layout waits while a key press is queued with a character that typing takes, up to a burst's length.
bool LayoutWaits(Engine& engine) {
    MSG message;
    if (engine.View.TypeAheadCount >= kTypeAheadBurst) return false;
    if (!PeekMessageW(&message, engine.Window, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) return false;
    return PeekMessageW(&message, engine.Window, WM_CHAR, WM_CHAR, PM_NOREMOVE) &&
           IsTypedCharacter(static_cast<wchar_t>(message.wParam));
}

// The character goes in at the caret with its runs; the parent hears of a new format once the text holds it.
bool PutCharacter(Engine& engine, wchar_t character, WithUndo undo) {
    EngineView& view = engine.View;
    // A caret in front of an object took the object's run type; what is typed there is text all the same.
    view.CurRunType = TypedRunType(view);
    const std::optional<u16> pad = LinePadToCaret(engine);
    if (!pad) return false;
    ViewFollowCaret(engine);
    if (undo == WithUndo::Yes) UndoAddTyping(engine, *pad);
    bool replaces = false;
    {
        const LineRef caret = CaretLineOf(engine);
        replaces = !InsertMode(view) && view.CaretColumn < ReachableLength(caret);
    }
    FormatChange change;
    if (!StoreCharacter(engine, character, replaces, change)) return false;
    AdvanceCaretX(engine, character);
    TypedRunNotify(engine, change);
    return true;
}

// How one character ended: laid out, with the layout waiting for the characters queued behind it, or not typed.
enum class Typed : u8 { LaidOut, Waiting, Stopped, Failed };

Typed TypeOne(Engine& engine, wchar_t character, WithUndo undo) {
    Room room = ClearTheWay(engine, undo);
    if (room == Room::Failed) return Typed::Failed;
    if (room == Room::Refused) return Typed::Stopped;
    DocSetModified(engine, true);
    if (EngineGone(engine)) return Typed::Stopped;
    TypingStart start = TypingStartOf(engine);
    if (room == Room::Split) {
        room = MakeRoom(engine);
        // A caret left on the second part starts the view at the left edge, and the break has reported that.
        start.HScrollOffset = engine.View.HScrollOffset;
    }
    if (room == Room::Failed) return Typed::Failed;
    if (room == Room::Refused) return Typed::Stopped;
    if (!PutCharacter(engine, character, undo)) return Typed::Failed;
    if (EngineGone(engine)) return Typed::Stopped;
    if (LayoutWaits(engine)) {
        ++engine.View.TypeAheadCount;
        return Typed::Waiting;
    }
    return TypingLayOut(engine, start) ? Typed::LaidOut : Typed::Failed;
}

}  // namespace

DeleteOutcome InputReplaceSelection(Engine& engine, WithUndo undo) {
    const EngineView& view = engine.View;
    if (!view.PaneFlags.Has(PaneFlag::ReplaceSelection)) {
        SelectionSetMode(engine, false);
        ViewRepaint(engine, Erase::No);
        return DeleteOutcome::Done;
    }
    if (!view.OptionFlags.Has(OptionFlag::CutOnReplace)) return TextDeleteRange(engine, Announce::Yes, undo);
    if (!SelectionCut(engine, undo)) return DeleteOutcome::Failed;
    // A cut that deleted nothing says so only by the selection it left.
    return view.StateFlags.Has(StateFlag::Selection) ? DeleteOutcome::Refused : DeleteOutcome::Done;
}

std::optional<u16> LinePadToCaret(Engine& engine) {
    const LineAddr at = engine.View.CaretLineAddr();
    const u16 column = engine.View.CaretColumn;
    u16 reach = 0;
    {
        const LineRef caret = CaretLineOf(engine);
        reach = ReachableLength(caret);
    }
    if (column <= reach) return u16{0};
    const u16 pad = static_cast<u16>(column - reach);
    if (!LineOpenText(engine, at, reach, pad)) return std::nullopt;
    LineFillText(engine, at, reach, pad, L' ');
    if (!RunAdjustLength(engine, at, reach, pad, HeightUpdate::No)) {
        LineCloseText(engine, at, reach, pad);
        return std::nullopt;
    }
    return pad;
}

bool TypeChar(Engine& engine, wchar_t character, WithUndo undo) {
    const TypingStart start = TypingStartOf(engine);
    Typed typed = TypeOne(engine, character, undo);
    if (typed != Typed::Waiting) return typed != Typed::Failed;
    // The characters queued behind it are typed one after another, however many wait, each laying out when it is the
    // last of a burst.
    bool waiting = true;
    MSG message;
    while (!EngineGone(engine) && TakeWaitingCharacter(engine.Window, message)) {
        typed = TypeOne(engine, static_cast<wchar_t>(message.wParam), undo);
        if (typed == Typed::Failed) return false;
        if (typed != Typed::Stopped) waiting = typed == Typed::Waiting;
    }
    // A last character that was refused leaves the layout to the ones before it.
    if (!waiting || EngineGone(engine)) return true;
    return TypingLayOut(engine, start);
}

bool TextInsertAtCaret(Engine& engine, std::wstring_view text, RunType type) {
    EngineView& view = engine.View;
    DocSetModified(engine, true);
    if (EngineGone(engine)) return true;
    const LineAddr at = view.CaretLineAddr();
    {
        const LineRef caret = CaretLineOf(engine);
        if (!caret) return false;
        // Text goes in at the end of the line's text at most, never behind the end mark.
        view.CaretColumn = std::min(view.CaretColumn, ReachableLength(caret));
    }
    if (text.size() > kLineCapacity) return false;
    const u16 count = static_cast<u16>(text.size());
    if (count == 0) return true;
    if (!LineOpenText(engine, at, view.CaretColumn, count)) return false;
    LineWriteText(engine, at, view.CaretColumn, text);
    view.CurRunType = type;
    if (!RunInsertFormatted(engine, at, count)) {
        LineCloseText(engine, at, view.CaretColumn, count);
        return false;
    }
    view.CaretColumn = static_cast<u16>(view.CaretColumn + count);
    return true;
}
