/*
 * Describes the source bitmap, creates another from that description and blits the pixels across.
 */
#include "core/picture/bitmap_copy.h"

UniqueBitmap BitmapCopy(HDC reference, HBITMAP source) {
    BITMAP format{};
    if (!source || !GetObjectW(source, sizeof(format), &format)) return UniqueBitmap();
    // The bits are copied by BitBlt, not taken from the description.
    format.bmBits = nullptr;
    UniqueBitmap copy(CreateBitmapIndirect(&format));
    const UniqueDC from(CreateCompatibleDC(reference));
    const UniqueDC to(CreateCompatibleDC(reference));
    if (!copy || !from || !to) return UniqueBitmap();
    // GDI lets a bitmap be selected into one DC at a time, so the source must not be selected
    // elsewhere during the copy.
    const GdiSelection fromBitmap = SelectInto(from.Get(), source);
    const GdiSelection toBitmap = SelectInto(to.Get(), copy.Get());
    BitBlt(to.Get(), 0, 0, format.bmWidth, format.bmHeight, from.Get(), 0, 0, SRCCOPY);
    return copy;
}
