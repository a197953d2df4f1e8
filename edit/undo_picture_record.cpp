#include "edit/undo_picture_record.h"

#include "core/picture/metafile_pict.h"
#include "edit/picture_insert.h"
#include "edit/view_commands.h"

PictureCopy PictureCopyOf(const EngineDoc& doc, const PictureObj& picture) {
    PictureCopy copy;
    if (const HGLOBAL dib = doc.Dibs.Find(picture.Dib)) copy.Dib = GlobalDuplicate(dib);
    if (const HMETAFILE metafile = doc.Metafiles.Find(picture.Metafile)) copy.Metafile = MetafileCopy(metafile);
    return copy;
}

// The copy goes into the document's lists under new tokens before the picture goes back; a picture that does not go
// back takes it out of them again.
bool UndoPictureRecord::Undo(Engine& engine) {
    if (!ViewCaretToLineCol(engine, snapshot_.Caret.Column, snapshot_.Caret.Line)) return false;
    RestoreView(engine.View);
    PictureObj saved = picture_;
    saved.Dib = copy_.Dib ? engine.Doc.Dibs.Add(std::move(copy_.Dib)) : 0;
    saved.Metafile = copy_.Metafile ? engine.Doc.Metafiles.Add(std::move(copy_.Metafile)) : 0;
    return PictReinsert(engine, saved, side_);
}
