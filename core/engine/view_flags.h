// The five flag words of a view. Messages set and read them one bit at a time, and some words travel whole between
// a window and its header and footer panes, so each bit keeps its place.
#pragma once

#include "base/flags.h"
#include "include/integers.h"

// What the view shows and how it edits.
enum class DisplayFlag : u16 {
    Insert = 1 << 0,  // clear: typing overwrites
    WordWrap = 1 << 1,
    LightGray = 1 << 2,        // light gray background
    FieldBackground = 1 << 3,  // input fields are painted with their own background
    ShowTabs = 1 << 4,
    ShowParagraphs = 1 << 5,
    ShowSpaces = 1 << 6,  // a blank is measured and drawn as a middle dot
    ShowFieldNames = 1 << 7,
    FieldFrames = 1 << 8,  // dotted frames around input fields
    ShowHidden = 1 << 9,
    PaneCopied = 1 << 10,  // kept and handed to the panes, read by nobody
    PictureFrames = 1 << 11,
    ScreenFonts = 1 << 12,  // the default font is sized for the screen
    // Read by nothing; the display defaults leave them as they were.
    Reserved13 = 1 << 13,
    Reserved14 = 1 << 14,
    Reserved15 = 1 << 15,
};

// What the window is doing and what it owes.
enum class StateFlag : u16 {
    Redraw = 1 << 0,
    Selection = 1 << 1,  // a selection exists
    Ready = 1 << 2,      // a document is set up
    Modified = 1 << 3,
    CaretStale = 1 << 4,  // the caret's size changed, so it is to be created anew
    OwnVScroll = 1 << 5,
    InputMode = 1 << 6,  // a one-field editor, with no spare buffer and a blank as end mark
    OwnsCaret = 1 << 7,
    Busy = 1 << 8,             // child windows are being destroyed, or an edit is being stored
    TabsOwed = 1 << 9,         // WLN_RULERTABS is held
    NotifyHeld = 1 << 10,      // redraw is off or a caret key is being handled
    Consent = 1 << 11,         // a range deletion asks the parent first, and ignores paragraph protection
    CursorReplaced = 1 << 12,  // the class cursor is to be given back at set-up
    OwnHScroll = 1 << 13,
    Locked = 1 << 15,  // an input field is being edited in place
};

enum class ModeFlag : u16 {
    SharedDoc = 1 << 0,         // the heap is another window's
    FrameShown = 1 << 1,        // an object frame is shown
    ParagraphBarrier = 1 << 2,  // Ctrl+Shift+Home stops at certain paragraph kinds
    RedrawCaretLine = 1 << 3,   // input mode: the caret line is redrawn after every character
    Focused = 1 << 4,
    ScrollRepaint = 1 << 6,   // the area uncovered by a scroll is being repainted
    Reserved7 = 1 << 7,       // read by nothing; a new document starts without it
    FieldNameShown = 1 << 8,  // a field name is the status text
    // Notifications owed while they are held, sent in this order when they are let go.
    OweCharFormat = 1 << 9,
    OweFontInfo = 1 << 10,
    OweFont = 1 << 11,
    OweParagraph = 1 << 12,
    OweSpacing = 1 << 13,
    BlackDefault = 1 << 14,  // the default format takes the colour index of black
    KeyBusy = 1 << 15,       // a key or a menu is being handled
};

enum class OptionFlag : u16 {
    ReadOnly = 1 << 0,
    InputNotify = 1 << 1,  // key, mouse and document-changed notifications are sent
    UndoEnabled = 1 << 3,
    MultiLine = 1 << 4,  // input mode with more than one line
    DoubleClick = 1 << 5,
    Dragging = 1 << 6,     // the primary button went down in the text and the window holds the capture
    EditPending = 1 << 7,  // the caret format block is in use
    DragRectShown = 1 << 8,
    FieldView = 1 << 9,
    ReadOnlyCaret = 1 << 10,  // a caret is shown in read-only mode too
    FreeScroll = 1 << 11,     // the caret is shown only while it lies in the view
    StatusPending = 1 << 12,
    ProtectedEditable = 1 << 13,
    PrintScreenOnly = 1 << 14,  // screen-only lines are printed and exported
    CutOnReplace = 1 << 15,     // a selection replaced by an insertion goes to the clipboard
};

// The header and footer panes. The edit target is two bits of this word: EditTarget says how to read them.
enum class PaneFlag : u16 {
    ScrollIndicator = 1 << 0,  // shown while the thumb is dragged
    Broadcast = 1 << 1,        // the panes follow the body
    PaneLayout = 1 << 2,       // the header and footer editing layout is shown
    TargetHeader = 1 << 3,
    TargetFooter = 1 << 4,
    FooterWasActive = 1 << 5,
    ScrollKeptX = 1 << 6,
    KeptXTaken = 1 << 9,  // the kept caret x is taken for the key that is down
    ActivationRepost = 1 << 10,
    ReplaceSelection = 1 << 11,  // an insertion replaces the selection
};

// Which document the pane-routed messages work on.
enum class EditTarget : u8 { Body, Header, Footer };

constexpr Flags<PaneFlag> kEditTargetBits{PaneFlag::TargetHeader, PaneFlag::TargetFooter};

constexpr EditTarget EditTargetOf(Flags<PaneFlag> flags) {
    if (flags.Has(PaneFlag::TargetFooter)) return EditTarget::Footer;
    return flags.Has(PaneFlag::TargetHeader) ? EditTarget::Header : EditTarget::Body;
}

constexpr void SetEditTarget(Flags<PaneFlag>& flags, EditTarget target) {
    flags.Clear(kEditTargetBits);
    if (target == EditTarget::Header) flags.Set(PaneFlag::TargetHeader);
    if (target == EditTarget::Footer) flags.Set(PaneFlag::TargetFooter);
}
