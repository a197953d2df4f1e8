// Metafile pictures as the clipboard holds them: a METAFILEPICT in a global block, its extents in 0.01 mm or, for
// the scalable modes, a suggested size.
#pragma once

#include <windows.h>

#include "base/gdi.h"
#include "base/global_memory.h"
#include "core/picture/picture_obj.h"

// What a screen measures, from GetDeviceCaps.
struct ScreenMeasures {
    int HorzRes = 0;  // pixels
    int VertRes = 0;
    int HorzSize = 0;  // millimetres
    int VertSize = 0;

    static ScreenMeasures Of(HDC dc);
};

// The size in screen pixels that a picture of this mode and these extents takes; 0 where the screen measures 0.
PictSize MetaPictScreenSize(const METAFILEPICT& picture, const ScreenMeasures& screen);

// A copy of the metafile, through its bits.
UniqueMetafile MetafileCopy(HMETAFILE metafile);

// MM_ANISOTROPIC with a copy of the metafile. With both sizes given (screen pixels), the extents come from them;
// otherwise from the metafile's own window extent. Null when the metafile has none or memory is short.
UniqueGlobal MetafileToMetaPict(HMETAFILE metafile, int width, int height);

// The block copied, with a copy of its metafile.
UniqueGlobal MetaPictDuplicate(HGLOBAL metaPict);

// A metafile that draws the bitmap at its own size, wrapped as a METAFILEPICT of that size on the screen.
UniqueGlobal BitmapToMetafileGlobal(HBITMAP bitmap);
