// The fields of the icon bar's two boxes and the list of its name box, which the bar subclasses.
#pragma once

#include "tools/fonts/font_list.h"

COMBOBOXINFO PartsOf(HWND box);

// `list` must outlive the name box.
void SubclassBoxParts(HWND nameBox, HWND sizeBox, FontListCtx& list);

// The fields hand Tab, Enter and Escape to the bar. The list answers text queries from the font list.
extern "C" LRESULT CALLBACK WLIconNameComboWndFn(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" LRESULT CALLBACK WLIconSizeComboWndFn(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" LRESULT CALLBACK WLIconNameListWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
