// What the stand-in's property pages share with its sheet services.
#pragma once

#include <windows.h>

#include "include/host_shared.h"

// Marks a page attached by HostShrPageAttach as changed, and tells its sheet.
void MarkPageChanged(HWND page);

// One of the host's own pages, on a block of its own kind.
struct HostPageKind {
    // Shows the block as the page opens.
    void (*Fill)(HWND page, void* block);
    // Whether the page's controls hold values that can be applied; a page that does not keeps the user on it.
    bool (*Valid)(HWND page);
    // Takes the controls' values into the block.
    void (*ReadBack)(HWND page, void* block);
    // The block's update callback.
    HostPageUpdate (*UpdateOf)(const void* block);
    // The combo box whose typed text is a change as well.
    int TypedCombo;
};

// The procedure of a page of that kind: the block attached as it opens, its colour lists served, its changes
// written back and the block's update called on Apply.
INT_PTR RunHostPage(const HostPageKind& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam);
