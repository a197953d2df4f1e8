// What every caret key does around its own move: the keys read, the edits in place ended, the selection started,
// followed or ended, the sideways scroll reported and an object landed on brought in.
#pragma once

#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/engine.h"
#include "edit/selection_highlight.h"

struct CaretKeys {
    bool Shift = false;
    bool Ctrl = false;
};

// Shift and Ctrl as they are now. Shift counts as up in a read-only view without a caret.
CaretKeys ReadCaretKeys(const EngineView& view);

// Ends an input field or an object edited in place before an arrow key moves the caret. False when one stays open.
[[nodiscard]] bool EndEditsForKey(Engine& engine);

// Holds the notifications while a key moves the caret, so that the format changes go out together when the key is
// released. A view that held them already goes on holding them.
class [[nodiscard]] NotificationsHeld {
public:
    explicit NotificationsHeld(EngineView& view);
    NotificationsHeld(const NotificationsHeld&) = delete;
    NotificationsHeld& operator=(const NotificationsHeld&) = delete;
    ~NotificationsHeld();

private:
    EngineView& view_;
    bool held_;
};

// With Shift, before the move: a caret past the text comes back to the line's end, the snapshot with it, and a caret
// without a selection becomes its anchor.
void ExtendFromCaret(Engine& engine, CaretSnapshot& before);

// How the move has already drawn the highlight of an extended selection.
enum class Highlight : bool { Owed, Drawn };

// After the move: with Shift the selection's end follows the caret and the highlight changes by what the caret passed;
// without, a selection ends and the view is drawn again.
void FollowSelection(Engine& engine, const CaretKeys& keys, const CaretSnapshot& before, MoveKind kind,
                     Highlight highlight);

// After the move, with redraw on: a changed horizontal offset is shown, reported and put on the scroll bar. False when
// the window went meanwhile.
[[nodiscard]] bool ShowSidewaysScroll(Engine& engine, const CaretSnapshot& before);

// An object with an editor of its own under the caret, with nothing selected and nothing pending, has its records
// brought in and the held notifications sent.
void LandOnObject(Engine& engine);

// The column under a screen x on a line, past the text counting blanks, and that column's x.
struct ColumnHit {
    u16 Column = 0;
    int X = 0;
};
ColumnHit ColumnUnderX(Engine& engine, const LineRef& line, int x);

// Where the caret may stand first on a line: behind an empty input field that begins it, else at its start.
u16 FirstCaretColumn(Engine& engine, const LineRec& line);

// What stands at a column of a line's text for the horizontal steps. The run decides, not the character alone: a
// character 1 to 6 is an object or a mark, and a 9 a tab, only in a run of that kind.
enum class CaretStop : u8 { Text, Field, Mark, Object, Tab };
CaretStop CaretStopAt(Engine& engine, const LineRec& line, u16 column);

// A line's height on the screen; 0 for one that cannot be reached.
u16 LineHeightOf(Engine& engine, LineAddr line);
u16 CaretScreenHeight(Engine& engine);

// The caret's line left for the one at `place`, keeping the index and the page.
void CaretToPlace(Engine& engine, const LinePlace& place);
