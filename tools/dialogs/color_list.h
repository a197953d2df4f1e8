// The owner-drawn list box that offers sixteen colours in two rows. Each item's data is its colour.
#pragma once

#include <windows.h>

constexpr int kColorListRows = 2;
constexpr int kBlackColorIndex = 15;

// Fills the list and answers the index of `color`, or that of black if it is not offered. Selects nothing.
int DlgFillColorList(HWND list, COLORREF color);

void DlgDrawColorSwatch(const DRAWITEMSTRUCT& item);

// Whether the item is being drawn because it has just become the selected one.
bool DlgIsNewlySelected(const DRAWITEMSTRUCT& item);
