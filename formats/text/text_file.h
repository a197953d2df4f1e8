// Plain text in and out of the document, through the host's text reader and writer, which know the encodings.
#pragma once

#include "core/engine/engine.h"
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
