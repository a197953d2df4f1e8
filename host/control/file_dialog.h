// The chooser of the file that the pop-up menu's Insert File puts at the caret, and how its type is told.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>

// Units of the path that the dialog can choose.
constexpr size_t kFileDialogPathLength = 512;

// The host's file dialog over `owner`, starting with RTF files: 1 with the chosen path in `path`, cut to fit and
// terminated; 0 when the user cancelled, with `path` as it was.
int RtcFileDialog(HINSTANCE instance, HWND owner, std::span<wchar_t> path);

// The hook of the host's file dialog: it centres the dialog, and leaves every message to the dialog.
UINT_PTR CALLBACK RtcFileDlgHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The file name's extension: at most three characters after its last '.', terminated; empty when the name has no '.'
// after its last folder separator.
constexpr size_t kFileExtLength = 4;
void RtcFileExt(std::wstring_view name, std::span<wchar_t, kFileExtLength> extension);
