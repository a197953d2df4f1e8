#include "host/properties/properties.h"

// Not built yet: every request is refused.

int RtcAttrWordWrap(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrReturnsVisible(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrSpacesVisible(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrTabsVisible(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrHeaderFooter(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrInputFieldsVisible(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrPictureFrame(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrInputFieldNamesVisible(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrPopMenu(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrUnit(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrBackColor(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrInputFieldBackColor(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrTabBar(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrRulerBar(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrToolBar(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrDisplayOnly(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrHScrollBar(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrVScrollBar(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrModified(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrUndoDepth(HWND /*control*/, LPARAM& /*value*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrMargin(HWND /*control*/, LPARAM& /*value*/, MarginIndex /*index*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrDocumentName(HWND /*control*/, std::span<wchar_t> /*text*/, PropertyAccess /*access*/) {
    return -1;
}

int RtcAttrPointer(HWND /*control*/, std::span<wchar_t> /*text*/, PropertyAccess /*access*/) {
    return -1;
}

COLORREF RtcMapSysColor(u32 /*hostColor*/) {
    return 0;
}

int RtcSetPointer(HWND /*control*/, const wchar_t* /*name*/) {
    return -1;
}
