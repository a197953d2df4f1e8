#include "host/control/find_search.h"

#include "host/control/control.h"
#include "host/control/find_state.h"
#include "host/wrappers/editing.h"
#include "host/wrappers/find.h"
#include "host/wrappers/selection.h"

namespace {

constexpr int kNoSearchText = -1;
constexpr int kRefused = -1;

int Search(RtcControl& control, bool forward, bool fromCaret) {
    const FindState& find = *control.Find;
    if (!find.SearchText) return kNoSearchText;
    const FindRequest request{.Forward = forward,
                              .IgnoreCase = !find.MatchCase,
                              .WholeWord = find.WholeWords != FALSE,
                              .FromCaret = fromCaret};
    return RtcFind(control.Window, find.SearchText, request);
}

struct Selected {
    RtcPosition Position;
    int Length = 0;
};

bool SameSelection(const Selected& a, const Selected& b) {
    const RtcPosition& x = a.Position;
    const RtcPosition& y = b.Position;
    return a.Length == b.Length && x.StartLine == y.StartLine && x.StartColumn == y.StartColumn &&
           x.EndLine == y.EndLine && x.EndColumn == y.EndColumn;
}

Selected SelectionOf(const RtcControl& control) {
    Selected selected;
    selected.Length = RtcGetSelLength(control.Window);
    RtcGetPosition(control.Window, selected.Position, PositionPairs::StartAndEnd);
    return selected;
}

// Where a hit began, in host numbers, so that a backward pass can go on before its replacement.
struct Place {
    int Column = 0;
    int Line = 0;
};

Place CaretPlace(const RtcControl& control) {
    return {RtcSelectedColumn(control.Window), RtcSelectedLine(control.Window)};
}

// After a replacement the caret stands behind it: forward, the search goes on from there; backward, from where the
// replaced hit began.
int SearchPastReplacement(RtcControl& control, Place hit) {
    if (control.Find->Direction != FindDirection::Up) return Search(control, true, true);
    if (RtcSetCaret(control.Window, hit.Column, hit.Line) < 0 || control.Gone()) return kRefused;
    return RtcFindBackward(control);
}

}  // namespace

int RtcFindOnward(RtcControl& control) {
    const Selected before = SelectionOf(control);
    const int found = Search(control, true, true);
    // A new search from the caret starts at the caret itself, where the hit selected last begins.
    if (found < 1 || control.Gone() || before.Length < 1 || !SameSelection(SelectionOf(control), before)) return found;
    return RtcFindNext(control.Window);
}

int RtcFindBackward(RtcControl& control) {
    return Search(control, false, true);
}

int RtcFindDo(RtcControl& control) {
    switch (control.Find->Direction) {
    case FindDirection::All: return Search(control, true, false);
    case FindDirection::Down: return RtcFindOnward(control);
    case FindDirection::Up: return RtcFindBackward(control);
    case FindDirection::None: break;
    }
    return 0;
}

// A hit that a display-only engine found but did not select is not replaced: the text would go in beside it.
int RtcFindReplaceSel(RtcControl& control) {
    if (RtcGetSelLength(control.Window) < 1) return kRefused;
    return RtcReplaceSel(control.Window, control.Find->ReplaceText);
}

int RtcFindReplaceAll(RtcControl& control) {
    int found = RtcFindDo(control);
    while (found >= 1 && !control.Gone()) {
        const Place hit = CaretPlace(control);
        if (RtcFindReplaceSel(control) < 0 || control.Gone()) break;
        found = SearchPastReplacement(control, hit);
    }
    return found;
}
