// Plain text in and out of the document, through the host's text reader and writer, which know the encodings.
#pragma once

#include <string_view>

#include "core/engine/engine.h"
#include "edit/upcalls.h"
#include "formats/commands/doc_formats.h"
#include "formats/safe_save.h"
#include "include/host_shared.h"

enum class TextCharset : bool { Ansi, Oem };

// Inserts the file at the caret. Code 0xFFFF without a control or when the file cannot be opened; Partial when
// memory ran out with part of the file in place.
[[nodiscard]] ReadResult TextLoadFile(Engine& engine, const wchar_t* file, TextCharset charset);

// The document as text in the host's encoding. InUse when another process holds the file; Failed otherwise,
// including without a control. A file is written through SafeSave, so a failure leaves what was there.
[[nodiscard]] SaveStatus TextSaveToHost(Engine& engine, HostFileMode mode, const wchar_t* file,
                                        HostTextEncoding encoding);

// Hands one piece of text to the host's writer, from a copy in the control's memory. An empty piece is written.
[[nodiscard]] bool TextWriteToHost(const ControlMemory& memory, HFILE file, std::wstring_view text,
                                   HostTextEncoding encoding);

// The same text as TextSaveToHost, one byte per character, with no control: a character the byte cannot hold is
// written as '?'. No message leads here.
[[nodiscard]] SaveStatus TextSaveFile(Engine& engine, HostFileMode mode, const wchar_t* file);
