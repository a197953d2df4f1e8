// A row of an owner-drawn combo box: a small mark, then a text.
#pragma once

#include <windows.h>

#include <string_view>

// Fills the row, with the highlight colour if it is selected, and writes the text. The marks go on top.
void DlgDrawItemText(const DRAWITEMSTRUCT& item, std::wstring_view text);

// Draws a bitmap in the row's margin, centred vertically.
void DlgDrawItemMark(const DRAWITEMSTRUCT& item, HBITMAP mark, DWORD operation);
