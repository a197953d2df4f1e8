/*
 * Works out how much of a picture its offsets leave visible and where that part lies, sizing each
 * axis on its own and then placing the result within the cell.
 */
#include "core/picture/picture_obj.h"

#include <algorithm>

namespace {

// What one offset leaves of one side: a positive one pushes the picture along its cell, a negative one cuts its start.
int CroppedExtent(int offset, int displayed, int natural) {
    int extent = 0;
    if (offset == 0) {
        extent = displayed;
    } else if (offset > 0 && offset < displayed) {
        extent = displayed - offset;
    } else if (offset < 0 && -offset < natural) {
        extent = natural - -offset;
    }
    // An offset that reaches the far side leaves 0. With natural 50 and displayed 100, an offset
    // of 30 gives 70, capped to 50; an offset of -30 gives 20.
    return std::min(extent, natural);
}

}  // namespace

PictSize PictCroppedSize(const PictureObj* picture) {
    if (!picture) return {};
    return {CroppedExtent(picture->OffsetX, picture->Width, picture->NaturalWidth),
            CroppedExtent(picture->OffsetY, picture->Height(), picture->NaturalHeight)};
}

RECT PictDisplayRect(const RECT& cell, const PictureObj* picture, int x, int y) {
    if (!picture) return {};
    const PictSize visible = PictCroppedSize(picture);
    RECT shown{};
    // A negative offset has already shortened the size, so it must not move the corner as well.
    shown.left = std::max<LONG>(x + std::max<int>(picture->OffsetX, 0), cell.left);
    shown.top = std::max<LONG>(y + std::max<int>(picture->OffsetY, 0), cell.top);
    shown.right = shown.left + std::min<LONG>(cell.right - cell.left, visible.Width);
    shown.bottom = shown.top + std::min<LONG>(cell.bottom - cell.top, visible.Height);
    return shown;
}
