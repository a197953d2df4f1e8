// Pictures going into the text at the caret: each is one placeholder character with a run of its own, whose object
// record is a PictureObj.
//
// Every insertion but the reinsertion of a deleted picture empties the undo list. Each answers false, the document as
// it was, when the picture cannot be read or memory runs short before it is in; a re-layout that fails afterwards
// answers false with the picture in place. A bitmap block or metafile handed over is the document's from then on, and
// is freed when the picture does not go in; a bitmap of another form than the standard one is kept as such a copy.
#pragma once

#include "base/gdi.h"
#include "base/global_memory.h"
#include "core/engine/engine.h"
#include "core/picture/metafile_records.h"
#include "core/picture/picture_obj.h"
#include "edit/edit_options.h"

struct PictPlacement {
    bool AdvanceCaret = false;  // the caret ends behind the picture
    PictScale Scale = PictScale::Natural;
    u16 Width = 0;  // screen pixels; 0 takes the natural size
    u16 Height = 0;
};

[[nodiscard]] bool PictInsertPackedDib(Engine& engine, UniqueGlobal dib, const PictPlacement& placement);

// The bitmap is converted to a packed one, and stays the caller's.
[[nodiscard]] bool PictInsertHBitmap(Engine& engine, HBITMAP bitmap, const PictPlacement& placement);

// Without a header the natural size is the one given; with one, the header's box on the screen.
[[nodiscard]] bool PictInsertMetafile(Engine& engine, UniqueMetafile metafile, const PictPlacement& placement,
                                      PictSize natural, const PlaceableBox* header);

// A METAFILEPICT block, which stays the caller's: its metafile is copied and sized from its mapping mode and extents.
[[nodiscard]] bool PictInsertMetafileScaled(Engine& engine, HGLOBAL metaPict, bool advanceCaret);

// Only the type "BMP" is read; the caret stays in front of the picture.
[[nodiscard]] bool PictInsertFile(Engine& engine, const wchar_t* fileName, const wchar_t* typeName, PictScale scale);

// A deleted picture's record back at the caret, naming the handles it names, which must be listed; the undo list stays.
// The caret ends behind the picture when it had stood before it. A record that does not go in frees its handles.
[[nodiscard]] bool PictReinsert(Engine& engine, const PictureObj& saved, ObjectSide side);
