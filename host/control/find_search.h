// The searches of the Find and Replace dialogs and of Find Next and Find Previous, with the control's find state.
#pragma once

struct RtcControl;

// One search in the stored direction with the stored text and options: the hit's length, 0 when nothing is found or
// no direction is chosen, -1 without a search text or when the search is refused.
int RtcFindDo(RtcControl& control);

// Forward from the caret. A hit that is the text already selected is passed over, so that the caret moves on.
int RtcFindOnward(RtcControl& control);
// Backward from the caret.
int RtcFindBackward(RtcControl& control);

// Replaces the selection with the stored replacement text: its length, -1 when refused.
int RtcFindReplaceSel(RtcControl& control);
// Replaces every hit from the first search on, in one pass that never meets its own replacements, and stops at the
// first replacement refused. The result of the last search.
int RtcFindReplaceAll(RtcControl& control);
