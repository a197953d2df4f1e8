// Copying the selection: every range of it into one fragment, or the picture at the caret into picture handles.
#pragma once

#include <optional>

#include "base/gdi.h"
#include "core/engine/engine.h"
#include "edit/fragment/fragment.h"

// What a copy makes.
enum class CopyWhat : u8 {
    Text,        // the text block alone, as a plain-text copy
    Fragment,    // the text and scrap blocks
    Everything,  // those, or the picture handles when a picture stands selected at the caret
};

// Whether a copy made while the consent flag is set ends the selection afterwards, as a copy that a caller takes over
// does.
enum class EndRange : bool { No, Yes };

// All that one copy hands on. Every member may be null.
struct ClipCopy {
    EngineFragment Fragment;
    UniqueBitmap Bitmap;    // a selected bitmap picture, as a device-dependent bitmap
    UniqueGlobal MetaPict;  // a selected metafile picture, as a METAFILEPICT block
    UniqueGlobal Dib;       // a selected bitmap picture, as a packed DIB
};

// Copies the selection, or the picture at the caret. Without a selection, or with a range of no characters, it copies
// nothing and succeeds with no blocks. The text block ends at its NUL; the scrap holds ten zero bytes behind its last
// line record. Nothing when memory is refused or a record cannot be read; nothing is left allocated then. A copy of
// everything without a selection, while the caret stands on a picture, gives that picture's handles alone: a
// METAFILEPICT for a metafile, a packed bitmap and a bitmap for a bitmap, and none off a picture. A copy made while
// the consent flag is set ends the selection when `end` asks for it.
[[nodiscard]] std::optional<ClipCopy> SelectionCopy(Engine& engine, CopyWhat what, EndRange end);

// Writes the plain text of `line` from column 0 to `endColumn` into `out`, as the document's text gives it: fields
// as their texts, other objects as nothing, and CR LF and FF after a line whose end is reached. Never more than
// `out.size() - 1` characters; a NUL follows while there is room. Answers the characters written, the NUL not counted.
size_t LineGetText(Engine& engine, const LineRec& line, u16 endColumn, std::span<wchar_t> out);

// The characters that LineGetText gives for the whole of the line's text, without its line end and whatever the room.
size_t LineTextLength(Engine& engine, const LineRec& line);
