// Reading RTF into a document: the engine's side of an import. The converter window parses and reports each
// construct to the engine window as a notification; RtfImportItem turns each into a change at the caret.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// Whether the document keeps what it has: an insertion or a paste keeps its colour table.
enum class ImportMode : bool { Load, Insert };

// What RtfImportFile answers, in the low 16 bits the file commands test.
enum class RtfImportResult : u16 { Ok = 0, NotRtf = 0xFFFB, Failed = 0xFFFF };

// Loads or inserts the file at the caret through a converter window of its own.
[[nodiscard]] RtfImportResult RtfImportFile(Engine& engine, const wchar_t* file, ImportMode mode);

// Pastes the NUL-terminated UTF-16 RTF of the block at the caret. False when the block cannot be locked or no
// converter can be had.
[[nodiscard]] bool RtfImportMemory(Engine& engine, HGLOBAL text);

// One notification of the converter (WM_COMMAND from IDC_CONVERTER, or WLM_RTFIMPORTITEM from the body): the answer
// the converter gets back, -1 when an engine operation failed.
LRESULT RtfImportItem(Engine& engine, WORD code);

// Begins an import in this window: fresh import state, the default page values, half-inch tabs, word wrap and redraw
// off. Answers the default tab width in pixels.
u16 PageSetupDefaults(Engine& engine, HWND converter, ImportMode mode);

// Ends it: frees the import state and gives the view its redraw and word-wrap flags back. An import that a parent
// began this one from inside of then goes on with its own state.
void RtfImportFinish(Engine& engine, bool redraw, bool wordWrap);

// Frees the import states left by a window that went while importing. Nothing when there is none.
void RtfImportDiscard(EngineView& view);
