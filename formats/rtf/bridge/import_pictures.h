// The pictures of an RTF import: a bitmap that the converter built, or metafile bits that it read, at the caret in
// the size the RTF asks for.
#pragma once

#include "core/engine/engine.h"
#include "include/converter_messages.h"

// 0, or -1 when the picture did not go in. The converter's bitmap stays its own.
LRESULT ImportBitmap(Engine& engine, const CvPicture& picture);

// The bits are the engine's, and are freed and cleared in the record whether or not the picture goes in.
LRESULT ImportMetafile(Engine& engine, CvPicture& picture);
