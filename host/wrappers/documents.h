// The host's requests on document files, pictures and RTF text. Without a control each answers -1 and sends nothing.
#pragma once

#include <windows.h>

// The engine's file types, as the host names them when it opens or saves.
enum class DocFileType {
    Native = 0,
    Text = 1,  // ANSI
    Text2 = 2,
    Rtf = 3,
    TextMode4 = 4,
    TextMode8 = 5,
    TextMode9 = 6,
};

enum class OpenMode { Insert, Replace };

// Loads or inserts a text or RTF file and rebuilds the field table: 1 or -1. Refused, after a message box, while the
// caret is in an input field.
int RtcOpenDocument(HWND control, const wchar_t* fileName, OpenMode mode, DocFileType type);

// 1 or -1, also for an empty name and when the host takes the control down while the save asks it about an existing
// file. The name is the first event argument while the engine saves, for a host that hears of the save.
int RtcSaveDocument(HWND control, const wchar_t* fileName, DocFileType type);

// A BMP file at the caret: 0 when it was inserted, -1 otherwise.
int RtcInsertPicture(HWND control, const wchar_t* fileName);

// Where RTF text goes.
enum class DocPart { Body = 1, Header = 2, Footer = 3 };

// Inserts RTF text at the caret of the part and leaves the body as the edit target: the characters inserted, or -1
// when nothing went in or a selection of the part is left. Header and footer are refused without panes, which leaves
// the edit target alone. 0 without a control.
int RtcPasteRTF(HWND control, const wchar_t* rtf, DocPart part);
