// The kit's font and paragraph dialogs over the control's engine, as the keyboard and the icon bar open them.
#pragma once

#include <windows.h>

struct RtcControl;

// Shows the character format at the caret and applies the user's choice to the selection. Nothing on Cancel.
void RtcFontDialog(RtcControl& control);

// The paragraph dialog, which reads and writes the selected paragraphs itself.
void RtcParagraphDialog(RtcControl& control);
