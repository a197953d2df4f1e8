// What every page procedure of the control's property sheets shares: the host's page services around each message,
// the filling of the page when it opens, help, and the reading back and applying of its values.
//
// A page is a PageKind: its help topic, which update callback of the sheet's record it calls, and its own steps.
#pragma once

#include <windows.h>

#include "host/sheets/page_data.h"
#include "include/integers.h"

struct PageKind {
    u32 HelpTopic;
    HostPageUpdate PropPageData::*Update;
    // Shows the record's values in the page's controls as it opens.
    void (*Fill)(HWND page, PropPageData& data);
    // Takes the controls' values into the record; false keeps the sheet on the page.
    bool (*ReadBack)(HWND page, PropPageData& data);
    // The page's own handling of a command, after the host's, and the command's answer. May be null.
    INT_PTR (*Command)(HWND page, PropPageData& data, WPARAM wParam, LPARAM lParam);
    // Any other message, which the page may handle itself; the answer is 0. May be null.
    void (*Other)(HWND page, PropPageData& data, UINT message, WPARAM wParam, LPARAM lParam);
};

// The procedure of a page of that kind.
INT_PTR RtcPageProcedure(const PageKind& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam);
