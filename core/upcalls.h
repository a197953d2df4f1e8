// All that the document asks of the world around it. Declared here, defined in the folders above.
#pragma once

#include <windows.h>

struct Engine;

// Tells the parent of a heap's owner that memory or the swap file has failed. `code` is a WLN_ notification.
void NotifyFromHeap(HWND owner, WORD code);

// Tells the engine window's parent, or holds the notification while notifications are held. Answers the parent's
// answer, 0 when held.
LRESULT NotifyParent(Engine& engine, WORD code);

// Tells the parent the tab stops and indents of the caret paragraph (WLN_RULERTABS), or owes it while held.
void NotifyRulerTabs(Engine& engine);
