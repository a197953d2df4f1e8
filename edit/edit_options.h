// The switches that editing operations take from their callers.
#pragma once

// Whether an edit leaves an undo record. It does only when the view's undo is on and the document has a list.
enum class WithUndo : bool { No, Yes };

// Whether an edit repaints and lays out at once, or leaves both to its caller, as imports and undo do.
enum class Repaint : bool { No, Yes };

// Where the object stood: behind the caret for Delete and a cut, before it for Backspace. An undo puts the caret back
// on the same side.
enum class ObjectSide : bool { AfterCaret, BeforeCaret };
