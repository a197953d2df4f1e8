// The undo record of a deleted picture. The document gives a deleted picture's bitmap or metafile back, so the record
// keeps a copy of its own: putting the picture back lists that copy in the document, and a record that goes without
// being undone frees it.
#pragma once

#include "base/gdi.h"
#include "base/global_memory.h"
#include "core/picture/picture_obj.h"
#include "edit/edit_options.h"
#include "edit/undo_list.h"

// A picture's bitmap or metafile, held apart from the document's lists.
struct PictureCopy {
    UniqueGlobal Dib;
    UniqueMetafile Metafile;

    explicit operator bool() const { return Dib || Metafile; }
};

// Copies of what the picture names in the document's lists; empty when it names nothing listed or memory is refused.
PictureCopy PictureCopyOf(const EngineDoc& doc, const PictureObj& picture);

// Captured with the caret where the picture stood, whichever side of it the key was on.
class UndoPictureRecord : public UndoRecord {
public:
    UndoPictureRecord(const PictureObj& picture, PictureCopy copy, ObjectSide side)
        : picture_(picture), copy_(std::move(copy)), side_(side) {}

    UndoType Type() const override { return UndoType::Picture; }
    bool Undo(Engine& engine) override;

private:
    PictureObj picture_;
    PictureCopy copy_;
    ObjectSide side_;
};
