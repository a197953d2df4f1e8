// Plain text in and out of the document, through the host's text reader and writer, which know the encodings.
#pragma once

#include <string_view>

#include "core/engine/engine.h"
#include "edit/upcalls.h"
#include "formats/commands/doc_formats.h"
#include "formats/safe_save.h"
#include "include/host_shared.h"

enum class TextCharset : bool { Ansi, Oem };

// Inserts the file at the caret: the caret's line ends its paragraph there, and the file's last line takes the rest of
// it. Code 0xFFFF without a control, when the file cannot be opened or when the caret's line refuses to be cut;
// Partial when memory ran out with part of the file in place. A line longer than an insertion may make goes on in
// the next line of its paragraph.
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
