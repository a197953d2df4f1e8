// The messages of the print preview's frame window. They take no arguments.
#pragma once

#include <windows.h>

constexpr UINT PVM_FOCUSPAGEEDIT = 1024;  // gives the focus to the page number
constexpr UINT PVM_REPAINT = 1025;        // draws the page again at once
