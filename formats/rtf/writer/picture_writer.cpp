/*
 * Writes a picture as a group that holds a Windows metafile in hex. A metafile is copied and a
 * bitmap is drawn into a new one, after which both take the same path through WritePicture.
 */
#include "formats/rtf/writer/picture_writer.h"

#include "base/gdi.h"

namespace {

UniqueMetafile MetafileShowing(HBITMAP bitmap) {
    BITMAP size{};
    const UniqueDC source(CreateCompatibleDC(nullptr));
    const GdiSelection selection = SelectInto(source.Get(), bitmap);
    if (!selection || !GetObjectW(bitmap, sizeof size, &size)) return {};
    const HDC recorder = CreateMetaFileW(nullptr);
    if (!recorder) return {};
    SetWindowOrgEx(recorder, 0, 0, nullptr);
    // The window is as large as the bitmap, so a player that maps it to its own frame shows the
    // whole picture at any size.
    SetWindowExtEx(recorder, size.bmWidth, size.bmHeight, nullptr);
    const bool drawn = BitBlt(recorder, 0, 0, size.bmWidth, size.bmHeight, source.Get(), 0, 0, SRCCOPY);
    // Closing also ends the recording context, so it happens even when the drawing failed; only
    // then is the result dropped.
    UniqueMetafile metafile(CloseMetaFile(recorder));
    return drawn ? std::move(metafile) : UniqueMetafile();
}

void WriteScale(RtfTarget& target, std::wstring_view word, i32 percent) {
    if (percent == 0) return;
    target.PutWord(word, percent);
    target.Put(L' ');
}

void WriteSizes(RtfTarget& target, const CvPicture& picture) {
    target.PutWord(L"\\picw", picture.PicWidth);
    target.PutWord(L"\\pich", picture.PicHeight);
    target.PutWord(L"\\picwgoal", picture.GoalWidth);
    target.PutWord(L"\\pichgoal", picture.GoalHeight);
    target.Put(L' ');
    WriteScale(target, L"\\picscalex", picture.ScaleX);
    WriteScale(target, L"\\picscaley", picture.ScaleY);
}

bool WritePicture(RtfTarget& target, const CvPicture& picture, const UniqueMetafile& metafile) {
    const UINT size = metafile ? GetMetaFileBitsEx(metafile.Get(), 0, nullptr) : 0;
    HostVector<u8> bits;
    // The first call asked for the size, and this one must deliver exactly that many bytes. Both
    // come before the opening brace, so a failure here leaves no half-written group.
    if (size == 0 || !bits.Resize(size) || GetMetaFileBitsEx(metafile.Get(), size, bits.data()) != size) return false;
    target.PutWord(L"{\\pict\\wmetafile", MM_ANISOTROPIC);
    WriteSizes(target, picture);
    for (const u8 byte : bits) target.PutHex(byte);
    target.Put(L'}');
    return true;
}

}  // namespace

bool RtfWriteMetafile(RtfTarget& target, const CvPicture& picture) {
    return WritePicture(target, picture, UniqueMetafile(CopyMetaFileW(picture.Metafile, nullptr)));
}

bool RtfWriteBitmap(RtfTarget& target, const CvPicture& picture) {
    return WritePicture(target, picture, MetafileShowing(picture.Bitmap));
}
