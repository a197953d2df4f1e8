// What a control in the report designer tells the designer's window, the parent of its parent: the status line's text
// and the clicks.
#pragma once

#include <windows.h>

#include <string_view>

#include "resources/designer_status_ids.h"

struct RtcControl;

// The texts of the designer's status line, from the library's string table.
enum class DesignerStatus : UINT {
    Field = IDS_DESIGNER_STATUS_FIELD,  // followed by the field's name
    Picture = IDS_DESIGNER_STATUS_PICTURE,
    All = IDS_DESIGNER_STATUS_ALL,
    Nothing = IDS_DESIGNER_STATUS_NOTHING,
    Text = IDS_DESIGNER_STATUS_TEXT,
};

// The window that the designer shows the control in; null outside the designer.
HWND RtcDesignerWindow(const RtcControl& control);

// Sends the status text, with `name` after it, to the designer window. Nothing outside the designer.
void RtcDesignerStatusText(const RtcControl& control, DesignerStatus status, std::wstring_view name = {});

// Text selected or nothing, as the engine can copy or not.
void RtcDesignerSelectionStatus(const RtcControl& control);

// The designer window hears a code of its own: WM_COMMAND with 1 in place of the control's id.
LRESULT RtcDesignerNotice(const RtcControl& control, WORD code);
