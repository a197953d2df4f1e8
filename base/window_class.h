// A row of a table of window classes, and its registration. All of the library's classes are global.
#pragma once

#include <windows.h>

enum class ClassCursor { None, Arrow, IBeam };
enum class ClassBackground { None, ButtonFace, LightGray, White };

struct WindowClass {
    const wchar_t* Name;
    WNDPROC Procedure;
    UINT Style = 0;
    ClassCursor Cursor = ClassCursor::Arrow;
    ClassBackground Background = ClassBackground::ButtonFace;
    int WindowWords = 1;  // pointer-wide
};

inline HCURSOR CursorOf(ClassCursor cursor) {
    switch (cursor) {
    case ClassCursor::Arrow: return LoadCursorW(nullptr, IDC_ARROW);
    case ClassCursor::IBeam: return LoadCursorW(nullptr, IDC_IBEAM);
    case ClassCursor::None: break;
    }
    return nullptr;
}

inline HBRUSH BrushOf(ClassBackground background) {
    switch (background) {
    case ClassBackground::ButtonFace: return reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    case ClassBackground::LightGray: return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    case ClassBackground::White: return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    case ClassBackground::None: break;
    }
    return nullptr;
}

inline void RegisterWindowClass(const WindowClass& row, HINSTANCE instance) {
    const WNDCLASSW description{
        .style = CS_GLOBALCLASS | row.Style,
        .lpfnWndProc = row.Procedure,
        .cbWndExtra = row.WindowWords * static_cast<int>(sizeof(LONG_PTR)),
        .hInstance = instance,
        .hCursor = CursorOf(row.Cursor),
        .hbrBackground = BrushOf(row.Background),
        .lpszClassName = row.Name,
    };
    RegisterClassW(&description);
}
