// The engine's small exported entry points. Those that answer 0 are kept for hosts that still call them.
#pragma once

#include <windows.h>

#include "include/integers.h"

// What GrayStringW hands to GrayOutputFunc: the text of one piece, to be drawn as the reference DC aligns text.
struct GrayOutputContext {
    HDC ReferenceDC;
    i16 X;  // relative to the gray rectangle
    i16 Y;
    u16 Options;  // of ExtTextOutW
    const RECT* Clip;
    const wchar_t* Text;
    const int* Advances;
};

extern "C" {
DWORD WINAPI WordloomVersion();
DWORD WINAPI WordloomInfo();
DWORD WINAPI WordloomStyle(DWORD, DWORD, DWORD, DWORD);
DWORD WINAPI WordloomDlgFn(DWORD, DWORD, DWORD, DWORD);
DWORD WINAPI WordloomFlags(DWORD, DWORD, DWORD);
void WINAPI PaginateFunc(DWORD, DWORD, DWORD, DWORD);
BOOL CALLBACK GrayOutputFunc(HDC dc, LPARAM context, int count);
}
