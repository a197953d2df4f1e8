/*
 * Answers the version query with the format version, gives fixed empty answers at the plain entry
 * points, and draws one piece of text in the gray-string callback.
 */
#include "view/entry_points.h"

#include "core/engine/engine_view.h"

DWORD WINAPI WordloomVersion() {
    return kFormatVersion;
}

DWORD WINAPI WordloomInfo() {
    return 0;
}

DWORD WINAPI WordloomStyle(DWORD, DWORD, DWORD, DWORD) {
    return 0;
}

DWORD WINAPI WordloomDlgFn(DWORD, DWORD, DWORD, DWORD) {
    return 0;
}

DWORD WINAPI WordloomFlags(DWORD, DWORD, DWORD) {
    return 0;
}

void WINAPI PaginateFunc(DWORD, DWORD, DWORD, DWORD) {}

BOOL CALLBACK GrayOutputFunc(HDC dc, LPARAM context, int count) {
    const auto& piece = *reinterpret_cast<const GrayOutputContext*>(context);
    // Alignment decides how X and Y are read, so it is set before drawing.
    SetTextAlign(dc, GetTextAlign(piece.ReferenceDC));
    return ExtTextOutW(dc, piece.X, piece.Y, piece.Options, piece.Clip, piece.Text, static_cast<UINT>(count),
                       piece.Advances);
}
